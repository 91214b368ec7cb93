#!/usr/bin/env bash
# Installs what is missing, builds Skorvik and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}

"$root/scripts/build.sh" -DBUILD_TESTING=ON "$@"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
