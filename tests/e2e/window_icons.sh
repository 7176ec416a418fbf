#!/usr/bin/env bash
# The icon the window system shows for the program's windows (_NET_WM_ICON, what taskbars and
# window switchers draw) is the application's icon, the yellow-orange crescent, on the main
# window and on the About dialog; the main window's title bar still draws its own grey icon.
# Usage: window_icons.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

# Succeeds when the window's largest _NET_WM_ICON image has yellow-orange pixels, as the
# crescent does and the grey window icon does not.
shows_the_crescent() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | python3 -c '
import sys
text = sys.stdin.read()
if "=" not in text:
    sys.exit(1)
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
best, at = [], 0
while at + 2 <= len(values):
    width, height = values[at], values[at + 1]
    pixels = values[at + 2:at + 2 + width * height]
    if len(pixels) > len(best):
        best = pixels
    at += 2 + width * height
def orange(p):
    a, r, g, b = p >> 24, (p >> 16) & 255, (p >> 8) & 255, p & 255
    return a > 128 and r > 200 and 80 < g < 230 and b < 100
sys.exit(0 if sum(map(orange, best)) >= 20 else 1)'
}

start_virtual_display || fail "no display"
start_pelmira "$pelmira"
main=$(wait_for_focused_window "$main_title") || fail "no focused main window"
shows_the_crescent "$main" || fail "the main window's icon property is not the application icon"

make_temp_dir shots || fail "no temporary directory"
take_settled_window_screenshot "$main" "$shots/main.png" || fail "the main window does not settle"
# The title bar's small icon, 16 x 16 at (4, 4) in the window: grey, no yellow-orange.
[ "$(convert "$shots/main.png" -crop 16x16+4+4 +repage -fx 'r>0.78 && g>0.31 && g<0.9 && b<0.39' \
    -format '%[fx:int(mean*256+0.5)]' info:-)" = 0 ] || fail "the title bar draws the application icon"

xdotool key Return
about=$(wait_for_focused_window "$about_title") || fail "Enter on the About button shows no focused dialog"
shows_the_crescent "$about" || fail "the About dialog's icon property is not the application icon"
echo "window icons: the application's crescent for the window system, the grey icon in the title bar"
