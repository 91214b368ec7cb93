#!/usr/bin/env bash
# Checks that the Windows packages carry the notice of everything linked into
# skorvik.exe. The linker's map (app/skorvik.map in the build) names every
# library whose code went in; packaging/windows/notices/manifest.txt names
# the notices that cover each. Fails on a library the manifest does not
# know, and on a notice missing from the ZIP (licenses/) or from a folder
# given (the installed program's licenses folder, say), or differing there;
# the same for Skorvik.txt, the program's own terms as the build wrote them
# from debian/copyright.
#
#   scripts/windows/check-notices.sh <build folder> [licenses folder...]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
shift
notices=$root/packaging/windows/notices
manifest=$notices/manifest.txt
map=$build/app/skorvik.map
[ -f "$map" ] || fail "no linker map $map (cmake/Platform.cmake has the linker write it)"

# The libraries whose members the linker took, and the start-up objects it
# loaded: every input named by an absolute path. The build's own libraries
# and objects are named relative to the build folder.
linked=$(
    sed -n '/^Archive member included/,/^Memory Configuration/p' "$map" |
        sed -n 's/^\(\/[^ ]*\.a\)(.*/\1/p'
    sed -n 's/^LOAD \(\/.*\.o\)$/\1/p' "$map"
)
mapfile -t libraries < <(xargs -r -n1 basename <<<"$linked" | sort -u)
[ ${#libraries[@]} -gt 0 ] || fail "the map $map names no library"

wanted=(README.txt)
unknown=()
for library in "${libraries[@]}"; do
    line=$(awk -v lib="$library" '$1 == lib' "$manifest")
    if [ -z "$line" ]; then
        unknown+=("$library")
        continue
    fi
    read -r -a covering <<<"$line"
    for notice in "${covering[@]:1}"; do
        [ "$notice" = - ] && continue
        [ -f "$notices/$notice" ] || fail "$manifest names $notice, which is not in $notices"
        wanted+=("$notice")
    done
done
[ ${#unknown[@]} -eq 0 ] ||
    fail "linked into skorvik.exe without a notice: ${unknown[*]} (add the notice to $notices and a line to manifest.txt)"
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)
say "${#libraries[@]} libraries linked in, covered by ${#wanted[@]} notices"

zips=("$build"/skorvik-*-win64.zip)
[ -f "${zips[0]}" ] || fail "no ZIP in $build"
top=$(basename "${zips[0]}" .zip)
own_terms=$build/packaging/Skorvik.txt
[ -f "$own_terms" ] || fail "the build wrote no $own_terms"
source_of() { [ "$1" = Skorvik.txt ] && echo "$own_terms" || echo "$notices/$1"; }
wanted+=(Skorvik.txt)
for notice in "${wanted[@]}"; do
    unzip -p "${zips[0]}" "$top/licenses/$notice" 2>/dev/null | cmp -s - "$(source_of "$notice")" ||
        fail "$(basename "${zips[0]}") lacks licenses/$notice or holds another"
done
say "$(basename "${zips[0]}"): every notice in licenses/"
for folder in "$@"; do
    for notice in "${wanted[@]}"; do
        cmp -s "$folder/$notice" "$(source_of "$notice")" || fail "$folder lacks $notice or holds another"
    done
    say "$folder: every notice"
done
