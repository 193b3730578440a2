#!/usr/bin/python3
"""dorvex as a native Wayland client, on a compositor that has no keyboard or pointer: driven
through AT-SPI, with Qt's Wayland protocol log read back; and a compositor of its own that
ends under the open window, which the program reports in one line and with status 2. Run inside
`tools/with-wayland-session.sh`: `tools/check-wayland.py <dorvex>`.
"""
import datetime
import os
import re
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
pyatspi = check.pyatspi


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    raise SystemExit(f"FAIL: {node.name!r} offers no Press action")


def frames(app, prefix):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name.startswith(prefix)
            and app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)]


def toplevel_titled(log, title):
    found = re.search(r"-> xdg_toplevel@(\d+)\.set_title\(\"" + re.escape(title), log)
    return found.group(1) if found else None


def first_attach(log, toplevel):
    """Where the first buffer is attached to the surface behind `toplevel`, or the log's end."""
    made = re.search(rf"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@{toplevel}\)", log)
    if not made:
        return len(log)
    surfaces = re.findall(rf"get_xdg_surface\(new id xdg_surface@{made.group(1)}, wl_surface@(\d+)\)",
                          log[:made.start()])
    if not surfaces:
        return len(log)
    attach = re.compile(rf"-> wl_surface@{surfaces[-1]}\.attach\(wl_buffer").search(log, made.end())
    return attach.start() if attach else len(log)


def main():
    dorvex = sys.argv[1]
    protocol = tempfile.NamedTemporaryFile("w+", suffix=".log")
    program = subprocess.Popen([dorvex], stderr=protocol, env=dict(os.environ, WAYLAND_DEBUG="client"))
    try:
        app = check.wait_for(check.application, "dorvex on the accessibility bus")
        main_frame = check.wait_for(lambda: check.frame(app, "Calendar Application"), "the main window")
        check.expect("the main window shows", main_frame is not None)
        press(check.wait_for(lambda: check.named(main_frame, "Select Date", pyatspi.ROLE_PUSH_BUTTON),
                             '"Select Date"'))
        calendar = check.wait_for(lambda: check.frame(app, "Current Date"), "a calendar")
        check.expect('"Select Date" opens exactly one calendar', len(frames(app, "Current Date")) == 1)

        log = open(protocol.name, errors="replace").read()
        main_toplevel = toplevel_titled(log, "Calendar Application")
        calendar_toplevel = toplevel_titled(log, "Current Date")
        parent = re.search(rf"-> xdg_toplevel@{calendar_toplevel}\.set_parent\(xdg_toplevel@(\d+)\)", log)
        check.expect(f"the calendar's toplevel (@{calendar_toplevel}) is given the main window's "
                     f"(@{main_toplevel}) as its parent",
                     main_toplevel is not None and parent is not None and parent.group(1) == main_toplevel)
        check.expect("set_parent comes before the calendar's first frame",
                     parent is not None and parent.start() < first_attach(log, calendar_toplevel))

        today = datetime.date.today()
        day = today.replace(day=20)
        press(check.wait_for(lambda: check.named(calendar, check.spoken(day, today), pyatspi.ROLE_PUSH_BUTTON),
                             f"the day {day}"))
        fields = {}
        def filled():
            for name in ("MM-DD-YY", "YYYYMMDD"):
                field = check.named(main_frame, name, pyatspi.ROLE_TEXT)
                fields[name] = field.queryText().getText(0, -1) if field else None
            return all(fields.values())
        check.wait_for(filled, "the fields to show the pressed day")
        check.expect(f"a pressed day fills both fields: {fields}",
                     fields == {"MM-DD-YY": day.strftime("%m-%d-%y"), "YYYYMMDD": day.strftime("%Y%m%d")})
    finally:
        program.kill()
        program.wait()

    picker = subprocess.Popen([dorvex, "--pick", "--date", "2015-02-14"], stdout=subprocess.PIPE, text=True)
    try:
        app = check.wait_for(check.application, "dorvex --pick on the accessibility bus")
        calendar = check.wait_for(lambda: check.frame(app, "Current Date"), "the --pick calendar")
        press(check.wait_for(lambda: check.named(calendar, "Saturday 14 February 2015", pyatspi.ROLE_PUSH_BUTTON),
                             "14 February 2015"))
        printed, _ = picker.communicate(timeout=10)
        check.expect(f"--pick prints the pressed day (got {printed.strip()!r})", printed.strip() == "20150214")
        check.expect(f"and exits 0 (got {picker.returncode})", picker.returncode == 0)
    finally:
        if picker.poll() is None:
            picker.kill()
    for arguments, title in ((["--pick", "--date", "2015-02-14"], "Current Date"), ([], "Calendar Application")):
        compositor_lost(dorvex, arguments, title)
    return 1 if check.failures else 0


def compositor_lost(dorvex, arguments, title):
    """The program on a private weston, which ends once the window shows: status 2, never 1
    (the status of a day not chosen), its own one line, and nothing on standard output."""
    socket = "wayland-dorvex-lost"
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)
    compositor = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
                                   "--no-config"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    what = " ".join(["dorvex", *arguments]) + f" under {title!r}, its compositor gone"
    try:
        check.wait_for(lambda: os.path.exists(path) and stat.S_ISSOCK(os.stat(path).st_mode),
                       "the private weston to open its socket")
        program = subprocess.Popen([dorvex, *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   env=dict(os.environ, WAYLAND_DISPLAY=socket, LANGUAGE="", LC_ALL="C.UTF-8"))
        app = check.wait_for(check.application, f"{what}: the program on the accessibility bus")
        check.wait_for(lambda: check.frame(app, title), f"{what}: its window to show")
        compositor.terminate()
        compositor.wait(timeout=10)
        printed, said = program.communicate(timeout=10)
        line = "dorvex: the connection to the Wayland compositor was lost.\n"
        check.expect(f"{what}: exits 2 (got {program.returncode})", program.returncode == 2)
        check.expect(f"{what}: says {line.strip()!r} alone (said {said!r})", said == line)
        check.expect(f"{what}: prints nothing on standard output (printed {printed!r})", printed == "")
    finally:
        for process in (program, compositor):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()


if __name__ == "__main__":
    sys.exit(main())
