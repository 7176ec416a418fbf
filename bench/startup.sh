#!/usr/bin/env bash
# Times the program's start-up beside the smallest Qt Widgets window program, and beside that
# window with one line of text in it (what Qt charges for a first text): each is run as a whole
# process until its first painted frame, N times in turn on one virtual X display, and the
# median wall time, CPU time (user and system) and peak resident memory of each are printed,
# with ratios.
# Usage: bench/startup.sh [N] [BUILD_DIR]   (defaults: 20, build/release)
set -euo pipefail
runs=${1:-20}
build=${2:-build/release}
cd "$(dirname "$0")/.."
source tests/e2e/x11_session.sh

programs=(minimal-window minimal-text-window pelmira-startup)
for program in "${programs[@]}"; do
    [ -x "$build/bench/$program" ] || { echo "$build/bench/$program is not built" >&2; exit 1; }
done
make_temp_dir work
start_virtual_display
# Both go without a session bus, as the program does where none runs: left to itself, the bare
# Qt window would have libdbus try to launch one.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus

# Runs one program once; appends "wall_us cpu_us peak_rss_kB" to its file of results.
run_once() {
    bench/run_measured.py "$build/bench/$1" >>"$work/$1"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for program in "${programs[@]}"; do
    run_once "$program"   # a first run to warm the caches, not counted
    : >"$work/$program"
done
for _ in $(seq 1 "$runs"); do
    for program in "${programs[@]}"; do
        run_once "$program"
    done
done

declare -A wall cpu rss
printf '%-40s %10s %10s %14s\n' program "wall ms" "CPU ms" "peak RSS kB"
for program in "${programs[@]}"; do
    wall[$program]=$(cut -d ' ' -f 1 "$work/$program" | median)
    cpu[$program]=$(cut -d ' ' -f 2 "$work/$program" | median)
    rss[$program]=$(cut -d ' ' -f 3 "$work/$program" | median)
    awk -v p="$program" -v w="${wall[$program]}" -v c="${cpu[$program]}" -v r="${rss[$program]}" \
        'BEGIN { printf "%-40s %10.1f %10.1f %14d\n", p, w / 1000, c / 1000, r }'
done
# Prints the ratios of the first program's figures to the second's.
ratio() {
    awk -v label="$1 / $2" -v w1="${wall[$2]}" -v w2="${wall[$1]}" -v c1="${cpu[$2]}" -v c2="${cpu[$1]}" \
        -v r1="${rss[$2]}" -v r2="${rss[$1]}" \
        'BEGIN { printf "%-40s %10.2f %10.2f %14.2f\n", label, w2 / w1, c2 / c1, r2 / r1 }'
}
ratio pelmira-startup minimal-window
ratio minimal-text-window minimal-window
ratio pelmira-startup minimal-text-window
echo "($runs runs each, medians, on a virtual X display)"
