#!/usr/bin/env bash
# The main window's title bar under a window manager, or none: a tap on it, press and release
# at once, leaves the window where it is, however the pointer moves afterwards; a drag moves
# the window with the pointer, the point grabbed staying under it, and the window stays put
# once the button is released. So does a flick, press, motion and release within a few
# milliseconds, which leaves the keyboard to the program. The system menu's "Déplacer" moves
# the window from the keyboard.
# Usage: title_bar_drag.sh WINDOW_MANAGER PELMIRA
set -uo pipefail
manager=$1 pelmira=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"

start_pelmira_on_desktop "$manager" "$pelmira"
read -r x y width height < <(window_geometry "$main")

# Succeeds while the main window stands at this x and y, read again at each call.
window_at() {
    window_geometry_is "$main" "$1 $2 $width $height"
}

# Away from the icon, the caption's end and the buttons.
grip_x=$((x + 250)) grip_y=$((y + 10))
xdotool mousemove "$grip_x" "$grip_y" mousedown 1 mouseup 1
xdotool mousemove $((grip_x + 20)) $((grip_y + 15)) mousemove $((grip_x + 60)) $((grip_y + 200))
stays_for 3 window_at "$x" "$y" \
    || fail "after a tap on the title bar the window moved to $(window_geometry "$main")"

xdotool mousemove "$grip_x" "$grip_y" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove $((grip_x + 5 * step)) $((grip_y + 8 * step))
done
# The window follows the pointer's 30 x 48 pixels. A window manager's move may begin a motion
# or so later than the pointer passed the drag distance, and miss that much of the way.
followed() {
    local now_x now_y
    read -r now_x now_y _ < <(window_geometry "$main")
    [ $((now_x - x)) -ge 25 ] && [ $((now_x - x)) -le 30 ] && [ $((now_y - y)) -ge 40 ] && [ $((now_y - y)) -le 48 ]
}
wait_until 30 followed || fail "the drag left the window at $(window_geometry "$main"), from $x $y"
xdotool mouseup 1
# Where the window comes to rest: the window manager may still be taking the last motions.
for _ in $(seq 30); do
    read -r dragged_x dragged_y _ < <(window_geometry "$main")
    stays_for 1 window_at "$dragged_x" "$dragged_y" && break
done
xdotool mousemove $((grip_x + 80)) $((grip_y + 150))
stays_for 3 window_at "$dragged_x" "$dragged_y" \
    || fail "after the drag's release the window moved on to $(window_geometry "$main")"
[ "$dragged_x $dragged_y" = "$((x + 30)) $((y + 48))" ] \
    || fail "the drag of 30 x 48 ended with the window at $dragged_x $dragged_y, from $x $y: the point grabbed is not under the pointer"

# Each flick ends with the window where the pointer put the point grabbed, and moving the
# pointer on with no button held leaves it there.
for _ in 1 2 3; do
    read -r x y _ < <(window_geometry "$main")
    grip_x=$((x + 250)) grip_y=$((y + 10))
    xdotool mousemove "$grip_x" "$grip_y" mousedown 1 mousemove $((grip_x + 20)) $((grip_y + 10)) \
        mousemove $((grip_x + 40)) $((grip_y + 20)) mouseup 1
    wait_until 30 window_at $((x + 40)) $((y + 20)) \
        || fail "a flick of 40 x 20 left the window at $(window_geometry "$main"), from $x $y"
    xdotool mousemove $((grip_x - 150)) $((grip_y + 200))
    stays_for 1 window_at $((x + 40)) $((y + 20)) \
        || fail "after a flick the window follows the pointer with no button held: $(window_geometry "$main")"
done
# The system menu's "Déplacer" from the keyboard: arrows move the window 8 pixels a step,
# Enter leaves it there, Esc puts it back. A click on the title bar's icon opens the menu.
move_from_the_menu() {
    read -r x y _ < <(window_geometry "$main")
    xdotool mousemove $((x + 3 + 1 + 8)) $((y + 3 + 9)) click 1
    wait_until 30 other_window_shown "$main" || fail "a click on the title bar's icon shows no system menu"
    xdotool key d
    wait_until 30 eval '! other_window_shown "$main"' || fail "d does not choose Déplacer"
    xdotool key "$@"
}
move_from_the_menu Right Right Down Return
wait_until 30 window_at $((x + 16)) $((y + 8)) || fail "Right Right Down after Déplacer left the window at $(window_geometry "$main"), from $x $y"
move_from_the_menu Left Up Escape
# The menu opening again shows that the program has taken the keys before.
xdotool mousemove $((x + 3 + 1 + 8)) $((y + 3 + 9)) click 1
wait_until 30 other_window_shown "$main" || fail "after Esc the title bar's icon is not where it was"
window_at "$x" "$y" || fail "Esc after Déplacer left the window at $(window_geometry "$main"), not back at $x $y"
xdotool key Escape
wait_until 30 eval '! other_window_shown "$main"' || fail "Esc does not close the system menu"

# The focus starts on the About button.
xdotool key Return
wait_for_window "$about_title" >/dev/null || fail "after a flick the keyboard no longer reaches the program"
echo "title bar under $manager: a tap moves nothing, a drag and a flick follow the pointer and end with the release; Déplacer moves it from the keyboard"
