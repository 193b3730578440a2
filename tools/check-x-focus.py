#!/usr/bin/python3
"""The mouse and the keyboard together, on a real desktop: a wheel notch or a click on an
arrow moves the keyboard's day as Page Up and Page Down do, so Enter then chooses a day that
is on the screen; a click on a blank cell chooses nothing. Real X input (xdotool), read back
through AT-SPI. Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-focus.py <dorvex>`.
"""
import calendar as months
import datetime

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import box, entry, focused, frame, named, spoken, text_of
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import expect_keyboard_on, holds, wait_for
from dorvexcheck.xinput import click, click_at, key, wheel


def two_notches_down(app, calendar):
    wheel(calendar, 2)
    expect_keyboard_on(calendar, "Sunday 28 February 2027")
    key("Return")


def one_notch_up(app, calendar):
    wheel(calendar, -1)
    expect_keyboard_on(calendar, "Monday 30 November 2026")
    key("Return")


def next_month_then_left(app, calendar):
    click(named(calendar, "Next month", pyatspi.ROLE_PUSH_BUTTON))
    expect_keyboard_on(calendar, "Sunday 17 January 2027")
    key("Left")
    expect_keyboard_on(calendar, "Saturday 16 January 2027")
    key("Return")


def blank_cell(app, calendar):
    # December 2026 starts on a Tuesday: the cell left of the 1st is blank.
    first = box(named(calendar, "Tuesday 1 December 2026", pyatspi.ROLE_PUSH_BUTTON))
    click_at(first.x - first.width // 2, first.y + first.height // 2)
    expect("a click on a blank cell leaves the calendar open",
           holds(0.5, lambda: frame(app, "Current Date") is not None))
    expect_keyboard_on(calendar, "Thursday 17 December 2026")
    key("Return")


def month_on(day):
    """Page Down's day: the same day number a month on, or that month's last where it is shorter."""
    year, month = day.year + day.month // 12, day.month % 12 + 1
    return datetime.date(year, month, min(day.day, months.monthrange(year, month)[1]))


def main_window(app):
    main = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
    wait_for(lambda: focused(main), "the focus on Select Date")
    key("Return")
    calendar = session.calendar_of(app)
    today = datetime.date.today()
    kept = month_on(month_on(today))
    wheel(calendar, 2)
    expect_keyboard_on(calendar, spoken(kept, today))
    key("Return")
    wait_for(lambda: frame(app, "Current Date") is None, "the calendar to close")
    fields = {caption: text_of(entry(main, caption)) for caption in ("MM-DD-YY", "YYYYMMDD")}
    expect(f"two notches down from {today} fill the fields with {kept}: {fields}",
           fields == {"MM-DD-YY": kept.strftime("%m-%d-%y"), "YYYYMMDD": kept.strftime("%Y%m%d")})
    key("ctrl+q")


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    session.pick(dorvex, ["--date", "2026-12-31"], two_notches_down, "20270228")
    session.pick(dorvex, ["--date", "2026-12-31", "--min", "2026-11-01", "--max", "2027-03-15"], one_notch_up,
                 "20261130")
    session.pick(dorvex, ["--date", "2026-12-17"], next_month_then_left, "20270116")
    session.pick(dorvex, ["--date", "2026-12-17"], blank_cell, "20261217")
    with case("dorvex, the wheel in the main window's calendar"):
        _, _, code = session.run([dorvex], session.ENGLISH, main_window)
        expect(f"Ctrl+Q ends the main window with exit code 0 (got {code})", code == 0)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
