"""The moon's tooltip as the real pointer meets it, read through the accessibility bus, where Qt
shows the platform's tooltip as an object of its own with the text it shows as its name.

Run by moon_tooltip.sh, which gives it a display, a private session bus and the program on the
fixed date 2000-01-21 in a focused window, and the screen position of the window's client area
as its two arguments. Each wait ends as soon as what it waits for has
come, and fails after 30 seconds; a tooltip that must not come is waited for a few seconds,
well beyond the moment Qt shows one (0.7 s after the pointer stops)."""

import subprocess
import sys
import time

import pyatspi

from accessibility_bus import MAIN_TITLE, application, check, failures, pump, wait_for, window

CLIENT_LEFT, CLIENT_TOP = (int(argument) for argument in sys.argv[1:3])
MOON_2000 = "Pleine lune, éclairée à gauche, 99 %"
MOON_2001 = "Dernier croissant, éclairée à gauche, 25 %"


def shown_tooltips(app):
    """The texts of the tooltips the program shows, read afresh from the program."""
    app.clear_cache()
    texts = []
    for index in range(app.childCount):
        try:
            child = app.getChildAtIndex(index)
            if child.getRoleName() == "tool tip" and child.getState().contains(pyatspi.STATE_SHOWING):
                texts.append(child.name)
        except Exception:  # a tooltip gone meanwhile
            continue
    return texts


def rest_pointer(client_x, client_y):
    subprocess.run(["xdotool", "mousemove", str(CLIENT_LEFT + client_x), str(CLIENT_TOP + client_y)], check=True)


def shows(app, text):
    return lambda: shown_tooltips(app) == [text]


def shows_none_for(app, where, seconds=3):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        shown = shown_tooltips(app)
        if shown:
            check(False, "a tooltip %r on %s" % (shown, where))
            return
        time.sleep(0.1)


def main():
    app = wait_for(application, "the program on the bus")
    if app is None:
        return 1
    main_window = wait_for(lambda: window(app, MAIN_TITLE), "the main window")
    year = pyatspi.findDescendant(main_window, lambda a: a.getRoleName() == "spin button" and a.name == "année")
    check(shown_tooltips(app) == [], "a tooltip before the pointer came")

    # The white disc spans client x 70 to 119; the black one 119 to 168 on this date, 80 to 129
    # in 2001.
    rest_pointer(95, 55)
    wait_for(shows(app, MOON_2000), "the moon's words on the white disc")
    print("Tooltip on the moon: %r" % shown_tooltips(app))

    # The year set over the bus, with neither the pointer nor a key moving.
    year.queryValue().currentValue = 2001
    wait_for(shows(app, MOON_2001), "the words of the moon of 2001 while shown")
    print("Tooltip after the year 2001: %r" % shown_tooltips(app))

    rest_pointer(216, 27)
    wait_for(lambda: shown_tooltips(app) == [], "the tooltip gone from the year field")
    shows_none_for(app, "the year field")

    rest_pointer(125, 40)
    wait_for(shows(app, MOON_2001), "the moon's words on the black disc")

    rest_pointer(217, 84)
    wait_for(lambda: shown_tooltips(app) == [], "the tooltip gone from the About button")
    shows_none_for(app, "the About button")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
