#!/usr/bin/python3
"""What a keyboard and screen-reader user meets, on a real desktop: starts dorvex, drives it
with real key presses (xdotool) and reads names, focus, relations and texts back through
AT-SPI (pyatspi). Run inside `tools/with-x-session.sh --a11y`: `tools/check-a11y.py <dorvex>`.
"""
import calendar
import datetime
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []


def expect(what, condition):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, what, seconds=10.0):
    """The one wait: asks `find` again whenever the accessibility bus has served something,
    or 50 ms have passed, until it answers; at the deadline it says what it waited for."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        pump()
        found = find()
        if found:
            return found
        if time.monotonic() >= end:
            raise SystemExit(f"FAIL: timed out after {seconds} s waiting for {what}")
        GLib.timeout_add(50, lambda: False)  # wakes the iteration below at the latest
        context.iteration(True)


def start_orca():
    """Starts the Orca screen reader and waits until it listens (keys pressed before that go
    unheard). Orca writes its debug file in 8 KiB blocks; it runs with every text file it
    writes line-buffered, so its words can be awaited as they come. Answers the process and
    the debug file's path."""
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
    orca = subprocess.Popen([sys.executable, "-c", launcher, "--replace", "--debug-file", log],
                            env=dict(os.environ, HOME=scratch), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: os.path.exists(log) and "Starting registry" in open(log, errors="replace").read(),
             "Orca to start", 60)
    return orca, log


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    # Under the gtk3 platform theme GTK registers the program a second time, with no windows.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "dorvex" and app.childCount > 0:
            return app
    return None


def frame(app, prefix):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name.startswith(prefix) and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def focused(root):
    for node in walk(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def key(name):
    """A real key press, to the window that has the keyboard; the caller waits for its effect."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def run(command, environment, inspect):
    """Starts `command` (dorvex and its arguments), waits for it on the accessibility bus, hands
    it to `inspect`, and returns what the program printed and its exit code once `inspect` has
    ended it (or it is killed)."""
    program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, env=dict(os.environ, **environment))
    try:
        app = wait_for(application, "dorvex on the accessibility bus")
        inspect(app)
        out, err = program.communicate(timeout=10)
        return out, err, program.returncode
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def spoken(day, today):
    text = f"{calendar.day_name[day.weekday()]} {day.day} {calendar.month_name[day.month]} {day.year}"
    return text + (", today" if day == today else "")


def main():
    dorvex = subprocess.Popen([sys.argv[1]])
    try:
        announced = []
        pyatspi.Registry.registerEventListener(
            lambda event: announced.append((event.source.name, event.source.getRole())),
            "object:property-change:accessible-name")
        notified = []
        pyatspi.Registry.registerEventListener(
            lambda event: notified.append(event.source.name)
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
            "object:state-changed:showing")

        app = wait_for(application, "dorvex on the accessibility bus")
        main_frame = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
        expect("the main window is a frame named by its title", main_frame.getRole() == pyatspi.ROLE_FRAME)
        select = wait_for(lambda: focused(main_frame), "the focus in the main window")
        expect('"Select Date" has the focus at start-up', select.name == "Select Date")

        today = datetime.date.today()
        key("Return")
        cal_frame = wait_for(lambda: frame(app, "Current Date"), "a calendar opened by Enter")
        expect("the calendar is a frame", cal_frame.getRole() == pyatspi.ROLE_FRAME)
        day = wait_for(lambda: focused(cal_frame), "the focus in the calendar")
        expect(f"today's day has the focus: {day.name!r}", day.name == spoken(today, today))
        grid = named(cal_frame, f"{calendar.month_name[today.month]} {today.year}")
        expect("the grid is named by the month shown", grid is not None)

        # The wheel over the calendar: down a month, and back up.
        following = (today.replace(day=1) + datetime.timedelta(days=31)).replace(day=1)
        following_name = f"{calendar.month_name[following.month]} {following.year}"
        extents = grid.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", "5"], check=True)
        stepped = wait_for(lambda: named(cal_frame, following_name, pyatspi.ROLE_GROUPING) or
                           named(cal_frame, following_name), f"the grid to be named {following_name!r}")
        expect(f"a wheel notch down shows the next month, read back as {following_name!r}", stepped is not None)
        wait_for(lambda: following_name in notified, f"a notification naming {following_name!r}", 5)
        expect(f"and a notification naming {following_name!r} is shown", following_name in notified)
        subprocess.run(["xdotool", "click", "4"], check=True)
        wait_for(lambda: named(cal_frame, f"{calendar.month_name[today.month]} {today.year}"), "the wheel back up")

        # Across the month's edge: Home, then Left into the previous month.
        first = spoken(today.replace(day=1), today)
        key("Home")
        wait_for(lambda: (lambda f: f is not None and f.name == first)(focused(cal_frame)), f"Home to focus {first!r}")
        key("Left")
        last_month_end = today.replace(day=1) - datetime.timedelta(days=1)
        day = wait_for(lambda: (lambda f: f if f is not None and f.name != first else None)(
            focused(cal_frame)), "the focus to move")
        expect(f"Left from the 1st focuses the previous month's last day: {day.name!r}",
               day.name == spoken(last_month_end, today))
        month_name = f"{calendar.month_name[last_month_end.month]} {last_month_end.year}"
        wait_for(lambda: any(name == month_name for name, _ in announced), "the grid's new name to be announced", 3)
        expect(f"the grid's new name {month_name!r} is announced", any(name == month_name for name, _ in announced))

        key("Return")
        wait_for(lambda: frame(app, "Current Date") is None or None, "the calendar to close")
        fields = {}
        for caption in ("MM-DD-YY", "YYYYMMDD"):
            field = named(main_frame, caption, pyatspi.ROLE_TEXT) or named(main_frame, caption, pyatspi.ROLE_ENTRY)
            expect(f"a field is named {caption!r}", field is not None)
            if field is None:
                continue
            relations = [r for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            expect(f"the {caption} field is labelled by its caption",
                   any(r.getTarget(i).name == caption for r in relations for i in range(r.getNTargets())))
            fields[caption] = field.queryText().getText(0, -1)
        expect(f"the fields show the chosen day: {fields}",
               fields.get("MM-DD-YY") == last_month_end.strftime("%m-%d-%y")
               and fields.get("YYYYMMDD") == last_month_end.strftime("%Y%m%d"))
        back = wait_for(lambda: focused(main_frame), "the focus back in the main window")
        expect('the focus is back on "Select Date"', back.name == "Select Date")

        key("ctrl+q")
        try:
            code = dorvex.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = None
        expect(f"Ctrl+Q ends the program with exit code 0 (got {code})", code == 0)
    finally:
        if dorvex.poll() is None:
            dorvex.kill()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
