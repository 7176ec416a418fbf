"""What a screen reader finds of the real program through the accessibility bus, read with
pyatspi: the tree, the spin fields' values, texts and actions, the events that follow keys and
presses, the moon's description, the About dialog's opening, the French context menu, the French
locale of the application and of its objects.

Run by accessibility.sh, which gives it a display, a private session bus and the program on a
fixed date (2000-01-21). Each wait ends as soon as what it waits for has come, and fails after
30 seconds."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_TITLE = "Tavrolex Pelmira version 1.0"
ABOUT_TITLE = "A propos de Pelmira"
FRENCH = "fr_FR"
# What carries the moon's description: the drawing, the window and the three date fields.
DESCRIBED = sorted(["lune", MAIN_TITLE, "année", "mois", "jour"])
failures = []
events = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    failures.append("timed out waiting for " + what)
    print("FAIL: timed out waiting for " + what, file=sys.stderr)
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def record(event):
    try:
        source = event.source
        events.append((event.type, source.name, source.getRoleName(), event.detail1, source))
    except Exception:  # an object gone meanwhile
        events.append((event.type, None, None, event.detail1, None))


def descriptions(recorded):
    return [e for e in recorded if e[0] == "object:property-change:accessible-description"]


def take_events():
    pump()
    taken = list(events)
    events.clear()
    return taken


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "pelmira":
            return app
    return None


def application_locale(app):
    """The application's answer to GetLocale, which pyatspi does not call."""
    import dbus
    session = dbus.SessionBus()
    address = session.call_blocking("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "", [])
    bus = dbus.bus.BusConnection(str(address))
    messages = 5  # LC_MESSAGES
    pid = app.get_process_id()
    names = bus.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames", "", [])
    for name in (str(n) for n in names if str(n).startswith(":")):
        if bus.call_blocking("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "GetConnectionUnixProcessID", "s", [name]) == pid:
            return str(bus.call_blocking(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
                                         "GetLocale", "u", [messages]))
    return ""


def check_locale(node):
    locale = node.get_object_locale()
    check(locale == FRENCH, "%s %r reports the locale %r" % (node.getRoleName(), node.name, locale))


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRoleName() == role and a.name == name)


def window(app, title):
    for child in app:
        if child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def tree(node, depth=0):
    states = [pyatspi.stateToString(s) for s in node.getState().getStates()
              if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE, pyatspi.STATE_READ_ONLY,
                       pyatspi.STATE_IS_DEFAULT, pyatspi.STATE_FOCUSABLE)]
    extra = []
    if "Value" in pyatspi.listInterfaces(node):
        value = node.queryValue()
        extra.append("value=%g min=%g max=%g" % (value.currentValue, value.minimumValue, value.maximumValue))
    if node.description:
        extra.append("description=%r" % node.description)
    for relation in node.getRelationSet():
        extra.append("%s %r" % (pyatspi.relationToString(relation.getRelationType()), relation.getTarget(0).name))
    if "Action" in pyatspi.listInterfaces(node):
        action = node.queryAction()
        extra.append("actions=" + ",".join(
            action.getName(i) + ("(" + action.getKeyBinding(i) + ")" if action.getKeyBinding(i) else "")
            for i in range(action.nActions)))
    interfaces = [i for i in pyatspi.listInterfaces(node) if i in ("Text", "EditableText", "Value")]
    line = "  " * depth + "[%s] %r %s %s %s" % (node.getRoleName(), node.name, " ".join(states),
                                                 " ".join(interfaces), " ".join(extra))
    lines = [line.rstrip()]
    for child in node:
        lines += tree(child, depth + 1)
    return lines


def actions_of(node):
    action = node.queryAction()
    return {action.getName(i): action.getKeyBinding(i) for i in range(action.nActions)}


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("no action %s on %s" % (name, node.name))


def main():
    app = wait_for(application, "the program on the bus")
    if app is None:
        return 1
    main_window = wait_for(lambda: window(app, MAIN_TITLE), "the main window")
    for kind in ("focus:", "object:property-change:accessible-value",
                 "object:property-change:accessible-description", "object:state-changed", "window:activate"):
        pyatspi.Registry.registerEventListener(record, kind)

    fields = {name: find(main_window, "spin button", name) for name in ("année", "mois", "jour")}
    for name, field in fields.items():
        check(field is not None, "no spin button named %s" % name)
    if None in fields.values():
        return 1
    print("\n".join(tree(main_window)))

    # Point 2 and 6: one spin button each, Value and Text, nothing editable, labelled by its box.
    bounds = {"année": (0, 0), "mois": (1, 12), "jour": (1, 31)}
    shown = {"année": "2000", "mois": "1", "jour": "21"}
    for name, field in fields.items():
        interfaces = pyatspi.listInterfaces(field)
        check("Value" in interfaces and "Text" in interfaces, "%s lacks Value or Text" % name)
        check("EditableText" not in interfaces, "%s offers EditableText" % name)
        check(not field.getState().contains(pyatspi.STATE_EDITABLE), "%s is editable" % name)
        check(field.childCount == 0, "%s has children" % name)
        value = field.queryValue()
        check((value.minimumValue, value.maximumValue) == bounds[name],
              "%s bounds %s" % (name, (value.minimumValue, value.maximumValue)))
        check(field.queryText().getText(0, -1) == shown[name], "%s reads %r" % (name, field.queryText().getText(0, -1)))
        labels = [r.getTarget(0) for r in field.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check([(l.getRoleName(), l.name) for l in labels] == [("panel", name)] or
              [l.name for l in labels] == [name], "%s labelled by %s" % (name, [l.name for l in labels]))

    # Point 7: every boundary at the start, middle and end of each field's text answers.
    for name, field in fields.items():
        text = field.queryText()
        length = text.characterCount
        for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                         pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                         pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
                         pyatspi.TEXT_BOUNDARY_LINE_END):
            for offset in (0, length // 2, length):
                for query in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                    try:
                        query(offset, boundary)
                    except Exception as error:
                        check(False, "%s %s(%d, %d) failed: %s" % (name, query.__name__, offset, boundary, error))
        word = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
        check(word[0] == shown[name], "%s word at its end is %r" % (name, word))

    moon = find(main_window, "image", "lune")
    check(moon is not None, "no image named lune")
    first_description = moon.description
    check(first_description == "Pleine lune, éclairée à gauche, 99 %", "the moon's description is %r" % first_description)

    # Point 1 and 5: Tab into the year and Up, as a user would.
    wait_for(lambda: fields["année"] and find(main_window, "push button", "A propos...").getState().contains(
        pyatspi.STATE_FOCUSED), "the About button focused at start")
    take_events()
    keys("Tab")
    wait_for(lambda: any(e[0].startswith("focus") and e[1] == "année" for e in events), "focus on the year")
    focus = [e for e in take_events() if e[0].startswith("focus")]
    check([(e[1], e[2]) for e in focus] == [("année", "spin button")], "focus events on Tab: %s" % focus)
    keys("Up")
    wait_for(lambda: len(descriptions(events)) >= len(DESCRIBED), "the moon's new description")
    changed = take_events()
    value_events = [e for e in changed if e[0] == "object:property-change:accessible-value"]
    check([(e[1], e[2]) for e in value_events] == [("année", "spin button")], "value events on Up: %s" % value_events)
    check(fields["année"].queryValue().currentValue == 2001, "the year is not 2001")
    described = [e for e in changed if e[0] == "object:property-change:accessible-description"]
    check(sorted(e[1] for e in described) == DESCRIBED, "description events on Up: %s" % described)
    check(moon.description != first_description, "the moon's description did not change: %r" % moon.description)
    print("after Up: année %g, lune: %s" % (fields["année"].queryValue().currentValue, moon.description))

    # Point 3 and 4: a value set is brought into the range, Increase and Decrease step once, and
    # text typed through the bus is refused.
    month = fields["mois"]
    take_events()
    month.queryValue().currentValue = 99
    wait_for(lambda: month.queryValue().currentValue == 12, "the month brought to 12")
    wait_for(lambda: len(descriptions(events)) >= len(DESCRIBED), "the new moon")
    changed = take_events()
    check(len([e for e in changed if e[0] == "object:property-change:accessible-value"]) == 1,
          "one value event for one value set: %s" % changed)
    check(sorted(e[1] for e in descriptions(changed)) == DESCRIBED, "one new moon for one value set: %s" % changed)
    check({"Increase", "Decrease"} <= set(actions_of(month)), "the month's actions: %s" % actions_of(month))
    do_action(month, "Decrease")
    check(month.queryValue().currentValue == 11, "Decrease from 12 gives %g" % month.queryValue().currentValue)
    do_action(month, "Increase")
    check(month.queryValue().currentValue == 12, "Increase from 11 gives %g" % month.queryValue().currentValue)
    year = fields["année"]
    year.insert_text(0, "abc", 3)
    year.insert_text(4, "9", 1)
    check(year.queryText().getText(0, -1) == "2001", "typed through the bus: %r" % year.queryText().getText(0, -1))
    month.queryValue().currentValue = 1
    wait_for(lambda: month.queryValue().currentValue == 1, "the month back to 1")

    # Point 4: push buttons and title-bar buttons are pressed, with their key bindings.
    about_button = find(main_window, "push button", "A propos...")
    check(actions_of(about_button).get("Press") == "Alt+A", "A propos... actions %s" % actions_of(about_button))
    for command in ("Fermer", "Réduire"):
        button = find(main_window, "push button", command)
        check(button is not None and "Press" in actions_of(button), "title-bar button %s cannot be pressed" % command)
    # The window has no maximise box: its button is disabled, and pressing it fails.
    maximise = find(main_window, "push button", "Agrandir")
    check(not maximise.getState().contains(pyatspi.STATE_ENABLED), "Agrandir reports enabled")
    check(not maximise.getState().contains(pyatspi.STATE_SENSITIVE), "Agrandir reports sensitive")
    try:
        pressed = maximise.queryAction().doAction(0)
    except Exception:
        pressed = False
    check(not pressed, "Press on the disabled Agrandir succeeds")

    # The program tells French as its locale, for the application and for each object, by
    # which a screen reader chooses the voice for the object's texts.
    locale = application_locale(app)
    check(locale == FRENCH, "the application reports the locale %r" % locale)
    for node in (main_window, year, moon):
        check_locale(node)

    # Point 8: opening the About dialog from the year field announces the dialog and its button only.
    wait_for(lambda: year.getState().contains(pyatspi.STATE_FOCUSED), "the year focused")
    take_events()
    keys("alt+a")
    about = wait_for(lambda: window(app, ABOUT_TITLE), "the About dialog")
    ok = wait_for(lambda: about and find(about, "push button", "Ok"), "the Ok button")
    wait_for(lambda: any(e[0].startswith("focus") and e[1] == "Ok" for e in events), "focus on Ok")
    opening = take_events()
    focus = [(e[1], e[2]) for e in opening if e[0].startswith("focus")]
    check(focus == [("Ok", "push button")], "focus events on opening: %s" % focus)
    # While the dialog is up, the main window's controls are disabled, and say so.
    for node in (year, about_button):
        wait_for(lambda: not node.getState().contains(pyatspi.STATE_SENSITIVE), "%s not sensitive" % node.name)
        check(not node.getState().contains(pyatspi.STATE_ENABLED), "%s reports enabled under the dialog" % node.name)
    check("Press" not in actions_of(about_button), "A propos... offers Press under the dialog")
    if "Increase" in actions_of(year):
        do_action(year, "Increase")
    check(year.queryValue().currentValue == 2001, "Increase under the dialog changed the year")
    print("opening the About dialog: %s" % [(e[0], e[1], e[3]) for e in opening])
    print("\n".join(tree(about)))
    check(actions_of(ok).get("Press") == "Alt+O", "Ok actions %s" % actions_of(ok))
    check_locale(find(about, "label", "FREEWARE"))
    check(ok.getState().contains(pyatspi.STATE_IS_DEFAULT), "Ok is not marked default")
    for label in pyatspi.findAllDescendants(about, lambda a: a.getRoleName() == "label"):
        check(label.getState().contains(pyatspi.STATE_READ_ONLY), "label %r is not read only" % label.name)
    do_action(ok, "Press")
    wait_for(lambda: window(app, ABOUT_TITLE) is None, "the dialog closed by Press")
    wait_for(lambda: year.getState().contains(pyatspi.STATE_SENSITIVE), "the year sensitive again")
    check(year.getState().contains(pyatspi.STATE_ENABLED), "the year not enabled after the dialog")

    # Point 9: the fields' context menu is in French.
    wait_for(lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE), "the main window active again")
    extents = year.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 5), str(extents.y + 5), "click", "3"], check=True)
    # A menu is no window of the application's: a screen reader meets it by its focused entry.
    # The program takes its input in order: the Down reaches the menu the click opened.
    take_events()
    keys("Down")
    item = wait_for(lambda: next((e[4] for e in events if e[0].startswith("focus") and e[2] == "menu item"), None),
                    "a focused entry of the context menu")
    menu = item.parent if item else None
    entries = [entry.name.split("\t")[0] for entry in menu if entry.name] if menu else []
    print("context menu: %s" % entries)
    check(entries == ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"],
          "the context menu reads %s" % entries)
    keys("Escape")

    # Minimised, the window is no longer showing nor visible.
    do_action(find(main_window, "push button", "Réduire"), "Press")
    wait_for(lambda: not main_window.getState().contains(pyatspi.STATE_SHOWING), "the minimised window not showing")
    check(not main_window.getState().contains(pyatspi.STATE_VISIBLE), "the minimised window reports visible")
    check(not year.getState().contains(pyatspi.STATE_SHOWING), "a field of the minimised window reports showing")

    # Pressing Fermer ends the program.
    do_action(find(main_window, "push button", "Fermer"), "Press")
    wait_for(lambda: application() is None, "the program gone from the bus")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
