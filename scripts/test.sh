#!/usr/bin/env bash
# Installs every list in scripts/packages (test tools, the screen-reader test's
# buses, sanitizers, fuzzing and packaging tools included), builds Skorvik
# with its tests and runs every test through ctest; then the page's tests
# (scripts/ci-web.sh installs emscripten and chromium for them).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}

. "$root/scripts/lib/phase-times.sh"
trap 'print_times "test.sh: the time of each step"' EXIT

timed "install" "$root/scripts/install-deps.sh"
timed "build" "$root/scripts/build.sh" -DBUILD_TESTING=ON "$@"
timed "tests" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
timed "page tests (ci-web.sh)" "$root/scripts/ci-web.sh"
