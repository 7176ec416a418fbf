#!/usr/bin/env bash
# A click on the close button of the main window's title bar ends the program at once.
# Usage: close_button.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

start_virtual_display || fail "no display"
start_pelmira "$pelmira"
window=$(wait_for_focused_window "$main_title") || fail "no focused main window"

# The close button is 16 x 14, 2 pixels in from the top and right of the title bar, which
# runs inside the 3-pixel frame.
read -r x y width _ < <(window_geometry "$window")
xdotool mousemove $((x + width - 3 - 2 - 8)) $((y + 3 + 2 + 7)) click 1
wait_for_exit "$program_pid" 30
status=$?
[ "$status" -eq 0 ] || fail "the close button ended the program with status $status"
echo "close button: ends the program with status 0"
