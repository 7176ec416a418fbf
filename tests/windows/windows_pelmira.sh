# Shell functions for the Windows program under Wine: installing it with its installer,
# starting the installed program and waiting for its windows (sourced after x11_session.sh,
# pelmira.sh, desktop_session.sh and wine_session.sh, in a session with a Wine prefix).

installed_dir='C:\Program Files\Pelmira'
installed_program="$installed_dir\\pelmira.exe"
start_menu_entry='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Pelmira.lnk'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelmira'

# Installs the program silently with the installer given; fails unless the installer succeeds.
install_pelmira() {
    local setup=$1 status
    [ -f "$setup" ] || { echo "no installer $setup: run scripts/build-windows" >&2; return 1; }
    run_windows "$(windows_path "$setup")" /S
    status=$?
    [ "$status" -eq 0 ] || { echo "the silent install ended with status $status" >&2; return 1; }
}

# Starts the installed program on the fixed date, as the Start menu starts it, through its
# entry: `start` waits for the program and ends with its status, left in program_pid's.
# Extra arguments go to `start` before the entry, such as /min or /max.
start_installed_pelmira() {
    start_pelmira wine start /wait "$@" "$start_menu_entry"
}

# Waits for the window with this exact title to be the active one, and prints its id. Under a
# window manager that is when it has the keyboard focus. With none, Wine gives no window the
# X focus: the keys go to the window under the pointer, so the pointer is moved into it, and
# the window is active once the program draws its title bar so.
wait_for_active_window() {
    local title=$1 id x y width height
    if window_manager_running; then
        wait_for_focused_window "$title" || return 1
        return 0
    fi
    id=$(wait_for_window "$title") || return 1
    read -r x y width height < <(window_geometry "$id")
    xdotool mousemove $((x + width / 2)) $((y + height - 8))
    wait_for_active_title_bar "$id" || { echo "window '$title' is never drawn active" >&2; return 1; }
    echo "$id"
}
