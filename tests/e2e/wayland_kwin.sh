#!/usr/bin/env bash
# Natively on Wayland, under KWin on its virtual backend: the program starts as the application "pelmira"
# at its own size, with no frame of the compositor's; the About dialog is a child window of the
# main one, and a click on the blocked main window, held or as quick as a tap, leaves the
# keyboard with the dialog, as do minimising the dialog and minimising the main window; Return
# closes the dialog, and Alt+F4 on the main window ends the program with status 0 and nothing
# on stderr, every time.
# Usage: wayland_kwin.sh PELMIRA KWIN_INPUT
set -uo pipefail
pelmira=$1 kwin_input=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"
source "$here/wayland_input.sh"
source "$here/kwin_session.sh"
source "$here/wayland_log.sh"

start_kwin_session "$kwin_input"
make_temp_dir work || fail "no temporary directory"

# Whatever the program writes on stderr besides its protocol log.
program_complaints() {
    grep -av '^\[ *[0-9.]*\] ' "$program_log" | grep -v '^$' | head -n 3
}

start_pelmira_on_compositor "$pelmira" "$work/protocol"
wait_for_focused_log_window "$main_title" || fail "no focused main window on KWin"
read -r _ size app_id parent < <(log_window "$main_title")
[ "$size" = 359x141 ] || fail "the main window is $size, not 359x141"
[ "$app_id" = pelmira ] || fail "the main window's application is '$app_id', not pelmira"
! grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$program_log" \
    || fail "the compositor draws a frame of its own around the window"
read -r x y < <(find_window_origin "$main_title" 359 141) || fail "the main window is nowhere on the screen"
client_left=$((x + 3)) client_top=$((y + 22))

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

# KWin minimises the dialog, then activates the main window; then it minimises the main
# window and activates it again.
on_kwin_window "$about_title" 'w.minimized = true'
on_kwin_window "$main_title" 'workspace.activeClient = w'
keyboard_back_with_dialog "minimising the dialog and activating the main window"
on_kwin_window "$main_title" 'w.minimized = true'
wait_until 30 eval "! log_window_focused '$about_title'" || fail "KWin does not minimise the main window"
on_kwin_window "$main_title" 'w.minimized = false; workspace.activeClient = w'
keyboard_back_with_dialog "minimising and restoring the main window"

press_keys Return
wait_until 30 eval "! log_window '$about_title'" || fail "Return does not close the About dialog"
wait_for_focused_log_window "$main_title" || fail "the main window does not get the keyboard back"
press_keys alt+F4
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 0 ] || fail "closing the main window ended the program with status $status"
[ -z "$(program_complaints)" ] || fail "the program wrote on stderr: $(program_complaints)"

for run in 1 2 3; do
    start_pelmira_on_compositor "$pelmira" "$work/protocol-$run"
    wait_for_focused_log_window "$main_title" || fail "run $run: no focused main window"
    press_keys alt+F4
    status=0
    wait_for_exit "$program_pid" 30 || status=$?
    [ "$status" -eq 0 ] || fail "run $run: closing the main window ended the program with status $status"
    [ -z "$(program_complaints)" ] || fail "run $run: the program wrote on stderr: $(program_complaints)"
done
echo "Wayland under KWin: start, the About dialog as a child keeping the keyboard, close and exit"
