#!/usr/bin/python3
"""What a screen-reader user hears of `dorvex --pick --range` and `--multiple` on a real desktop:
the days' names carry their place in the range or the set, the count is announced at each
press; driven with real key presses (xdotool) and read back
through AT-SPI (pyatspi). Run inside `tools/with-x-session.sh --a11y`:
`tools/check-x-days-speech.py <dorvex>`.
"""
import pyatspi

from dorvexcheck import session
from dorvexcheck.atspi import focused, named
from dorvexcheck.report import expect, verdict
from dorvexcheck.waits import expect_soon, wait_for
from dorvexcheck.xinput import key


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    notified = []
    pyatspi.Registry.registerEventListener(
        lambda event: notified.append(event.source.name)
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
        "object:state-changed:showing")

    def keyboard_on(calendar, name):
        wait_for(lambda: (lambda f: f is not None and f.name == name)(focused(calendar)), f"the keyboard on {name!r}")

    def backwards(app, calendar):
        keyboard_on(calendar, "Thursday 24 December 2026")
        key("Return")
        keyboard_on(calendar, "Thursday 24 December 2026, start of range, end of range")
        for _ in range(6):
            key("Left")
        keyboard_on(calendar, "Friday 18 December 2026, start of range")
        for name in ("Monday 21 December 2026, in range", "Thursday 24 December 2026, end of range"):
            expect(f"a day of the band is named {name!r}", named(calendar, name) is not None)
        expect("a day outside it has its name alone", named(calendar, "Friday 25 December 2026") is not None)
        key("Escape")
        keyboard_on(calendar, "Friday 18 December 2026")
        expect("Escape drops the end: the band is gone", named(calendar, "Thursday 24 December 2026") is not None)
        key("Return")
        key("shift+End")
        keyboard_on(calendar, "Thursday 31 December 2026, end of range")
        key("Return")

    def chosen(app, calendar):
        keyboard_on(calendar, "Thursday 24 December 2026")
        done = wait_for(lambda: named(calendar, "Done"), "the Done button")
        expect("Done is off while no day is chosen",
               not done.getState().contains(pyatspi.STATE_ENABLED))
        notified.clear()
        key("space")
        keyboard_on(calendar, "Thursday 24 December 2026, chosen")
        expect_soon(lambda: "1 day chosen" in notified, "the count announced at the first press", 5)
        key("Right")
        key("Return")
        keyboard_on(calendar, "Friday 25 December 2026, chosen")
        expect_soon(lambda: "2 days chosen" in notified, "the count announced at the second press", 5)
        expect("Done is on once a day is chosen", done.getState().contains(pyatspi.STATE_ENABLED))
        key("Left")
        key("Return")
        keyboard_on(calendar, "Thursday 24 December 2026")
        expect_soon(lambda: "1 day chosen" in notified[-1:], "the count announced as a day is taken back", 5)
        key("ctrl+Return")

    session.pick(dorvex, ["--range", "--date", "2026-12-24"], backwards, "20261218\n20261231")
    session.pick(dorvex, ["--multiple", "--date", "2026-12-24", "--format", "%F"], chosen, "2026-12-25")
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
