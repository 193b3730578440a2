#!/usr/bin/python3
"""The mouse and the keyboard together, on a real desktop: a wheel notch or a click on an
arrow moves the keyboard's day as Page Up and Page Down do, so Enter then chooses a day that
is on the screen; a click on a blank cell chooses nothing. Real X input (xdotool), read back
through AT-SPI. Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-focus.py <dorvex>`.
"""
import calendar as months
import datetime
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
pyatspi = check.pyatspi

english = {"LC_ALL": "C.UTF-8", "LANGUAGE": ""}


def box(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def click(node):
    extents = box(node)
    click_at(extents.x + extents.width // 2, extents.y + extents.height // 2)


def wheel(frame, notches):
    """Turns the wheel over the middle of `frame`, down for positive `notches`."""
    extents = box(frame)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
                    "click", "--repeat", str(abs(notches)), "--delay", "50", "5" if notches > 0 else "4"], check=True)


def focus_on(frame, name):
    """Waits for the keyboard to reach the day named `name`."""
    check.wait_for(lambda: (lambda f: f is not None and f.name.startswith(name))(check.focused(frame)),
                   f"the keyboard on {name!r}")
    check.expect(f"the keyboard is on {name!r}", True)


def holds(seconds, condition):
    """Checks that `condition` stays true for `seconds`, asking every 50 ms."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        check.pump()
        if not condition():
            return False
        time.sleep(0.05)
    return True


def calendar_of(app):
    frame = check.wait_for(lambda: check.frame(app, "Current Date"), "the calendar")
    check.wait_for(lambda: check.focused(frame), "the keyboard in the calendar")
    return frame


def pick(arguments, drive, printed):
    out, err, code = check.run([sys.argv[1], "--pick", *arguments], english, lambda app: drive(app, calendar_of(app)))
    check.expect(f"dorvex --pick {' '.join(arguments)} prints {printed} and exits 0 (got {out.strip()!r}, {code}"
                 f"{', ' + err.strip() if err.strip() else ''})", out.strip() == printed and code == 0)


def two_notches_down(app, calendar):
    wheel(calendar, 2)
    focus_on(calendar, "Sunday 28 February 2027")
    check.key("Return")


def one_notch_up(app, calendar):
    wheel(calendar, -1)
    focus_on(calendar, "Monday 30 November 2026")
    check.key("Return")


def next_month_then_left(app, calendar):
    click(check.named(calendar, "Next month", pyatspi.ROLE_PUSH_BUTTON))
    focus_on(calendar, "Sunday 17 January 2027")
    check.key("Left")
    focus_on(calendar, "Saturday 16 January 2027")
    check.key("Return")


def blank_cell(app, calendar):
    # December 2026 starts on a Tuesday: the cell left of the 1st is blank.
    first = box(check.named(calendar, "Tuesday 1 December 2026", pyatspi.ROLE_PUSH_BUTTON))
    click_at(first.x - first.width // 2, first.y + first.height // 2)
    check.expect("a click on a blank cell leaves the calendar open",
                 holds(0.5, lambda: check.frame(app, "Current Date") is not None))
    focus_on(calendar, "Thursday 17 December 2026")
    check.key("Return")


def month_on(day):
    """Page Down's day: the same day number a month on, or that month's last where it is shorter."""
    year, month = day.year + day.month // 12, day.month % 12 + 1
    return datetime.date(year, month, min(day.day, months.monthrange(year, month)[1]))


def main_window(app):
    main = check.wait_for(lambda: check.frame(app, "Calendar Application"), "the main window")
    check.wait_for(lambda: check.focused(main), "the focus on Select Date")
    check.key("Return")
    calendar = calendar_of(app)
    today = datetime.date.today()
    kept = month_on(month_on(today))
    wheel(calendar, 2)
    focus_on(calendar, check.spoken(kept, today))
    check.key("Return")
    check.wait_for(lambda: check.frame(app, "Current Date") is None or None, "the calendar to close")
    fields = {caption: (check.named(main, caption, pyatspi.ROLE_TEXT) or check.named(main, caption, pyatspi.ROLE_ENTRY))
              .queryText().getText(0, -1) for caption in ("MM-DD-YY", "YYYYMMDD")}
    check.expect(f"two notches down from {today} fill the fields with {kept}: {fields}",
                 fields == {"MM-DD-YY": kept.strftime("%m-%d-%y"), "YYYYMMDD": kept.strftime("%Y%m%d")})
    check.key("ctrl+q")


def main():
    pick(["--date", "2026-12-31"], two_notches_down, "20270228")
    pick(["--date", "2026-12-31", "--min", "2026-11-01", "--max", "2027-03-15"], one_notch_up, "20261130")
    pick(["--date", "2026-12-17"], next_month_then_left, "20270116")
    pick(["--date", "2026-12-17"], blank_cell, "20261217")
    out, err, code = check.run([sys.argv[1]], english, main_window)
    check.expect(f"Ctrl+Q ends the main window with exit code 0 (got {code})", code == 0)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
