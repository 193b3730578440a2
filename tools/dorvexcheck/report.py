"""One way to report: an `ok:` or `FAIL:` line a result, cases that fail alone, and the
verdict a check exits with."""
import contextlib
import traceback

failures = []


class Failed(Exception):
    """A step its case cannot go on from; the message says what was wrong."""


def expect(what, condition):
    """Reports `what` as holding or not; answers whether it does."""
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return bool(condition)


def fail(what):
    expect(what, False)


@contextlib.contextmanager
def case(name):
    """One case of a check: a timed-out wait or a failed step ends this case with its message,
    and the check goes on to the next."""
    try:
        yield
    except Failed as stop:
        fail(f"{name}: {stop}")
    except Exception as error:  # a fault of the check or of the bus ends this case alone too
        traceback.print_exc()
        fail(f"{name}: {type(error).__name__}: {error}")


def verdict():
    """The exit status of a check: 1 once anything has failed."""
    return 1 if failures else 0
