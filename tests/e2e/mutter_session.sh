# Shell functions for running the real program natively on Wayland under mutter or GNOME
# Shell, headless, on a virtual monitor: the compositor on a session bus of its own, with
# PipeWire, which its screen casts need; input through mutter's RemoteDesktop D-Bus API
# (tests/e2e/mutter_input.py), tied to a screen cast of the monitor for absolute pointer
# motion. The program is given the compositor's socket by its full path and no X display.
# Mutter tells no one where windows are, so what the program is told (its Wayland protocol
# log) is read instead, by tests/e2e/wayland_log.sh; GNOME Shell tells its Eval.
# Sourced after x11_session.sh, pelmira.sh, desktop_session.sh and wayland_input.sh. Needs
# mutter or gnome-shell,
# pipewire, dbus-daemon, gdbus, python3-dbus and Qt's Wayland plugin.

wayland_width=1024
wayland_height=768

# Starts the bus, PipeWire, the compositor and the input player. The compositor is mutter, or
# GNOME Shell with the argument gnome-shell: see start_gnome_shell_compositor.
start_mutter_session() {
    local shell=${1:-mutter} tool
    for tool in "$shell" dbus-daemon pipewire /usr/bin/python3 setsid; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    /usr/bin/python3 -c 'import dbus' || fail "python3-dbus is not installed"
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || fail "Qt's Wayland plugin (qt6-wayland) is not installed"
    make_temp_dir session_home || fail "no temporary directory"
    session_runtime=$session_home/runtime
    mkdir -m 700 "$session_runtime"
    wayland_socket=$session_runtime/wayland-pelmira
    session_environment=(env -u DISPLAY -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
        HOME="$session_home" XDG_RUNTIME_DIR="$session_runtime" XDG_CONFIG_HOME="$session_home/config"
        XDG_DATA_HOME="$session_home/data" XDG_CACHE_HOME="$session_home/cache"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$session_runtime/bus" GSETTINGS_BACKEND=keyfile)
    # No animations: a window zooming in as it is shown is elsewhere than where it stays.
    mkdir -p "$session_home/config/glib-2.0/settings"
    printf '[org/gnome/desktop/interface]\nenable-animations=false\n' >"$session_home/config/glib-2.0/settings/keyfile"
    start_bus_at "$session_runtime/bus"
    start_program "${session_environment[@]}" pipewire >"$session_home/pipewire.log" 2>&1
    wait_until 30 test -S "$session_runtime/pipewire-0" || fail "PipeWire does not start"
    local compositor=(--wayland --headless --no-x11 --virtual-monitor "${wayland_width}x${wayland_height}"
        --wayland-display="$wayland_socket")
    if [ "$shell" = gnome-shell ]; then
        start_gnome_shell_compositor "${compositor[@]}"
    else
        start_program "${session_environment[@]}" mutter "${compositor[@]}" >"$session_home/compositor.log" 2>&1
    fi
    wait_until 30 remote_desktop_offered \
        || fail "$shell offers no remote desktop: $(tail -n 3 "$session_home/compositor.log")"
    start_input_player "$shell" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/mutter_input.py" Meta-0
}

start_bus_at() {
    start_program "${session_environment[@]}" dbus-daemon --session --nofork --nosyslog --address="unix:path=$1" >/dev/null 2>&1
    wait_until 30 test -S "$1" || fail "a bus does not start"
}

# GNOME Shell, with the compositor's arguments given. It takes a system bus for granted: it
# gets an empty one of its own. Where /run/systemd/seats is, it asks systemd's login manager on
# that bus for the session it runs in, and quits without: so it runs in a mount namespace of its
# own where /run/systemd is empty. Its Eval and its screenshots, which the tests read the state
# through, serve only in unsafe mode, which a small extension of the tests' own turns on
# (tests/e2e/gnome_shell_unsafe_mode). Once it has started, the overview it starts in is left
# for the desktop, and its banners, such as the warning that root runs the session, are
# blocked: they would cover the windows.
start_gnome_shell_compositor() {
    command -v unshare >/dev/null || fail "unshare is not installed"
    start_bus_at "$session_runtime/system-bus"
    local extension=unsafe-mode@pelmira.tests
    mkdir -p "$session_home/data/gnome-shell/extensions"
    cp -r "$(dirname "${BASH_SOURCE[0]}")/gnome_shell_unsafe_mode" "$session_home/data/gnome-shell/extensions/$extension"
    printf "[org/gnome/shell]\nenabled-extensions=['%s']\nwelcome-dialog-last-shown-version='999'\n" "$extension" \
        >>"$session_home/config/glib-2.0/settings/keyfile"
    start_program "${session_environment[@]}" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$session_runtime/system-bus" \
        unshare --mount sh -c 'mount -t tmpfs empty-systemd /run/systemd && exec "$@"' with_empty_systemd \
        gnome-shell "$@" >"$session_home/compositor.log" 2>&1
    wait_until 30 eval "shell_eval 'global.context.unsafe_mode' | grep -qx true" \
        || fail "GNOME Shell evaluates no script: $(tail -n 3 "$session_home/compositor.log")"
    wait_until 30 eval "shell_eval 'Main.layoutManager._startingUp' | grep -qx false" || fail "GNOME Shell does not finish starting"
    shell_eval 'Main.messageTray.bannerBlocked = true; Main.messageTray.getSources().forEach(s => s.destroy()); Main.overview.hide()' >/dev/null
    wait_until 30 eval "shell_eval 'Main.overview.visible || Main.overview.animationInProgress' | grep -qx false" \
        || fail "GNOME Shell's overview stays up"
}

# Evaluates a script in GNOME Shell; prints its value, as JSON.
shell_eval() {
    local reply
    reply=$("${session_environment[@]}" gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1") || return 1
    [[ "$reply" == "(true, '"* ]] || return 1
    reply=${reply#"(true, '"}
    printf '%s\n' "${reply%"')"}"
}

remote_desktop_offered() {
    "${session_environment[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.gnome.Mutter.RemoteDesktop \
        | grep -q 'boolean true'
}

# Prints "x y width height focused minimized app_id owner-title|-" of the window with this exact
# title, as GNOME Shell has it; fails when there is none.
shell_window() {
    local found
    found=$(shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_title() === $(printf '%s' "$1" | /usr/bin/python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')).map(w => { const r = w.get_frame_rect(); const owner = w.get_transient_for(); return [r.x, r.y, r.width, r.height, w.has_focus(), w.minimized, w.get_wm_class(), owner ? owner.get_title() : '-'].join(' '); }).join('')") || return 1
    found=${found#\"}
    found=${found%\"}
    [ -n "$found" ] && echo "$found"
}

# Runs a script on the GNOME Shell window with this exact title, as `w`.
on_shell_window() {
    shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_title() === $(printf '%s' "$1" | /usr/bin/python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')).forEach(w => { $2; })" >/dev/null
}

# Screenshots come from GNOME Shell, which writes them itself.
take_screenshot() {
    rm -f "$1"
    "${session_environment[@]}" gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$1" | grep -q '^(true,'
}
