#!/usr/bin/env bash
# Natively on Wayland, under mutter or GNOME Shell, headless, or under KWin on its virtual
# backend: the program starts as the application "pelmira" at its own size, with no frame of
# the compositor's; a drag of the title bar keeps the point grabbed under the pointer; the
# About dialog is a child window of the main one, and a click on the blocked main window, held
# or as quick as a tap, leaves the keyboard with the dialog, as does
# the compositor minimising the dialog (then activating the main window, as GNOME Shell's dash
# does) or minimising and restoring the main window; Return and the Ok button close the
# dialog, and the close button, or Alt+F4, on the main window ends the program with status 0
# and nothing on stderr, every time. Under GNOME Shell, whose screenshots serve the tests, the
# title bar is drawn active whenever its window has the keyboard.
# Usage: wayland_desktop.sh mutter|gnome-shell|kwin PELMIRA [KWIN_INPUT]
set -uo pipefail
compositor=$1 pelmira=$2 kwin_input=${3:-}
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"
source "$here/wayland_input.sh"
source "$here/mutter_session.sh"
source "$here/kwin_session.sh"
source "$here/wayland_log.sh"

# What differs between the compositors: the session, how the compositor minimises, restores
# and activates windows, and who tells where a window is.
window_origin() { find_window_origin "$@"; }
case $compositor in
    mutter)
        start_mutter_session
        minimise_window() { press_keys super+h; }  # the one with the keyboard
        restore_window() { return 1; }
        activate_window() { return 1; } ;;
    gnome-shell)
        start_mutter_session gnome-shell
        minimise_window() { on_shell_window "$1" 'w.minimize()'; }
        restore_window() { on_shell_window "$1" 'w.activate(global.get_current_time())'; }
        activate_window() { restore_window "$1"; }
        window_origin() { shell_window "$1" | cut -d ' ' -f 1-2; } ;;
    kwin)
        start_kwin_session "$kwin_input"
        minimise_window() { on_kwin_window "$1" 'w.minimized = true'; }
        restore_window() { on_kwin_window "$1" 'w.minimized = false; workspace.activeClient = w'; }
        activate_window() { on_kwin_window "$1" 'workspace.activeClient = w'; } ;;
    *) fail "no such compositor: $compositor" ;;
esac
make_temp_dir work || fail "no temporary directory"

# Whatever the program writes on stderr besides its protocol log.
program_complaints() {
    grep -av '^\[ *[0-9.]*\] ' "$program_log" | grep -v '^$' | head -n 3
}

title_bar_active_at() {
    take_screenshot "$work/screen.png" && [ "$(pixel_at "$work/screen.png" $(($1 + $3 - 4)) $(($2 + 3)))" = 0,0,128 ]
}

# Under GNOME Shell, waits for the title bar of the window at x y width to be drawn active.
check_title_bar_active() {
    [ "$compositor" = gnome-shell ] || return 0
    wait_until 30 title_bar_active_at "$@" || fail "$4: the title bar is not drawn active"
}

start_pelmira_on_compositor "$pelmira" "$work/protocol"
wait_for_focused_log_window "$main_title" || fail "no focused main window on $compositor"
read -r _ size app_id _ < <(log_window "$main_title")
[ "$size" = 359x141 ] || fail "the main window is $size, not 359x141"
[ "$app_id" = pelmira ] || fail "the main window's application is '$app_id', not pelmira"
! grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$program_log" \
    || fail "the compositor draws a frame of its own around the window"
read -r x y < <(window_origin "$main_title" 359 141) || fail "the main window is nowhere on the screen"
client_left=$((x + 3)) client_top=$((y + 22))
check_title_bar_active "$x" "$y" 359 "at the start"

# A drag of the title bar by 100, 50 in ten steps, from a press held still as a hand's is, until
# the program has answered it: the point grabbed stays under the pointer, so the window ends
# exactly as far away.
grip_x=$((x + 250)) grip_y=$((y + 10))
pointer_to "$grip_x" "$grip_y"
pointer press
wait_until 30 pointer_pressed_in_log || fail "the program saw no press on the title bar"
wait_until 2 eval "tail -c +$pointer_moved_at '$program_log' | grep -q 'xdg_toplevel@[0-9]*\.move('"
for step in 1 2 3 4 5 6 7 8 9 10; do
    pointer move $((grip_x + 10 * step)) $((grip_y + 5 * step))
done
pointer release
read -r dragged_x dragged_y < <(window_origin "$main_title" 359 141) || fail "after the drag the main window is nowhere"
echo "drag of 100 50 on $compositor moved the window by $((dragged_x - x)) $((dragged_y - y))"
[ "$((dragged_x - x)) $((dragged_y - y))" = "100 50" ] \
    || fail "a drag of the title bar by 100 50 moved the window by $((dragged_x - x)) $((dragged_y - y))"
x=$dragged_x y=$dragged_y client_left=$((x + 3)) client_top=$((y + 22))

# The About dialog, from its accelerator: a child window of the main one, with the keyboard.
press_keys alt+a
wait_for_focused_log_window "$about_title" || fail "Alt+A shows no focused About dialog"
[ "$(log_window "$about_title" | cut -d ' ' -f 4-)" = "$main_title" ] \
    || fail "the About dialog is not a child window of the main window"

# A point of the main window that the dialog leaves free.
click_x="" click_y=""
for point in "333 20" "30 $disc_row" "150 $disc_row" "10 100" "340 100" "10 10"; do
    read -r px py <<<"$point"
    pointer_to $((client_left + px)) $((client_top + py))
    pointer_in_window "$main_title" >/dev/null && { click_x=$((client_left + px)) click_y=$((client_top + py)); break; }
done
[ -n "$click_x" ] || fail "the About dialog covers the whole main window"

# Clicks on the blocked main window: held, then a tap's press and release at once, a few
# times. The keyboard stays with the dialog, or comes back to it.
keyboard_back_with_dialog() {
    wait_until 30 log_window_focused "$about_title" || fail "after $1 the dialog has lost the keyboard"
}
pointer_to "$click_x" "$click_y"
pointer_click "$click_x" "$click_y"
keyboard_back_with_dialog "a click on the main window"
for tap in 1 2 3 4 5; do
    quick_click "$click_x" "$click_y"
    keyboard_back_with_dialog "quick click $tap on the main window"
done

# The compositor minimises the dialog: the main window, activated in its stead, hands the
# activation on and the dialog comes back; activating the main window then leaves the
# keyboard with the dialog too.
minimise_window "$about_title"
keyboard_back_with_dialog "minimising the dialog"
if activate_window "$main_title"; then
    keyboard_back_with_dialog "minimising the dialog and activating the main window"
    stays_for 1 log_window_focused "$about_title" || fail "activating the main window takes the keyboard from the dialog"
fi
# The compositor minimises the main window, the dialog with it, and restores it; plain mutter
# offers no way to do it while the dialog has the keyboard.
if [ "$compositor" != mutter ]; then
    minimise_window "$main_title"
    wait_until 30 eval "! log_window_focused '$about_title'" || fail "$compositor does not minimise the main window"
    restore_window "$main_title"
    keyboard_back_with_dialog "minimising and restoring the main window"
fi

press_keys Return
wait_until 30 eval "! log_window '$about_title'" || fail "Return does not close the About dialog"
wait_for_focused_log_window "$main_title" || fail "after Return the main window does not get the keyboard back"
check_title_bar_active "$x" "$y" 359 "after Return"

# The Ok button, at the middle of its client rectangle (208, 192, 81 x 25).
press_keys alt+a
wait_for_focused_log_window "$about_title" || fail "Alt+A shows no About dialog the second time"
read -r about_x about_y < <(window_origin "$about_title" 304 252) || fail "the About dialog is nowhere on the screen"
pointer_click $((about_x + 3 + 248)) $((about_y + 22 + 204))
wait_until 30 eval "! log_window '$about_title'" || fail "the Ok button does not close the About dialog"
wait_for_focused_log_window "$main_title" || fail "after Ok the main window does not get the keyboard back"

# The close button, at the right end of the title bar.
pointer_click $((x + 359 - 3 - 2 - 8)) $((y + 3 + 2 + 7))
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 0 ] || fail "the close button ended the program with status $status"
[ -z "$(program_complaints)" ] || fail "the program wrote on stderr: $(program_complaints)"

for run in 1 2 3; do
    start_pelmira_on_compositor "$pelmira" "$work/protocol-$run"
    wait_for_focused_log_window "$main_title" || fail "run $run: no focused main window"
    press_keys alt+F4
    status=0
    wait_for_exit "$program_pid" 30 || status=$?
    [ "$status" -eq 0 ] || fail "run $run: Alt+F4 ended the program with status $status"
    [ -z "$(program_complaints)" ] || fail "run $run: the program wrote on stderr: $(program_complaints)"
done
echo "Wayland under $compositor: start, the About dialog as a child keeping the keyboard, minimising with it up, Return, Ok, close and exit"
