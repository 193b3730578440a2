#!/usr/bin/python3
"""What the Orca screen reader says to a keyboard user of dorvex, for the record: opens a
calendar, steps a year back with Space on "Previous year", chooses a day with Enter, and
prints Orca's SPEECH OUTPUT lines in order. Run inside
`tools/with-x-session.sh --a11y`: `tools/orca-speech.py <dorvex>`. Needs the package orca.
Orca is started with its debug file line-buffered (dorvexcheck.session), so its words can be
awaited as they come.
"""
import datetime

import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import application, focused, frame, walk
from dorvexcheck.report import case, verdict
from dorvexcheck.waits import TimedOut, wait_for
from dorvexcheck.xinput import key

GRID_ROLES = (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING)


def said(log, text):
    return any(text in line for line in session.spoken_lines(log))


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    with session.orca() as log:
        with case("Orca over a step and a choice"), session.running([dorvex]):
            app = wait_for(application, "dorvex on the accessibility bus")
            main_frame = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
            wait_for(lambda: focused(main_frame), "the focus in the main window")
            key("Return")
            cal = wait_for(lambda: frame(app, "Current Date"), "a calendar")
            wait_for(lambda: focused(cal), "the focus on a day")
            key("Tab")
            wait_for(lambda: (lambda f: f is not None and f.name == "Previous year")(focused(cal)),
                     "the focus on Previous year")
            # As a listener would, the next key waits for Orca to name the button.
            wait_for(lambda: said(log, "Previous year push button"), "Orca to name Previous year", 20)
            grid_before = [n.name for n in walk(cal) if n.getRole() in GRID_ROLES]
            key("space")
            wait_for(lambda: [n.name for n in walk(cal) if n.getRole() in GRID_ROLES] != grid_before,
                     "the grid to show the year before")
            year_before = str(datetime.date.today().year - 1)
            try:
                wait_for(lambda: said(log, year_before), f"Orca to say {year_before}", 10)
            except TimedOut as silence:
                print(silence)
            key("shift+Tab")
            wait_for(lambda: (lambda f: f is not None and f.name != "Previous year")(focused(cal)),
                     "the focus back on the grid")
            key("Return")
            wait_for(lambda: (lambda f: f is not None and f.name == "Select Date")(focused(main_frame)),
                     "the focus back on Select Date")
            try:
                wait_for(lambda: said(log, "Chosen"), "Orca to say the chosen day", 10)
            except TimedOut as silence:
                print(silence)
    # Orca speaks in its own time, later than the keys: its words are given in order, from
    # the start of the run.
    for line in session.spoken_lines(log):
        print(line)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
