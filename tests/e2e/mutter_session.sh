# Shell functions for running the real program natively on Wayland under mutter, headless, on
# a virtual monitor: mutter on a session bus of its own, with PipeWire, which its screen casts
# need; input through mutter's RemoteDesktop D-Bus API (tests/e2e/mutter_input.py), tied to a
# screen cast of the monitor for absolute pointer motion. The program is given the compositor's
# socket by its full path and no X display. Mutter tells no one where windows are, so what the
# program is told (its Wayland protocol log) is read instead, by tests/e2e/wayland_log.sh.
# Sourced after x11_session.sh, pelmira.sh and desktop_session.sh. Needs mutter, pipewire,
# dbus-daemon, python3-dbus and Qt's Wayland plugin.

wayland_width=1024
wayland_height=768

# Starts the bus, PipeWire, mutter and the input player. Any further arguments are the
# compositor's command, for a shell built on mutter; plain mutter when none.
start_mutter_session() {
    local tool
    for tool in dbus-daemon pipewire /usr/bin/python3 setsid; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    /usr/bin/python3 -c 'import dbus' || fail "python3-dbus is not installed"
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || fail "Qt's Wayland plugin (qt6-wayland) is not installed"
    local compositor=("$@")
    [ ${#compositor[@]} -gt 0 ] || compositor=(mutter)
    command -v "${compositor[0]}" >/dev/null || fail "${compositor[0]} is not installed"
    make_temp_dir mutter_home || fail "no temporary directory"
    mutter_runtime=$mutter_home/runtime
    mkdir -m 700 "$mutter_runtime"
    wayland_socket=$mutter_runtime/wayland-pelmira
    mutter_environment=(env -u DISPLAY -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
        HOME="$mutter_home" XDG_RUNTIME_DIR="$mutter_runtime" XDG_CONFIG_HOME="$mutter_home/config"
        XDG_DATA_HOME="$mutter_home/data" XDG_CACHE_HOME="$mutter_home/cache"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$mutter_runtime/bus" GSETTINGS_BACKEND=keyfile)
    # No animations: a window zooming in as it is shown is elsewhere than where it stays.
    mkdir -p "$mutter_home/config/glib-2.0/settings"
    printf '[org/gnome/desktop/interface]\nenable-animations=false\n' >"$mutter_home/config/glib-2.0/settings/keyfile"
    start_program "${mutter_environment[@]}" dbus-daemon --session --nofork --nosyslog \
        --address="unix:path=$mutter_runtime/bus" 2>/dev/null
    wait_until 30 test -S "$mutter_runtime/bus" || fail "the session bus does not start"
    start_program "${mutter_environment[@]}" pipewire >"$mutter_home/pipewire.log" 2>&1
    wait_until 30 test -S "$mutter_runtime/pipewire-0" || fail "PipeWire does not start"
    start_program "${mutter_environment[@]}" "${compositor[@]}" --wayland --headless --no-x11 \
        --virtual-monitor "${wayland_width}x${wayland_height}" --wayland-display="$wayland_socket" \
        >"$mutter_home/compositor.log" 2>&1
    wait_until 30 remote_desktop_offered \
        || fail "${compositor[0]} offers no remote desktop: $(tail -n 3 "$mutter_home/compositor.log")"
    coproc mutter_input { "${mutter_environment[@]}" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/mutter_input.py" Meta-0 2>"$mutter_home/input.log"; }
    session_pids+=("$mutter_input_PID")
    local ack
    read -r -t 30 -u "${mutter_input[0]}" ack && [ "$ack" = ok ] \
        || fail "no remote desktop session on ${compositor[0]}: $(tail -n 3 "$mutter_home/input.log")"
}

remote_desktop_offered() {
    "${mutter_environment[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop \
        | grep -q 'boolean true'
}

# Plays one input command (see mutter_input.py) and waits until the compositor has it.
mutter_input_command() {
    local ack
    echo "$*" >&"${mutter_input[1]}"
    read -r -t 30 -u "${mutter_input[0]}" ack && [ "$ack" = ok ] || fail "the compositor did not take '$*'"
}

pointer() { mutter_input_command "$@"; }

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
    mutter_input_command key "$1"
}

# Starts the program on the compositor's socket, its protocol log going to the file given.
start_pelmira_on_mutter() {
    local program=$1 log=$2
    program_log=$log
    program_user=("${mutter_environment[@]}" WAYLAND_DISPLAY="$wayland_socket" WAYLAND_DEBUG=client)
    start_pelmira "$program" 2>"$log"
    program_user=()
}
