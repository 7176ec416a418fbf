#!/usr/bin/env bash
# The Windows program as built and as the portable zip holds it: a 64-bit GUI executable
# (no console window) that imports only DLLs Windows itself has, every one of them in a fresh
# Wine prefix's system32, with the platform's exploit mitigations on (address space layout
# randomisation with high entropy, no execution of data) and the stack protector linked in;
# the zip holds it stripped, alone in a folder named with the version.
# Usage: program_properties.sh PROGRAM_EXE ZIP
set -uo pipefail
program=$1 zip=$2
here=$(dirname "$0")
source "$here/../e2e/x11_session.sh"
source "$here/wine_session.sh"
source "$here/../e2e/pelmira.sh"
objdump=x86_64-w64-mingw32-objdump
nm=x86_64-w64-mingw32-nm
command -v "$objdump" >/dev/null && command -v "$nm" >/dev/null \
    || fail "no $objdump or $nm (binutils-mingw-w64-x86-64)"
[ -f "$program" ] && [ -f "$zip" ] || fail "no $program or $zip: run scripts/build-windows"
[ -f "${PELMIRA_WINE_PREFIX:-}/system.reg" ] || fail "no Wine prefix in PELMIRA_WINE_PREFIX"
make_temp_dir work || fail "no temporary directory"
system32=$PELMIRA_WINE_PREFIX/drive_c/windows/system32
api_sets=$(strings --encoding=l "$system32/apisetschema.dll") || fail "no API set schema in $system32"

# The zip: one folder, named as the zip is, holding the program.
folder=$(basename "$zip" .zip)
listing=$(python3 -m zipfile -l "$zip" | awk 'NR > 1 && $1 !~ /\/$/ { print $1 }' | sort)
[ "$listing" = "$folder/pelmira.exe" ] || fail "the zip holds $(echo $listing), not $folder/pelmira.exe alone"
python3 -m zipfile -e "$zip" "$work" || fail "the zip cannot be unpacked"
stripped=$work/$folder/pelmira.exe

check_headers() {
    local exe=$1 headers dll
    headers=$("$objdump" -p "$exe") || fail "$exe is no Windows executable"
    grep -q 'file format pei-x86-64' <<<"$headers" || fail "$exe is not a 64-bit executable"
    grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" \
        || fail "$exe is not of the GUI subsystem: $(grep '^Subsystem' <<<"$headers")"
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        sed -n '/^DllCharacteristics/,/^[^[:space:]]/p' <<<"$headers" | grep -qw "$flag" \
            || fail "$exe lacks $flag"
    done
    for dll in $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers"); do
        case "${dll,,}" in
            # An API set is known by its name less its last version number.
            api-ms-win-*|ext-ms-win-*) grep -qiF "$(sed -E 's/-[0-9]+\.dll$//' <<<"$dll")" <<<"$api_sets" ;;
            *) [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] ;;
        esac || fail "$exe imports $dll, which Windows does not have"
    done
}
check_headers "$program"
check_headers "$stripped"

# The stack protector: its check and its guard value are linked into the program.
symbols=$("$nm" "$program") || fail "no symbols in $program"
for symbol in __stack_chk_fail __stack_chk_guard; do
    grep -Eq "^[0-9a-f]+ [TBD] $symbol\$" <<<"$symbols" || fail "$program has no $symbol: no stack protector"
done
[ -z "$("$nm" "$stripped" 2>/dev/null)" ] || fail "the zip's program is not stripped"
echo "Windows program: 64-bit, GUI, Windows' own DLLs only, ASLR, NX, stack protector;" \
     "$(stat -c %s "$stripped") bytes stripped, in the zip"
