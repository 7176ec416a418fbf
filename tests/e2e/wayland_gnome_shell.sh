#!/usr/bin/env bash
# Natively on Wayland, under GNOME Shell, headless: the program starts as the application
# "pelmira" at its own size, with no frame of the compositor's and its title bar drawn active;
# the About dialog is a child window of the main one, and a click on the blocked main window,
# held or as quick as a tap, leaves the keyboard with the dialog. With the dialog up, the shell
# minimising the dialog brings it back with the keyboard, and activating the main window, as a
# click on its icon in the dash does, leaves the keyboard with it; so does minimising and
# restoring the main window. Return closes the dialog, and Alt+F4 on the main window ends the program with
# status 0 and nothing on stderr, every time.
# Usage: wayland_gnome_shell.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"
source "$here/wayland_input.sh"
source "$here/mutter_session.sh"
source "$here/wayland_log.sh"

start_mutter_session gnome-shell
make_temp_dir work || fail "no temporary directory"

program_complaints() {
    grep -av '^\[ *[0-9.]*\] ' "$program_log" | grep -v '^$' | head -n 3
}

shell_window_focused() {
    shell_window "$1" | grep -q '^[0-9-]* [0-9-]* [0-9]* [0-9]* true false '
}

title_bar_active_at() {
    local x=$1 y=$2 width=$3
    take_screenshot "$work/screen.png" && [ "$(pixel_at "$work/screen.png" $((x + width - 4)) $((y + 3)))" = 0,0,128 ]
}

start_pelmira_on_compositor "$pelmira" "$work/protocol"
wait_until 30 shell_window_focused "$main_title" || fail "no focused main window on GNOME Shell"
read -r x y width height _ _ app_id _ < <(shell_window "$main_title")
[ "$width $height" = "359 141" ] || fail "the main window is $width x $height, not 359 x 141"
[ "$app_id" = pelmira ] || fail "the main window's application is '$app_id', not pelmira"
! grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$program_log" \
    || fail "the compositor draws a frame of its own around the window"
wait_until 30 title_bar_active_at "$x" "$y" "$width" || fail "the main window's title bar is not drawn active"
client_left=$((x + 3)) client_top=$((y + 22))

press_keys alt+a
wait_until 30 shell_window_focused "$about_title" || fail "Alt+A shows no focused About dialog"
read -r about_x about_y about_width about_height _ _ _ owner < <(shell_window "$about_title")
[ "$owner" = "$main_title" ] || fail "the About dialog is not a child window of the main window"

# A point of the main window that the dialog leaves free.
inside_dialog() {
    [ "$1" -ge "$about_x" ] && [ "$1" -lt $((about_x + about_width)) ] && [ "$2" -ge "$about_y" ] && [ "$2" -lt $((about_y + about_height)) ]
}
click_x="" click_y=""
for point in "333 20" "30 $disc_row" "150 $disc_row" "10 100" "340 100"; do
    read -r px py <<<"$point"
    inside_dialog $((client_left + px)) $((client_top + py)) || { click_x=$((client_left + px)) click_y=$((client_top + py)); break; }
done
[ -n "$click_x" ] || fail "the About dialog covers the whole main window"

keyboard_back_with_dialog() {
    wait_until 30 shell_window_focused "$about_title" || fail "after $1 the dialog is not up with the keyboard"
}
pointer_to "$click_x" "$click_y"
pointer_click "$click_x" "$click_y"
keyboard_back_with_dialog "a click on the main window"
for tap in 1 2 3 4 5; do
    quick_click "$click_x" "$click_y"
    keyboard_back_with_dialog "quick click $tap on the main window"
done

# The shell minimises the dialog: the main window, activated in its stead, hands the
# activation on, and the dialog comes back. Activating the main window then, as a click on its
# icon in the dash does, leaves the keyboard with the dialog too.
on_shell_window "$about_title" 'w.minimize()'
keyboard_back_with_dialog "minimising the dialog"
on_shell_window "$main_title" 'w.activate(global.get_current_time())'
keyboard_back_with_dialog "minimising the dialog and activating the main window"
stays_for 1 shell_window_focused "$about_title" || fail "activating the main window takes the keyboard from the dialog"

# The shell minimises the main window, then restores it.
on_shell_window "$main_title" 'w.minimize()'
wait_until 30 eval "shell_window '$main_title' | grep -q '^[0-9-]* [0-9-]* [0-9]* [0-9]* [a-z]* true '" \
    || fail "the shell does not minimise the main window"
on_shell_window "$main_title" 'w.activate(global.get_current_time())'
keyboard_back_with_dialog "minimising and restoring the main window"

press_keys Return
wait_until 30 eval "! shell_window '$about_title'" || fail "Return does not close the About dialog"
wait_until 30 shell_window_focused "$main_title" || fail "the main window does not get the keyboard back"
wait_until 30 title_bar_active_at "$x" "$y" "$width" || fail "after the About dialog the main title bar is not drawn active"
press_keys alt+F4
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 0 ] || fail "closing the main window ended the program with status $status"
[ -z "$(program_complaints)" ] || fail "the program wrote on stderr: $(program_complaints)"

for run in 1 2 3; do
    start_pelmira_on_compositor "$pelmira" "$work/protocol-$run"
    wait_until 30 shell_window_focused "$main_title" || fail "run $run: no focused main window"
    press_keys alt+F4
    status=0
    wait_for_exit "$program_pid" 30 || status=$?
    [ "$status" -eq 0 ] || fail "run $run: closing the main window ended the program with status $status"
    [ -z "$(program_complaints)" ] || fail "run $run: the program wrote on stderr: $(program_complaints)"
done
echo "Wayland under GNOME Shell: start, the About dialog as a child keeping the keyboard, minimising with it up, close and exit"
