#!/usr/bin/env bash
# Runs the layer's tests that need X11 itself, a selection clipboard or the X server's keyboard
# focus, which the offscreen platform lacks: on a virtual X display with no window manager,
# whose primary selection another program (xclip) holds, with the text it holds in
# PELMIRA_PRIMARY_SELECTION.
# Usage: with_primary_selection.sh VCL_TESTS GTEST_FILTER
set -uo pipefail
vcl_tests=$1 filter=$2
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v xclip >/dev/null || fail "xclip is not installed"
start_virtual_display || fail "no display"
make_temp_dir work || fail "no temporary directory"
text=77
printf %s "$text" >"$work/selection"
# In the foreground, so that it ends with the session; it serves the selection until then.
start_program xclip -quiet -selection primary -in "$work/selection"
wait_until 30 eval "[ \"\$(xclip -out -selection primary)\" = $text ]" || fail "xclip does not hold the primary selection"
PELMIRA_PRIMARY_SELECTION=$text "$vcl_tests" -platform xcb --gtest_filter="$filter" | tee "$work/output"
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "the tests failed on X11"
grep -q '^\[  PASSED  \] [1-9]' "$work/output" || fail "no test ran"
! grep -q '^\[  SKIPPED \]' "$work/output" || fail "a test was skipped"
