#!/usr/bin/env bash
# Writes what NEWS lists into the files made from it: the AppStream
# metadata's <releases> (appstreamcli news-to-metainfo) and debian/changelog.
# Run after adding a release to NEWS, and commit the three together; the test
# packaging.made_from_news fails while they disagree.
#
#   scripts/update-from-news.sh [output folder]
#
# With an output folder, the two files are written there instead (what the
# test compares with the committed ones).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
metainfo=packaging/freedesktop/org.example.Skorvik.metainfo.xml
maintainer="Skorvik developers <skorvik@example.org>"
out=${1:-$root}

mkdir -p "$out/$(dirname "$metainfo")" "$out/debian"
appstreamcli news-to-metainfo --format text "$root/NEWS" "$root/$metainfo" "$out/$metainfo.new"
mv "$out/$metainfo.new" "$out/$metainfo"
LC_ALL=C.UTF-8 /usr/bin/python3 "$root/packaging/debian_changelog_from_news.py" "$root/NEWS" "$maintainer" \
    >"$out/debian/changelog.new"
mv "$out/debian/changelog.new" "$out/debian/changelog"
