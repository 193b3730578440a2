"""The program run inside a session (tools/with-x-session.sh, tools/with-wayland-session.sh),
every wait on it with a deadline; `dorvex --pick` as one case; the Orca screen reader."""
import contextlib
import os
import subprocess
import sys
import tempfile

from . import atspi, report, waits

ENGLISH = {"LC_ALL": "C.UTF-8", "LANGUAGE": ""}
CALENDAR_TITLES = ("Current Date", "Aktuelles Datum")


def program(session):
    """The program to check, the check's one argument; without it, the usage and status 2.
    `session` is how the check is run, as `tools/with-x-session.sh --a11y`."""
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        print(f"usage: {session} /usr/bin/python3 tools/{os.path.basename(sys.argv[0])} <dorvex>", file=sys.stderr)
        sys.exit(2)
    return sys.argv[1]


@contextlib.contextmanager
def running(command, environment=None, **popen):
    """The program started with `environment` over the session's, killed on leaving if it is
    still running."""
    process = subprocess.Popen(command, env=dict(os.environ, **(environment or {})), **popen)
    try:
        yield process
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def ended(process, seconds=waits.DEADLINE):
    """What the program printed, once it has ended; at the deadline the case fails."""
    try:
        return process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        raise waits.TimedOut(f"timed out after {seconds:g} s waiting for {' '.join(process.args)} to end") from None


def run(command, environment, inspect):
    """Starts `command` (dorvex and its arguments), waits for it on the accessibility bus, hands
    it to `inspect`, and answers what the program printed and its exit code once `inspect` has
    ended it."""
    with running(command, environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as process:
        inspect(waits.wait_for(atspi.application, "dorvex on the accessibility bus"))
        out, err = ended(process)
        return out, err, process.returncode


def calendar_of(app):
    """The calendar, once the keyboard is in it."""
    frame = waits.wait_for(lambda: next(filter(None, (atspi.frame(app, title) for title in CALENDAR_TITLES)), None),
                           "the calendar")
    waits.wait_for(lambda: atspi.focused(frame), "the keyboard in the calendar")
    return frame


def pick(dorvex, arguments, drive, printed, environment=ENGLISH, code_wanted=0):
    """One run of `dorvex --pick` as a case of its own: `drive(app, calendar)` works the
    calendar, then what it printed and its exit code are checked."""
    described = " ".join(["dorvex", "--pick", *arguments])
    with report.case(described):
        out, err, code = run([dorvex, "--pick", *arguments], environment, lambda app: drive(app, calendar_of(app)))
        report.expect(f"{described} prints {printed!r} and exits {code_wanted} (got {out.strip()!r}, {code}"
                      f"{', ' + err.strip() if err.strip() else ''})", out.strip() == printed and code == code_wanted)


@contextlib.contextmanager
def orca():
    """The Orca screen reader, once it listens (keys pressed before that go unheard), ended on
    leaving; answers its debug file's path. Orca writes that file in 8 KiB blocks; it runs with
    every text file it writes line-buffered, so its words can be awaited as they come."""
    scratch = tempfile.mkdtemp()
    log = os.path.join(scratch, "orca.log")
    launcher = ("import builtins, runpy\n"
                "opened = builtins.open\n"
                "def line_buffered(file, mode='r', *rest, **named):\n"
                "    if not rest and 'b' not in mode and ('w' in mode or 'a' in mode):\n"
                "        named.setdefault('buffering', 1)\n"
                "    return opened(file, mode, *rest, **named)\n"
                "builtins.open = line_buffered\n"
                "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
    with running([sys.executable, "-c", launcher, "--replace", "--debug-file", log], {"HOME": scratch},
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        waits.wait_for(lambda: os.path.exists(log) and "Starting registry" in open(log, errors="replace").read(),
                       "Orca to start", 60)
        yield log


def spoken_lines(log):
    """Orca's SPEECH OUTPUT lines so far, in order."""
    with open(log, errors="replace") as lines:
        return [line.split(" - ", 1)[1].rstrip() for line in lines if "SPEECH OUTPUT:" in line]
