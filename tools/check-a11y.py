#!/usr/bin/python3
"""What a keyboard and screen-reader user meets, on a real desktop: starts dorvex, drives it
with real key presses (xdotool) and reads names, focus, relations and texts back through
AT-SPI (pyatspi). Run inside `tools/with-x-session.sh --a11y`: `tools/check-a11y.py <dorvex>`.
"""
import calendar
import datetime

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import entry, focused, frame, named, spoken, text_of
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import expect_soon, wait_for
from dorvexcheck.xinput import key, wheel


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    announced = []
    pyatspi.Registry.registerEventListener(
        lambda event: announced.append((event.source.name, event.source.getRole())),
        "object:property-change:accessible-name")
    notified = []
    pyatspi.Registry.registerEventListener(
        lambda event: notified.append(event.source.name)
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
        "object:state-changed:showing")

    def inspect(app):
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
        this_month = f"{calendar.month_name[today.month]} {today.year}"
        grid = named(cal_frame, this_month)
        expect("the grid is named by the month shown", grid is not None)

        # The wheel over the calendar: down a month, and back up.
        following = (today.replace(day=1) + datetime.timedelta(days=31)).replace(day=1)
        following_name = f"{calendar.month_name[following.month]} {following.year}"
        wheel(grid, 1)
        expect_soon(lambda: named(cal_frame, following_name, pyatspi.ROLE_GROUPING) or named(cal_frame, following_name),
                    f"a wheel notch down to show the next month, the grid read back as {following_name!r}")
        expect_soon(lambda: following_name in notified, f"a notification naming {following_name!r} to be shown", 5)
        wheel(grid, -1)
        wait_for(lambda: named(cal_frame, this_month), "the wheel back up")

        # Across the month's edge: Home, then Left into the previous month.
        first = spoken(today.replace(day=1), today)
        key("Home")
        wait_for(lambda: (lambda f: f is not None and f.name == first)(focused(cal_frame)), f"Home to focus {first!r}")
        key("Left")
        last_month_end = today.replace(day=1) - datetime.timedelta(days=1)
        day = wait_for(lambda: (lambda f: f if f is not None and f.name != first else None)(focused(cal_frame)),
                       "the focus to move")
        expect(f"Left from the 1st focuses the previous month's last day: {day.name!r}",
               day.name == spoken(last_month_end, today))
        month_name = f"{calendar.month_name[last_month_end.month]} {last_month_end.year}"
        expect_soon(lambda: any(name == month_name for name, _ in announced),
                    f"the grid's new name {month_name!r} to be announced", 3)

        key("Return")
        wait_for(lambda: frame(app, "Current Date") is None, "the calendar to close")
        fields = {}
        for caption in ("MM-DD-YY", "YYYYMMDD"):
            field = entry(main_frame, caption)
            expect(f"a field is named {caption!r}", field is not None)
            if field is None:
                continue
            relations = [r for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            expect(f"the {caption} field is labelled by its caption",
                   any(r.getTarget(i).name == caption for r in relations for i in range(r.getNTargets())))
            fields[caption] = text_of(field)
        expect(f"the fields show the chosen day: {fields}",
               fields.get("MM-DD-YY") == last_month_end.strftime("%m-%d-%y")
               and fields.get("YYYYMMDD") == last_month_end.strftime("%Y%m%d"))
        back = wait_for(lambda: focused(main_frame), "the focus back in the main window")
        expect('the focus is back on "Select Date"', back.name == "Select Date")
        key("ctrl+q")

    with case("dorvex by keyboard, wheel and screen reader"):
        _, _, code = session.run([dorvex], {}, inspect)
        expect(f"Ctrl+Q ends the program with exit code 0 (got {code})", code == 0)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
