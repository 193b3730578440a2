#!/usr/bin/python3
"""Marks and closed days on a real desktop: a note heard in the day's name through AT-SPI and
shown in its tooltip, a closed Sunday passed over by the arrow keys and refused by a click,
and a yearly iCalendar birthday marked in a later year. Real X input (xdotool), read back
through AT-SPI. Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-marks.py <dorvex>`.
"""
import datetime
import os
import subprocess
import tempfile

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import box, day_button, frame, spoken, walk
from dorvexcheck.report import expect, verdict
from dorvexcheck.waits import expect_keyboard_on, holds, wait_for
from dorvexcheck.xinput import click, key

TODAY = datetime.date.today()


def tooltip_showing(app, text):
    """The tooltip window holding `text`, while it shows."""
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None:
            continue
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_TOOL_TIP and text in (node.name or "") and \
                    node.getState().contains(pyatspi.STATE_SHOWING):
                return node
    return None


def christmas_note(app, calendar):
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 24), TODAY))
    key("Right")
    christmas = spoken(datetime.date(2026, 12, 25), TODAY) + ", Christmas Day"
    expect_keyboard_on(calendar, christmas)
    # The pointer rests on the day: its tooltip shows the note.
    place = box(day_button(calendar, christmas))
    subprocess.run(["xdotool", "mousemove", str(place.x + place.width // 2), str(place.y + place.height // 2)],
                   check=True)
    tip = wait_for(lambda: tooltip_showing(app, "Christmas Day"), "the tooltip 'Christmas Day' over 25 December")
    expect(f"the tooltip over 25 December reads the note (got {tip.name!r})", tip.name == "Christmas Day")
    key("Return")


def closed_sunday(app, calendar):
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 26), TODAY))
    key("Right")
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 28), TODAY))
    key("Left")
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 26), TODAY))
    key("Right")
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 28), TODAY))
    sunday = day_button(calendar, spoken(datetime.date(2026, 12, 27), TODAY) + ", unavailable")
    expect("Sunday 27 December is heard as unavailable", sunday is not None)
    expect("Sunday 27 December is disabled", not sunday.getState().contains(pyatspi.STATE_ENABLED))
    click(sunday)
    expect("a click on the closed Sunday leaves the calendar open",
           holds(0.5, lambda: frame(app, "Current Date") is not None))
    expect_keyboard_on(calendar, spoken(datetime.date(2026, 12, 28), TODAY))
    key("Return")


def later_birthday(app, calendar):
    expect_keyboard_on(calendar, spoken(datetime.date(2031, 12, 9), TODAY))
    key("Right")
    expect_keyboard_on(calendar, spoken(datetime.date(2031, 12, 10), TODAY) + ", Ada's birthday")
    key("Return")


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    with tempfile.TemporaryDirectory() as folder:
        lines = os.path.join(folder, "holidays.txt")
        with open(lines, "w", encoding="utf-8") as file:
            file.write("# holidays\n2026-12-25 Christmas Day\n")
        birthday = os.path.join(folder, "birthdays.ics")
        with open(birthday, "w", encoding="utf-8", newline="") as file:
            file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//check//EN\r\nBEGIN:VEVENT\r\nUID:ada\r\n"
                       "SUMMARY:Ada's birthday\r\nDTSTART;VALUE=DATE:19801210\r\nRRULE:FREQ=YEARLY\r\n"
                       "END:VEVENT\r\nEND:VCALENDAR\r\n")
        session.pick(dorvex, ["--date", "2026-12-24", "--marks", lines], christmas_note, "20261225")
        session.pick(dorvex, ["--date", "2026-12-26", "--disable-weekdays", "sun"], closed_sunday, "20261228")
        session.pick(dorvex, ["--date", "2031-12-09", "--marks", birthday], later_birthday, "20311210")
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
