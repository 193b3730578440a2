#!/usr/bin/python3
"""A day and its time, on a real desktop: a day clicked then a time typed, a time typed then
a day clicked and Done, an hour the clocks skip refused with its reason (New York, 8 March
2026), a time-out's status and empty output, and a line written for zenity's calendar. Real
X input (xdotool), read back through AT-SPI. Run inside `tools/with-x-session.sh --a11y`:
`tools/check-x-time.py <dorvex>`.
"""
import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import day_button, entry, focused_on, frame, named, showing, text_of, walk
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import expect_keyboard_on, expect_soon, holds, wait_for
from dorvexcheck.xinput import click, key, type_text

# The clocks skip 02:00 to 03:00 there on 8 March 2026.
new_york = dict(session.ENGLISH, TZ="America/New_York")


def time_field(calendar):
    return wait_for(lambda: entry(calendar, "Time"), "the field named 'Time'")


def holding(field, text):
    return wait_for(lambda: text_of(field) == text, f"the field named 'Time' to hold {text!r}")


def message(calendar, part):
    """The showing text under the field, once it reads `part`."""
    return wait_for(lambda: next((node.name for node in walk(calendar) if node.getRole() == pyatspi.ROLE_LABEL
                                  and part in node.name and showing(node)), None),
                    f"a label under the field reading {part!r}")


def day_then_time(app, calendar):
    click(day_button(calendar, "Tuesday 10 March 2026"))
    field = expect_keyboard_on(calendar, "Time")
    expect("the calendar stays open after the day", holds(0.5, lambda: showing(calendar)))
    type_text("14:45") # the time shown is selected: typing replaces it
    holding(field, "14:45")
    key("Return")


def time_then_day(app, calendar):
    field = time_field(calendar)
    click(field)
    key("ctrl+a")
    type_text("7:05")
    holding(field, "7:05")
    click(day_button(calendar, "Thursday 12 March 2026"))
    said = message(calendar, "Chosen:")
    expect(f"the line under the field says what will be printed: {said!r}", said == "Chosen: Thursday 12 March 2026 07:05")
    expect("the day keeps the time typed", text_of(field) == "7:05")
    click(named(calendar, "Done", pyatspi.ROLE_PUSH_BUTTON))


def skipped_hour(app, calendar):
    click(day_button(calendar, "Sunday 8 March 2026"))
    expect_keyboard_on(calendar, "Time")
    key("Return")
    reason = message(calendar, "does not exist")
    expect(f"the skipped time is refused with its reason: {reason!r}",
           reason == "02:30 does not exist on Sunday 8 March 2026: the clocks go from 02:00 straight to 03:00.")
    key("ctrl+Return")
    expect("neither Enter nor Ctrl+Enter ends the pick", holds(1, lambda: showing(calendar)))
    field = time_field(calendar)
    key("ctrl+a")
    type_text("3:30")
    holding(field, "3:30")
    key("Return")


def left_alone(app, calendar):
    expect("the calendar is up with the keyboard", focused_on(calendar, "Sunday") is not None)


def zenity_line(dorvex):
    arguments = ["--calendar", "--title=Select a Date", "--text=Click on a date to select that date.", "--day=10",
                 "--month=8", "--year=2004", "--date-format=%Y-%m-%d", "--width=300", "--modal"]
    described = " ".join(["dorvex", *arguments])
    with case(described):
        def drive(app):
            calendar = wait_for(lambda: frame(app, "Select a Date"), "the calendar titled 'Select a Date'")
            expect_keyboard_on(calendar, "Tuesday 10 August 2004")
            key("Right")
            expect_keyboard_on(calendar, "Wednesday 11 August 2004")
            key("Return")
        out, err, code = session.run([dorvex, *arguments], session.ENGLISH, drive)
        expect(f"{described} prints '2004-08-11' and exits 0 (got {out.strip()!r}, {code}{', ' + err.strip() if err.strip() else ''})",
               out == "2004-08-11\n" and code == 0 and err == "")


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    for arguments, drive, printed, code in (
            (["--time=09:30", "--date", "2026-03-02"], day_then_time, "20260310T1445", 0),
            (["--time", "--date", "2026-03-02", "--format", "%F %R %Z %s"], time_then_day, "2026-03-12 07:05 EDT 1773313500", 0),
            (["--time=02:30", "--date", "2026-03-02", "--format", "%F %R %Z"], skipped_hour, "2026-03-08 03:30 EDT", 0),
            (["--time", "--date", "2026-03-08", "--timeout", "2"], left_alone, "", 5)):
        session.pick(dorvex, arguments, drive, printed, new_york, code)
    zenity_line(dorvex)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
