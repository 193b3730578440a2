#!/usr/bin/python3
"""What the Orca screen reader says to a keyboard user who types a date, for the record: opens
`dorvex --pick --date 2026-12-17`, types 1985-03-14 and Enter, then 2026-02-30 and Enter, a day
that does not exist, then Escape twice; prints Orca's SPEECH OUTPUT lines in order. Run inside
`tools/with-x-session.sh --a11y`: `tools/orca-typed-jump.py <dorvex>`. Needs the package orca.
Orca is started with its debug file line-buffered (check-a11y.py).
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
check = __import__("check-a11y")
direct = __import__("check-x-direct")


def holding(root, text):
    entry = direct.date_entry(root)
    return entry is not None and entry.queryText().getText(0, -1) == text


def main():
    orca, log = check.start_orca()

    def spoken():
        return [line.split(" - ", 1)[1].rstrip() for line in open(log, errors="replace") if "SPEECH OUTPUT:" in line]

    def await_speech(text, after):
        """Waits for Orca to say `text` in a line after the first `after`; says so if it does not."""
        try:
            check.wait_for(lambda: any(text in line for line in spoken()[after:]), f"Orca to say {text!r}", 10)
        except SystemExit as silence:
            print(silence)

    def type_date(cal, date):
        """Its first digit opens the entry, which Orca names before the rest goes in; then Enter."""
        heard = len(spoken())
        check.key(date[0])
        check.wait_for(lambda: holding(cal, date[0]), f"the entry named 'Date' holding {date[0]!r}")
        await_speech("Date", heard)
        subprocess.run(["xdotool", "type", "--clearmodifiers", date[1:]], check=True)
        check.wait_for(lambda: holding(cal, date), f"the entry to hold {date}")
        heard = len(spoken())
        check.key("Return")
        return heard  # what Orca had said before Enter

    dorvex = subprocess.Popen([sys.argv[1], "--pick", "--date", "2026-12-17"],
                              env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""), stdout=subprocess.PIPE, text=True)
    try:
        app = check.wait_for(check.application, "dorvex on the accessibility bus")
        cal = check.wait_for(lambda: check.frame(app, "Current Date"), "the calendar")
        check.wait_for(lambda: check.focused(cal), "the focus on a day")
        # As a listener would, each key waits for Orca to have spoken what the last one did.
        await_speech("17 December 2026", 0)

        heard = type_date(cal, "1985-03-14")
        check.wait_for(lambda: (lambda f: f is not None and f.name == "Thursday 14 March 1985")(check.focused(cal)),
                       "the keyboard on Thursday 14 March 1985")
        await_speech("14 March 1985", heard)

        heard = type_date(cal, "2026-02-30")
        check.wait_for(lambda: (lambda e: e is not None and "no day" in e.description)(direct.date_entry(cal)),
                       "the entry's description to give the problem")
        # Said as the entry's new description or as the notification; the notification is awaited.
        await_speech("notification There is no day", heard)

        heard = len(spoken())
        check.key("Escape")
        check.wait_for(lambda: (lambda f: f is not None and f.name == "Thursday 14 March 1985")(check.focused(cal)),
                       "Escape to close the entry")
        await_speech("14 March 1985", heard)
        check.key("Escape")
        code = dorvex.wait(timeout=10)
        print(f"dorvex exited {code}")
    finally:
        for process in (dorvex, orca):
            if process.poll() is None:
                process.kill()
    # Orca speaks in its own time, later than the keys: its words are given in order, from
    # the start of the run.
    for line in spoken():
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
