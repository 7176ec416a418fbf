#!/usr/bin/env bash
# The real program uses a session bus that is running: the user's bus in $XDG_RUNTIME_DIR/bus
# when no address is set, and the one that DBUS_SESSION_BUS_ADDRESS names when it is set. It
# connects to it (accessibility goes through it) and says nothing on its error output.
# Usage: session_bus.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"
command -v dbus-send >/dev/null || fail "dbus-send is not installed"
start_virtual_display || fail "no display"
make_temp_dir work || fail "no temporary directory"

# Starts a session bus listening on this socket, ended with the session.
start_bus() {
    dbus-daemon --session --nofork --nosyslog --address="unix:path=$1" 2>/dev/null &
    session_pids+=("$!")
    wait_until 30 test -S "$1" || fail "the session bus does not start"
}

# Succeeds when a process has a connection to the bus at this socket.
on_bus() {
    local socket=$1 pid=$2 name
    for name in $(bus_call "$socket" ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        bus_call "$socket" GetConnectionUnixProcessID "string:$name" 2>/dev/null | grep -qw "uint32 $pid" && return 0
    done
    return 1
}

bus_call() {
    local socket=$1 method=$2
    shift 2
    dbus-send --bus="unix:path=$socket" --dest=org.freedesktop.DBus --print-reply \
        /org/freedesktop/DBus "org.freedesktop.DBus.$method" "$@"
}

# Runs the program until it is on the bus at this socket, then ends it with Alt+F4.
expect_program_on_bus() {
    local socket=$1 case=$2
    start_pelmira "$pelmira" 2>"$work/errors"
    wait_for_focused_window "$main_title" >/dev/null || fail "$case: no focused main window"
    wait_until 30 on_bus "$socket" "$program_pid" || fail "$case: the program is not on the session bus"
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30
    local status=$?
    [ "$status" -eq 0 ] || fail "$case: Alt+F4 ended the program with status $status"
    [ ! -s "$work/errors" ] || fail "$case: the program wrote on its error output: $(cat "$work/errors")"
}

start_bus "$XDG_RUNTIME_DIR/bus"
unset DBUS_SESSION_BUS_ADDRESS
expect_program_on_bus "$XDG_RUNTIME_DIR/bus" "no address set"

start_bus "$work/other-bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/other-bus"
expect_program_on_bus "$work/other-bus" "an address set"
echo "uses the session bus in XDG_RUNTIME_DIR, or the one whose address is set"
