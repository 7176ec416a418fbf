# Shell functions for running the real program natively on Wayland under KWin, on its virtual
# backend: KWin on a session bus of its own, input through its fake input protocol
# (kwin-input, which KWin grants it as its desktop file asks), and the state from what the
# program is told, its protocol log (tests/e2e/wayland_log.sh); KWin's scripting minimises and
# activates windows. The binary carries a file capability that a container may refuse to
# run, so a copy of it without runs. Sourced after x11_session.sh, pelmira.sh,
# desktop_session.sh and wayland_input.sh. Needs kwin-wayland, dbus-daemon, gdbus and Qt's
# Wayland plugin.

wayland_width=1024
wayland_height=768

# Starts the bus, KWin and the input player, from the path of the kwin-input program given.
start_kwin_session() {
    local input=$1 tool
    for tool in kwin_wayland dbus-daemon gdbus setsid; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || fail "Qt's Wayland plugin (qt6-wayland) is not installed"
    make_temp_dir session_home || fail "no temporary directory"
    local runtime=$session_home/runtime
    mkdir -m 700 "$runtime"
    wayland_socket=$runtime/wayland-pelmira
    cp "$(command -v kwin_wayland)" "$session_home/kwin_wayland"
    cp "$input" "$session_home/kwin-input"
    mkdir -p "$session_home/data/applications"
    printf '[Desktop Entry]\nType=Application\nName=Test input\nExec=%s\nNoDisplay=true\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
        "$session_home/kwin-input" >"$session_home/data/applications/pelmira-tests-input.desktop"
    session_environment=(env -u DISPLAY -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
        HOME="$session_home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$session_home/config"
        XDG_DATA_HOME="$session_home/data" XDG_CACHE_HOME="$session_home/cache"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
    start_program "${session_environment[@]}" dbus-daemon --session --nofork --nosyslog \
        --address="unix:path=$runtime/bus" >/dev/null 2>&1
    wait_until 30 test -S "$runtime/bus" || fail "the session bus does not start"
    start_program "${session_environment[@]}" "$session_home/kwin_wayland" --virtual \
        --width "$wayland_width" --height "$wayland_height" --socket "$wayland_socket" --no-lockscreen \
        --no-global-shortcuts >"$session_home/compositor.log" 2>&1
    wait_until 30 test -S "$wayland_socket" || fail "KWin does not start: $(tail -n 3 "$session_home/compositor.log")"
    start_input_player KWin "$session_home/kwin-input"
}

# Runs a KWin script, given as text, once.
kwin_script() {
    local file id
    file=$(mktemp --suffix=.js "$session_home/script.XXXXXX")
    printf '%s\n' "$1" >"$file"
    id=$("${session_environment[@]}" gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$file" "$(basename "$file")" | grep -o '[0-9]\+') || return 1
    "${session_environment[@]}" gdbus call --session --dest org.kde.KWin --object-path "/$id" \
        --method org.kde.kwin.Script.run >/dev/null
}

# Runs a KWin script on the window with this exact title, as `w`.
on_kwin_window() {
    kwin_script "workspace.clientList().filter(w => w.caption === $(printf '%s' "$1" | /usr/bin/python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')).forEach(w => { $2; });"
}
