"""Plays pointer and keyboard input into mutter through its RemoteDesktop D-Bus API, on the
session bus. Started with the screen's connector name; answers "ok" once the session runs,
then reads one command a line and answers "ok" once mutter has it:
  move X Y       the pointer to a point of the screen
  press, release the left button
  click          a press and its release at once, as a touchpad's tap sends them
  key COMBO      a key chord such as "Return" or "alt+F4": held in order, let go in reverse
Absolute motion needs a screen cast stream of the monitor, tied to the remote desktop session."""
import sys

import dbus

LEFT_BUTTON = 0x110  # BTN_LEFT
KEYCODES = {  # evdev codes, which need no keymap
    "Return": 28, "Tab": 15, "Escape": 1, "space": 57, "Up": 103, "Down": 108,
    "alt": 56, "ctrl": 29, "shift": 42, "super": 125, "F4": 62, "a": 30, "h": 35, "o": 24,
}


def main():
    connector = sys.argv[1]
    bus = dbus.SessionBus()
    remote = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
                            "org.gnome.Mutter.RemoteDesktop")
    session_path = remote.CreateSession()
    session_object = bus.get_object("org.gnome.Mutter.RemoteDesktop", session_path)
    session = dbus.Interface(session_object, "org.gnome.Mutter.RemoteDesktop.Session")
    session_id = session_object.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                                    dbus_interface="org.freedesktop.DBus.Properties")
    cast = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast"),
                          "org.gnome.Mutter.ScreenCast")
    cast_path = cast.CreateSession({"remote-desktop-session-id": session_id})
    cast_session = dbus.Interface(bus.get_object("org.gnome.Mutter.ScreenCast", cast_path),
                                  "org.gnome.Mutter.ScreenCast.Session")
    stream = cast_session.RecordMonitor(connector, {})
    session.Start()
    # The virtual devices come with their first events, the pointer with its first absolute
    # motion (a relative one leaves it deaf to the absolute ones): made now, a program started later
    # finds them from the start and loses no key.
    session.NotifyPointerMotionAbsolute(stream, 100.0, 760.0)
    session.NotifyKeyboardKeycode(KEYCODES["shift"], True)
    session.NotifyKeyboardKeycode(KEYCODES["shift"], False)
    print("ok", flush=True)

    def button(pressed):
        session.NotifyPointerButton(LEFT_BUTTON, pressed)

    for line in sys.stdin:
        words = line.split()
        if words[0] == "move":
            session.NotifyPointerMotionAbsolute(stream, float(words[1]), float(words[2]))
        elif words[0] == "press":
            button(True)
        elif words[0] == "release":
            button(False)
        elif words[0] == "click":
            button(True)
            button(False)
        elif words[0] == "key":
            codes = [KEYCODES[name] for name in words[1].split("+")]
            for code in codes:
                session.NotifyKeyboardKeycode(code, True)
            for code in reversed(codes):
                session.NotifyKeyboardKeycode(code, False)
        else:
            print("unknown command:", line.strip(), file=sys.stderr, flush=True)
            continue
        # A round trip to mutter: it has taken every event sent before.
        session_object.Get("org.gnome.Mutter.RemoteDesktop.Session", "SessionId",
                           dbus_interface="org.freedesktop.DBus.Properties")
        print("ok", flush=True)
    session.Stop()


sys.exit(main())
