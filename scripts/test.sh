#!/usr/bin/env bash
# Installs every list in scripts/packages (test tools, the screen-reader test's
# buses, sanitizers, fuzzing and packaging tools included), builds Skorvik
# with its tests and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DBUILD_TESTING=ON "$@"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
