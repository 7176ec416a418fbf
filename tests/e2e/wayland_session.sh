# Shell functions for running the real program natively on Wayland: sway on its headless
# backend, which refuses to run as root, and the program under it, both as an unprivileged user
# with a runtime directory of their own. The program is given the compositor's socket by its
# full path and no X display, so that it cannot fall back to X11 unnoticed. Sourced after
# x11_session.sh, pelmira.sh and desktop_session.sh. Needs sway, swaymsg, grim, wtype, setpriv,
# python3, Qt's Wayland plugin and the tests' wayland-pointer.

wayland_user=nobody
wayland_group=nogroup
wayland_width=1024
wayland_height=768

# Runs a command as the unprivileged user, in the Wayland session's environment.
as_wayland_user() {
    "${wayland_user_command[@]}" "$@"
}

# Starts sway on a virtual output, and the virtual pointer the tests move, from the path of the
# wayland-pointer program given.
start_wayland_session() {
    local pointer=$1 tool
    for tool in sway swaymsg grim wtype setpriv python3; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || fail "Qt's Wayland plugin (qt6-wayland) is not installed"
    make_temp_dir wayland_home || fail "no temporary directory"
    wayland_runtime=$wayland_home/runtime
    mkdir -m 700 "$wayland_runtime"
    cp "$pointer" "$wayland_home/wayland-pointer"
    # Sway's own answer to a window asking for the focus is only to mark it urgent; "smart"
    # gives the focus to a window on the workspace shown, as many users set it.
    cat >"$wayland_home/sway.config" <<CONFIG
output HEADLESS-1 resolution ${wayland_width}x${wayland_height} position 0,0
xwayland disable
focus_on_window_activation smart
CONFIG
    # A sanitizer's suppressions may lie where the unprivileged user cannot read: it gets a copy.
    local leak_options=${LSAN_OPTIONS:-}
    if [[ "$leak_options" =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$wayland_home/lsan.supp"
        leak_options=${leak_options/"${BASH_REMATCH[1]}"/"$wayland_home/lsan.supp"}
    fi
    chown -R "$wayland_user:$wayland_group" "$wayland_home"
    wayland_user_command=(setpriv --reuid="$wayland_user" --regid="$wayland_group" --clear-groups
        env -u DISPLAY -u XAUTHORITY -u WAYLAND_DISPLAY HOME="$wayland_home" XDG_RUNTIME_DIR="$wayland_runtime"
        SWAYSOCK="$wayland_runtime/sway-ipc.sock" LSAN_OPTIONS="$leak_options")
    start_program "${wayland_user_command[@]}" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$wayland_home/sway.config" >"$wayland_home/sway.log" 2>&1
    wait_until 30 compgen -G "$wayland_runtime/wayland-*[0-9]" || fail "sway did not start: $(tail -n 3 "$wayland_home/sway.log")"
    wayland_socket=$(compgen -G "$wayland_runtime/wayland-*[0-9]" | head -n 1)
    wayland_user_command+=(WAYLAND_DISPLAY="$wayland_socket")
    wait_until 30 as_wayland_user swaymsg -t get_version || fail "sway takes no commands"
    coproc wayland_pointer { as_wayland_user "$wayland_home/wayland-pointer" "$wayland_width" "$wayland_height"; }
    session_pids+=("$wayland_pointer_PID")
    local ack
    read -r -t 30 -u "${wayland_pointer[0]}" ack && [ "$ack" = ok ] || fail "no virtual pointer on sway"
}

# Plays one pointer command ("move X Y", "press", "release") and waits until sway has it.
pointer() {
    local ack
    echo "$*" >&"${wayland_pointer[1]}"
    read -r -t 30 -u "${wayland_pointer[0]}" ack && [ "$ack" = ok ] || fail "the pointer did not play '$*'"
}

# Clicks at a point of the screen.
pointer_click() {
    pointer move "$1" "$2"
    pointer press
    pointer release
}

# Types keys through a virtual keyboard. A new keyboard's keymap reaches the program just
# before the keys do; the pause lets the program take it first.
type_keys() {
    as_wayland_user wtype -s 300 "$@"
}

# Starts the program under sway, from a copy its user can read.
start_pelmira_on_wayland() {
    cp "$1" "$wayland_home/pelmira"
    chown "$wayland_user" "$wayland_home/pelmira"
    shift
    program_user=("${wayland_user_command[@]}")
    start_pelmira "$@" "$wayland_home/pelmira"
    program_user=()
}

# Prints "x y width height focused app_id" of the window with this exact title, as sway has it.
sway_window() {
    as_wayland_user swaymsg -t get_tree | python3 "$(dirname "${BASH_SOURCE[0]}")/sway_window.py" "$1"
}

# Waits for the window with this exact title to be shown and focused; prints its geometry.
wait_for_focused_sway_window() {
    wait_until 30 eval "sway_window '$1' | grep -q ' true '" \
        || { echo "no focused window titled '$1' on sway" >&2; return 1; }
    sway_window "$1" | cut -d ' ' -f 1-4
}

# Screenshots come from the compositor.
take_screenshot() {
    as_wayland_user grim -o HEADLESS-1 - >"$1"
}

# Succeeds when a screenshot shows the title bar of the window at x y width drawn active.
title_bar_active_at() {
    local x=$1 y=$2 width=$3 shot
    make_temp_dir shot || return 1
    take_screenshot "$shot/screen.png" && [ "$(pixel_at "$shot/screen.png" $((x + width - 4)) $((y + 3)))" = 0,0,128 ]
}
