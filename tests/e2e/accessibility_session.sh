# A private session bus with the accessibility bus that at-spi2-core's launcher starts on it, as
# a desktop session has them, and Qt's bridge turned on for the programs started after. Sourced
# after x11_session.sh, once the virtual display runs. Everything the bus starts is ended with
# the session.
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
/usr/bin/python3 -c 'import pyatspi' || fail "python3-pyatspi is missing"

# Ends every process of a session (the processes started under setsid, and what they started).
pkill_session() {
    local pid
    for pid in $(ps -o pid= --sid "$1" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
}

start_accessibility_bus() {
    local bus
    make_temp_dir bus || return 1
    start_program dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$bus/address"
    on_exit "pkill_session $program_pid"
    wait_until 30 test -s "$bus/address" || { echo "the session bus did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$bus/address")
    export DBUS_SESSION_BUS_ADDRESS
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
}
