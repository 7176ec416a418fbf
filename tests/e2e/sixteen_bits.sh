#!/usr/bin/env bash
# On a screen of 16 bits a pixel, as remote sessions often have, both windows look as they do on
# one of 24 bits: every pixel of their pictures the same but for the 16-bit screen's coarser
# shades, which are at most 8 levels of 255 off in red and blue and 4 in green. Text drawn
# wrongly, out of place or twice puts black where grey or white should be, or the other way.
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

# Saves both windows' pictures on a screen of the given depth, as depth-main.png and
# depth-about.png.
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
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30 || fail "Alt+F4 did not end the program at $depth bits"
}

take_both_windows_at 24
take_both_windows_at 16
for window in main about; do
    differing=$(compare -metric AE -fuzz "$shades" "$work/24-$window.png" "$work/16-$window.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "at 16 bits a pixel $differing pixels of the $window window differ from 24 bits"
done
echo "16 bits a pixel: both windows look as at 24 bits"
