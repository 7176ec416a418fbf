#!/usr/bin/env bash
# The real program uses no processor time while it waits: once its window is shown and has
# stopped changing, five seconds of idling cost it no more than a clock tick or two.
# Usage: idle_cpu.sh PELMIRA [SECONDS]
set -uo pipefail
pelmira=$1 idle_seconds=${2:-5}
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

allowed_ticks=2   # room for one stray wake-up from the libraries, not for a running timer
make_temp_dir shots || fail "no temporary directory"
start_virtual_display || fail "no display"
start_pelmira "$pelmira"
window=$(wait_for_focused_window "$main_title") || fail "no focused main window"
wait_for_shadow_at 119 || fail "the moon of 2000-01-21 is not shown"
wait_for_active_title_bar "$window" || fail "the title bar is not drawn active"
take_settled_window_screenshot "$window" "$shots/window.png" || fail "the window keeps changing"

before=$(group_cpu_ticks "$program_pid")
sleep "$idle_seconds"
after=$(group_cpu_ticks "$program_pid")
process_running "$program_pid" || fail "the program ended while idling"
ticks=$((after - before))
echo "idle for ${idle_seconds} s: $ticks clock ticks of processor time (at $(getconf CLK_TCK) a second)"
[ "$ticks" -le "$allowed_ticks" ] || fail "the program used $ticks ticks while idle"
