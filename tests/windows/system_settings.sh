#!/usr/bin/env bash
# The Windows program under Wine, on a virtual display with no window manager, as the system
# and the way it is started tell it: started by the Wine of a Wayland desktop (which passes on
# XDG_SESSION_TYPE, WAYLAND_DISPLAY and DISPLAY), it shows its window; the fields' context menu
# is French; with the colours of the registry's Control Panel\Colors changed, it draws in them;
# started minimised (show state 7) it shows minimised and not activated, and with `start /max`
# maximised.
# Usage: system_settings.sh PELMIRA_EXE
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/../e2e/pelmira.sh"
source "$here/../e2e/desktop_session.sh"
source "$here/wine_session.sh"
source "$here/windows_pelmira.sh"

[ -f "$program" ] || fail "no $program: run scripts/build-windows"
command -v xclip >/dev/null || fail "xclip is not installed"
compiler=x86_64-w64-mingw32-gcc-posix
command -v "$compiler" >/dev/null || fail "$compiler is not installed"
make_temp_dir work || fail "no temporary directory"
for helper in window_state start_shown; do
    "$compiler" -municode -O2 -o "$work/$helper.exe" "$here/$helper.c" || fail "$helper.c does not compile"
done
start_virtual_display || fail "no virtual display"
start_wine_prefix || fail "no Wine prefix"
exe=$(windows_path "$program")

# Prints how Windows shows the main window: minimised, maximised or normal, active or inactive.
main_window_state() {
    run_windows "$(windows_path "$work/window_state.exe")" "$main_title"
}

# Closes the program as the system asks a program to close (WM_CLOSE), and waits for its end.
end_program() {
    run_windows taskkill /im pelmira.exe >/dev/null
    wait_for_exit "$program_pid" 30 >/dev/null || fail "the program does not end when the system closes it"
}

# From a Wayland desktop, with a compositor's socket that Wine cannot use.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 start_pelmira wine start /wait "$exe"
wait_for_active_window "$main_title" >/dev/null || fail "started from a Wayland desktop, the program shows no active main window"

# The context menu of the year field, twice: "Tout sélectionner" (its last entry) selects the
# year, and the accelerator of "Cop&ier", which the English "&Copy" has not, copies it.
year_field="$((client_left + 209)) $((client_top + 27))"
open_year_menu() {
    # shellcheck disable=SC2086
    xdotool mousemove $year_field click 3
    sleep 0.5
}
open_year_menu
xdotool key Up Return
open_year_menu
xdotool key i
wait_until 10 test "$(xclip -o -selection clipboard 2>/dev/null)" = 2000 \
    || fail "the field's context menu is not French: i in it copies no year (clipboard: '$(xclip -o -selection clipboard 2>/dev/null)')"
xdotool key Escape
end_program

# The user's colours: the program's face, its caption's right end and the caption text follow.
set_registry_value 'HKCU\Control Panel\Colors' ButtonFace REG_SZ '0 128 0' || fail "the registry cannot be written"
set_registry_value 'HKCU\Control Panel\Colors' ActiveTitle REG_SZ '128 0 128' || fail "the registry cannot be written"
set_registry_value 'HKCU\Control Panel\Colors' TitleText REG_SZ '255 255 0' || fail "the registry cannot be written"
start_pelmira wine start /wait "$exe"
main=$(wait_for_window "$main_title") || fail "the program shows no main window"
read -r x y width _ < <(window_geometry "$main")
xdotool mousemove $((x + width / 2)) $((y + 60))
# Drawn active, the caption ends in the active caption colour.
caption_drawn_active() {
    take_window_screenshot "$main" "$work/colours.png" \
        && [ "$(pixel_at "$work/colours.png" $((width - 4)) 3)" = 128,0,128 ]
}
wait_until 30 caption_drawn_active \
    || fail "the caption ends in $(pixel_at "$work/colours.png" $((width - 4)) 3), not the system's active caption colour 128,0,128"
face=$(pixel_at "$work/colours.png" $((client_left - 200 + 140)) $((client_top - 108 + 5)))
[ "$face" = 0,128,0 ] || fail "the window's face is $face, not the system's button face 0,128,0"
convert "$work/colours.png" -crop "${width}x19+0+3" +repage -unique-colors txt:- | grep -qi '#FFFF00' \
    || fail "the caption text is not drawn in the system's caption text colour 255,255,0"
end_program

# A shortcut set to run minimised starts the program with show state 7.
start_pelmira wine "$(windows_path "$work/start_shown.exe")" 7 "$exe"
wait_until 30 main_window_state || fail "started with show state 7, the program shows no main window"
state=$(main_window_state)
[ "$state" = "minimised inactive" ] || fail "started with show state 7, the main window is $state, not minimised and inactive"
end_program

start_pelmira wine start /wait /max "$exe"
wait_until 30 main_window_state || fail "started with start /max, the program shows no main window"
state=$(main_window_state)
[ "${state%% *}" = maximised ] || fail "started with start /max, the main window is $state, not maximised"
end_program
echo "under Wine: started from a Wayland desktop, French context menu, the system's colours, show states 7 and 3"
