#!/usr/bin/env bash
# The Windows installer and the installed program under Wine, on a virtual display under the
# window manager named (none or openbox): the installer installs silently, with a Start-menu
# entry and an entry among the installed programs; the program started from the Start menu on
# a fixed date shows its main window in place with the moon drawn exactly as the Linux build
# draws it, opens and closes the About dialog with Return, follows Tab, Up, and ends with status
# 0 on Alt+F4; the uninstaller then takes away every file and registry key the installer made,
# with its own copy, as on Windows, once the system has started again.
# Usage: installed_program.sh WINDOW_MANAGER SETUP_EXE LINUX_PELMIRA SHADOW_LEFT
set -uo pipefail
manager=$1 setup=$2 linux_pelmira=$3 shadow_left=$4
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/../e2e/pelmira.sh"
source "$here/../e2e/desktop_session.sh"
source "$here/wine_session.sh"
source "$here/windows_pelmira.sh"

about_geometry="272 175 304 252"
make_temp_dir work || fail "no temporary directory"

start_desktop "$manager" || fail "no $manager session"
start_wine_prefix || fail "no Wine prefix"

# What the prefix holds before: its files and its registry.
drive_c=$WINEPREFIX/drive_c
# Wine's restart removes the uninstaller's copy from Temp, not the emptied folder it was in.
files_of_prefix() {
    (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp/*' -type d -empty -prune -o -print | sort)
}
# The keys of the programs' settings, where an installer writes, less Wine's own.
registry_of_prefix() {
    local hive
    for hive in HKLM HKCU; do
        run_windows reg export "$hive\\Software" "$(windows_path "$work/$hive.reg")" /y >/dev/null || return 1
        iconv -f UTF-16LE -t UTF-8 "$work/$hive.reg" | tr -d '\r' | grep '^\[' | grep -v '^\[[^]]*\\Software\\Wine[]\\]'
    done | sort
}
files_of_prefix >"$work/files.before"
registry_of_prefix >"$work/registry.before" || fail "the registry cannot be read"

install_pelmira "$setup" || fail "no silent install"
installed=$(unix_path "$installed_dir")
for file in pelmira.exe uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer put no $file in C:\\Program Files\\Pelmira"
done
[ -f "$(unix_path "$start_menu_entry")" ] || fail "the installer made no Start-menu entry"
[ "$(registry_value "$uninstall_key" DisplayName)" = Pelmira ] \
    || fail "Pelmira is not among the installed programs"
[ "$(registry_value "$uninstall_key" UninstallString)" = '"C:\Program Files\Pelmira\uninstall.exe"' ] \
    || fail "the installed programs' entry names no uninstaller: $(registry_value "$uninstall_key" UninstallString)"
[ "$(registry_value "$uninstall_key" DisplayIcon)" = 'C:\Program Files\Pelmira\pelmira.exe,0' ] \
    || fail "the installed programs' entry shows no icon of the program"

start_installed_pelmira
main=$(wait_for_active_window "$main_title") || fail "the installed program shows no active main window"
[ "$(window_geometry "$main")" = "$main_geometry" ] \
    || fail "the main window is at $(window_geometry "$main"), not $main_geometry"
wait_for_shadow_at 119 || fail "the moon of 2000-01-21 is not shown"
take_settled_window_screenshot "$main" "$work/wine.png" || fail "no picture of the main window"

xdotool key Return
about=$(wait_for_active_window "$about_title") || fail "Return on the About button shows no active dialog"
[ "$(window_geometry "$about")" = "$about_geometry" ] \
    || fail "About dialog at $(window_geometry "$about"), not $about_geometry"
xdotool key Return
wait_until 30 no_window_titled "$about_title" || fail "Return does not close the About dialog"
main=$(wait_for_active_window "$main_title") || fail "the main window does not get the focus back"

# The focus is back on the About button.
tab_up_shows_the_next_year "$shadow_left"
alt_f4_ends_the_program

# The Linux build on the same date, at the same place: the moon, the client area between the
# navy band and the bevel, is the same to the pixel.
start_pelmira "$linux_pelmira"
linux_main=$(wait_for_focused_window "$main_title") || fail "the Linux build shows no main window"
wait_for_shadow_at 119 || fail "the Linux build shows no moon of 2000-01-21"
take_settled_window_screenshot "$linux_main" "$work/linux.png" || fail "no picture of the Linux build's window"
moon="151x107+$((client_left - 200 + 17))+$((client_top - 108))"
convert "$work/wine.png" -crop "$moon" +repage "$work/wine_moon.png"
convert "$work/linux.png" -crop "$moon" +repage "$work/linux_moon.png"
same_picture "$work/wine_moon.png" "$work/linux_moon.png" \
    || fail "the moon differs from the Linux build's in $(compare -metric AE "$work/wine_moon.png" "$work/linux_moon.png" null: 2>&1) pixels"
echo "main window, Wine against Linux: $(compare -metric AE "$work/wine.png" "$work/linux.png" null: 2>&1) of" \
     "$(identify -format '%[fx:w*h]' "$work/wine.png") pixels differ; the moon's $(identify -format '%[fx:w*h]' "$work/wine_moon.png"), none"

run_windows "$installed_dir\\uninstall.exe" /S
status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall ended with status $status"
# The uninstaller runs on from a copy of itself; it is done once its folder is gone.
wait_until 60 test ! -e "$installed" || fail "the uninstaller left $(ls -A "$installed" 2>/dev/null)"
[ ! -e "$(unix_path "$start_menu_entry")" ] || fail "the uninstaller left the Start-menu entry"
wait_until 30 eval '! registry_key_exists "$uninstall_key"' || fail "the uninstaller left Pelmira among the installed programs"
# The copy goes, as on Windows, when the system next starts.
run_windows wineboot --restart || fail "Wine's restart failed"
registry_of_prefix >"$work/registry.after" || fail "the registry cannot be read"
files_of_prefix >"$work/files.after"
left=$(comm -13 "$work/files.before" "$work/files.after")
[ -z "$left" ] || fail "the install and uninstall left these files: $left"
left=$(comm -13 "$work/registry.before" "$work/registry.after")
[ -z "$left" ] || fail "the install and uninstall left these registry keys: $left"
echo "Windows installer under $manager: installs silently, the program works in place, the uninstaller leaves nothing"
