// The D-Bus session bus of a program that starts nothing that outlives it, where the platform
// has one. On Linux, left to itself, libdbus meets a display with no session bus address by
// launching a bus of its own (dbus-launch and a dbus-daemon that stay after the program ends,
// and a file under ~/.dbus). Windows has no session bus, and Qt there is built without D-Bus.
#pragma once

// To be called before the Qt application exists. On Linux, when no session bus address is set,
// sets the one of the user's bus, $XDG_RUNTIME_DIR/bus, if that socket exists, and otherwise one
// that fails at once: the program then goes without a bus. A set address is left as it is.
// On Windows it does nothing.
void UseOnlyARunningSessionBus();
