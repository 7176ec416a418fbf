# Shell functions for the tests' input players on a Wayland compositor that has no input
# devices of its own (tests/e2e/mutter_input.py, kwin-input), and for starting the program
# there. A player reads one command a line (move X Y, press, release, click, key COMBO) and
# answers "ok" once the compositor has it. Sourced after x11_session.sh and pelmira.sh, and
# before the compositor's own session file, which sets session_environment, session_home and
# wayland_socket.

# Starts the player, the command given, for the compositor named; waits until it is ready.
start_input_player() {
    local compositor=$1 ack
    shift
    coproc input_player { "${session_environment[@]}" WAYLAND_DISPLAY="$wayland_socket" "$@" 2>"$session_home/input.log"; }
    session_pids+=("$input_player_PID")
    read -r -t 30 -u "${input_player[0]}" ack && [ "$ack" = ok ] \
        || fail "no input on $compositor: $(tail -n 3 "$session_home/input.log")"
}

# Plays one input command and waits until the compositor has it.
pointer() {
    local ack
    echo "$*" >&"${input_player[1]}"
    read -r -t 30 -u "${input_player[0]}" ack && [ "$ack" = ok ] || fail "the compositor did not take '$*'"
}

# Clicks at a point of the screen, the release after the press has reached the program.
pointer_click() {
    pointer move "$1" "$2"
    pointer press
    wait_until 30 pointer_pressed_in_log || fail "the program saw no press at $1 $2"
    pointer release
}

# Clicks at a point of the screen with the press and the release sent together.
quick_click() {
    pointer move "$1" "$2"
    pointer click
}

# Presses a key chord, such as Return or alt+F4.
press_keys() {
    pointer key "$1"
}

# Starts the program on the compositor's socket, its protocol log going to the file given.
start_pelmira_on_compositor() {
    local program=$1 log=$2
    program_log=$log
    program_user=("${session_environment[@]}" WAYLAND_DISPLAY="$wayland_socket" WAYLAND_DEBUG=client)
    start_pelmira "$program" 2>"$log"
    program_user=()
}
