# Orca, the screen reader, started before the program as a desktop session starts it, on the
# private buses of accessibility_session.sh, in French, with its speech written to a log instead
# of a sound card: speech-dispatcher runs the generic output module, whose "synthesis" appends
# each utterance as one line to $speech_log, and libao's null driver stands for the sound card.
# Orca and speech-dispatcher get a home of their own. Sourced after accessibility_session.sh.
for tool in /usr/bin/orca /usr/bin/speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

# Starts Orca and waits until it has said that it runs.
start_orca() {
    local home
    make_temp_dir home || return 1
    mkdir -p "$home/.config/speech-dispatcher/modules" || return 1
    speech_log=$home/speech.log
    : >"$speech_log"
    cat >"$home/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
LanguageDefaultModule "fr" "log"
LanguageDefaultModule "en" "log"
CONF
    cat >"$home/.config/speech-dispatcher/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>'$speech_log'"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
CONF
    echo "default_driver=null" >"$home/.libao"
    # Orca will not start beside another Orca of the same user, which it finds by the process
    # name "orca" (and --replace would end that one): started through python3, this one bears
    # another name, so that tests running side by side do not see each other.
    start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" LANGUAGE=fr LANG=C.UTF-8 GSETTINGS_BACKEND=memory /usr/bin/python3 /usr/bin/orca ${PELMIRA_ORCA_DEBUG:+--debug-file "$PELMIRA_ORCA_DEBUG"}
    # Orca told to end while it still waits on a program gone, as after a failed step, takes
    # minutes over it; nothing of it is kept, so it is killed outright.
    on_exit "kill -KILL $program_pid 2>/dev/null"
    # speech-dispatcher leaves Orca's session: whatever runs on this display is ended.
    on_exit 'kill $(processes_of_session) 2>/dev/null'
    wait_until 60 test -s "$speech_log" || { echo "Orca said nothing" >&2; return 1; }
}

# The number of utterances so far: what comes after it is what a later step made Orca say.
speech_mark() {
    wc -l <"$speech_log"
}

# What Orca said after the mark, one utterance a line.
speech_since() {
    tail -n +$(($1 + 1)) "$speech_log"
}

# Succeeds once Orca has said something after the mark.
spoke_since() {
    [ "$(speech_mark)" -gt "$1" ]
}

# Waits up to 30 seconds for Orca to say, after the mark, a line that matches the pattern
# (an extended regular expression).
wait_for_speech() {
    wait_until 30 eval "speech_since $1 | grep -qE -- '$2'" && return 0
    echo "Orca did not say /$2/; it said:" >&2
    speech_since "$1" | sed 's/^/    /' >&2
    return 1
}
