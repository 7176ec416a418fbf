#!/usr/bin/env bash
# A quick click on an arrow, press and release sent back to back as xdotool sends them, while
# the month holds the 0 that Delete leaves: the month becomes 1, the year steps once, and
# nothing goes on stepping once the button is up.
# Usage: arrow_tap.sh PELMIRA SHADOW_LEFT
set -uo pipefail
pelmira=$1 shadow_left=$2
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

fixed_date='2031-10-05 12:00:00'
start_virtual_display || fail "no display"
start_pelmira "$pelmira"
wait_for_focused_window "$main_title" >/dev/null || fail "no focused main window"

# From the About button, Tab Tab reaches the month; Delete in front of "10" leaves "0".
xdotool key Tab Tab Home Delete
wait_for_shadow_at "$("$shadow_left" 2031 0 5)" || fail "the moon of month 0 is not shown after Delete"

# The year's up arrow: its field stands 8, 16 into the year frame at client (176, 0); the
# arrows are the 15 columns inside its right border, the upper one 9 rows high.
xdotool mousemove $((client_left + 176 + 8 + 55)) $((client_top + 16 + 6)) click 1
after=$("$shadow_left" 2032 1 5)
wait_for_shadow_at "$after" || fail "the moon of 2032-01-05 is not shown after the click"

# A runaway arrow steps every 100 ms; within a second the year would be years on, and the
# moon of none of those years stands where that of 2032 does.
for year in $(seq 2033 2050); do
    [ "$("$shadow_left" "$year" 1 5)" != "$after" ] || fail "the shadow of $year-01-05 is that of 2032"
done
xdotool mousemove $((client_left + 40)) $((client_top + 100))
sleep 1
make_temp_dir shot || fail "no temporary directory"
take_screenshot "$shot/screen.png" || fail "no screenshot"
shadow_stands_at "$shot/screen.png" "$after" || fail "the year went on stepping after the click"
echo "arrow tap with a month of 0: the month becomes 1, the year steps once and stops"
