#!/usr/bin/env bash
# The phase tests, built for Windows, run under Wine: the arithmetic gives the same on Windows.
# Usage: phase_tests.sh PHASE_TESTS_EXE
set -uo pipefail
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/wine_session.sh"
[ -f "$1" ] || { echo "FAIL: no $1: run scripts/build-windows" >&2; exit 1; }
start_wine_prefix || { echo "FAIL: no Wine prefix" >&2; exit 1; }
run_windows "$1" --gtest_brief=1
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the phase tests ended with status $status under Wine" >&2; exit 1; }
