#!/usr/bin/env bash
# The main window of the real program: its title and place, the moon for the date it was
# started on, a key that changes the date and moves the shadow, and Alt+F4 ending it.
# Usage: main_window.sh PELMIRA SHADOW_LEFT
set -uo pipefail
pelmira=$1 shadow_left=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

start_virtual_display || fail "no display"
start_pelmira "$pelmira"
window=$(wait_for_focused_window "$main_title") || fail "no focused main window"

[ "$(window_geometry "$window")" = "$main_geometry" ] \
    || fail "main window at $(window_geometry "$window"), not $main_geometry"

[ "$("$shadow_left" 2000 1 21)" = 119 ] || fail "the shadow of 2000-01-21 is not at 119"
wait_for_shadow_at 119 || fail "the moon of 2000-01-21 is not shown"

# The focus starts on the About button; Tab takes it to the year, Up makes it 2001.
xdotool key Tab Up
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "the moon of 2001-01-21 is not shown after Tab, Up"

xdotool key alt+F4
wait_for_exit "$program_pid" 30
status=$?
[ "$status" -eq 0 ] || fail "Alt+F4 ended the program with status $status"
no_window_titled "$main_title" || fail "the main window is still there"
echo "main window: right place, right moon, follows the keys, Alt+F4 ends it"
