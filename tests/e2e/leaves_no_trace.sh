#!/usr/bin/env bash
# The real program writes nothing and starts nothing that outlives it: used and closed with a
# fresh empty home, configuration, cache and data directory and working directory, it leaves
# all of them empty. It runs as on a desktop reached by ssh -X, with dbus-x11 installed and no
# session bus, where libdbus would launch a bus of its own: no process it started is left, and
# it says nothing on its error output.
# Usage: leaves_no_trace.sh PELMIRA SHADOW_LEFT
set -uo pipefail
pelmira=$(realpath "$1") shadow_left=$(realpath "$2")
here=$(realpath "$(dirname "$0")")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is not installed"
start_virtual_display || fail "no display"
unset DBUS_SESSION_BUS_ADDRESS
for name in HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME; do
    make_temp_dir "$name" || fail "no temporary directory"
    export "${name?}"
done
make_temp_dir workdir || fail "no temporary directory"
make_temp_dir logs || fail "no temporary directory"

cd "$workdir" || fail "no working directory"
start_pelmira "$pelmira" 2>"$logs/errors"
main=$(wait_for_focused_window "$main_title") || fail "no focused main window"
xdotool key Tab Up
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "the key did not change the date"
xdotool key shift+Tab Return
wait_for_focused_window "$about_title" >/dev/null || fail "no About dialog"
xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "the About dialog does not close"
wait_until 30 window_focused "$main" || fail "the main window does not get the focus back"
xdotool key alt+F4
wait_for_exit "$program_pid" 30
status=$?
[ "$status" -eq 0 ] || fail "Alt+F4 ended the program with status $status"
cd / || fail "cannot leave the working directory"

[ ! -s "$logs/errors" ] || fail "the program wrote on its error output: $(cat "$logs/errors")"
left=$(processes_of_session)
[ -z "$left" ] || fail "the program left processes running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"

for dir in "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$workdir"; do
    left=$(find "$dir" -mindepth 1)
    [ -z "$left" ] || fail "the program left files behind: $left"
done
echo "writes nothing: home, configuration, cache, data and working directories stay empty; no process left"
