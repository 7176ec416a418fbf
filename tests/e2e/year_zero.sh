#!/usr/bin/env bash
# Started with the local clock in the year before the year 1, the year 0 of the Gregorian
# calendar counted backwards, the program shows the year 0 and that year's moon. The year
# field's text is read by copying it to the clipboard.
# Usage: year_zero.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

command -v xclip >/dev/null || fail "xclip is not installed"
start_virtual_display || fail "no display"

# The day, and where the shadow stands on it.
for start in "03-01 40" "12-31 107"; do
    read -r day left <<<"$start"
    fixed_date="0000-$day 12:00:00"
    start_pelmira "$pelmira"
    wait_for_focused_window "$main_title" >/dev/null || fail "no focused main window on 0000-$day"
    wait_for_shadow_at "$left" || fail "the moon of 0000-$day (shadow at $left) is not shown"
    # The focus starts on the About button; Tab takes it to the year, whose text it selects.
    xdotool key Tab ctrl+c
    wait_until 30 eval '[ "$(xclip -o -selection clipboard 2>/dev/null)" = 0 ]' \
        || fail "on 0000-$day the year field shows '$(xclip -o -selection clipboard 2>/dev/null)', not 0"
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30 || fail "Alt+F4 did not end the program started on 0000-$day"
done
echo "year 0: the year field shows 0 and the shadow stands where that year's moon puts it"
