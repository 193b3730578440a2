#!/usr/bin/python3
"""Every text fits its control, and every mark, picture and text stays visible, under the
settings Debian desktops give a Qt 6 program: the gtk3 platform theme with GNOME's font, a
16 pt font, Adwaita-dark and GTK's HighContrast, and a high-contrast inverse palette through
qt6ct. Both modes (the main window
with its calendar, and --pick) are opened under each; where every control lies is read through
AT-SPI, the room each text needs from the program itself under the same settings
(tools/ControlTable.cpp), the colours from a screenshot of the root window (xwd), and the WCAG
contrast ratios are measured as they were drawn; --pick marks a day with a note, whose corner is
measured too. Run inside `tools/with-x-session.sh --a11y`:
`tools/check-x-colours.py <dorvex>`. Needs qt6-gtk-platformtheme, fonts-cantarell,
gnome-themes-extra, qt6ct and x11-apps.
"""
import collections
import datetime
import os
import struct
import subprocess
import tempfile

import pyatspi

from dorvexcheck import controls, session
from dorvexcheck.atspi import box, focused, frame, walk
from dorvexcheck.report import Failed, case, expect, fail, verdict
from dorvexcheck.waits import wait_for
from dorvexcheck.xinput import key

TEXT, NON_TEXT = 4.5, 3.0
# Pixels a text or a picture must reach, so anti-aliased edges alone do not pass.
TEXT_PIXELS, PICTURE_PIXELS = 4, 8
# Where a button draws today's frame and the keyboard's ring, from its edge inward.
# Where the ring and today's frame lie, in from a day button's left edge at the design's size
# (42 pixels wide): the ring from the first pixel, 2 wide; the frame 4 in, 2 wide. They grow
# with the button, as its text does.
DAY_WIDTH = 42


def mark_bands(day_width):
    grown = day_width / DAY_WIDTH
    ring_width, inset = max(1, round(2 * grown)), round(4 * grown)
    return (1, 1 + ring_width), (inset - 1, inset + ring_width)

GTK = {"XDG_CURRENT_DESKTOP": "GNOME", "QT_QPA_PLATFORMTHEME": ""}
# The note --pick shows on a day beside today's neighbour, so neither frame nor ring covers it.
NOTE = "Look note"


def gtk_settings(**settings):
    return {"gtk-3.0/settings.ini": "[Settings]\n" + "".join(f"{k.replace('_', '-')}={v}\n"
                                                             for k, v in settings.items())}


# White on black, as a high-contrast inverse scheme gives it, in QPalette's role order.
INVERSE_ROLES = ["#ffffffff", "#ff000000", "#ffffffff", "#ffffffff", "#ffffffff", "#ff808080", "#ffffffff",
                 "#ffffffff", "#ffffffff", "#ff000000", "#ff000000", "#ff000000", "#ff1aebff", "#ff000000",
                 "#ffffff00", "#ffff80ff", "#ff000000", "#ff000000", "#ff000000", "#ffffffff", "#ffc0c0c0"]


def qt6ct_inverse(config):
    scheme = ", ".join(INVERSE_ROLES)
    return {
        "qt6ct/colors/inverse.conf": f"[ColorScheme]\nactive_colors={scheme}\ninactive_colors={scheme}\n"
                                     f"disabled_colors={scheme}\n",
        "qt6ct/qt6ct.conf": f"[Appearance]\ncolor_scheme_path={config}/qt6ct/colors/inverse.conf\n"
                            "custom_palette=true\nstyle=Fusion\n",
    }


# Each with whether the main window comes out dark, so a setting that never took effect shows.
# GTK's HighContrast reaches Qt 6.4 as its default light palette.
SETTINGS = [
    ("GNOME's font: gtk3, Cantarell 11", GTK, lambda _: gtk_settings(gtk_font_name="Cantarell 11"), False),
    ("a 16 pt font: gtk3, Cantarell 16", GTK, lambda _: gtk_settings(gtk_font_name="Cantarell 16"), False),
    ("Adwaita-dark: gtk3", GTK, lambda _: gtk_settings(gtk_font_name="Cantarell 11", gtk_theme_name="Adwaita-dark"),
     True),
    ("GTK HighContrast: gtk3", GTK, lambda _: gtk_settings(gtk_font_name="Cantarell 11",
                                                            gtk_theme_name="HighContrast"), False),
    ("high-contrast inverse palette: qt6ct", {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CURRENT_DESKTOP": ""},
     qt6ct_inverse, True),
]

measured = collections.defaultdict(dict)  # (setting, window) -> {what: ratio}


def showing(root, role):
    return [node for node in walk(root)
            if node.getRole() == role and node.getState().contains(pyatspi.STATE_SHOWING)]


def luminance(rgb):
    def linear(channel):
        v = channel / 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class Screenshot:
    """The root window's pixels as xwd writes them (ZPixmap, 24 or 32 bits a pixel)."""

    def __init__(self):
        data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        header = struct.unpack(">25I", data[:100])
        size, self.width, self.height = header[0], header[4], header[5]
        byte_order, bits, self.stride, colours = header[7], header[11], header[12], header[19]
        if bits not in (24, 32):
            raise Failed(f"the screenshot has {bits} bits a pixel; 24 or 32 expected")
        self.bytes = bits // 8
        self.little = byte_order == 0
        self.data = data[size + 12 * colours:]

    def at(self, x, y):
        offset = y * self.stride + self.bytes * x
        pixel = self.data[offset:offset + self.bytes]
        return (pixel[2], pixel[1], pixel[0]) if self.little else tuple(pixel[-3:])

    def pixels(self, area):
        x, y, w, h = area
        return [self.at(px, py) for py in range(max(y, 0), min(y + h, self.height))
                for px in range(max(x, 0), min(x + w, self.width))]

    def commonest(self, area):
        return collections.Counter(self.pixels(area)).most_common(1)[0][0]

    def standout(self, area, background, pixels):
        """The ratio that at least `pixels` of the area's pixels reach against `background`."""
        ratios = sorted((ratio(p, background) for p in self.pixels(area)), reverse=True)
        return ratios[pixels - 1] if len(ratios) >= pixels else 1.0

    def band(self, area, band):
        """The pixels of a control's middle row, `band` pixels in from its left edge."""
        x, y, w, h = area
        return [self.at(x + i, y + h // 2) for i in range(band[0], band[1])]


def inset(area, by):
    x, y, w, h = area
    return x + by, y + by, w - 2 * by, h - 2 * by


def settled(area):
    """A screenshot once the area has stopped changing: the last repaint is on screen."""
    shots = [Screenshot()]

    def still():
        shots.append(Screenshot())
        return shots[-1].pixels(area) == shots[-2].pixels(area)
    wait_for(still, "the window to stop repainting")
    return shots[-1]


def record(setting, window, what, value, minimum):
    values = measured[(setting, window)]
    values[what] = min(value, values.get(what, value))
    if value < minimum:
        fail(f"{setting}, {window}: {what} is {value:.2f}:1, below {minimum}:1")


def measure_calendar(setting, window, calendar):
    """Today's frame, the ring on the day the keyboard is on, the arrows, the days and the labels."""
    today = wait_for(lambda: next((n for n in showing(calendar, pyatspi.ROLE_PUSH_BUTTON)
                                   if n.name.endswith(", today")), None), "today's day")
    wait_for(lambda: focused(calendar) is not None and focused(calendar).name == today.name, "the focus on today")
    # The ring moves to a neighbour, so today shows its frame alone.
    key("Left" if datetime.date.today().day > 1 else "Right")
    wait_for(lambda: focused(calendar) is not None and focused(calendar).name != today.name,
             "the focus on today's neighbour")
    ring_day = focused(calendar)
    shot = settled(box(calendar))
    canvas = shot.commonest(box(calendar))

    def face(node):
        x, y, w, h = box(node)
        return shot.commonest(inset((x, y, w, h), max(6, h // 5)))

    for node in showing(calendar, pyatspi.ROLE_PUSH_BUTTON):
        area = box(node)
        if not node.name.startswith(("Previous", "Next")):
            record(setting, window, "day text", shot.standout(inset(area, max(6, area[3] // 5)), face(node),
                                                               TEXT_PIXELS), TEXT)
            x, y, w, h = area
            edge = min(max(ratio(p, canvas) for p in shot.band(area, (0, 2))),
                       max(ratio(shot.at(x + w // 2, y + i), canvas) for i in range(2)))
            record(setting, window, "day on canvas", max(ratio(face(node), canvas), edge), NON_TEXT)
        else:
            record(setting, window, "arrow picture",
                   shot.standout(inset(area, 2), shot.commonest(inset(area, 2)), PICTURE_PIXELS), NON_TEXT)
    ring_band, mark_band = mark_bands(box(today)[2])
    record(setting, window, "today's frame",
           max(ratio(p, face(today)) for p in shot.band(box(today), mark_band)), NON_TEXT)
    ring = shot.band(box(ring_day), ring_band)
    record(setting, window, "ring on face", max(ratio(p, face(ring_day)) for p in ring), NON_TEXT)
    record(setting, window, "ring on canvas", max(ratio(p, canvas) for p in ring), NON_TEXT)
    for label in showing(calendar, pyatspi.ROLE_LABEL):
        if label.name.strip():
            record(setting, window, "label text", shot.standout(box(label), canvas, TEXT_PIXELS), TEXT)
    noted = next((n for n in showing(calendar, pyatspi.ROLE_PUSH_BUTTON) if NOTE in n.name), None)
    if noted is not None:
        # The note's corner, at the top right: a square well inside its triangle.
        x, y, w, h = box(noted)
        grown = w / DAY_WIDTH
        side, edge = max(2, round(3 * grown)), round(2 * grown)
        corner = (x + w - 1 - edge - side, y + edge + 1, side, side)
        record(setting, window, "note's corner", shot.standout(corner, face(noted), TEXT_PIXELS), NON_TEXT)


def measure_signs(setting, window, calendar, step):
    """A range's or a set's signs on the days that carry them, against each day's face: the bar
    along the foot, and the filled corner (a range's ends) or the tick (a chosen day) at the top,
    all inside today's frame; `step` presses the keys that make them."""
    step()
    signed = wait_for(lambda: [n for n in showing(calendar, pyatspi.ROLE_PUSH_BUTTON)
                               if n.name.endswith(("of range", ", in range", ", chosen"))] or None,
                      "the days that carry a sign")
    shot = settled(box(calendar))
    for node in signed:
        x, y, w, h = box(node)
        grown = w / DAY_WIDTH
        sign_inset, bar, corner = round(6 * grown), max(1, round(3 * grown)), round(6 * grown)
        # Above the bar and between the corners: the bar would otherwise be the commonest colour.
        face = shot.commonest((x + sign_inset + corner, y + sign_inset, w - 2 * (sign_inset + corner),
                               h - 2 * sign_inset - bar))
        foot = (x + sign_inset, y + h - sign_inset - bar, w - 2 * sign_inset, bar)
        record(setting, window, "sign's bar", shot.standout(foot, face, PICTURE_PIXELS), NON_TEXT)
        if node.name.endswith(", in range"):
            continue
        leading = (x + sign_inset, y + sign_inset, corner, corner)
        trailing = (x + w - sign_inset - corner, y + sign_inset, corner, corner)
        corners = [leading] if "start of range" in node.name else []
        corners += [trailing] if "end of range" in node.name or node.name.endswith(", chosen") else []
        for area in corners:
            record(setting, window, "sign's corner", shot.standout(area, face, TEXT_PIXELS), NON_TEXT)


def shown_text(node):
    """The text a control shows, from its accessible name: a label's own, a day's number."""
    name = node.name.strip()
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        words = name.split()
        return words[1] if len(words) > 1 and words[1].isdigit() else name
    return name


def expect_whole_texts(setting, window, root, rooms):
    """Every label and button on the screen is as large as its text needs: none is cut."""
    cut = []
    for role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON):
        for node in showing(root, role):
            text = shown_text(node)
            if text in rooms:
                _, _, width, height = box(node)
                if width < rooms[text][0] or height < rooms[text][1]:
                    cut.append(f"{text!r} needs {rooms[text][0]}x{rooms[text][1]}, has {width}x{height}")
    expect(f"{setting}, {window}: every text fits its control" + (f" (cut: {cut})" if cut else ""), not cut)


def measure_main_window(setting, main, dark):
    shot = settled(box(main))
    background = shot.commonest(box(main))
    expect(f"{setting}: the main window's background {background} is {'dark' if dark else 'light'}",
           (luminance(background) < 0.2) == dark)
    for label in showing(main, pyatspi.ROLE_LABEL):
        record(setting, "main window", "caption text", shot.standout(box(label), background, TEXT_PIXELS), TEXT)
    for role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT):
        for node in showing(main, role):
            area = inset(box(node), 3)
            record(setting, "main window", "control text", shot.standout(area, shot.commonest(area), TEXT_PIXELS),
                   TEXT)


def main():
    dorvex = session.program("tools/with-x-session.sh --a11y")
    for setting, variables, files, dark in SETTINGS:
        with tempfile.TemporaryDirectory() as home:
            config = os.path.join(home, ".config")
            for path, text in files(config).items():
                os.makedirs(os.path.dirname(os.path.join(config, path)), exist_ok=True)
                with open(os.path.join(config, path), "w") as out:
                    out.write(text)
            environment = dict(variables, HOME=home, XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8", LANGUAGE="")

            def main_mode(app):
                main = wait_for(lambda: frame(app, "Calendar Application"), "the main window")
                wait_for(lambda: focused(main), "the focus on Select Date")
                key("Return")
                calendar = wait_for(lambda: frame(app, "Current Date"), "the calendar")
                expect_whole_texts(setting, "calendar", calendar, rooms)
                measure_calendar(setting, "calendar", calendar)
                key("Return")  # chooses the day the keyboard is on, which fills both fields
                wait_for(lambda: frame(app, "Current Date") is None, "the calendar to close")
                wait_for(lambda: all(n.queryText().characterCount for n in showing(main, pyatspi.ROLE_TEXT)),
                         "the chosen date in both fields")
                measure_main_window(setting, main, dark)
                expect_whole_texts(setting, "main window", main, rooms)
                key("ctrl+q")

            marks = os.path.join(home, "marks.txt")
            noted_day = datetime.date.today() + datetime.timedelta(days=1 if datetime.date.today().day < 28 else -2)
            with open(marks, "w") as out:
                out.write(f"{noted_day.isoformat()} {NOTE}\n")

            def pick_mode(app):
                calendar = wait_for(lambda: frame(app, "Current Date"), "the calendar")
                expect_whole_texts(setting, "--pick", calendar, rooms)
                measure_calendar(setting, "--pick", calendar)
                key("Escape")

            def days_mode(keys):
                def drive(app):
                    calendar = wait_for(lambda: frame(app, "Current Date"), "the calendar")
                    wait_for(lambda: focused(calendar), "the keyboard in the calendar")
                    measure_signs(setting, f"--pick {keys[0]}", calendar, lambda: [key(k) for k in keys[1:]])
                    key("Escape")
                    key("Escape")
                return drive

            # The room each text needs under this look, measured afresh in each case.
            with case(f"{setting}: the main window"):
                rooms = controls.rooms(dorvex, environment)
                expect(f"{setting}: the main window ends with exit code 0",
                       session.run([dorvex], environment, main_mode)[2] == 0)
            with case(f"{setting}: --pick"):
                rooms = controls.rooms(dorvex, environment)
                expect(f"{setting}: --pick ends on Escape with exit code 1",
                       session.run([dorvex, "--pick", "--marks", marks], environment, pick_mode)[2] == 1)
            # Two days on from the first end, or back where the month ends soon.
            towards = "Left" if datetime.date.today().day > 20 else "Right"
            for keys in (["--range", "Return", towards, towards], ["--multiple", "space", towards, "space"]):
                with case(f"{setting}: --pick {keys[0]}"):
                    expect(f"{setting}: --pick {keys[0]} ends on Escape with exit code 1",
                           session.run([dorvex, "--pick", keys[0]], environment, days_mode(keys))[2] == 1)

    print("\nlowest contrast ratio measured (text needs 4.5, the rest 3):")
    kinds = sorted({what for values in measured.values() for what in values})
    print("setting | window | " + " | ".join(kinds))
    for (setting, window), values in measured.items():
        print(f"{setting} | {window} | " + " | ".join(f"{values[k]:.2f}" if k in values else "-" for k in kinds))
    return verdict()


if __name__ == "__main__":
    raise SystemExit(main())
