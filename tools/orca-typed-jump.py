#!/usr/bin/python3
"""What the Orca screen reader says to a keyboard user who types a date, for the record: opens
`dorvex --pick --date 2026-12-17`, types 1985-03-14 and Enter, then 2026-02-30 and Enter, a day
that does not exist, then Escape twice; prints Orca's SPEECH OUTPUT lines in order. Run inside
`tools/with-x-session.sh --a11y`: `tools/orca-typed-jump.py <dorvex>`. Needs the package orca.
Orca is started with its debug file line-buffered (dorvexcheck.session).
"""
import subprocess

from dorvexcheck import session
from dorvexcheck.atspi import application, entry, entry_holding, focused, frame
from dorvexcheck.report import case, verdict
from dorvexcheck.waits import TimedOut, wait_for
from dorvexcheck.xinput import key, type_text


def on_day(cal, name):
    return (lambda f: f is not None and f.name == name)(focused(cal))


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")

    def await_speech(log, text, after):
        """Waits for Orca to say `text` in a line after the first `after`; says so if it does not."""
        try:
            wait_for(lambda: any(text in line for line in session.spoken_lines(log)[after:]), f"Orca to say {text!r}",
                     10)
        except TimedOut as silence:
            print(silence)

    def type_date(log, cal, date):
        """Its first digit opens the entry, which Orca names before the rest goes in; then Enter."""
        heard = len(session.spoken_lines(log))
        key(date[0])
        wait_for(lambda: entry_holding(cal, date[0]), f"the entry named 'Date' holding {date[0]!r}")
        await_speech(log, "Date", heard)
        type_text(date[1:])
        wait_for(lambda: entry_holding(cal, date), f"the entry to hold {date}")
        heard = len(session.spoken_lines(log))
        key("Return")
        return heard  # what Orca had said before Enter

    with session.orca() as log:
        with case("Orca over a typed date and a day that does not exist"), \
                session.running([dorvex, "--pick", "--date", "2026-12-17"], session.ENGLISH, stdout=subprocess.PIPE,
                                text=True) as picker:
            app = wait_for(application, "dorvex on the accessibility bus")
            cal = wait_for(lambda: frame(app, "Current Date"), "the calendar")
            wait_for(lambda: focused(cal), "the focus on a day")
            # As a listener would, each key waits for Orca to have spoken what the last one did.
            await_speech(log, "17 December 2026", 0)

            heard = type_date(log, cal, "1985-03-14")
            wait_for(lambda: on_day(cal, "Thursday 14 March 1985"), "the keyboard on Thursday 14 March 1985")
            await_speech(log, "14 March 1985", heard)

            heard = type_date(log, cal, "2026-02-30")
            wait_for(lambda: (lambda e: e is not None and "no day" in e.description)(entry(cal, "Date")),
                     "the entry's description to give the problem")
            # Said as the entry's new description or as the notification; the notification is awaited.
            await_speech(log, "notification There is no day", heard)

            heard = len(session.spoken_lines(log))
            key("Escape")
            wait_for(lambda: on_day(cal, "Thursday 14 March 1985"), "Escape to close the entry")
            await_speech(log, "14 March 1985", heard)
            key("Escape")
            session.ended(picker)
            print(f"dorvex exited {picker.returncode}")
    # Orca speaks in its own time, later than the keys: its words are given in order, from
    # the start of the run.
    for line in session.spoken_lines(log):
        print(line)
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
