#!/usr/bin/env bash
# Prints deb822 stanzas that repeat the machine's own Debian package sources
# as source-package (deb-src) entries, so `apt-get source` works without
# naming any mirror here. Only entries for this release's suites are
# repeated: third-party sources often publish no source indices.
#
#   source-list.sh > /etc/apt/sources.list.d/skorvik-deb-src.sources
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

. /etc/os-release
codename=${VERSION_CODENAME:?no release codename in /etc/os-release}

for_this_release() {   # a suite list whose suites all belong to this release
    local suite
    for suite in "$@"; do
        [[ $suite == "$codename" || $suite == "$codename"-* ]] || return 1
    done
}

# deb822 files: one stanza per paragraph.
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    [[ $file == */skorvik-deb-src.sources ]] && continue
    awk 'BEGIN { RS = ""; FS = "\n" } { print $0 "\0" }' "$file" |
    while IFS= read -r -d '' stanza; do
        grep -qE '^Types:(.*[[:space:]])?deb([[:space:]]|$)' <<<"$stanza" || continue
        grep -qiE '^Enabled:[[:space:]]*no' <<<"$stanza" && continue
        suites=$(sed -n 's/^Suites:[[:space:]]*//p' <<<"$stanza")
        # shellcheck disable=SC2086
        for_this_release $suites || continue
        grep -v '^#' <<<"$stanza" | sed 's/^Types:.*/Types: deb-src/'
        echo
    done
done

# One-line files: "deb [options] URI suite component...".
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    while read -r type rest; do
        [ "$type" = deb ] || continue
        options=""
        if [[ $rest == \[* ]]; then
            options=${rest%%]*}; options=${options#[}
            rest=${rest#*]}
        fi
        read -r uri suite components <<<"$rest"
        for_this_release "$suite" || continue
        echo "Types: deb-src"
        echo "URIs: $uri"
        echo "Suites: $suite"
        echo "Components: $components"
        for option in $options; do
            [[ $option == signed-by=* ]] && echo "Signed-By: ${option#signed-by=}"
        done
        echo
    done < <(sed 's/#.*//' "$file")
done
