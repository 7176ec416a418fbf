#!/usr/bin/env bash
# The real program read through the accessibility bus, as a screen reader reads it: a private
# session bus, the AT-SPI bus that at-spi2-core's launcher starts on it, Qt's bridge on, and
# accessibility_bus.py reading and driving the program with pyatspi. Everything started here
# runs in one session of its own and is ended with it.
# Usage: accessibility.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/accessibility_session.sh"

start_pelmira_on_the_bus "$pelmira"

/usr/bin/python3 "$here/accessibility_bus.py" || fail "the accessible program falls short"
wait_for_exit "$program_pid" 30 >/dev/null || fail "the program did not end on Fermer"
echo "Accessibility bus: tree, values, texts, actions, events and the French menu as a screen reader finds them"
