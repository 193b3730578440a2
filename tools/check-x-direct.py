#!/usr/bin/python3
"""Straight to a date, on a real desktop: a date typed into the grid, a wrong one and its
reason, the list of months and the year's field by mouse and by keyboard, Ctrl+Home, the week
numbers' column and the prompt, and a date typed the German way. Real X input (xdotool), read
back through AT-SPI. Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-direct.py
<dorvex>`. Needs the locale de_DE in UTF-8 (tools/install-locales.sh).
"""
import calendar as months
import datetime
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
pyatspi = check.pyatspi

english = {"LC_ALL": "C.UTF-8", "LANGUAGE": ""}
german = {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}
entry_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
menu_roles = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)
menu_item_roles = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
# What each run has shown, as it is shown: the notifications, and the menus, which Qt lists
# among no window's children; a screen reader too meets them by their events.
shown = []


def box(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def click(node):
    extents = box(node)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    return node.queryText().getText(0, -1)


def label(root, text):
    """The showing label that reads `text`; centred labels may pad it."""
    for node in check.walk(root):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.strip() == text and showing(node):
            return node
    return None


def date_entry(root, name="Date"):
    """The showing entry named `name`: "Date", or its name in the language in use."""
    for role in entry_roles:
        node = check.named(root, name, role)
        if showing(node):
            return node
    return None


def day_button(root, name):
    """The day button named `name`, today's too."""
    for node in check.walk(root):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in (name, name + ", today"):
            return node
    return None


def focus_on(frame, name):
    """Waits for the keyboard to reach the day whose name starts with `name`."""
    check.wait_for(lambda: (lambda f: f is not None and f.name.startswith(name))(check.focused(frame)),
                   f"the keyboard on {name!r}")
    check.expect(f"the keyboard is on {name!r}", True)


def calendar_of(app):
    frame = check.wait_for(lambda: check.frame(app, "Current Date") or check.frame(app, "Aktuelles Datum"),
                           "the calendar")
    check.wait_for(lambda: check.focused(frame), "the keyboard in the calendar")
    return frame


def pick(arguments, drive, printed, environment=english, code_wanted=0):
    """One run of `dorvex --pick`, driven by `drive`; a timed-out wait fails this run only."""
    shown.clear()
    described = " ".join(["dorvex", "--pick", *arguments])
    try:
        out, err, code = check.run([sys.argv[1], "--pick", *arguments], environment,
                                   lambda app: drive(app, calendar_of(app)))
    except SystemExit as stop:
        check.expect(f"{described}: {str(stop.code).removeprefix('FAIL: ')}", False)
        return
    check.expect(f"{described} prints {printed!r} and exits {code_wanted} (got {out.strip()!r}, {code}"
                 f"{', ' + err.strip() if err.strip() else ''})", out.strip() == printed and code == code_wanted)


def typed_date(app, calendar):
    check.key("1")
    entry = check.wait_for(lambda: (lambda e: e if e is not None and text_of(e) == "1" else None)(date_entry(calendar)),
                           "an entry named 'Date' holding '1'")
    month = months.month_name[datetime.date.today().month]
    check.expect(f"the first digit opens the entry named 'Date', holding it, with the keyboard, in place of {month!r}",
                 entry.getState().contains(pyatspi.STATE_FOCUSED) and label(calendar, month) is None)
    type_text("985-03-14")
    check.wait_for(lambda: text_of(entry) == "1985-03-14", "the entry to hold 1985-03-14")
    check.key("Return")
    focus_on(calendar, "Thursday 14 March 1985")
    check.expect("the entry has closed", not showing(entry))
    check.key("Return")


def wrong_date(app, calendar):
    type_text("2026-02-30")
    entry = check.wait_for(lambda: (lambda e: e if e is not None and text_of(e) == "2026-02-30" else None)(
        date_entry(calendar)), "the entry to hold 2026-02-30")
    check.key("Return")
    problem = check.wait_for(lambda: entry.description if "2026-02-30" in entry.description else None,
                             "the entry's description to name 2026-02-30")
    check.expect(f"the entry's description names the problem: {problem!r}", "no day" in problem)
    check.expect("the entry stays, with the keyboard and the text typed",
                 showing(entry) and entry.getState().contains(pyatspi.STATE_FOCUSED) and text_of(entry) == "2026-02-30")
    check.expect("a label over the days shows the same reason", label(calendar, problem) is not None)
    check.wait_for(lambda: any(node.getRole() == pyatspi.ROLE_NOTIFICATION and node.name == problem for node in shown),
                   f"a notification saying {problem!r}", 5)
    check.expect("and it is announced as a notification", True)
    check.key("Escape")
    focus_on(calendar, "Thursday 17 December 2026")
    check.expect("Escape closes the entry, shows the month name again and keeps the calendar",
                 not showing(entry) and label(calendar, "December") is not None
                 and showing(check.frame(app, "Current Date")))
    check.key("Escape")


def month_list(app, calendar):
    click(check.wait_for(lambda: label(calendar, "December"), "the month name's label"))
    menu = check.wait_for(lambda: next((node for node in shown if node.getRole() in menu_roles and showing(node)), None),
                          "a menu to pop up")
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    names = [item.name for item in items if item is not None and item.getRole() in menu_item_roles]
    check.expect(f"the menu {menu.name!r} lists the twelve months: {names}",
                 menu.name == "Months" and names == list(months.month_name[1:]))
    click(next(item for item in items if item.name == "March"))
    focus_on(calendar, "Tuesday 17 March 2026")
    check.expect("the menu has closed", not showing(menu))
    check.key("Return")


def year_field(app, calendar):
    click(check.wait_for(lambda: label(calendar, "2026"), "the year's label"))
    field = check.wait_for(lambda: (lambda f: f if f is not None and f.name == "Year" else None)(check.focused(calendar)),
                           "a focused field named 'Year'")
    check.expect(f"a click on the year focuses the field 'Year' ({field.getRoleName()})",
                 field.getRole() in (pyatspi.ROLE_SPIN_BUTTON, *entry_roles))
    type_text("1985")
    check.key("Return")
    focus_on(calendar, "Tuesday 17 December 1985")
    check.key("Return")


def year_typed_then_day_clicked(app, calendar):
    """A year typed without Enter shows its month at once, so a click on a day chooses that day."""
    click(check.wait_for(lambda: label(calendar, "2026"), "the year's label"))
    check.wait_for(lambda: (lambda f: f is not None and f.name == "Year")(check.focused(calendar)),
                   "a focused field named 'Year'")
    type_text("1985")
    check.wait_for(lambda: check.named(calendar, "December 1985"), "the typed year to show December 1985 at once")
    click(check.wait_for(lambda: day_button(calendar, "Wednesday 18 December 1985"), "the day 'Wednesday 18 December 1985'"))


def year_stepped_then_undone(app, calendar):
    check.key("alt+y")
    check.wait_for(lambda: (lambda f: f is not None and f.name == "Year")(check.focused(calendar)),
                   "Alt+Y to focus the field 'Year'")
    check.key("Up")
    check.wait_for(lambda: check.named(calendar, "December 2027"), "Up to show December 2027")
    check.expect("Up in the year's field shows the next year at once", True)
    check.key("Escape")
    focus_on(calendar, "Thursday 17 December 2026")
    check.expect("Escape undoes the step", check.named(calendar, "December 2026") is not None)
    check.key("Return")


def to_today(app, calendar):
    today = datetime.date.today()
    check.key("ctrl+Home")
    focus_on(calendar, check.spoken(today, today))
    check.key("Return")


def week_numbers(app, calendar):
    days = [node for node in check.walk(calendar) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and re.fullmatch(r"\w+ \d+ \w+ \d{4}(, today)?", node.name)]
    first_column = min(box(day).x for day in days)
    # Each row by its Thursday, whose ISO week is the row's Monday's.
    for number, thursday in zip(range(49, 54), (3, 10, 17, 24, 31)):
        week = check.named(calendar, f"week {number}", pyatspi.ROLE_LABEL)
        day = box(day_button(calendar, f"Thursday {thursday} December 2026"))
        place = box(week) if week is not None else None
        check.expect(f"'week {number}' lies left of the first column ({first_column}), on the row of "
                     f"Thursday {thursday} December: {(place.x, place.y, place.width, place.height) if place else None}",
                     place is not None and place.x + place.width <= first_column
                     and day.y <= place.y + place.height // 2 < day.y + day.height)
    check.expect("no sixth row is named",
                 not any(re.fullmatch(r"week \d+", node.name) and node.name not in {f"week {n}" for n in range(49, 54)}
                         for node in check.walk(calendar)))
    check.key("Return")


prompt = "Choose the delivery day. The depot is closed on Sundays."
plain_height = []


def plain(app, calendar):
    plain_height.append(box(calendar).height)
    check.key("Return")


def with_prompt(app, calendar):
    check.expect(f"the frame's description is the prompt (got {calendar.description!r})", calendar.description == prompt)
    text = check.named(calendar, prompt, pyatspi.ROLE_LABEL)
    month = label(calendar, "December")
    check.expect("a label shows the prompt above the month name",
                 text is not None and month is not None and box(text).y + box(text).height <= box(month).y)
    height = box(calendar).height
    check.expect(f"the frame is taller than without the prompt by the prompt's height at least: {height}, {plain_height}",
                 len(plain_height) == 1 and text is not None and height >= plain_height[0] + box(text).height)
    check.key("Return")


def german_typed(app, calendar):
    type_text("14.03.1985")
    check.wait_for(lambda: (lambda e: e is not None and text_of(e) == "14.03.1985")(date_entry(calendar, "Datum")),
                   "the entry to hold 14.03.1985")
    check.key("Return")
    focus_on(calendar, "Donnerstag, 14. März 1985")
    check.key("Return")


def main():
    pyatspi.Registry.registerEventListener(lambda event: shown.append(event.source) if event.detail1 else None,
                                           "object:state-changed:showing")
    today = datetime.date.today()
    pick([], typed_date, "19850314")
    pick(["--date", "2026-12-17"], wrong_date, "", code_wanted=1)
    pick(["--date", "2026-12-17"], month_list, "20260317")
    pick(["--date", "2026-12-17"], year_field, "19851217")
    pick(["--date", "2026-12-17"], year_typed_then_day_clicked, "19851218")
    pick(["--date", "2026-12-17"], year_stepped_then_undone, "20261217")
    pick(["--date", "1985-03-14"], to_today, today.strftime("%Y%m%d"))
    pick(["--week-numbers", "--date", "2026-12-17"], week_numbers, "20261217")
    pick(["--date", "2026-12-17"], plain, "20261217")
    pick(["--text", prompt, "--date", "2026-12-17"], with_prompt, "20261217")
    pick(["--date", "1985-03-01"], german_typed, "19850314", german)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
