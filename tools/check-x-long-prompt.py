#!/usr/bin/python3
"""A prompt longer than the screen has room for, on a real desktop: the calendar's frame lies
wholly in the screen's available area (the X server's own geometry of the window and the
frame openbox puts around it), the days and the year's row are on the screen, a screen reader
reads the prompt whole, the wheel over the prompt scrolls it and steps no month while over the
grid it still does, Shift+Tab reaches it and its keys scroll it, and a click on a day chooses it; opened on a monitor shorter than the one
the calendar is designed on, it fits that one. Real X input (xdotool), read back through
AT-SPI. Run inside `tools/with-x-session.sh --screen 1280x800 --a11y`:
`tools/check-x-long-prompt.py <dorvex>`.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
direct = __import__("check-x-direct")
pyatspi = check.pyatspi


def prompt_of(length):
    words = "Choose the day of the delivery; the depot is closed on Sundays and holidays. "
    return (words * (length // len(words) + 1))[:length]


def numbers(command):
    output = subprocess.run(command, capture_output=True, text=True).stdout
    return [int(n) for n in re.findall(r"-?\d+", output.split("=", 1)[-1])]


def work_area():
    """x, y, width, height of the screen's available area, as the window manager has it."""
    return tuple(numbers(["xprop", "-root", "_NET_WORKAREA"])[:4])


def frame_of(window):
    """x, y, width, height of the window with the frame the window manager drew around it."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    field = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    extents = numbers(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
    left, right, top, bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    return (field["Absolute upper-left X"] - left, field["Absolute upper-left Y"] - top,
            field["Width"] + left + right, field["Height"] + top + bottom)


def inside(place, area):
    x, y, w, h = place
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


def calendar_window():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Current Date"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def on_screen(app, calendar, text, area=None):
    area = area or work_area()
    window = check.wait_for(calendar_window, "the calendar's X window")
    seen = []

    def placed():
        seen[:] = [frame_of(window)]
        return inside(seen[0], area)
    try:
        check.wait_for(placed, f"the frame to lie wholly in the available area {area}")
    except SystemExit:
        pass
    check.expect(f"the frame {seen[0]} lies wholly in the available area {area}", inside(seen[0], area))
    days = [node for node in check.walk(calendar) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and re.fullmatch(r"\w+ \d+ December 2026(, today)?", node.name)]
    year = [direct.label(calendar, "2026")] + [check.named(calendar, name, pyatspi.ROLE_PUSH_BUTTON)
                                               for name in ("Previous year", "Next year")]
    needed = days + year
    off = [node.name for node in needed if node is None or not inside(tuple(direct.box(node))[:4], area)]
    check.expect(f"the 31 days, the year and its arrows lie on the screen (off it: {off})",
                 len(days) == 31 and not off)
    check.expect("the frame's description is the whole prompt", calendar.description == text)
    lines = check.named(calendar, text, pyatspi.ROLE_LABEL)
    check.expect("a label reads the whole prompt", lines is not None)
    return lines


def scrolled_then_clicked(text):
    def drive(app, calendar):
        lines = on_screen(app, calendar, text)
        if lines is None:
            check.key("Escape")
            return
        # The wheel over the prompt's top line scrolls it; the month stays.
        frame = direct.box(calendar)
        top = direct.box(lines).y
        subprocess.run(["xdotool", "mousemove", str(frame.x + frame.width // 2), str(max(top, frame.y) + 10),
                        "click", "5"], check=True)
        check.wait_for(lambda: direct.box(lines).y < top, "the wheel over the prompt to scroll it")
        check.expect(f"a notch over the prompt scrolls it ({top} to {direct.box(lines).y}) and keeps December 2026",
                     check.named(calendar, "December 2026") is not None
                     and check.named(calendar, "January 2027") is None)
        # Over the grid, it steps the month, and back.
        grid = direct.box(direct.day_button(calendar, "Wednesday 16 December 2026"))
        subprocess.run(["xdotool", "mousemove", str(grid.x + grid.width // 2), str(grid.y + grid.height // 2),
                        "click", "5"], check=True)
        check.wait_for(lambda: check.named(calendar, "January 2027"), "a notch over the grid to show January 2027")
        check.expect("a notch over the grid still steps the month", True)
        subprocess.run(["xdotool", "click", "4"], check=True)
        check.wait_for(lambda: check.named(calendar, "December 2026"), "a notch up to show December 2026 again")
        # Shift+Tab from the grid reaches the prompt, named by its lines; Page Down and Home
        # scroll it.
        for _ in range(4):
            before = check.focused(calendar)
            if before is not None and before.name == text:
                break
            check.key("shift+Tab")
            check.wait_for(lambda: (lambda now: now is not None and now != before)(check.focused(calendar)),
                           "Shift+Tab to move the keyboard")
        reached = check.focused(calendar)
        check.expect("Shift+Tab from the grid reaches the prompt, named by its whole text",
                     reached is not None and reached.name == text)
        shown = direct.box(lines).y
        check.key("Page_Down")
        check.wait_for(lambda: direct.box(lines).y < shown, "Page Down to scroll the prompt")
        check.key("Home")
        check.wait_for(lambda: direct.box(lines).y == top, "Home to scroll the prompt back to its start")
        check.expect(f"Page Down scrolls the prompt on from {shown}, Home back to its start at {top}, in December 2026",
                     check.named(calendar, "December 2026") is not None)
        direct.click(check.wait_for(lambda: direct.day_button(calendar, "Friday 18 December 2026"),
                                    "the day 'Friday 18 December 2026'"))
    return drive


def clicked(text, area=None):
    def drive(app, calendar):
        on_screen(app, calendar, text, area)
        direct.click(check.wait_for(lambda: direct.day_button(calendar, "Friday 18 December 2026"),
                                    "the day 'Friday 18 December 2026'"))
    return drive


def pick(length, drive, where=""):
    """One run of `dorvex --pick` with a prompt of `length` characters, driven by drive(text);
    a timed-out wait fails this run only."""
    text = prompt_of(length)
    described = f"dorvex --pick --text <{length} characters>{where}"
    try:
        out, err, code = check.run([sys.argv[1], "--pick", "--date", "2026-12-17", "--text", text],
                                   direct.english, lambda app: drive(text)(app, direct.calendar_of(app)))
    except SystemExit as stop:
        check.expect(f"{described}: {str(stop.code).removeprefix('FAIL: ')}", False)
        return
    except subprocess.TimeoutExpired:
        check.expect(f"{described}: timed out after 10 s waiting for the program to end once driven", False)
        return
    check.expect(f"{described}: the click on the 18th prints 20261218 and exits 0 (got {out.strip()!r}, {code}"
                 f"{', ' + err.strip() if err.strip() else ''})", out.strip() == "20261218" and code == 0)


def main():
    pick(3000, scrolled_then_clicked)
    pick(131071, clicked)  # the most one argument can hold
    # Two monitors, 800 and 500 high: the calendar is designed on the left one and opens
    # under the pointer, on the right one.
    short = (640, 0, 640, 500)
    subprocess.run(["xrandr", "--setmonitor", "dorvex-tall", "640/169x800/211+0+0", "none"], check=True)
    subprocess.run(["xrandr", "--setmonitor", "dorvex-short", "640/169x500/132+640+0", "none"], check=True)
    try:
        subprocess.run(["xdotool", "mousemove", "960", "250"], check=True)
        pick(3000, lambda text: clicked(text, short), " on the 500-pixel monitor")
    finally:
        subprocess.run(["xrandr", "--delmonitor", "dorvex-tall"])
        subprocess.run(["xrandr", "--delmonitor", "dorvex-short"])
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
