#!/usr/bin/python3
"""What the Orca screen reader says to a keyboard user of dorvex, for the record: opens a
calendar, steps a year back with Space on "Previous year", chooses a day with Enter, and
prints Orca's SPEECH OUTPUT lines in order. Run inside
`tools/with-x-session.sh --a11y`: `tools/orca-speech.py <dorvex>`. Needs the package orca.
Orca is started with its debug file line-buffered (check-a11y.py), so its words can be
awaited as they come.
"""
import datetime
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")


def main():
    orca, log = check.start_orca()

    def said(text):
        return any("SPEECH OUTPUT" in line and text in line for line in open(log, errors="replace"))
    dorvex = subprocess.Popen([sys.argv[1]])
    try:
        app = check.wait_for(check.application, "dorvex on the accessibility bus")
        main_frame = check.wait_for(lambda: check.frame(app, "Calendar Application"), "the main window")
        check.wait_for(lambda: check.focused(main_frame), "the focus in the main window")
        check.key("Return")
        cal = check.wait_for(lambda: check.frame(app, "Current Date"), "a calendar")
        check.wait_for(lambda: check.focused(cal), "the focus on a day")
        check.key("Tab")
        check.wait_for(lambda: (lambda f: f is not None and f.name == "Previous year")(check.focused(cal)),
                       "the focus on Previous year")
        # As a listener would, the next key waits for Orca to name the button.
        check.wait_for(lambda: said("Previous year push button"), "Orca to name Previous year", 20)
        grid_before = [n.name for n in check.walk(cal) if n.getRole() == check.pyatspi.ROLE_PANEL
                       or n.getRole() == check.pyatspi.ROLE_GROUPING]
        check.key("space")
        check.wait_for(lambda: [n.name for n in check.walk(cal) if n.getRole() in
                                (check.pyatspi.ROLE_PANEL, check.pyatspi.ROLE_GROUPING)] != grid_before,
                       "the grid to show the year before")
        year_before = str(datetime.date.today().year - 1)
        try:
            check.wait_for(lambda: said(year_before), f"Orca to say {year_before}", 10)
        except SystemExit as silence:
            print(silence)
        check.key("shift+Tab")
        check.wait_for(lambda: (lambda f: f is not None and f.name != "Previous year")(check.focused(cal)),
                       "the focus back on the grid")
        check.key("Return")
        check.wait_for(lambda: (lambda f: f is not None and f.name == "Select Date")(check.focused(main_frame)),
                       "the focus back on Select Date")
        try:
            check.wait_for(lambda: said("Chosen"), "Orca to say the chosen day", 10)
        except SystemExit as silence:
            print(silence)
    finally:
        for process in (dorvex, orca):
            if process.poll() is None:
                process.kill()
    # Orca speaks in its own time, later than the keys: its words are given in order, from
    # the start of the run.
    for line in open(log, errors="replace"):
        if "SPEECH OUTPUT:" in line:
            print(line.split(" - ", 1)[1].rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
