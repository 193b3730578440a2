#!/usr/bin/python3
"""The calendar in the user's locale, on a real desktop: --pick follows LC_ALL, the main
window keeps its own English calendar, --locale names one for either mode. Keys go in with
xdotool; what the windows show is read back through AT-SPI. Run inside
`tools/with-x-session.sh --a11y`: `tools/check-x-locale.py <dorvex>`. Needs the locales
de_DE.UTF-8 and he_IL.UTF-8 (tools/install-locales.sh).
"""
import calendar as english
import os
import subprocess
import sys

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
    calendar = check.wait_for(lambda: check.frame(app, "Aktuelles Datum"), "the German --pick calendar")
    check.expect(f"the heads start with Monday's: {heads(calendar)}", heads(calendar) == list("MDMDFSS"))
    check.expect('the grid is named "Februar 2016"', check.named(calendar, "Februar 2016") is not None)
    check.wait_for(lambda: check.focused(calendar), "the focus on a day")
    check.key("End")
    check.wait_for(lambda: (lambda f: f is not None and f.name.startswith("Montag, 29."))(check.focused(calendar)),
                   "End to reach Monday 29 February")
    check.key("Return")


def hebrew_pick(app):
    calendar = check.wait_for(lambda: check.frame(app, "Current Date"), "the Hebrew --pick calendar")
    previous, following = x_of(calendar, "Previous month"), x_of(calendar, "Next month")
    check.expect(f"right to left, the previous-month arrow ({previous}) lies right of the next-month arrow "
                 f"({following})", previous is not None and following is not None and previous > following)
    check.key("Escape")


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
                               {"LC_ALL": "he_IL.UTF-8", "LANGUAGE": ""}, hebrew_pick)
    check.expect(f"Escape ends the Hebrew calendar with exit code 1 (got {code})", code == 1)
    # Under a German desktop the main window keeps its own calendar; --locale de_DE makes it German.
    out, err, code = check.run([sys.argv[1]], german, main_window("SMTWTFS", set(english.month_name[1:])))
    check.expect(f"Ctrl+Q ends the main window with exit code 0 (got {code})", code == 0)
    german_months = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                     "November", "Dezember"}
    out, err, code = check.run([sys.argv[1], "--locale", "de_DE"], {"LC_ALL": "C.UTF-8"},
                               main_window("MDMDFSS", german_months))
    bad = subprocess.run([sys.argv[1], "--locale", "xx_YY"], capture_output=True, text=True, timeout=10)
    check.expect(f"--locale xx_YY exits 2 with one line (got {bad.returncode}: {bad.stderr.strip()!r})",
                 bad.returncode == 2 and bad.stderr.count("\n") == 1 and "xx_YY" in bad.stderr)
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
