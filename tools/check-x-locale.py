#!/usr/bin/python3
"""The calendar in the user's locale, on a real desktop: --pick follows LC_ALL, in its
calendar and in its own texts (German, French; Hebrew and Arabic right to left), the main
window keeps its own English calendar, --locale names one for either mode; where the C
library lacks the user's locale, the calendar and the printed day take the same nearest one,
with one warning. Keys go in with xdotool; what the windows show is read back through AT-SPI.
Run inside `tools/with-x-session.sh --a11y`: `tools/check-x-locale.py <dorvex>`. Needs the
locales de_DE, fr_FR, he_IL and ar_EG, in UTF-8 (tools/install-locales.sh), and localedef.
"""
import calendar as english
import os
import re
import shutil
import subprocess
import tempfile

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import box, focused, focused_on, frame, named, walk
from dorvexcheck.report import case, expect, verdict
from dorvexcheck.waits import wait_for
from dorvexcheck.xinput import key


def heads(calendar):
    """The weekday heads, left to right: the labels as wide as a head."""
    found = []
    for node in walk(calendar):
        if node.getRole() == pyatspi.ROLE_LABEL:
            place = box(node)
            if place.width == 12:
                found.append((place.x, node.name))
    return [name for _, name in sorted(found)]


def x_of(calendar, name):
    node = named(calendar, name, pyatspi.ROLE_PUSH_BUTTON)
    return box(node).x if node else None


def german_pick(app):
    calendar = wait_for(lambda: frame(app, "Aktuelles Datum - "), "the German --pick calendar")
    expect(f"the title holds today as a German short date: {calendar.name!r}",
           re.fullmatch(r"Aktuelles Datum - \d\d\.\d\d\.\d\d", calendar.name) is not None)
    expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("MDMDFSS"))
    expect('the grid is named "Februar 2016"', named(calendar, "Februar 2016") is not None)
    wait_for(lambda: focused(calendar), "the focus on a day")
    key("End")
    wait_for(lambda: focused_on(calendar, "Montag, 29."), "End to reach Monday 29 February")
    key("Return")


def french_pick(app):
    calendar = wait_for(lambda: frame(app, "Date actuelle - "), "the French --pick calendar")
    expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("LMMJVSD"))
    expect('the grid is named "février 2016"', named(calendar, "février 2016") is not None)
    arrow = named(calendar, "Mois précédent", pyatspi.ROLE_PUSH_BUTTON)
    expect(f"the previous-month arrow is named and described in French (got {arrow.description if arrow else None!r})",
           arrow is not None and arrow.description == "Mois précédent (Page préc.)")
    wait_for(lambda: focused(calendar), "the focus on a day")
    key("End")
    wait_for(lambda: focused_on(calendar, "lundi 29 février"), "End to reach Monday 29 February")
    key("Return")


def right_to_left_pick(title, previous_name, next_name):
    """A right-to-left calendar: the arrows mirrored, and Left moving on to the next day, as it points."""
    def inspect(app):
        calendar = wait_for(lambda: frame(app, title), f"the --pick calendar titled {title!r}")
        previous, following = x_of(calendar, previous_name), x_of(calendar, next_name)
        expect(f"right to left, {previous_name!r} ({previous}) lies right of {next_name!r} ({following})",
               previous is not None and following is not None and previous > following)
        tenth = wait_for(lambda: focused(calendar), "the focus on the 10th")
        key("Left")
        wait_for(lambda: (lambda f: f is not None and f.name not in ("", tenth.name))(focused(calendar)),
                 "Left to move the focus on from the 10th")
        key("Return")
    return inspect


def german_april_pick(title):
    """A calendar on 3 April 2026 in German, titled `title` and a German short date, its
    focused day chosen with Enter."""
    def inspect(app):
        calendar = wait_for(lambda: frame(app, title), f"a German --pick calendar titled {title!r}")
        expect(f"the title holds today as a German short date: {calendar.name!r}",
               re.fullmatch(re.escape(title) + r"\d\d\.\d\d\.\d\d", calendar.name) is not None)
        expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("MDMDFSS"))
        wait_for(lambda: focused_on(calendar, "Freitag, 3. April 2026"), "the focus on Friday 3 April 2026")
        key("Return")
    return inspect


def one_locale(dorvex):
    """The calendar and the printed day in one locale. The C library's locales are the check's
    own where it must lack one: LOCPATH names a folder with de_DE.utf8 alone."""
    folder = tempfile.mkdtemp(prefix="dorvex-locales-")
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.utf8")], check=True)
        arguments = [dorvex, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B"]
        for name in ("de_AT.UTF-8", "de_DE", "de_CH.utf8"):
            with case(f"--pick under LC_ALL={name}, which the C library lacks"):
                out, err, code = session.run(arguments, {"LOCPATH": folder, "LC_ALL": name, "LANGUAGE": "en"},
                                             german_april_pick("Current Date - "))
                expect(f"LC_ALL={name}: the day is printed as the calendar shows it, 03.04.2026|Freitag April, "
                       f"exit 0 (got {out.strip()!r}, {code})", out == "03.04.2026|Freitag April\n" and code == 0)
                expect(f"LC_ALL={name}: one warning that names it and de_DE.UTF-8 (got {err!r})",
                       err.count("\n") == 1 and err.startswith(f"dorvex: the locale '{name}' ")
                       and err.rstrip().endswith("use 'de_DE.UTF-8'."))
    finally:
        shutil.rmtree(folder)
    # A category the C library lacks makes the toolkit's setlocale(LC_ALL, "") fail whole;
    # the dates still follow LANG's de_DE at both ends, as the calendar does, without a word.
    with case("--pick under LANG=de_DE.UTF-8 with LC_MESSAGES=xx_YY.UTF-8"):
        out, err, code = session.run([dorvex, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B"],
                                     {"LC_ALL": "", "LC_TIME": "", "LANG": "de_DE.UTF-8", "LC_MESSAGES": "xx_YY.UTF-8",
                                      "LANGUAGE": ""}, german_april_pick("Current Date - "))
        expect(f"LANG=de_DE.UTF-8 LC_MESSAGES=xx_YY.UTF-8 prints 03.04.2026|Freitag April, exit 0, and says nothing "
               f"(got {out.strip()!r}, {code}, {err!r})", out == "03.04.2026|Freitag April\n" and code == 0 and err == "")
    # The system's own de_DE.utf8, named with a modifier the C library has no locale for.
    with case("--pick --locale de_DE.UTF-8@euro"):
        out, err, code = session.run([dorvex, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B",
                                      "--locale", "de_DE.UTF-8@euro"], {"LC_ALL": "C.UTF-8", "LANGUAGE": ""},
                                     german_april_pick("Aktuelles Datum - "))
        expect(f"--locale de_DE.UTF-8@euro prints 03.04.2026|Freitag April, exit 0, and says nothing "
               f"(got {out.strip()!r}, {code}, {err!r})", out == "03.04.2026|Freitag April\n" and code == 0 and err == "")


def main_window(expected_heads, expected_months):
    def inspect(app):
        main = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
        wait_for(lambda: focused(main), "the focus on Select Date")
        key("Return")
        calendar = wait_for(lambda: frame(app, "Current Date"), "a calendar")
        month = [node.name.strip() for node in walk(calendar)
                 if node.getRole() == pyatspi.ROLE_LABEL and node.name.strip() in expected_months]
        expect(f"the main window's calendar has the heads {heads(calendar)} and the month {month}",
               heads(calendar) == list(expected_heads) and len(month) == 1)
        key("ctrl+q")
    return inspect


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    german = {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}
    pick = [dorvex, "--pick", "--date", "2016-02-10"]
    with case("--pick under LC_ALL=de_DE.UTF-8"):
        out, err, code = session.run(pick, german, german_pick)
        expect(f"End then Enter prints 20160229 and exits 0 (got {out.strip()!r}, {code})",
               out.strip() == "20160229" and code == 0)
    with case("--pick under LC_ALL=fr_FR.UTF-8"):
        out, err, code = session.run(pick, {"LC_ALL": "fr_FR.UTF-8", "LANGUAGE": ""}, french_pick)
        expect(f"in French, End then Enter prints 20160229 and exits 0 (got {out.strip()!r}, {code})",
               out.strip() == "20160229" and code == 0)
    for locale, title, previous_name, next_name in (("he_IL", "התאריך הנוכחי - ", "החודש הקודם", "החודש הבא"),
                                                    ("ar_EG", "التاريخ الحالي - ", "الشهر السابق", "الشهر التالي")):
        with case(f"--pick under LC_ALL={locale}.UTF-8"):
            out, err, code = session.run(pick, {"LC_ALL": f"{locale}.UTF-8", "LANGUAGE": ""},
                                         right_to_left_pick(title, previous_name, next_name))
            expect(f"{locale}: Left then Enter prints the 11th, 20160211, and exits 0 (got {out.strip()!r}, {code})",
                   out.strip() == "20160211" and code == 0)
    # Under a German desktop the main window keeps its own calendar; --locale de_DE makes it German.
    with case("the main window under LC_ALL=de_DE.UTF-8"):
        out, err, code = session.run([dorvex], german, main_window("SMTWTFS", set(english.month_name[1:])))
        expect(f"Ctrl+Q ends the main window with exit code 0 (got {code})", code == 0)
    german_months = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                     "November", "Dezember"}
    with case("the main window with --locale de_DE"):
        session.run([dorvex, "--locale", "de_DE"], {"LC_ALL": "C.UTF-8"}, main_window("MDMDFSS", german_months))
    one_locale(dorvex)
    with case("--locale xx_YY"):
        bad = subprocess.run([dorvex, "--locale", "xx_YY"], capture_output=True, text=True, timeout=10)
        expect(f"--locale xx_YY exits 2 with one line (got {bad.returncode}: {bad.stderr.strip()!r})",
               bad.returncode == 2 and bad.stderr.count("\n") == 1 and "xx_YY" in bad.stderr)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
