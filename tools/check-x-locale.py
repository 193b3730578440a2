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
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
pyatspi = check.pyatspi


def heads(frame):
    """The weekday heads, left to right: the labels as wide as a head."""
    found = []
    for node in check.walk(frame):
        if node.getRole() == pyatspi.ROLE_LABEL:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width == 12:
                found.append((box.x, node.name))
    return [name for _, name in sorted(found)]


def x_of(frame, name):
    node = check.named(frame, name, pyatspi.ROLE_PUSH_BUTTON)
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x if node else None


def german_pick(app):
    calendar = check.wait_for(lambda: check.frame(app, "Aktuelles Datum - "), "the German --pick calendar")
    check.expect(f"the title holds today as a German short date: {calendar.name!r}",
                 re.fullmatch(r"Aktuelles Datum - \d\d\.\d\d\.\d\d", calendar.name) is not None)
    check.expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("MDMDFSS"))
    check.expect('the grid is named "Februar 2016"', check.named(calendar, "Februar 2016") is not None)
    check.wait_for(lambda: check.focused(calendar), "the focus on a day")
    check.key("End")
    check.wait_for(lambda: (lambda f: f is not None and f.name.startswith("Montag, 29."))(check.focused(calendar)),
                   "End to reach Monday 29 February")
    check.key("Return")


def french_pick(app):
    calendar = check.wait_for(lambda: check.frame(app, "Date actuelle - "), "the French --pick calendar")
    check.expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("LMMJVSD"))
    check.expect('the grid is named "février 2016"', check.named(calendar, "février 2016") is not None)
    arrow = check.named(calendar, "Mois précédent", pyatspi.ROLE_PUSH_BUTTON)
    check.expect("the previous-month arrow is named and described in French (got "
                 f"{arrow.description if arrow else None!r})",
                 arrow is not None and arrow.description == "Mois précédent (Page préc.)")
    check.wait_for(lambda: check.focused(calendar), "the focus on a day")
    check.key("End")
    check.wait_for(lambda: (lambda f: f is not None and f.name.startswith("lundi 29 février"))(check.focused(calendar)),
                   "End to reach Monday 29 February")
    check.key("Return")


def right_to_left_pick(title, previous_name, next_name):
    """A right-to-left calendar: the arrows mirrored, and Left moving on to the next day, as it points."""
    def inspect(app):
        calendar = check.wait_for(lambda: check.frame(app, title), f"the --pick calendar titled {title!r}")
        previous, following = x_of(calendar, previous_name), x_of(calendar, next_name)
        check.expect(f"right to left, {previous_name!r} ({previous}) lies right of {next_name!r} ({following})",
                     previous is not None and following is not None and previous > following)
        tenth = check.wait_for(lambda: check.focused(calendar), "the focus on the 10th")
        check.key("Left")
        check.wait_for(lambda: (lambda f: f is not None and f.name not in ("", tenth.name))(check.focused(calendar)),
                       "Left to move the focus on from the 10th")
        check.key("Return")
    return inspect


def german_april_pick(title):
    """A calendar on 3 April 2026 in German, titled `title` and a German short date, its
    focused day chosen with Enter."""
    def inspect(app):
        calendar = check.wait_for(lambda: check.frame(app, title), f"a German --pick calendar titled {title!r}")
        check.expect(f"the title holds today as a German short date: {calendar.name!r}",
                     re.fullmatch(re.escape(title) + r"\d\d\.\d\d\.\d\d", calendar.name) is not None)
        check.expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("MDMDFSS"))
        check.wait_for(lambda: (lambda f: f is not None and f.name.startswith("Freitag, 3. April 2026"))(check.focused(calendar)),
                       "the focus on Friday 3 April 2026")
        check.key("Return")
    return inspect


def one_locale(program):
    """The calendar and the printed day in one locale. The C library's locales are the check's
    own where it must lack one: LOCPATH names a folder with de_DE.utf8 alone."""
    folder = tempfile.mkdtemp(prefix="dorvex-locales-")
    try:
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.utf8")], check=True)
        arguments = [program, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B"]
        for name in ("de_AT.UTF-8", "de_DE", "de_CH.utf8"):
            out, err, code = check.run(arguments, {"LOCPATH": folder, "LC_ALL": name, "LANGUAGE": "en"},
                                       german_april_pick("Current Date - "))
            check.expect(f"LC_ALL={name}: the day is printed as the calendar shows it, 03.04.2026|Freitag April, "
                         f"exit 0 (got {out.strip()!r}, {code})", out == "03.04.2026|Freitag April\n" and code == 0)
            check.expect(f"LC_ALL={name}: one warning that names it and de_DE.UTF-8 (got {err!r})",
                         err.count("\n") == 1 and err.startswith(f"dorvex: the locale '{name}' ")
                         and err.rstrip().endswith("use 'de_DE.UTF-8'."))
    finally:
        shutil.rmtree(folder)
    # A category the C library lacks makes the toolkit's setlocale(LC_ALL, "") fail whole;
    # the dates still follow LANG's de_DE at both ends, as the calendar does, without a word.
    out, err, code = check.run([program, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B"],
                               {"LC_ALL": "", "LC_TIME": "", "LANG": "de_DE.UTF-8", "LC_MESSAGES": "xx_YY.UTF-8",
                                "LANGUAGE": ""}, german_april_pick("Current Date - "))
    check.expect(f"LANG=de_DE.UTF-8 LC_MESSAGES=xx_YY.UTF-8 prints 03.04.2026|Freitag April, exit 0, and says nothing "
                 f"(got {out.strip()!r}, {code}, {err!r})", out == "03.04.2026|Freitag April\n" and code == 0 and err == "")
    # The system's own de_DE.utf8, named with a modifier the C library has no locale for.
    out, err, code = check.run([program, "--pick", "--date", "2026-04-03", "--format", "%x|%A %B",
                                "--locale", "de_DE.UTF-8@euro"], {"LC_ALL": "C.UTF-8", "LANGUAGE": ""},
                               german_april_pick("Aktuelles Datum - "))
    check.expect(f"--locale de_DE.UTF-8@euro prints 03.04.2026|Freitag April, exit 0, and says nothing "
                 f"(got {out.strip()!r}, {code}, {err!r})", out == "03.04.2026|Freitag April\n" and code == 0 and err == "")


def main_window(expected_heads, expected_months):
    def inspect(app):
        main = check.wait_for(lambda: check.frame(app, "Calendar Application"), "the main window")
        check.wait_for(lambda: check.focused(main), "the focus on Select Date")
        check.key("Return")
        calendar = check.wait_for(lambda: check.frame(app, "Current Date"), "a calendar")
        month = [node.name.strip() for node in check.walk(calendar)
                 if node.getRole() == pyatspi.ROLE_LABEL and node.name.strip() in expected_months]
        check.expect(f"the main window's calendar has the heads {heads(calendar)} and the month {month}",
                     heads(calendar) == list(expected_heads) and len(month) == 1)
        check.key("ctrl+q")
    return inspect


def main():
    german = {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}
    out, err, code = check.run([sys.argv[1], "--pick", "--date", "2016-02-10"], german, german_pick)
    check.expect(f"End then Enter prints 20160229 and exits 0 (got {out.strip()!r}, {code})",
                 out.strip() == "20160229" and code == 0)
    out, err, code = check.run([sys.argv[1], "--pick", "--date", "2016-02-10"],
                               {"LC_ALL": "fr_FR.UTF-8", "LANGUAGE": ""}, french_pick)
    check.expect(f"in French, End then Enter prints 20160229 and exits 0 (got {out.strip()!r}, {code})",
                 out.strip() == "20160229" and code == 0)
    for locale, title, previous_name, next_name in (("he_IL", "התאריך הנוכחי - ", "החודש הקודם", "החודש הבא"),
                                                    ("ar_EG", "التاريخ الحالي - ", "الشهر السابق", "الشهر التالي")):
        out, err, code = check.run([sys.argv[1], "--pick", "--date", "2016-02-10"],
                                   {"LC_ALL": f"{locale}.UTF-8", "LANGUAGE": ""},
                                   right_to_left_pick(title, previous_name, next_name))
        check.expect(f"{locale}: Left then Enter prints the 11th, 20160211, and exits 0 (got {out.strip()!r}, {code})",
                     out.strip() == "20160211" and code == 0)
    # Under a German desktop the main window keeps its own calendar; --locale de_DE makes it German.
    out, err, code = check.run([sys.argv[1]], german, main_window("SMTWTFS", set(english.month_name[1:])))
    check.expect(f"Ctrl+Q ends the main window with exit code 0 (got {code})", code == 0)
    german_months = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                     "November", "Dezember"}
    out, err, code = check.run([sys.argv[1], "--locale", "de_DE"], {"LC_ALL": "C.UTF-8"},
                               main_window("MDMDFSS", german_months))
    one_locale(sys.argv[1])
    bad = subprocess.run([sys.argv[1], "--locale", "xx_YY"], capture_output=True, text=True, timeout=10)
    check.expect(f"--locale xx_YY exits 2 with one line (got {bad.returncode}: {bad.stderr.strip()!r})",
                 bad.returncode == 2 and bad.stderr.count("\n") == 1 and "xx_YY" in bad.stderr)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
