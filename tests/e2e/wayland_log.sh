# Shell functions that read what a compositor told the program, from the program's Wayland
# protocol log in $program_log, through tests/e2e/wayland_log.py: which windows are shown,
# which has the keyboard focus, and where a window is on the screen, found by moving the
# pointer with `pointer move X Y` until the program is told it is over that window.

wayland_log() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wayland_log.py" "$1" "$program_log" "${@:2}"
}

# Prints "focused|unfocused WIDTHxHEIGHT app_id parent-title|-" of the shown window with this
# exact title; fails when there is none.
log_window() {
    wayland_log windows | awk -F '\t' -v title="$1" '$1 == title { print $2, $3, $4, $5; found = 1 } END { exit !found }'
}

log_window_focused() {
    log_window "$1" | grep -q '^focused '
}

# Waits for the window with this title to be shown with the keyboard focus.
wait_for_focused_log_window() {
    wait_until 30 log_window_focused "$1" || { echo "no focused window titled '$1'" >&2; return 1; }
}

# Succeeds once the program was told of a button press since the pointer's last move.
pointer_pressed_in_log() {
    [ "$(wayland_log presses "$pointer_moved_at")" -gt 0 ]
}

# Moves the pointer and remembers where in the log the program's answer begins.
pointer_to() {
    pointer_moved_at=$(stat -c %s "$program_log")
    pointer move "$1" "$2"
}

# Prints "sx sy" of the pointer in the window with this title, once the program is told of the
# last move; fails when it is not over that window within a second.
pointer_in_window() {
    local title=$1 deadline=$((SECONDS + 2)) found
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(wayland_log pointer "$pointer_moved_at") && [ "${found#* * }" = "$title" ] \
            && { echo "${found% * *}" | cut -d ' ' -f 1-2; return 0; }
        sleep 0.1
    done
    return 1
}

# Prints "x y" of the window with this title on the screen: the pointer goes to the middle,
# then over a grid as dense as the window is small, row by row, until the program is told it
# is over that window. Two more steps, away and back, confirm which move it was told of.
# Mutter may take the first moves over a window just shown for others, so the search goes
# round again.
find_window_origin() {
    local title=$1 width=$2 height=$3 x y point try away_x away_y back_x back_y
    for point in $(window_search_points "$width" "$height") $(window_search_points "$width" "$height"); do
        x=${point%,*} y=${point#*,}
        pointer_to "$x" "$y"
        pointer_in_window "$title" >/dev/null || continue
        for try in 1 2 3; do
            pointer_to $((x + 2)) $((y + 2))
            read -r away_x away_y < <(pointer_in_window "$title") || continue
            pointer_to "$x" "$y"
            read -r back_x back_y < <(pointer_in_window "$title") || continue
            if [ $((away_x - back_x)) -eq 2 ] && [ $((away_y - back_y)) -eq 2 ]; then
                echo $((x - back_x)) $((y - back_y))
                return 0
            fi
        done
    done
    echo "window '$title' not found on the screen" >&2
    return 1
}

# The screen's middle first, where KWin puts a first window, then the grid.
window_search_points() {
    local width=$1 height=$2 x y
    echo "$((wayland_width / 2)),$((wayland_height / 2))"
    for y in $(seq $((height / 2)) $((height - 4)) $((wayland_height - 1))); do
        for x in $(seq $((width / 2)) $((width - 4)) $((wayland_width - 1))); do
            echo "$((x > wayland_width - 3 ? wayland_width - 3 : x)),$((y > wayland_height - 3 ? wayland_height - 3 : y))"
        done
    done
}
