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
import tempfile

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import application, frame, frames, named, press, spoken, text_of
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import wait_for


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


def main_window(dorvex):
    """One calendar per "Select Date", owned by the main window from its first frame; a pressed
    day in both fields."""
    protocol = tempfile.NamedTemporaryFile("w+", suffix=".log")
    with session.running([dorvex], {"WAYLAND_DEBUG": "client"}, stderr=protocol):
        app = wait_for(application, "dorvex on the accessibility bus")
        main_frame = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
        expect("the main window shows", main_frame is not None)
        press(wait_for(lambda: named(main_frame, "Select Date", pyatspi.ROLE_PUSH_BUTTON), '"Select Date"'))
        calendar = wait_for(lambda: frame(app, "Current Date"), "a calendar")
        expect('"Select Date" opens exactly one calendar', len(frames(app, "Current Date")) == 1)

        log = open(protocol.name, errors="replace").read()
        main_toplevel = toplevel_titled(log, "Calendar Application")
        calendar_toplevel = toplevel_titled(log, "Current Date")
        parent = re.search(rf"-> xdg_toplevel@{calendar_toplevel}\.set_parent\(xdg_toplevel@(\d+)\)", log)
        expect(f"the calendar's toplevel (@{calendar_toplevel}) is given the main window's "
               f"(@{main_toplevel}) as its parent",
               main_toplevel is not None and parent is not None and parent.group(1) == main_toplevel)
        expect("set_parent comes before the calendar's first frame",
               parent is not None and parent.start() < first_attach(log, calendar_toplevel))

        today = datetime.date.today()
        day = today.replace(day=20)
        press(wait_for(lambda: named(calendar, spoken(day, today), pyatspi.ROLE_PUSH_BUTTON), f"the day {day}"))
        fields = {}

        def filled():
            for name in ("MM-DD-YY", "YYYYMMDD"):
                field = named(main_frame, name, pyatspi.ROLE_TEXT)
                fields[name] = text_of(field) if field else None
            return all(fields.values())
        wait_for(filled, "the fields to show the pressed day")
        expect(f"a pressed day fills both fields: {fields}",
               fields == {"MM-DD-YY": day.strftime("%m-%d-%y"), "YYYYMMDD": day.strftime("%Y%m%d")})


def pick(dorvex):
    def inspect(app):
        calendar = wait_for(lambda: frame(app, "Current Date"), "the --pick calendar")
        press(wait_for(lambda: named(calendar, "Saturday 14 February 2015", pyatspi.ROLE_PUSH_BUTTON),
                       "14 February 2015"))
    printed, _, code = session.run([dorvex, "--pick", "--date", "2015-02-14"], {}, inspect)
    expect(f"--pick prints the pressed day (got {printed.strip()!r})", printed.strip() == "20150214")
    expect(f"and exits 0 (got {code})", code == 0)


def main():
    dorvex = session.program("tools/with-wayland-session.sh")
    with case("dorvex, its calendar a child of the main window"):
        main_window(dorvex)
    with case("dorvex --pick --date 2015-02-14, a day pressed"):
        pick(dorvex)
    for arguments, title in ((["--pick", "--date", "2015-02-14"], "Current Date"), ([], "Calendar Application")):
        with case(" ".join(["dorvex", *arguments]) + ", its compositor gone"):
            compositor_lost(dorvex, arguments, title)
    return verdict()


def compositor_lost(dorvex, arguments, title):
    """The program on a private weston, which ends once the window shows: status 2, never 1
    (the status of a day not chosen), its own one line, and nothing on standard output."""
    socket = "wayland-dorvex-lost"
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], socket)
    what = " ".join(["dorvex", *arguments]) + f" under {title!r}, its compositor gone"
    with session.running(["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
                          "--no-config"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as compositor:
        wait_for(lambda: os.path.exists(path) and stat.S_ISSOCK(os.stat(path).st_mode),
                 "the private weston to open its socket")
        with session.running([dorvex, *arguments], {"WAYLAND_DISPLAY": socket, "LANGUAGE": "", "LC_ALL": "C.UTF-8"},
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as program:
            app = wait_for(application, f"{what}: the program on the accessibility bus")
            wait_for(lambda: frame(app, title), f"{what}: its window to show")
            compositor.terminate()
            compositor.wait(timeout=10)
            printed, said = session.ended(program)
            line = "dorvex: the connection to the Wayland compositor was lost.\n"
            expect(f"{what}: exits 2 (got {program.returncode})", program.returncode == 2)
            expect(f"{what}: says {line.strip()!r} alone (said {said!r})", said == line)
            expect(f"{what}: prints nothing on standard output (printed {printed!r})", printed == "")


if __name__ == "__main__":
    raise SystemExit(main())
