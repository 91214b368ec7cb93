#!/usr/bin/env bash
# Fetches Debian's qt6-base source package of the given version into
# <work folder>/src, adding a deb-src entry derived from the machine's own apt
# sources when there is none.
#
#   scripts/windows/fetch-qt-source.sh <work folder> <version>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../lib/packages.sh"
work=$1
version=$2

if ls -d "$work"/src/qt6-base-*/ >/dev/null 2>&1; then
    exit 0
fi

src_list=/etc/apt/sources.list.d/skorvik-deb-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    entries=$("$here/source-list.sh")
    [ -n "$entries" ] || { echo "fetch-qt-source: no Debian source to repeat" >&2; exit 1; }
    as_root tee "$src_list" >/dev/null <<<"$entries"
    apt_get update -qq
fi

mkdir -p "$work/src"
cd "$work/src"
apt-get source "qt6-base=$version"
ls -d "$work"/src/qt6-base-*/
