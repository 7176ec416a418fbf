# What the tests know of the program's windows on screen, and the checks built on it. Sourced
# after x11_session.sh.

fixed_date='2000-01-21 12:00:00'
main_title="Tavrolex Pelmira version 1.0"
main_geometry="200 108 359 141"   # client 353 x 116 in a 3-pixel frame under a 19-pixel title bar
client_left=203                   # the main window's client origin on the screen
client_top=130
about_title="A propos de Pelmira"
disc_row=55                       # a row through the middle of both discs, in the client area

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the program on the fixed date, with any extra arguments given. libfaketime is preloaded
# with the date in FAKETIME ("@": the clock runs on from it); the faketime wrapper is not used.
# The library, like the wrapper, makes a semaphore and a shared memory file in /dev/shm named
# after its process id, leaves both when the program is ended by a signal, and fails to start
# where a leftover has its id: so the program gets a /dev/shm of its own, an empty tmpfs in a
# mount namespace of its own, which goes with it. A preload already set, a sanitizer's, stays
# first. The program is the started process itself: each step execs the next.
# A command in program_user, if set, runs the whole as another user.
faketime_library='/usr/$LIB/faketime/libfaketime.so.1'
program_user=()
start_pelmira() {
    compgen -G "/usr/lib/*/faketime/libfaketime.so.1" >/dev/null || fail "libfaketime is not installed"
    start_program "${program_user[@]}" unshare --map-root-user --mount \
        sh -c 'mount -t tmpfs -o mode=1777,size=16m private-shm /dev/shm && exec "$@"' with_private_shm \
        env LD_PRELOAD="${LD_PRELOAD:+$LD_PRELOAD:}$faketime_library" FAKETIME="@$fixed_date" "$@"
}

# Waits for the window with this exact title to be shown and to have the keyboard focus.
wait_for_focused_window() {
    local id
    id=$(wait_for_window "$1") || return 1
    wait_until 30 window_focused "$id" \
        || { echo "window '$1' never got the keyboard focus" >&2; return 1; }
    echo "$id"
}

# The colour the moon drawing shows at client x on the disc row when the shadow's left edge
# is at left: the black disc, the white one (its outline columns are black), or the face.
expected_on_disc_row() {
    local x=$1 left=$2
    if [ "$x" -ge "$left" ] && [ "$x" -le $((left + 49)) ]; then echo 0,0,0
    elif [ "$x" -eq 70 ] || [ "$x" -eq 119 ]; then echo 0,0,0
    elif [ "$x" -gt 70 ] && [ "$x" -lt 119 ]; then echo 255,255,255
    else echo 192,192,192
    fi
}

# Succeeds when a screenshot shows this window's title bar drawn active: the top row of the bar,
# at its right end, in the active caption colour (navy) rather than the inactive one (grey).
title_bar_drawn_active() {
    local id=$1 shot=$2 x y width _
    read -r x y width _ < <(window_geometry "$id")
    take_screenshot "$shot" && [ "$(pixel_at "$shot" $((x + width - 4)) $((y + 3)))" = 0,0,128 ]
}

# Waits up to 30 seconds for this window's title bar to be drawn active. The window system
# gives a window the focus before the program has repainted its bar for it.
wait_for_active_title_bar() {
    local shot
    make_temp_dir shot || return 1
    wait_until 30 title_bar_drawn_active "$1" "$shot/screen.png"
}

# Succeeds when a screenshot shows the shadow's left edge at this client x: a few columns on
# each side of both of its edges and through the middle of the drawing.
shadow_stands_at() {
    local shot=$1 left=$2 x expected actual
    for x in $((left - 3)) $((left + 2)) $((left + 25)) $((left + 46)) $((left + 53)) 40 95 145; do
        [ "$x" -ge 18 ] && [ "$x" -le 166 ] || continue
        expected=$(expected_on_disc_row "$x" "$left")
        actual=$(pixel_at "$shot" $((client_left + x)) $((client_top + disc_row)))
        if [ "$actual" != "$expected" ]; then
            echo "client ($x, $disc_row) is $actual, not $expected, for a shadow at $left" >&2
            return 1
        fi
    done
}

# Waits up to 30 seconds for the screen to show the shadow at this client x.
wait_for_shadow_at() {
    local left=$1 shot
    make_temp_dir shot || return 1
    wait_until 30 eval "take_screenshot '$shot/screen.png' && shadow_stands_at '$shot/screen.png' $left" && return 0
    take_screenshot "$shot/screen.png"
    shadow_stands_at "$shot/screen.png" "$left"
}

# With the focus on the About button of the main window showing 2000-01-21: Tab takes it to
# the year, Up makes it 2001, and the shadow moves to that date's place (SHADOW_LEFT tells it).
tab_up_shows_the_next_year() {
    xdotool key Tab Up
    wait_for_shadow_at "$("$1" 2001 1 21)" || fail "the moon of 2001-01-21 is not shown after Tab, Up"
}

# Alt+F4 on the main window ends the program with status 0, and the window goes.
alt_f4_ends_the_program() {
    local status
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30
    status=$?
    [ "$status" -eq 0 ] || fail "Alt+F4 ended the program with status $status"
    wait_until 30 no_window_titled "$main_title" || fail "the main window is still there"
}
