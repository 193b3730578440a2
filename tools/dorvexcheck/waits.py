"""The one wait: polls for a state until a deadline, and fails with what it waited for."""
import time

from gi.repository import GLib

from .atspi import focused_on
from .report import Failed

DEADLINE = 10.0


class TimedOut(Failed):
    """A wait that reached its deadline; it fails the case it is in."""


def pump():
    """Serves what the accessibility bus has delivered so far."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def _next_round():
    # Wakes on the bus's next delivery, or after 50 ms at the latest.
    GLib.timeout_add(50, lambda: False)
    GLib.MainContext.default().iteration(True)


def wait_for(find, what, seconds=DEADLINE):
    """Asks `find` again whenever the accessibility bus has served something, or 50 ms have
    passed, and answers what it found; at the deadline it raises TimedOut, saying what it
    waited for."""
    end = time.monotonic() + seconds
    while True:
        pump()
        found = find()
        if found:
            return found
        if time.monotonic() >= end:
            raise TimedOut(f"timed out after {seconds:g} s waiting for {what}")
        _next_round()


def expect_soon(find, what, seconds=DEADLINE):
    """A wait that is the assertion itself: reports `ok: what` once `find` answers, or fails
    the case at the deadline, saying what it waited for."""
    found = wait_for(find, what, seconds)
    print(f"ok: {what}", flush=True)
    return found


def expect_keyboard_on(root, name, seconds=DEADLINE):
    """The keyboard reaches the control of `root` whose name starts with `name`."""
    return expect_soon(lambda: focused_on(root, name), f"the keyboard on {name!r}", seconds)


def holds(seconds, condition):
    """Whether `condition` stays true for `seconds`, asked whenever the bus serves something
    and every 50 ms."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if not condition():
            return False
        _next_round()
    return True
