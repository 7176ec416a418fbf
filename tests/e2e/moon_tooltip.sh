#!/usr/bin/env bash
# The moon's tooltip on the real program: the pointer (xdotool) resting on either disc shows the
# moon's words in the platform's tooltip, read over the accessibility bus by moon_tooltip.py;
# the year changed over the bus while it is up changes them; on a date field or the About
# button no tooltip shows.
# Usage: moon_tooltip.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/accessibility_session.sh"

start_pelmira_on_the_bus "$pelmira"

/usr/bin/python3 "$here/moon_tooltip.py" "$client_left" "$client_top" || fail "the moon's tooltip falls short"
echo "Tooltip: the moon's words on either disc, following the date, and nothing elsewhere"
