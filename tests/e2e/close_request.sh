#!/usr/bin/env bash
# The window system's close request ends the program with status 0 at whatever moment after
# the main window's mapping it comes: right away, while the window is still being activated
# and first painted, or later. Fifty starts, the request sent from 0 to 1 s after the mapping,
# most of them in its first tenth of a second, where the program's own start-up still runs.
# Usage: close_request.sh PELMIRA CLOSE_WHEN_MAPPED
set -uo pipefail
pelmira=$1
close_when_mapped=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

starts=50
start_virtual_display || fail "no display"
make_temp_dir work || fail "no temporary directory"
for run in $(seq 0 $((starts - 1))); do
    delay=$((run * run * 1000 / ((starts - 1) * (starts - 1))))
    : >"$work/sent"
    start_program timeout 30 "$close_when_mapped" "$main_title" "$delay" >"$work/sent"
    sender=$program_pid
    wait_until 30 grep -qx ready "$work/sent" || fail "the close request's sender did not start"
    start_pelmira "$pelmira"
    status=0
    wait_for_exit "$program_pid" 30 || status=$?
    [ "$status" -eq 0 ] || fail "a close request $delay ms after the mapping: status $status (124: still running)"
    wait_for_exit "$sender" 30 || fail "the close request $delay ms after the mapping was not sent"
done
echo "close request: ends the program with status 0, $starts times, 0 to 1000 ms after the mapping"
