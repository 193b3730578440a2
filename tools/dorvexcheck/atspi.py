"""The program as a screen reader meets it: its windows and controls on the accessibility
bus (pyatspi), found by name, role and state."""
import calendar
import collections

import pyatspi

from .report import Failed

ENTRY_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

# A control's rectangle on the desktop; also unpacks as x, y, width, height.
Box = collections.namedtuple("Box", "x y width height")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    """dorvex on the bus. Under the gtk3 platform theme GTK registers the program a second
    time, with no windows."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "dorvex" and app.childCount > 0:
            return app
    return None


def frames(app, prefix):
    """The showing windows whose title starts with `prefix`."""
    children = (app.getChildAtIndex(i) for i in range(app.childCount))
    return [child for child in children if child is not None and child.name.startswith(prefix) and showing(child)]


def frame(app, prefix):
    found = frames(app, prefix)
    return found[0] if found else None


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def focused(root):
    for node in walk(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def focused_on(root, prefix):
    """The node with the keyboard, when its name starts with `prefix`."""
    node = focused(root)
    return node if node is not None and node.name.startswith(prefix) else None


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def label(root, text):
    """The showing label that reads `text`; centred labels may pad it."""
    for node in walk(root):
        if node.getRole() == pyatspi.ROLE_LABEL and node.name.strip() == text and showing(node):
            return node
    return None


def entry(root, name):
    """The showing text field named `name`."""
    for role in ENTRY_ROLES:
        node = named(root, name, role)
        if showing(node):
            return node
    return None


def entry_holding(root, text, name="Date"):
    """The showing text field named `name`, once it holds `text`."""
    field = entry(root, name)
    return field if field is not None and text_of(field) == text else None


def day_button(root, name):
    """The day button named `name`, today's too."""
    for node in walk(root):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in (name, name + ", today"):
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def box(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Box(extents.x, extents.y, extents.width, extents.height)


def press(node):
    """Its Press action, as a screen reader's user would activate it without a pointer."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    raise Failed(f"{node.name!r} offers no Press action")


def spoken(day, today):
    """A day button's name in English: "Thursday 14 March 1985", today's marked so."""
    text = f"{calendar.day_name[day.weekday()]} {day.day} {calendar.month_name[day.month]} {day.year}"
    return text + (", today" if day == today else "")
