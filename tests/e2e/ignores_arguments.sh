#!/usr/bin/env bash
# The real program reads no command line: started with arguments that Qt or another program
# would act on, or with bytes that make no sense, it shows the same window, with the same
# title, at the same place and with the same pixels, as when started without any.
# Usage: ignores_arguments.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"

argument_sets=(
    "--help"
    "-platform minimal"
    "-style fusion"
    "-reverse"
    "-display :4321"
    "-qwindowgeometry 100x100+0+0"
    "-qwindowtitle other"
    $'\xff\xfe\x80 \x01\x7f \xc3('
)

make_temp_dir shots || fail "no temporary directory"
start_virtual_display || fail "no display"

# Shows the program's main window started with these arguments, then ends it with Alt+F4.
# Leaves the picture of its window, once the moon of the fixed date is shown, in $2.
run_with_arguments() {
    local -a arguments
    read -r -a arguments <<<"$1"
    start_pelmira "$pelmira" "${arguments[@]}"
    local window
    window=$(wait_for_focused_window "$main_title") || fail "no focused main window with '$1'"
    [ "$(window_geometry "$window")" = "$main_geometry" ] \
        || fail "with '$1' the main window is at $(window_geometry "$window")"
    wait_for_shadow_at 119 || fail "with '$1' the moon of 2000-01-21 is not shown"
    wait_for_active_title_bar "$window" || fail "with '$1' the title bar is not drawn active"
    if [ -n "${reference:-}" ]; then
        wait_until 30 eval "take_window_screenshot $window '$2' && same_picture '$2' '$reference'" \
            || fail "with '$1' the window looks different"
    else
        take_settled_window_screenshot "$window" "$2" || fail "the window keeps changing"
    fi
    xdotool key alt+F4
    wait_for_exit "$program_pid" 30
    local status=$?
    [ "$status" -eq 0 ] || fail "with '$1' Alt+F4 ended the program with status $status"
}

reference=""
run_with_arguments "" "$shots/reference.png"
reference="$shots/reference.png"
for index in "${!argument_sets[@]}"; do
    run_with_arguments "${argument_sets[$index]}" "$shots/arguments-$index.png"
done
echo "reads no command line: ${#argument_sets[@]} sets of arguments change nothing"
