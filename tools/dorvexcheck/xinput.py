"""Real X input through xdotool, to the window that has the keyboard or under the pointer;
the caller waits for its effect."""
import subprocess

from .atspi import box


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def click(node):
    """A click on the middle of an accessible node."""
    place = box(node)
    click_at(place.x + place.width // 2, place.y + place.height // 2)


def wheel(node, notches):
    """Turns the wheel over the middle of `node`, down for positive `notches`."""
    place = box(node)
    subprocess.run(["xdotool", "mousemove", str(place.x + place.width // 2), str(place.y + place.height // 2),
                    "click", "--repeat", str(abs(notches)), "--delay", "50", "5" if notches > 0 else "4"], check=True)
