#!/usr/bin/env bash
# The About dialog of the real program: Enter on the About button opens it at its own place,
# Esc leaves it up, Enter closes it, the main window then takes keys again, and the next
# opening shows the dialog where the user left it.
# Usage: about_dialog.sh PELMIRA SHADOW_LEFT
set -uo pipefail
pelmira=$1 shadow_left=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

about_geometry="272 175 304 252"   # client 298 x 227 in the same frame as the main window
make_temp_dir shots || fail "no temporary directory"

start_virtual_display || fail "no display"
start_pelmira "$pelmira"
main=$(wait_for_focused_window "$main_title") || fail "no focused main window"
wait_for_shadow_at 119 || fail "the moon of 2000-01-21 is not shown"

xdotool key Return
about=$(wait_for_focused_window "$about_title") || fail "Enter on the About button shows no focused dialog"
[ "$(window_geometry "$about")" = "$about_geometry" ] \
    || fail "About dialog at $(window_geometry "$about"), not $about_geometry"
read -r x y _ < <(window_geometry "$about")
take_screenshot "$shots/about.png"
[ "$(pixel_at "$shots/about.png" $((x + 250)) $((y + 10)))" = 0,0,128 ] \
    || fail "the screen shows no active title bar at the dialog's place"
[ "$(pixel_at "$shots/about.png" $((x + 3 + 290)) $((y + 22 + 4)))" = 192,192,192 ] \
    || fail "the screen shows no dialog face at the dialog's client area"

# Esc must leave the dialog up. Dragging it by its title bar afterwards shows that the
# program has handled the Esc, since it handles its input in order.
xdotool key Escape
xdotool mousemove $((x + 100)) $((y + 10)) mousedown 1 mousemove $((x + 110)) $((y + 10)) mouseup 1
wait_until 30 window_geometry_is "$about" "282 175 304 252" \
    || fail "the dialog did not follow the drag after Esc: $(window_geometry "$about")"
no_window_titled "$about_title" && fail "Esc closed the About dialog"

xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "Enter does not close the About dialog"
wait_until 30 window_focused "$main" || fail "the main window does not get the focus back"

# The focus is back on the About button: Tab takes it to the year, Up makes it 2001.
xdotool key Tab Up
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "the main window takes no keys after the dialog"

xdotool key shift+Tab Return
about=$(wait_for_focused_window "$about_title") || fail "the About dialog does not open a second time"
[ "$(window_geometry "$about")" = "282 175 304 252" ] \
    || fail "the second opening is at $(window_geometry "$about"), not where the dialog was left"
xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "Enter does not close the About dialog again"
echo "About dialog: opens in place, Esc leaves it, Enter closes it, main window takes keys again"
