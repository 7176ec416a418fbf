#!/usr/bin/env bash
# What Orca says of the real program, started before it as in a desktop session, with its
# speech in a log (orca_session.sh): the window's name and the moon's phase at start; Tab into
# the year without a word on its selection; the new value and then the phase after Up, and the
# phase once for a quick run of steps; Where Am I on a date field with the phase and no key
# name; the About dialog's texts read by flat review; the system menu announced as a menu.
# Usage: screen_reader.sh PELMIRA
set -uo pipefail
pelmira=$1
here=$(dirname "$0")
source "$here/x11_session.sh"
source "$here/pelmira.sh"
source "$here/accessibility_session.sh"
source "$here/orca_session.sh"

# The moon on the fixed date 2000-01-21 and after stepping its year.
phase_2000="Pleine lune, éclairée à gauche, 99 %"
phase_2001="Dernier croissant, éclairée à gauche, 25 %"
phase_2004="Dernier croissant, éclairée à gauche, 5 %"
phase_pattern='(lune|croissant|quartier|gibbeuse[a-zé ]*), (éclairée|dans l|entièrement)'

# Prints what Orca said after the mark, for the record.
report() {
    local what=$1 mark=$2
    echo "Orca on $what:"
    speech_since "$mark" | sed 's/^/    /'
}

phase_count() {
    speech_since "$1" | grep -cE -- "$phase_pattern"
}

start_virtual_display || fail "no display"
start_accessibility_bus || fail "no accessibility bus"
start_orca || fail "Orca did not start"

mark=$(speech_mark)
start_pelmira "$pelmira"
wait_for_focused_window "$main_title" >/dev/null || fail "no focused main window"
wait_for_speech "$mark" 'A propos' || fail "the About button was not said at start"
report "start" "$mark"
speech_since "$mark" | tr '\n' ' ' | grep -qF "$main_title cadre. $phase_2000" \
    || fail "the phase does not follow the window's name at start"
[ "$(phase_count "$mark")" -eq 1 ] || fail "the phase was said $(phase_count "$mark") times at start"

mark=$(speech_mark)
xdotool key Tab
wait_for_speech "$mark" 'bouton de réglage' || fail "the year field was not said on Tab"
report "Tab into the year" "$mark"
! speech_since "$mark" | grep -qi 'sélectionné' || fail "Tab speaks of a selection"

mark=$(speech_mark)
xdotool key Up
wait_for_speech "$mark" "$phase_2001" || fail "the phase was not said after Up"
report "Up" "$mark"
speech_since "$mark" | tr '\n' ' ' | grep -qE "2001 .*$phase_2001" || fail "the phase does not follow the new value"

mark=$(speech_mark)
xdotool key KP_Enter
wait_for_speech "$mark" 'bouton de réglage année' || fail "Where Am I said nothing of the year"
wait_for_speech "$mark" "$phase_2001" || fail "Where Am I does not say the phase"
report "Where Am I" "$mark"
! speech_since "$mark" | grep -qx 'Haut' || fail "Where Am I names the Up key"

mark=$(speech_mark)
xdotool key Up Up Up
wait_for_speech "$mark" "$phase_2004" || fail "the phase was not said after three quick steps"
report "three quick steps" "$mark"
[ "$(phase_count "$mark")" -eq 1 ] || fail "three quick steps said the phase $(phase_count "$mark") times"

# The About dialog: its texts, first as it opens, then all of them by flat review from its top.
about_texts=("Pelmira version 1.0" "Copyright © 1997 Tavrolex" "FREEWARE"
    "Pour des Sharewares et des Freewares Français de qualité" "www.tavrolex.example"
    "jean@tavrolex.example" "Jean Tavrolex" "12, rue des Lunes" "99999 Selenville"
    "Adresse postale et electronique" "FRANCE" "30/12/97" "Ok")
mark=$(speech_mark)
xdotool key alt+a
wait_for_speech "$mark" 'Ok.*bouton' || fail "opening the About dialog did not reach its button"
report "opening the About dialog" "$mark"

# Succeeds once Orca has said every text of the dialog after the mark.
read_all_about_texts() {
    local text
    for text in "${about_texts[@]}"; do
        speech_since "$1" | grep -qF -- "$text" || return 1
    done
}

mark=$(speech_mark)
xdotool key Insert+KP_Home
wait_until 30 spoke_since "$mark" || fail "flat review said nothing at the top"
for _ in $(seq 14); do
    read_all_about_texts "$mark" && break
    before=$(speech_mark)
    xdotool key KP_Page_Up
    wait_until 30 spoke_since "$before" || break
done
report "flat review of the About dialog" "$mark"
for text in "${about_texts[@]}"; do
    speech_since "$mark" | grep -qF -- "$text" || fail "flat review did not read \"$text\""
done
! speech_since "$mark" | grep -qx 'vide' || fail "flat review found the dialog empty"
mark=$(speech_mark)
xdotool key Return
wait_for_focused_window "$main_title" >/dev/null || fail "the About dialog did not close"

# The system menu: announced as a menu on Alt+Space, its first enabled entry on Down, and the
# window not announced again while the menu is open.
wait_for_speech "$mark" 'bouton de réglage' || fail "the year field was not said after the dialog"
mark=$(speech_mark)
xdotool key alt+space
wait_for_speech "$mark" '^Système menu' || fail "Alt+Space did not announce the system menu"
xdotool key Down
wait_for_speech "$mark" '^Déplacer' || fail "Down did not say the system menu's first enabled entry"
report "Alt+Space and Down" "$mark"
! speech_since "$mark" | grep -qF "$main_title" || fail "the window was announced again with its menu open"
xdotool key Escape
wait_for_speech "$mark" 'bouton de réglage' || fail "Esc did not bring the main window back"
echo "Orca: the phase at start, after a change and on Where Am I; no selection on Tab; the About dialog by flat review; the system menu"
