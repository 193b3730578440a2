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
import re
import subprocess
import sys

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import box, day_button, focused, label, named, walk
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import TimedOut, expect_soon, wait_for
from dorvexcheck.xinput import click, key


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
    window = wait_for(calendar_window, "the calendar's X window")
    seen = []

    def placed():
        seen[:] = [frame_of(window)]
        return inside(seen[0], area)
    # Where it never does, the assertion below says where it lies.
    try:
        wait_for(placed, f"the frame to lie wholly in the available area {area}")
    except TimedOut:
        pass
    expect(f"the frame {seen[0]} lies wholly in the available area {area}", inside(seen[0], area))
    days = [node for node in walk(calendar) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and re.fullmatch(r"\w+ \d+ December 2026(, today)?", node.name)]
    year = [label(calendar, "2026")] + [named(calendar, name, pyatspi.ROLE_PUSH_BUTTON)
                  for name in ("Previous year", "Next year")]
    needed = days + year
    off = [node.name for node in needed if node is None or not inside(tuple(box(node))[:4], area)]
    expect(f"the 31 days, the year and its arrows lie on the screen (off it: {off})", len(days) == 31 and not off)
    expect("the frame's description is the whole prompt", calendar.description == text)
    lines = named(calendar, text, pyatspi.ROLE_LABEL)
    expect("a label reads the whole prompt", lines is not None)
    return lines


def scrolled_then_clicked(text):
    def drive(app, calendar):
        lines = on_screen(app, calendar, text)
        if lines is None:
            key("Escape")
            return
        # The wheel over the prompt's top line scrolls it; the month stays.
        frame = box(calendar)
        top = box(lines).y
        subprocess.run(["xdotool", "mousemove", str(frame.x + frame.width // 2), str(max(top, frame.y) + 10),
                       "click", "5"], check=True)
        wait_for(lambda: box(lines).y < top, "the wheel over the prompt to scroll it")
        expect(f"a notch over the prompt scrolls it ({top} to {box(lines).y}) and keeps December 2026",
               named(calendar, "December 2026") is not None
               and named(calendar, "January 2027") is None)
        # Over the grid, it steps the month, and back.
        grid = box(day_button(calendar, "Wednesday 16 December 2026"))
        subprocess.run(["xdotool", "mousemove", str(grid.x + grid.width // 2), str(grid.y + grid.height // 2),
                       "click", "5"], check=True)
        expect_soon(lambda: named(calendar, "January 2027"), "a notch over the grid still steps the month, to January 2027")
        subprocess.run(["xdotool", "click", "4"], check=True)
        wait_for(lambda: named(calendar, "December 2026"), "a notch up to show December 2026 again")
        # Shift+Tab from the grid reaches the prompt, named by its lines; Page Down and Home
        # scroll it.
        for _ in range(4):
            before = focused(calendar)
            if before is not None and before.name == text:
                break
            key("shift+Tab")
            wait_for(lambda: (lambda now: now is not None and now != before)(focused(calendar)),
                     "Shift+Tab to move the keyboard")
        reached = focused(calendar)
        expect("Shift+Tab from the grid reaches the prompt, named by its whole text",
               reached is not None and reached.name == text)
        shown = box(lines).y
        key("Page_Down")
        wait_for(lambda: box(lines).y < shown, "Page Down to scroll the prompt")
        key("Home")
        wait_for(lambda: box(lines).y == top, "Home to scroll the prompt back to its start")
        expect(f"Page Down scrolls the prompt on from {shown}, Home back to its start at {top}, in December 2026",
               named(calendar, "December 2026") is not None)
        click(wait_for(lambda: day_button(calendar, "Friday 18 December 2026"), "the day 'Friday 18 December 2026'"))
    return drive


def clicked(text, area=None):
    def drive(app, calendar):
        on_screen(app, calendar, text, area)
        click(wait_for(lambda: day_button(calendar, "Friday 18 December 2026"), "the day 'Friday 18 December 2026'"))
    return drive


def pick(dorvex, length, drive, where=""):
    """One run of `dorvex --pick` with a prompt of `length` characters, driven by drive(text),
    as a case of its own: the click on the 18th prints it."""
    text = prompt_of(length)
    described = f"dorvex --pick --text <{length} characters>{where}"
    with case(described):
        out, err, code = session.run([dorvex, "--pick", "--date", "2026-12-17", "--text", text], session.ENGLISH,
                                     lambda app: drive(text)(app, session.calendar_of(app)))
        expect(f"{described}: the click on the 18th prints 20261218 and exits 0 (got {out.strip()!r}, {code}"
               f"{', ' + err.strip() if err.strip() else ''})", out.strip() == "20261218" and code == 0)


def main():
    dorvex = session.program("tools/with-x-session.sh --screen 1280x800 --a11y")
    pick(dorvex, 3000, scrolled_then_clicked)
    pick(dorvex, 131071, clicked)  # the most one argument can hold
    # Two monitors, 800 and 500 high: the calendar is designed on the left one and opens
    # under the pointer, on the right one.
    short = (640, 0, 640, 500)
    subprocess.run(["xrandr", "--setmonitor", "dorvex-tall", "640/169x800/211+0+0", "none"], check=True)
    subprocess.run(["xrandr", "--setmonitor", "dorvex-short", "640/169x500/132+640+0", "none"], check=True)
    try:
        subprocess.run(["xdotool", "mousemove", "960", "250"], check=True)
        pick(dorvex, 3000, lambda text: clicked(text, short), " on the 500-pixel monitor")
    finally:
        subprocess.run(["xrandr", "--delmonitor", "dorvex-tall"])
        subprocess.run(["xrandr", "--delmonitor", "dorvex-short"])
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
