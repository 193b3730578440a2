"""The program's controls as it measures them itself (tools/ControlTable.cpp, built as
`tools/dorvex_controls` beside the program): the shell checks click by the places it prints
(tools/x-helpers.sh); here, the room each text needs."""
import os
import subprocess


def tool(dorvex):
    """`dorvex_controls` of the build that `dorvex` comes from."""
    return os.path.join(os.path.dirname(os.path.abspath(dorvex)), "tools", "dorvex_controls")


def rooms(dorvex, environment):
    """What each text the windows show needs, in its control's font, under this desktop, as
    the program measures it: text -> (width, height), the largest where a text recurs."""
    lines = subprocess.run([tool(dorvex), "--texts"], capture_output=True, text=True, check=True, timeout=30,
                           env=dict(os.environ, **environment)).stdout.splitlines()
    found = {}
    for line in lines:
        text, width, height = line.split("\t")
        found[text] = max(found.get(text, (0, 0)), (int(width), int(height)))
    return found
