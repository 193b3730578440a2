"""What the checks on a real X server and in a Wayland session share: `report` (ok and FAIL
lines, cases that fail alone), `waits` (polls with deadlines), `atspi` (the accessible tree),
`xinput` (real X keys and clicks), `controls` (what `dorvex_controls` measures) and `session`
(the program run, with deadlines). The checks import it as `from dorvexcheck import ...`; it
lies beside them in tools/, so a check run by hand finds it too.
"""
