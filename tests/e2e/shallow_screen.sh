#!/usr/bin/env bash
# On a screen of 8 bits a pixel, which Qt cannot draw on, the program shows no black window:
# it says why on stderr, in one line, and ends with status 1.
# Usage: shallow_screen.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

start_virtual_display 8 || fail "no display of 8 bits a pixel"
make_temp_dir work || fail "no temporary directory"
start_pelmira "$pelmira" 2>"$work/stderr"
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 1 ] || fail "on an 8-bit screen the program ended with status $status, not 1"
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q "the screen has 8 bits a pixel" "$work/stderr" \
    || fail "on an 8-bit screen stderr holds: $(head -n 3 "$work/stderr")"
no_window_titled "$main_title" || fail "on an 8-bit screen the main window is shown"
echo "8-bit screen: no black window; stderr says why; status 1"
