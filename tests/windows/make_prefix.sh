#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests of one run copy (tests/windows/wine_session.sh).
# Usage: make_prefix.sh DIR
set -uo pipefail
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/wine_session.sh"
make_wine_prefix "$1" || { echo "FAIL: no Wine prefix in $1" >&2; exit 1; }
echo "Wine prefix made in $1"
