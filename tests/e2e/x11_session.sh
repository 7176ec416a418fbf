# Shell functions for driving the real program on a virtual X display, with no window manager
# (sourced by the tests here, by scripts/run and by bench/startup.sh). Needs Xvfb, xdotool,
# xwd, ImageMagick's convert and compare, setsid and ps.
#
# Sourcing this file sets the EXIT trap: whatever was started or made through these functions
# is ended or removed when the shell exits, with or without set -e. Add more work to it with
# on_exit.

session_pids=()
session_groups=()
session_dirs=()
session_commands=()

on_exit() {
    session_commands+=("$1")
}

end_session() {
    local command pid dir
    for command in "${session_commands[@]}"; do
        eval "$command" || true
    done
    for pid in "${session_groups[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for dir in "${session_dirs[@]}"; do
        rm -rf "$dir" || true
    done
    local left
    left=$(shared_memory_of "${session_groups[@]}" "${session_pids[@]}")
    if [ -n "$left" ]; then
        echo "FAIL: left in /dev/shm: $left" >&2
        exit 1
    fi
    return 0
}
trap end_session EXIT

# What /dev/shm held when the session began: a leftover of an earlier run there, named after a
# process id that one of this session's processes happens to have again, is not the session's.
shared_memory_at_start=$(find /dev/shm -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null)

# Prints the entries of /dev/shm named after one of the process ids given, as a program that
# shares memory or semaphores between its processes names them, that were not there at the
# session's start.
shared_memory_of() {
    local pid
    for pid in "$@"; do
        find /dev/shm -mindepth 1 -maxdepth 1 -regextype posix-extended \
            -regex ".*[^0-9]$pid([^0-9].*)?" -printf '%f\n' 2>/dev/null
    done | grep -vxF -f <(printf '%s\n' "$shared_memory_at_start") || true
}

# Prints the ids of the processes that run with this session's XDG_RUNTIME_DIR in their
# environment: whatever was started on the virtual display and its children, wherever they
# went. Processes of other users, whose environment cannot be read, are not seen.
processes_of_session() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && echo "$pid"
    done
    return 0
}

# Makes a fresh private directory, removed with the session, and puts its name in the
# variable named.
make_temp_dir() {
    local made
    made=$(mktemp -d "${TMPDIR:-/tmp}/pelmira-e2e.XXXXXX") || return 1
    chmod 700 "$made"
    session_dirs+=("$made")
    printf -v "$1" '%s' "$made"
}

# Starts Xvfb and exports DISPLAY. -noreset keeps the server from resetting, and refusing
# connections for a moment, each time its last client goes. Display numbers are tried from a
# random one on, so that sessions side by side rarely meet, and never take over the number of a
# server that is still going away. Also gives the programs started later a private, empty
# XDG_RUNTIME_DIR and takes away any setting that would send Qt elsewhere than this display.
# The screen has 24 bits a pixel, or as many as given.
start_virtual_display() {
    local depth=${1:-24} work number first=$((200 + RANDOM % 700)) server
    make_temp_dir work || return 1
    for number in $(seq "$first" $((first + 50))); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        : >"$work/display"
        Xvfb ":$number" -displayfd 3 -screen 0 "800x600x$depth" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
        server=$!
        # The server writes its number once it takes connections, or exits when it cannot.
        wait_until 30 eval "[ -s '$work/display' ] || ! process_running $server"
        if [ -s "$work/display" ] && process_running "$server"; then
            session_pids+=("$server")
            export DISPLAY=":$number"
            unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
            make_temp_dir XDG_RUNTIME_DIR || return 1
            export XDG_RUNTIME_DIR
            wait_until 30 xdotool getmouselocation && return 0
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    echo "no virtual display could be started" >&2
    return 1
}

# Starts a private session bus, in a process group of its own with everything it starts, and
# exports DBUS_SESSION_BUS_ADDRESS; or, with a variable's name, leaves the address there.
start_session_bus() {
    local into=${1:-DBUS_SESSION_BUS_ADDRESS} bus
    make_temp_dir bus || return 1
    start_program dbus-daemon --session --nofork --nopidfile --nosyslog --print-address=3 3>"$bus/address" 2>/dev/null
    # Whatever the bus started in a session of its own is ended with the rest.
    on_exit "end_process_session $program_pid"
    wait_until 30 test -s "$bus/address" || { echo "the session bus did not start" >&2; return 1; }
    printf -v "$into" '%s' "$(head -n 1 "$bus/address")"
    [ "$into" = DBUS_SESSION_BUS_ADDRESS ] && export DBUS_SESSION_BUS_ADDRESS
    return 0
}

end_process_session() {
    local pid
    for pid in $(ps -o pid= --sid "$1" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
}

# Runs a command in the background in a process group of its own, ended with the session
# with whatever children it started. The group's id, which is the command's pid, is left in
# program_pid.
start_program() {
    setsid "$@" &
    program_pid=$!
    session_groups+=("$program_pid")
}

# Succeeds while a process exists and has not ended (a child not yet waited for is a zombie).
process_running() {
    local state
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d ' ' -f 1) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Prints the CPU time, user and system, in clock ticks, that the processes of a group have
# used so far.
group_cpu_ticks() {
    local total=0 pid fields
    for pid in $(ps -o pid= --sid "$1" 2>/dev/null); do
        fields=$(sed 's/^.*) //' "/proc/$pid/stat" 2>/dev/null) || continue
        read -r -a fields <<<"$fields"
        total=$((total + fields[11] + fields[12]))
    done
    echo "$total"
}

# Runs the command given until it succeeds, for at most the given number of seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Waits up to the given seconds for a process started by start_program to end, and returns
# its exit status; 124 when it is still running.
wait_for_exit() {
    local pid=$1 seconds=$2
    wait_until "$seconds" eval "! process_running $pid" || return 124
    wait "$pid"
}

# Prints the id of the first visible window whose title is exactly this one, waiting up to 30
# seconds.
wait_for_window() {
    local title=$1 id="" candidate deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        for candidate in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
            [ "$(window_title "$candidate")" = "$title" ] && id=$candidate && break 2
        done
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window titled '$title' appeared" >&2; return 1; }
    echo "$id"
}

# Succeeds once no visible window has exactly this title.
no_window_titled() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(window_title "$candidate")" = "$1" ] && return 1
    done
    return 0
}

# The title a window manager would show: _NET_WM_NAME, else WM_NAME.
window_title() {
    xdotool getwindowname "$1" 2>/dev/null
}

# Succeeds while this window has the keyboard focus. Passed to wait_until or stays_for, a check
# is a command run at each try: a "$(...)" in their arguments would be read once, beforehand.
window_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Succeeds while a window's outer geometry is this "x y width height".
window_geometry_is() {
    [ "$(window_geometry "$1")" = "$2" ]
}

# Prints a window's outer geometry as "x y width height".
window_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Saves the whole screen as a PNG, without ringing the bell.
take_screenshot() {
    xwd -root -silent | convert xwd:- "png:$1"
}

# Saves the part of the screen a window covers as a PNG.
take_window_screenshot() {
    local x y width height
    read -r x y width height < <(window_geometry "$1")
    xwd -root -silent | convert xwd:- -crop "${width}x${height}+${x}+${y}" +repage "png:$2"
}

# Saves the part of the screen a window covers once it has stopped changing: two pictures
# taken one after the other are the same. Waits up to 30 seconds.
take_settled_window_screenshot() {
    local id=$1 file=$2
    take_window_screenshot "$id" "$file.before" || return 1
    wait_until 30 eval "take_window_screenshot $id '$file' && same_picture '$file' '$file.before' \
        || { mv '$file' '$file.before'; false; }"
    local settled=$?
    rm -f "$file.before"
    return "$settled"
}

# Prints the colour of one pixel of a PNG as "r,g,b".
pixel_at() {
    convert "$1" -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' -crop "1x1+$2+$3" info:-
}

# Succeeds when two pictures have the same size and the same pixels.
same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}
