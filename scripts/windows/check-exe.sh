#!/usr/bin/env bash
# Checks the header of skorvik.exe with objdump: no link time stamp (two
# builds of one source must give the same bytes), and the protections that
# Debian's mingw-w64 linker gives by default: ASLR with high entropy
# (DYNAMIC_BASE, HIGH_ENTROPY_VA) and DEP (NX_COMPAT).
#
#   scripts/windows/check-exe.sh <skorvik.exe>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

exe=$1
header=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$exe")
status=0

stamp=$(grep -m1 "^Time/Date" <<<"$header" | sed "s/^Time\/Date[[:space:]]*//")
if [ "$stamp" = "Thu Jan  1 00:00:00 1970" ]; then
    say "no link time stamp"
else
    say "FAILED: the header carries a link time: $stamp" >&2
    status=1
fi

characteristics=$(sed -n '/^DllCharacteristics/,/^[A-Z]/p' <<<"$header")
for wanted in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    if grep -qw "$wanted" <<<"$characteristics"; then
        say "$wanted"
    else
        say "FAILED: no $wanted in DllCharacteristics" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] || { grep -A8 '^DllCharacteristics' <<<"$header" >&2; exit 1; }
