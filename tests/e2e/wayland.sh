#!/usr/bin/env bash
# Natively on Wayland, under sway: the program starts as the application "pelmira" with its title
# bar drawn active; a tap on the title bar moves nothing and a drag moves the window by as much;
# the minimise button, which sway does not honour, leaves the window working; the About dialog is
# a child window of the main one, and a click on the blocked main window gives the focus back to
# the dialog and never draws the main window active (sway raises no window on request); closing
# the main window ends the program with status 0 and nothing on stderr, every time.
# Usage: wayland.sh PELMIRA WAYLAND_POINTER SHADOW_LEFT
set -uo pipefail
pelmira=$1 pointer_program=$2 shadow_left=$3
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/desktop_session.sh"
source "$here/wayland_session.sh"

start_wayland_session "$pointer_program"

# Succeeds while sway has the main window at x y; asked afresh at every call.
main_window_at() {
    [ "$(sway_window "$main_title" | cut -d ' ' -f 1-2)" = "$1 $2" ]
}
make_temp_dir work || fail "no temporary directory"

# The protocol as the program speaks it, to see which window is whose child.
start_pelmira_on_wayland "$pelmira" env WAYLAND_DEBUG=client 2>"$work/protocol"
read -r x y width height < <(wait_for_focused_sway_window "$main_title") || fail "no focused main window on sway"
[ "$width $height" = "359 141" ] || fail "the main window is $width x $height, not 359 x 141"
[ "$(sway_window "$main_title" | cut -d ' ' -f 6)" = pelmira ] \
    || fail "the main window's application is '$(sway_window "$main_title" | cut -d ' ' -f 6)', not pelmira"
wait_until 30 title_bar_active_at "$x" "$y" "$width" || fail "the main window's title bar is not drawn active"

# A tap on the title bar, away from its icon and buttons, then the pointer moving on.
grip_x=$((x + 250)) grip_y=$((y + 10))
pointer move "$grip_x" "$grip_y"
pointer press
pointer release
pointer move $((grip_x + 60)) $((grip_y + 200))
stays_for 3 main_window_at "$x" "$y" \
    || fail "after a tap on the title bar the window moved to $(sway_window "$main_title")"

# A drag of 30 x 48 pixels, in steps, from a press held until the program has answered it:
# the compositor's move begins at the press, so the window ends exactly as far away.
pointer move "$grip_x" "$grip_y"
pressed_at=$(stat -c %s "$work/protocol")
pointer press
wait_until 2 eval "tail -c +$pressed_at '$work/protocol' | grep -q 'xdg_toplevel@[0-9]*\.move('"
for step in 1 2 3 4 5 6; do
    pointer move $((grip_x + 5 * step)) $((grip_y + 8 * step))
    sleep 0.1
done
# Sway may tell the window's place a step late: a nudge of the pointer, there and back, gives
# the window its next motion to follow.
followed() {
    local now_x now_y
    pointer move $((grip_x + 29)) $((grip_y + 48))
    pointer move $((grip_x + 30)) $((grip_y + 48))
    read -r now_x now_y _ < <(sway_window "$main_title")
    [ $((now_x - x)) -eq 30 ] && [ $((now_y - y)) -eq 48 ]
}
wait_until 30 followed || fail "the drag left the window at $(sway_window "$main_title"), from $x $y"
pointer release
read -r now_x now_y _ < <(sway_window "$main_title")
echo "drag of 30 48 on sway moved the window by $((now_x - x)) $((now_y - y))"
x=$now_x y=$now_y
pointer move $((grip_x + 80)) $((grip_y + 150))
stays_for 3 main_window_at "$x" "$y" \
    || fail "after the drag's release the window moved on to $(sway_window "$main_title")"
client_left=$((x + 3)) client_top=$((y + 22))

# The minimise button: sway keeps the window up, and the window goes on taking keys.
pointer_click $((x + width - 3 - 2 - 16 - 2 - 16 - 8)) $((y + 3 + 2 + 7))
stays_for 2 eval "sway_window '$main_title' | grep -q ' true '" || fail "the minimise button lost the main window"
wait_until 30 title_bar_active_at "$x" "$y" "$width" || fail "after the minimise button the title bar is not drawn active"
type_keys -k Tab -k Up
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "after the minimise button the main window takes no keys"

# The About dialog, opened from its button: a child window of the main window.
pointer_click $((client_left + 217)) $((client_top + 84))
read -r about_x about_y about_width about_height < <(wait_for_focused_sway_window "$about_title") \
    || fail "the About button shows no focused dialog"
main_toplevel=$(grep -m 1 -o 'get_toplevel(new id xdg_toplevel@[0-9]*)' "$work/protocol" | grep -o '[0-9]*)' | tr -d ')')
grep -q "set_parent(xdg_toplevel@$main_toplevel)" "$work/protocol" \
    || fail "the About dialog is not a child window of the main window"

# A click on the main window where the dialog does not cover it: on the month's up arrow,
# which the dialog, centred on the main window, leaves free, if it can.
inside_dialog() {
    [ "$1" -ge "$about_x" ] && [ "$1" -lt $((about_x + about_width)) ] && [ "$2" -ge "$about_y" ] && [ "$2" -lt $((about_y + about_height)) ]
}
click_x="" click_y=""
for point in "333 20" "30 $disc_row" "150 $disc_row" "10 100" "340 100"; do
    read -r px py <<<"$point"
    inside_dialog $((client_left + px)) $((client_top + py)) || { click_x=$((client_left + px)) click_y=$((client_top + py)); break; }
done
[ -n "$click_x" ] || fail "the About dialog covers the whole main window"
pointer_click "$click_x" "$click_y"
wait_until 30 eval "sway_window '$about_title' | grep -q ' true '" || fail "after a click on the main window the dialog has no focus"
stays_for 2 eval "! title_bar_active_at $x $y $width" || fail "the blocked main window is drawn active"

# Sway focuses the dialog again but leaves it under the main window: Enter closes it. The typing
# tool's keyboard goes with it, and the program then sees no keyboard focus anywhere: whose the
# focus is comes from sway.
type_keys -k Return
wait_until 30 eval "! sway_window '$about_title'" || fail "Enter does not close the About dialog"
wait_until 30 eval "sway_window '$main_title' | grep -q ' true '" || fail "the main window does not get the focus back"
wait_for_shadow_at "$("$shadow_left" 2001 1 21)" || fail "the blocked main window took the click"
type_keys -M alt -k F4 -m alt
status=0
wait_for_exit "$program_pid" 30 || status=$?
[ "$status" -eq 0 ] || fail "closing the main window ended the program with status $status"

# Closing ends the program every time: it used to hang now and then in the connection's end.
for run in $(seq 1 12); do
    start_pelmira_on_wayland "$pelmira" 2>"$work/stderr"
    wait_for_focused_sway_window "$main_title" >/dev/null || fail "run $run: no focused main window"
    type_keys -M alt -k F4 -m alt
    status=0
    wait_for_exit "$program_pid" 30 || status=$?
    [ "$status" -eq 0 ] || fail "run $run: closing the main window ended the program with status $status"
    [ ! -s "$work/stderr" ] || fail "run $run: the program wrote on stderr: $(head -n 3 "$work/stderr")"
done
echo "Wayland under sway: start, tap, drag, minimise, the About dialog as a child, close and exit"
