#!/usr/bin/env bash
# Installs the page's audit tool, Lighthouse, at the version that
# web/tests/lighthouse/package-lock.json pins, into the web build's folder
# (build-web/npm/); nothing is installed globally, and npm's packages bring
# no browser: the audit runs in Debian's chromium. Done again only when the
# lock file changes.
#
#   scripts/web/npm-tools.sh [work folder]        (default: build-web)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-web}
source=$root/web/tests/lighthouse
target=$work/npm
mkdir -p "$target"
command -v npm >/dev/null || "$root/scripts/install-deps.sh" "$here/npm.txt"
if cmp -s "$source/package-lock.json" "$target/package-lock.json" && [ -x "$target/node_modules/.bin/lighthouse" ]; then
    echo "npm-tools.sh: Lighthouse is installed in $target"
    exit 0
fi
cp "$source/package.json" "$source/package-lock.json" "$source/.npmrc" "$target/"
# npm install, not npm ci: one of Lighthouse's packages asks for
# third-party-web at "latest", a tag that moves on, which npm ci then takes
# for a lock out of date; every other package is the lock's. No install
# scripts: none of the audit's packages needs one.
(cd "$target" && npm install --ignore-scripts --no-audit --no-fund --loglevel=error)
"$target/node_modules/.bin/lighthouse" --version
