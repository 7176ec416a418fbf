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

# The focus starts on the About button.
tab_up_shows_the_next_year "$shadow_left"
alt_f4_ends_the_program
echo "main window: right place, right moon, follows the keys, Alt+F4 ends it"
