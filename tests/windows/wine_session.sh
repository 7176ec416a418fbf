# Shell functions for running the Windows build under Wine (wine64) on a virtual X display
# (sourced after tests/e2e/x11_session.sh, and pelmira.sh where the program's windows are
# checked). Needs wine, wineserver, wineboot and winepath.
#
# Each test runs Wine in a prefix of its own, removed with the session, and ends its Wine
# server and every Windows process with it. Making a prefix (wineboot) takes a while, so a run
# of the tests makes one once (make_wine_prefix, in the set-up test) and names it in
# PELMIRA_WINE_PREFIX; each test's own prefix is then a copy of it whose Windows binaries are
# hard links to the original's, which Wine only reads, and whose other files, the registry and
# the .ini files that Wine rewrites in place, are copies of their own.

export WINEDEBUG=-all
# No Mono and no Gecko: Wine would offer to install them, and the program needs neither. No menu
# builder, which would copy the Start menu's entries into the user's Linux menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# A program on a fixed date (libfaketime, pelmira.sh) sees the files' own times: Wine compares
# its wine.inf's with the prefix's and would update the prefix, with windows of its own.
export NO_FAKE_STAT=1

# Makes a fresh Wine prefix in the directory given, and waits until Wine is done with it.
make_wine_prefix() {
    local prefix=$1
    command -v wine >/dev/null && command -v wineserver >/dev/null \
        || { echo "Wine is not installed (wine64)" >&2; return 1; }
    rm -rf "$prefix"
    WINEPREFIX=$prefix DISPLAY= wine wineboot --init >/dev/null 2>&1 || return 1
    WINEPREFIX=$prefix wineserver --wait
    [ -f "$prefix/system.reg" ] || { echo "wineboot made no prefix in $prefix" >&2; return 1; }
    # The user's folders (Desktop, Documents...) are links to the Linux home: folders of the
    # prefix's own instead, so that nothing a Windows program writes there reaches the home.
    local link
    find "$prefix/drive_c/users" -type l -print0 | while IFS= read -r -d '' link; do
        rm "$link" && mkdir "$link"
    done
    use_classic_colours "$prefix"
}

# Gives the prefix the classic standard colour scheme, the one the Linux build draws in, in
# place of Wine's light theme: the program takes its system colours from the system, and the
# tests compare its pixels with the Linux build's.
use_classic_colours() {
    local prefix=$1 file
    file=$prefix/drive_c/classic-colours.reg
    cat >"$file" <<'COLOURS'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Control Panel\Colors]
"ActiveTitle"="0 0 128"
"InactiveTitle"="128 128 128"
"Window"="255 255 255"
"WindowText"="0 0 0"
"TitleText"="255 255 255"
"ButtonFace"="192 192 192"
"ButtonShadow"="128 128 128"
"InactiveTitleText"="192 192 192"
"ButtonHilight"="255 255 255"
"ButtonDkShadow"="0 0 0"
COLOURS
    WINEPREFIX=$prefix DISPLAY= wine reg import 'C:\classic-colours.reg' >/dev/null 2>&1 || return 1
    rm -f "$file"
    WINEPREFIX=$prefix wineserver --wait
}

# Gives this session a Wine prefix of its own, exported as WINEPREFIX, and starts its Wine
# server, which is ended with the session together with every Windows process on it.
start_wine_prefix() {
    local prefix
    make_temp_dir prefix || return 1
    prefix=$prefix/wine
    if [ -n "${PELMIRA_WINE_PREFIX:-}" ]; then
        [ -f "$PELMIRA_WINE_PREFIX/system.reg" ] \
            || { echo "no Wine prefix in $PELMIRA_WINE_PREFIX" >&2; return 1; }
        cp -al "$PELMIRA_WINE_PREFIX" "$prefix" || return 1
        (cd "$PELMIRA_WINE_PREFIX" && find . -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.sys' \
            -o -name '*.drv' -o -name '*.ocx' -o -name '*.acm' -o -name '*.tlb' -o -name '*.nls' \
            -o -name '*.msstyles' -o -name '*.ds' \) -print0 |
            xargs -0 cp -a --parents --remove-destination -t "$prefix") || return 1
    else
        make_wine_prefix "$prefix" || return 1
    fi
    export WINEPREFIX=$prefix
    on_exit "end_wine_prefix '$prefix'"
    # Started before any program, so that it runs without what a program is given, such as a
    # preloaded libfaketime.
    wineserver --persistent || return 1
}

end_wine_prefix() {
    WINEPREFIX=$1 wineserver --kill 2>/dev/null
    WINEPREFIX=$1 wineserver --wait 2>/dev/null
    return 0
}

# Runs a Windows command line to its end, its output on stdout (less Windows' CRs), and
# returns its status.
run_windows() {
    local status
    wine "$@" | tr -d '\r'
    status=${PIPESTATUS[0]}
    return "$status"
}

# Prints the Windows path of a Unix one.
windows_path() {
    winepath --windows "$1" 2>/dev/null | tr -d '\r'
}

# Prints the Unix path of a Windows one.
unix_path() {
    winepath --unix "$1" 2>/dev/null | tr -d '\r'
}

# Sets a registry value, as `reg add` does: KEY NAME TYPE DATA, e.g.
# set_registry_value 'HKCU\Control Panel\Colors' ButtonFace REG_SZ '0 128 0'.
set_registry_value() {
    run_windows reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null
}

# Succeeds when a registry key exists.
registry_key_exists() {
    run_windows reg query "$1" >/dev/null 2>&1
}

# Prints the data of a registry value.
registry_value() {
    run_windows reg query "$1" /v "$2" 2>/dev/null | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
