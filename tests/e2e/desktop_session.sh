# Shell functions for running the real program under a real window manager on a virtual X
# display (sourced after x11_session.sh and pelmira.sh). Needs the window managers named, xprop
# and wmctrl.

# Starts a virtual display and the window manager named on it (openbox, metacity, mutter,
# gnome-shell, kwin, xfwm4, or xfwm4-compositor for xfwm4 with its compositor; none for a bare
# display), and waits until the window manager has announced itself on the root window. The
# desktops' own window managers get a private session bus, which the program then shares.
start_desktop() {
    local manager=$1
    start_virtual_display || return 1
    case "$manager" in
        none) return 0 ;;
        openbox) start_program openbox --sm-disable 2>/dev/null ;;
        metacity) start_program metacity --replace --sm-disable 2>/dev/null ;;
        mutter) start_session_bus && start_program mutter --x11 --replace --sm-disable 2>/dev/null ;;
        gnome-shell) start_gnome_shell ;;
        kwin) start_session_bus && start_program kwin_x11 --replace 2>/dev/null ;;
        xfwm4) start_session_bus && start_program xfwm4 --replace --compositor=off 2>/dev/null ;;
        xfwm4-compositor) start_session_bus && start_program xfwm4 --replace --compositor=on 2>/dev/null ;;
        *) echo "unknown window manager '$manager'" >&2; return 1 ;;
    esac
    wait_until 60 window_manager_running || { echo "$manager did not start" >&2; return 1; }
}

# GNOME Shell on X11 wants a system bus, where it finds no login manager and goes on without
# one, and starts in a mode of its own: the user's, without the overview it opens at the start
# and without notification banners, both of which would cover the windows under test.
start_gnome_shell() {
    local system_bus data
    start_session_bus || return 1
    start_session_bus system_bus || return 1
    make_temp_dir data || return 1
    mkdir -p "$data/gnome-shell/modes"
    echo '{"parentMode": "user", "hasOverview": false, "hasNotifications": false}' >"$data/gnome-shell/modes/under-test.json"
    start_program env DBUS_SYSTEM_BUS_ADDRESS="$system_bus" XDG_DATA_DIRS="$data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
        gnome-shell --x11 --replace --sm-disable --mode=under-test 2>/dev/null
}

# Starts the window manager named and the program under it, and sets main to the main window
# once it has the focus, where it belongs, and its title bar is drawn active.
start_pelmira_on_desktop() {
    local manager=$1 pelmira=$2
    start_desktop "$manager" || fail "no $manager session"
    start_pelmira "$pelmira"
    main=$(wait_for_focused_window "$main_title") || fail "no focused main window"
    [ "$(window_geometry "$main")" = "$main_geometry" ] \
        || fail "under $manager the main window is at $(window_geometry "$main"), not $main_geometry"
    wait_for_active_title_bar "$main" || fail "the main window's title bar is not drawn active"
}

# Succeeds once a window manager that follows the freedesktop hints runs on the display.
window_manager_running() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# //p')
    [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | grep -q '"'
}

# Succeeds while a window is iconic: minimised by the window manager (ICCCM's WM_STATE).
window_iconic() {
    xprop -id "$1" -notype WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
}

# Succeeds while a window is shown normally, not minimised.
window_normal() {
    xprop -id "$1" -notype WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

# Succeeds when the command given keeps succeeding for the given number of seconds: the check
# that something the program might undo (a minimising, a position) stays as it is.
stays_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        "$@" >/dev/null 2>&1 || return 1
        sleep 0.1
    done
}

# Succeeds while the program shows a window other than this one, such as a menu.
other_window_shown() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --class pelmira 2>/dev/null); do
        [ "$candidate" != "$1" ] && return 0
    done
    return 1
}
