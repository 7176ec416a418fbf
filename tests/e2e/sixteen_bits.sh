#!/usr/bin/env bash
# On a screen of 16 bits a pixel, as remote sessions often have, both windows and a date field's
# menu look as they do on one of 24 bits: every pixel of their pictures the same but for the
# 16-bit screen's coarser shades, which are at most 8 levels of 255 off in red and blue and 4 in
# green. Text drawn wrongly, out of place or twice puts black where grey or white should be, or
# the other way.
# Usage: sixteen_bits.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

make_temp_dir work || fail "no temporary directory"
# The largest distance of two colours, as a share of black to white, that a 16-bit screen makes
# between the same colours: sqrt(8² + 4² + 8²) / (255 × sqrt(3)) is 2.7 %.
shades=3%

# Saves the part of the screen a window covers. ImageMagick's import reads a 16-bit screen's
# colours right, which its reading of xwd's files does not.
take_picture() {
    local x y width height
    read -r x y width height < <(window_geometry "$1")
    import -window root -silent png:- | convert png:- -crop "${width}x${height}+${x}+${y}" +repage "png:$2"
}

# Saves the part of the screen that a menu opened at x, y covers.
take_region() {
    import -window root -silent png:- | convert png:- -crop "240x150+$1+$2" +repage "png:$3"
}

# Succeeds when the picture shows the title bar drawn active: navy, not grey, at its right end.
bar_drawn_active() {
    [ "$(convert "$1" -format '%[fx:p{w-4,3}.r < 0.1 && p{w-4,3}.b > 0.4 ? 1 : 0]' info:)" = 1 ]
}

# Saves the window's picture once its title bar is drawn active and it has stopped changing.
take_settled_picture() {
    local id=$1 file=$2
    wait_until 30 eval "take_picture $id '$file.before' && bar_drawn_active '$file.before'" || return 1
    wait_until 30 eval "take_picture $id '$file' && same_picture '$file' '$file.before' \
        || { mv '$file' '$file.before'; false; }"
}

# Saves the pictures of both windows and of the year field's menu on a screen of the given
# depth, as depth-main.png, depth-about.png and depth-menu.png.
take_both_windows_at() {
    local depth=$1 main about
    start_virtual_display "$depth" || fail "no display of $depth bits a pixel"
    start_pelmira "$pelmira"
    main=$(wait_for_focused_window "$main_title") || fail "no focused main window at $depth bits"
    take_settled_picture "$main" "$work/$depth-main.png" || fail "the main window never settled at $depth bits"
    xdotool key Return
    about=$(wait_for_focused_window "$about_title") || fail "no focused About dialog at $depth bits"
    take_settled_picture "$about" "$work/$depth-about.png" || fail "the About dialog never settled at $depth bits"
    xdotool key Return
    wait_until 30 no_window_titled "$about_title" || fail "the About dialog did not close at $depth bits"
    # The year field's own menu, which opens at the pointer.
    local x=$((client_left + 210)) y=$((client_top + 30))
    take_region "$x" "$y" "$work/$depth-before-menu.png"
    xdotool mousemove "$x" "$y" click 3
    wait_until 30 eval "take_region $x $y '$work/$depth-menu.png.before' \
        && ! same_picture '$work/$depth-menu.png.before' '$work/$depth-before-menu.png' && sleep 0.2 \
        && take_region $x $y '$work/$depth-menu.png' && same_picture '$work/$depth-menu.png' '$work/$depth-menu.png.before'" \
        || fail "the year field's menu never settled at $depth bits"
    xdotool key Escape
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30 || fail "Alt+F4 did not end the program at $depth bits"
}

take_both_windows_at 24
take_both_windows_at 16
for window in main menu about; do
    differing=$(compare -metric AE -fuzz "$shades" "$work/24-$window.png" "$work/16-$window.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "at 16 bits a pixel $differing pixels of the $window picture differ from 24 bits"
done
echo "16 bits a pixel: both windows and a date field's menu look as at 24 bits"
