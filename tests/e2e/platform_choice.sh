#!/usr/bin/env bash
# In a Wayland session where Qt's Wayland plugin cannot serve, because it is not installed or
# the compositor's socket is gone, the program starts on X11 with nothing on stderr.
# Usage: platform_choice.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

start_virtual_display || fail "no virtual display"
make_temp_dir work || fail "no temporary directory"
platforms=$(compgen -G "/usr/lib/*/qt6/plugins/platforms" | head -n 1)
[ -n "$platforms" ] || fail "Qt's platform plugins are not installed"

# Starts the program with the command given before it, waits for its main window on the X
# display, ends it and checks that it wrote nothing on stderr.
starts_on_x11_quietly() {
    local case=$1
    shift
    start_pelmira "$@" "$pelmira" 2>"$work/stderr"
    wait_for_window "$main_title" >/dev/null || fail "$case: no main window on the X display"
    kill -- "-$program_pid"
    wait "$program_pid" 2>/dev/null
    [ ! -s "$work/stderr" ] || fail "$case: the program wrote on stderr: $(head -n 3 "$work/stderr")"
}

starts_on_x11_quietly "a compositor that is gone" env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0

# A socket where the compositor would listen, and Qt's platform plugins without Wayland's: the
# program's own mount namespace sees a copy of the folder with the X11 plugin alone.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$XDG_RUNTIME_DIR/wayland-0"
mkdir "$work/platforms"
cp "$platforms/libqxcb.so" "$work/platforms/"
starts_on_x11_quietly "no Wayland plugin" \
    sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' hide_wayland "$work/platforms" "$platforms" \
    env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0
echo "Wayland session without a serving Wayland plugin: the program starts on X11, quietly"
