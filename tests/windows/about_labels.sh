#!/usr/bin/env bash
# The About dialog of the Windows program under Wine, in the faces the system has, on a virtual
# display with no window manager: no label is cut at the dialog's edge and none runs into its
# neighbour, both with the faces of a fresh prefix, which here has no "MS Sans Serif" (Wine's
# own fonts are not in its font folder), and with the bitmap "MS Sans Serif" in the system's
# font folder, as Windows has it.
# Usage: about_labels.sh PELMIRA_EXE
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/../e2e/pelmira.sh"
source "$here/../e2e/desktop_session.sh"
source "$here/wine_session.sh"
source "$here/windows_pelmira.sh"

[ -f "$program" ] || fail "no $program: run scripts/build-windows"
bitmap_face=/usr/share/wine/fonts/sserife.fon
[ -f "$bitmap_face" ] || fail "no $bitmap_face: fonts-wine is not installed"
make_temp_dir work || fail "no temporary directory"
start_virtual_display || fail "no virtual display"
start_wine_prefix || fail "no Wine prefix"
exe=$(windows_path "$program")
about_client_width=298

# Prints the right end (one past the last inked column) of what is drawn in the dialog's client
# area between the columns and rows given, or 0 where nothing is.
ink_right_end() {
    local shot=$1 left=$2 top=$3 right=$4 bottom=$5 trimmed
    trimmed=$(convert "$shot" -crop "$((right - left))x$((bottom - top))+$((about_client_left + left))+$((about_client_top + top))" \
        +repage -bordercolor "rgb($(pixel_at "$shot" $((about_client_left + left)) $((about_client_top + top))))" \
        -border 1 -trim -format '%w %X' info: 2>/dev/null)
    read -r width offset <<<"$trimmed"
    [ "${width:-1}" -gt 1 ] || { echo 0; return; }
    echo $((left + ${offset#+} - 1 + width))
}

check_about_labels() {
    local what=$1 about x y shot=$work/about.png right
    start_pelmira wine start /wait "$exe"
    wait_for_active_window "$main_title" >/dev/null || fail "$what: no active main window"
    xdotool key Return
    about=$(wait_for_window "$about_title") || fail "$what: Return on the About button shows no dialog"
    read -r x y _ _ < <(window_geometry "$about")
    about_client_left=$((x + 3)) about_client_top=$((y + 22))
    take_settled_window_screenshot "$about" "$work/window.png" || fail "$what: no picture of the dialog"
    take_screenshot "$shot" || fail "$what: no screenshot"
    # "Pour des Sharewares et des Freewares Français de qualité :", from x 8 on row 168.
    right=$(ink_right_end "$shot" 8 168 "$about_client_width" 181)
    [ "$right" -gt 150 ] && [ "$right" -lt $((about_client_width - 2)) ] \
        || fail "$what: the bottom line ends at x $right: cut at the dialog's edge (width $about_client_width)"
    # "Adresse postale et electronique :" at (8, 88), the name beside it at x 184.
    right=$(ink_right_end "$shot" 8 88 184 101)
    [ "$right" -gt 100 ] && [ "$right" -lt 183 ] \
        || fail "$what: the address caption ends at x $right, into the name at x 184"
    xdotool key Return
    wait_until 30 no_window_titled "$about_title" || fail "$what: Return does not close the dialog"
    run_windows taskkill /im pelmira.exe >/dev/null
    wait_for_exit "$program_pid" 30 >/dev/null || fail "$what: the program does not end when the system closes it"
}

check_about_labels "with the faces of a fresh prefix"
cp "$bitmap_face" "$WINEPREFIX/drive_c/windows/Fonts/" || fail "the bitmap face cannot be installed"
check_about_labels "with the system's bitmap MS Sans Serif"
echo "under Wine: no About label cut or run into its neighbour, with and without the system's MS Sans Serif"
