#!/usr/bin/env bash
# Under a window manager, the main window's minimise button and the system menu's "Réduire"
# minimise it for good: it stays minimised until the window manager restores it, and then
# comes back active, takes keys and can be minimised again. Its icon name, which taskbars and
# icon boxes show, is the application's title, and the window manager shows no other title for
# it, shown or minimised.
# Usage: minimise.sh WINDOW_MANAGER PELMIRA SHADOW_LEFT
set -uo pipefail
manager=$1 pelmira=$2 shadow_left=$3
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"

start_pelmira_on_desktop "$manager" "$pelmira"

for name in WM_ICON_NAME _NET_WM_ICON_NAME; do
    [ "$(xprop -id "$main" -notype "$name")" = "$name = \"pelmira\"" ] \
        || fail "the main window's $name is not the application's title: $(xprop -id "$main" -notype "$name")"
done
# A window manager says in these which names it shows, where it sets them.
names_shown_are_its_own() {
    local shown
    shown=$(xprop -id "$main" -notype _NET_WM_VISIBLE_NAME | grep ' = ')
    [ -z "$shown" ] || [ "$shown" = "_NET_WM_VISIBLE_NAME = \"$main_title\"" ] || { echo "$manager: $shown" >&2; return 1; }
    shown=$(xprop -id "$main" -notype _NET_WM_VISIBLE_ICON_NAME | grep ' = ')
    [ -z "$shown" ] || [ "$shown" = '_NET_WM_VISIBLE_ICON_NAME = "pelmira"' ] || { echo "$manager: $shown" >&2; return 1; }
}
names_shown_are_its_own || fail "the window manager shows another name for the main window"

# Minimised, stays so; restored by the window manager, it is active again.
minimised_then_restored() {
    local how=$1
    wait_until 30 window_iconic "$main" || fail "$how does not minimise the main window"
    stays_for 3 window_iconic "$main" || fail "the main window came back by itself after $how"
    names_shown_are_its_own || fail "minimised, the main window is shown under another name"
    wmctrl -i -a "$main"
    wait_until 30 window_normal "$main" || fail "the window manager cannot restore the main window"
    wait_until 30 window_focused "$main" || fail "the restored main window has no focus"
    wait_for_active_title_bar "$main" || fail "the restored main window is not drawn active"
}

# The minimise button: 16 x 14, left of the maximise button, which is left of the close button.
read -r x y width _ < <(window_geometry "$main")
xdotool mousemove $((x + width - 3 - 2 - 16 - 2 - 16 - 8)) $((y + 3 + 2 + 7)) click 1
minimised_then_restored "the minimise button"

# The system menu knows the window is shown again: its enabled items are "Déplacer" and
# "Réduire", the second of them reached by two Downs.
# A click on the title bar's icon opens it (window managers keep Alt+Space for their own menu).
xdotool mousemove $((x + 3 + 1 + 8)) $((y + 3 + 9)) click 1
wait_until 30 other_window_shown "$main" || fail "a click on the title bar's icon shows no system menu"
xdotool key Down Down Return
minimised_then_restored "Réduire in the system menu"

# The focus starts on the About button; Tab takes it to the year, Up makes it 2001.
xdotool key Tab Up
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "the restored main window takes no keys"
echo "minimise under $manager: named pelmira, stays minimised, comes back working, minimises again"
