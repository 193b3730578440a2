#!/usr/bin/python3
"""Straight to a date, on a real desktop: a date typed into the grid, a wrong one and its
reason, the list of months and the year's field by mouse and by keyboard, Ctrl+Home, the week
numbers' column and the prompt, and a date typed the German way. Real X input (xdotool), read
back through AT-SPI. Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-direct.py
<dorvex>`. Needs the locale de_DE in UTF-8 (tools/install-locales.sh).
"""
import calendar as months
import datetime
import re

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import ENTRY_ROLES, box, day_button, entry_holding, focused, frame, label, named, showing, \
    spoken, text_of, walk
from dorvexcheck.report import expect, verdict
from dorvexcheck.waits import expect_keyboard_on, expect_soon, wait_for
from dorvexcheck.xinput import click, key, type_text

german = {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}
menu_roles = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)
menu_item_roles = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
# What each run has shown, as it is shown: the notifications, and the menus, which Qt lists
# among no window's children; a screen reader too meets them by their events.
shown = []


def typed_date(app, calendar):
    key("1")
    field = wait_for(lambda: entry_holding(calendar, "1"), "an entry named 'Date' holding '1'")
    month = months.month_name[datetime.date.today().month]
    expect(f"the first digit opens the entry named 'Date', holding it, with the keyboard, in place of {month!r}",
           field.getState().contains(pyatspi.STATE_FOCUSED) and label(calendar, month) is None)
    type_text("985-03-14")
    wait_for(lambda: text_of(field) == "1985-03-14", "the entry to hold 1985-03-14")
    key("Return")
    expect_keyboard_on(calendar, "Thursday 14 March 1985")
    expect("the entry has closed", not showing(field))
    key("Return")


def wrong_date(app, calendar):
    type_text("2026-02-30")
    field = wait_for(lambda: entry_holding(calendar, "2026-02-30"), "the entry to hold 2026-02-30")
    key("Return")
    problem = wait_for(lambda: field.description if "2026-02-30" in field.description else None,
                       "the entry's description to name 2026-02-30")
    expect(f"the entry's description names the problem: {problem!r}", "no day" in problem)
    expect("the entry stays, with the keyboard and the text typed",
           showing(field) and field.getState().contains(pyatspi.STATE_FOCUSED) and text_of(field) == "2026-02-30")
    expect("a label over the days shows the same reason", label(calendar, problem) is not None)
    expect_soon(lambda: any(node.getRole() == pyatspi.ROLE_NOTIFICATION and node.name == problem for node in shown),
                f"a notification announcing {problem!r}", 5)
    key("Escape")
    expect_keyboard_on(calendar, "Thursday 17 December 2026")
    expect("Escape closes the entry, shows the month name again and keeps the calendar",
           not showing(field) and label(calendar, "December") is not None and showing(frame(app, "Current Date")))
    key("Escape")


def month_list(app, calendar):
    click(wait_for(lambda: label(calendar, "December"), "the month name's label"))
    menu = wait_for(lambda: next((node for node in shown if node.getRole() in menu_roles and showing(node)), None),
                    "a menu to pop up")
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    names = [item.name for item in items if item is not None and item.getRole() in menu_item_roles]
    expect(f"the menu {menu.name!r} lists the twelve months: {names}",
           menu.name == "Months" and names == list(months.month_name[1:]))
    click(next(item for item in items if item.name == "March"))
    expect_keyboard_on(calendar, "Tuesday 17 March 2026")
    expect("the menu has closed", not showing(menu))
    key("Return")


def focused_year(calendar):
    return (lambda f: f if f is not None and f.name == "Year" else None)(focused(calendar))


def year_field(app, calendar):
    click(wait_for(lambda: label(calendar, "2026"), "the year's label"))
    field = wait_for(lambda: focused_year(calendar), "a focused field named 'Year'")
    expect(f"a click on the year focuses the field 'Year' ({field.getRoleName()})",
           field.getRole() in (pyatspi.ROLE_SPIN_BUTTON, *ENTRY_ROLES))
    type_text("1985")
    key("Return")
    expect_keyboard_on(calendar, "Tuesday 17 December 1985")
    key("Return")


def year_typed_then_day_clicked(app, calendar):
    """A year typed without Enter shows its month at once, so a click on a day chooses that day."""
    click(wait_for(lambda: label(calendar, "2026"), "the year's label"))
    wait_for(lambda: focused_year(calendar), "a focused field named 'Year'")
    type_text("1985")
    wait_for(lambda: named(calendar, "December 1985"), "the typed year to show December 1985 at once")
    click(wait_for(lambda: day_button(calendar, "Wednesday 18 December 1985"), "the day 'Wednesday 18 December 1985'"))


def year_stepped_then_undone(app, calendar):
    key("alt+y")
    wait_for(lambda: focused_year(calendar), "Alt+Y to focus the field 'Year'")
    key("Up")
    expect_soon(lambda: named(calendar, "December 2027"), "Up in the year's field to show the next year, December 2027")
    key("Escape")
    expect_keyboard_on(calendar, "Thursday 17 December 2026")
    expect("Escape undoes the step", named(calendar, "December 2026") is not None)
    key("Return")


def to_today(app, calendar):
    today = datetime.date.today()
    key("ctrl+Home")
    expect_keyboard_on(calendar, spoken(today, today))
    key("Return")


def week_numbers(app, calendar):
    days = [node for node in walk(calendar) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and re.fullmatch(r"\w+ \d+ \w+ \d{4}(, today)?", node.name)]
    first_column = min(box(day).x for day in days)
    # Each row by its Thursday, whose ISO week is the row's Monday's.
    for number, thursday in zip(range(49, 54), (3, 10, 17, 24, 31)):
        week = named(calendar, f"week {number}", pyatspi.ROLE_LABEL)
        day = box(day_button(calendar, f"Thursday {thursday} December 2026"))
        place = box(week) if week is not None else None
        expect(f"'week {number}' lies left of the first column ({first_column}), on the row of "
               f"Thursday {thursday} December: {tuple(place) if place else None}",
               place is not None and place.x + place.width <= first_column
               and day.y <= place.y + place.height // 2 < day.y + day.height)
    expect("no sixth row is named",
           not any(re.fullmatch(r"week \d+", node.name) and node.name not in {f"week {n}" for n in range(49, 54)}
                   for node in walk(calendar)))
    key("Return")


prompt = "Choose the delivery day. The depot is closed on Sundays."
plain_height = []


def plain(app, calendar):
    plain_height.append(box(calendar).height)
    key("Return")


def with_prompt(app, calendar):
    expect(f"the frame's description is the prompt (got {calendar.description!r})", calendar.description == prompt)
    text = named(calendar, prompt, pyatspi.ROLE_LABEL)
    month = label(calendar, "December")
    expect("a label shows the prompt above the month name",
           text is not None and month is not None and box(text).y + box(text).height <= box(month).y)
    height = box(calendar).height
    expect(f"the frame is taller than without the prompt by the prompt's height at least: {height}, {plain_height}",
           len(plain_height) == 1 and text is not None and height >= plain_height[0] + box(text).height)
    key("Return")


def german_typed(app, calendar):
    type_text("14.03.1985")
    wait_for(lambda: entry_holding(calendar, "14.03.1985", "Datum"), "the entry to hold 14.03.1985")
    key("Return")
    expect_keyboard_on(calendar, "Donnerstag, 14. März 1985")
    key("Return")


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    pyatspi.Registry.registerEventListener(lambda event: shown.append(event.source) if event.detail1 else None,
                                           "object:state-changed:showing")
    today = datetime.date.today()
    # --pick's arguments, how the calendar is worked, what it must print, its exit code, its language.
    for arguments, drive, printed, code, environment in (
            ([], typed_date, "19850314", 0, session.ENGLISH),
            (["--date", "2026-12-17"], wrong_date, "", 1, session.ENGLISH),
            (["--date", "2026-12-17"], month_list, "20260317", 0, session.ENGLISH),
            (["--date", "2026-12-17"], year_field, "19851217", 0, session.ENGLISH),
            (["--date", "2026-12-17"], year_typed_then_day_clicked, "19851218", 0, session.ENGLISH),
            (["--date", "2026-12-17"], year_stepped_then_undone, "20261217", 0, session.ENGLISH),
            (["--date", "1985-03-14"], to_today, today.strftime("%Y%m%d"), 0, session.ENGLISH),
            (["--week-numbers", "--date", "2026-12-17"], week_numbers, "20261217", 0, session.ENGLISH),
            (["--date", "2026-12-17"], plain, "20261217", 0, session.ENGLISH),
            (["--text", prompt, "--date", "2026-12-17"], with_prompt, "20261217", 0, session.ENGLISH),
            (["--date", "1985-03-01"], german_typed, "19850314", 0, german)):
        shown.clear()
        session.pick(dorvex, arguments, drive, printed, environment, code)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
