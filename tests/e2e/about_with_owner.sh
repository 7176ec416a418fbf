#!/usr/bin/env bash
# The About dialog under a window manager is a modal dialog of the main window: transient for
# it, typed as a dialog, in the modal state. A click on the blocked main window, quick or held,
# brings the dialog to the front, leaves it the keyboard and never draws the main window
# active; minimising the dialog (or, where the window manager offers no minimising of dialogs,
# the main window) takes the other along, and restoring the main window brings both back with
# the dialog active. After the dialog the main window is active and takes keys; closing it
# ends the program.
# Usage: about_with_owner.sh WINDOW_MANAGER PELMIRA
set -uo pipefail
manager=$1 pelmira=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"

start_pelmira_on_desktop "$manager" "$pelmira"

# The focus starts on the About button.
xdotool key Return
about=$(wait_for_focused_window "$about_title") || fail "Enter on the About button shows no focused dialog"
[ "$(window_geometry "$about")" = "272 175 304 252" ] \
    || fail "About dialog at $(window_geometry "$about"), not 272 175 304 252"
xprop -id "$about" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$main")\$" \
    || fail "the dialog is not transient for the main window: $(xprop -id "$about" WM_TRANSIENT_FOR)"
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG \
    || fail "the dialog is not typed as one: $(xprop -id "$about" _NET_WM_WINDOW_TYPE)"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL \
    || fail "the dialog is not in the modal state: $(xprop -id "$about" _NET_WM_STATE)"

# A click on the main window's moon, clear of the dialog, quick as xdotool's or held a moment
# as a hand's: the dialog comes to the front and keeps the keyboard, and the main window is not
# drawn active.
make_temp_dir shots || fail "no temporary directory"
dialog_on_top() {
    [ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //')" = "$(printf '0x%x' "$about")" ]
}
for click in quick held; do
    xdotool mousemove $((client_left + 30)) $((client_top + disc_row)) mousedown 1
    [ "$click" = held ] && sleep 0.15
    xdotool mouseup 1
    wait_until 30 dialog_on_top || fail "after a $click click on the main window the dialog is not on top"
    stays_for 2 eval "window_focused $about && ! title_bar_drawn_active $main $shots/screen.png" \
        || fail "after a $click click on the main window the focus is on $(xdotool getwindowfocus), not the dialog, or the main window is drawn active"
done

# Where the window manager offers to minimise the dialog (mutter does not), minimising it takes
# the main window along; else minimising the main window takes the dialog along.
if xprop -id "$about" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE; then
    xdotool windowminimize "$about"
    wait_until 30 window_iconic "$main" || fail "minimising the dialog leaves the main window up"
else
    xdotool windowminimize "$main"
fi
wait_until 30 window_iconic "$about" || fail "the dialog is not minimised"
wmctrl -i -a "$main"
wait_until 30 window_normal "$about" || fail "restoring the main window does not bring the dialog back"
wait_until 30 window_normal "$main" || fail "the main window is not restored"
wait_until 30 window_focused "$about" || fail "the restored dialog has no focus"

xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "Enter does not close the About dialog"
wait_until 30 window_focused "$main" || fail "the main window does not get the focus back"
wait_for_active_title_bar "$main" || fail "the main window is not drawn active after the dialog"
# And it takes keys: Enter on the About button, which has the focus again, opens the dialog.
xdotool key Return
about=$(wait_for_focused_window "$about_title") || fail "after the dialog the main window takes no keys"
xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "Enter does not close the About dialog the second time"
wait_until 30 window_focused "$main" || fail "the main window does not get the focus back the second time"

# Alt+F4, which the window manager may take for its own close request, ends the program.
xdotool key alt+F4
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 0 ] || fail "closing the main window under $manager ended the program with status $status"
echo "About under $manager: a modal dialog of the main window, kept with it, minimised and restored with it; closing ends the program"
