#!/usr/bin/python3
"""Other calendar systems on a real desktop: under fa_IR --pick shows the Persian month,
read back through AT-SPI, and Enter prints the Gregorian day, or the Persian one with
--native-format; a Hebrew leap year lists 13 months. Keys go in with xdotool. Run inside
`tools/with-x-session.sh --a11y`: `tools/check-x-systems.py <dorvex>`. Needs the locales
fa_IR and he_IL in UTF-8 (tools/install-locales.sh).
"""
import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import focused, named, showing
from dorvexcheck.report import expect, verdict
from dorvexcheck.waits import wait_for
from dorvexcheck.xinput import key

persian = {"LC_ALL": "fa_IR.UTF-8", "LANGUAGE": "en"}
hebrew = {"LC_ALL": "he_IL.UTF-8", "LANGUAGE": "en"}
menu_roles = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)
menu_item_roles = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
# The menus Qt shows, which it lists among no window's children.
shown = []


def persian_month(app, calendar):
    expect('the grid is named by the Persian month, "دی ۱۴۰۵"', named(calendar, "دی ۱۴۰۵") is not None)
    day = wait_for(lambda: focused(calendar), "the focus on a day")
    expect(f"the focused day is 13 Dey in Persian digits, heard with its Gregorian January after it: {day.name!r}",
           "۱۳" in day.name and "دی" in day.name and day.name.rstrip().endswith("۲۰۲۷") and "ژانویه" in day.name)
    key("Return")


def hebrew_leap_year(app, calendar):
    wait_for(lambda: focused(calendar), "the focus on a day")
    key("alt+m")
    menu = wait_for(lambda: next((node for node in shown if node.getRole() in menu_roles and showing(node)), None),
                    "the list of months to pop up")
    items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
    names = [item.name for item in items if item is not None and item.getRole() in menu_item_roles]
    expect(f"the list of 5784, a leap year, holds 13 months with Adar I and Adar II: {names}",
           len(names) == 13 and "אדר א׳" in names and "אדר ב׳" in names)
    key("Escape")
    wait_for(lambda: not showing(menu), "the list to close")
    key("Return")


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    pyatspi.Registry.registerEventListener(lambda event: shown.append(event.source) if event.detail1 else None,
                                           "object:state-changed:showing")
    for arguments, drive, printed, environment in (
            (["--date", "2027-01-03"], persian_month, "20270103", persian),
            (["--date", "2027-01-03", "--native-format", "y/MM/dd"], persian_month, "۱۴۰۵/۱۰/۱۳", persian),
            (["--date", "2024-03-11", "--calendar-system", "hebrew"], hebrew_leap_year, "20240311", hebrew)):
        shown.clear()
        session.pick(dorvex, arguments, drive, printed, environment)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
