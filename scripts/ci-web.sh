#!/usr/bin/env bash
# CI for the page: builds the site (scripts/web/build.sh installs what it
# needs), installs Lighthouse into the work folder (scripts/web/npm-tools.sh),
# builds the native engine that judges the site, and runs the web tests
# through ctest: the exactness test of the WebAssembly engine against the
# native one under node, the browser tests in Debian's chromium, WebKitGTK
# and Firefox ESR, and Lighthouse's mobile and desktop audits.
# Screenshots: build-web/tests/web/tests/screenshots/ENGINE/; Lighthouse's
# reports: build-web/tests/web/tests/lighthouse/.
#
#   scripts/ci-web.sh [work folder]        (default: build-web)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-$root/build-web}
mkdir -p "$work"
work=$(cd "$work" && pwd)

. "$root/scripts/lib/phase-times.sh"
trap 'print_times "ci-web.sh: the time of each step"' EXIT

timed "install and build the site" "$root/scripts/web/build.sh" "$work"
timed "Lighthouse from npm" "$root/scripts/web/npm-tools.sh" "$work"
# The native engine the exactness test compares with, and the tests' list.
build_native_engine() {
    cmake --preset web-tests -S "$root" -B "$work/tests" -DSKORVIK_WEB_DIR="$work" >/dev/null
    cmake --build "$work/tests" --parallel "$(nproc)"
}
timed "native engine for the tests" build_native_engine
# Two tests a processor: a browser test mostly waits for its browser (on 2
# cores 1:17 instead of 2:16). Lighthouse runs alone all the same.
timed "web tests" ctest --test-dir "$work/tests" --output-on-failure --parallel "$((2 * $(nproc)))"
