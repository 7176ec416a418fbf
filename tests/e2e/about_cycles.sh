#!/usr/bin/env bash
# The About dialog's whole round under a window manager, over and over: opened by Alt+A or a
# click on its button, a quick click on the blocked main window, the pair minimised and
# restored, then closed by Return or a click on Ok. After each close the main window has the
# focus and its title bar is drawn active: a late or missed activation of the window system
# must not leave it drawn inactive while it takes the keys.
# Usage: about_cycles.sh WINDOW_MANAGER PELMIRA [CYCLES]
set -uo pipefail
manager=$1 pelmira=$2 cycles=${3:-10}
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"

start_pelmira_on_desktop "$manager" "$pelmira"
make_temp_dir shots || fail "no temporary directory"
about_button_x=$((client_left + 184 + 33)) about_button_y=$((client_top + 64 + 20))
# The dialog's Ok button, at the middle of its client rectangle (208, 192, 81 x 25), the
# dialog's client area at 275, 197.
ok_x=$((272 + 3 + 248)) ok_y=$((175 + 22 + 204))

for cycle in $(seq 1 "$cycles"); do
    if [ $((cycle % 2)) -eq 1 ]; then
        xdotool key alt+a
    else
        xdotool mousemove "$about_button_x" "$about_button_y" click 1
    fi
    about=$(wait_for_focused_window "$about_title") || fail "cycle $cycle: no focused About dialog"
    xdotool mousemove $((client_left + 30)) $((client_top + disc_row)) click 1
    wait_until 30 window_focused "$about" || fail "cycle $cycle: a click on the main window took the focus from the dialog"
    xdotool windowminimize "$main"
    wait_until 30 window_iconic "$about" || fail "cycle $cycle: the dialog is not minimised with the main window"
    wmctrl -i -a "$main"
    wait_until 30 window_focused "$about" || fail "cycle $cycle: the restored dialog has no focus"
    if [ $((cycle % 4)) -lt 2 ]; then
        how=Return
        xdotool key Return
    else
        how="a click on Ok"
        xdotool mousemove "$ok_x" "$ok_y" click 1
    fi
    wait_until 30 no_window_titled "$about_title" || fail "cycle $cycle: $how does not close the dialog"
    wait_until 30 window_focused "$main" || fail "cycle $cycle: after $how the main window has no focus"
    wait_until 10 title_bar_drawn_active "$main" "$shots/screen.png" \
        || fail "cycle $cycle: after $how the main window has the focus but is drawn inactive"
done
echo "About under $manager: $cycles rounds, each leaving the main window focused and drawn active"
