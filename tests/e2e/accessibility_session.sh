# A private session bus with the accessibility bus that at-spi2-core's launcher starts on it, as
# a desktop session has them, and Qt's bridge turned on for the programs started after. Sourced
# after x11_session.sh, once the virtual display runs. Everything the bus starts is ended with
# the session.
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is missing"

start_accessibility_bus() {
    start_session_bus || return 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
}

# Starts the program given on the fixed date, on a virtual display with the accessibility bus,
# and waits for its main window to have the keyboard focus.
start_pelmira_on_the_bus() {
    start_virtual_display || fail "no display"
    start_accessibility_bus || fail "no accessibility bus"
    start_pelmira "$1"
    wait_for_focused_window "$main_title" >/dev/null || fail "no focused main window"
}
