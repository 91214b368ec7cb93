#!/usr/bin/env bash
# Installs what building and running Skorvik need (scripts/packages/build.txt,
# fonts.txt and runtime.txt) and nothing more, then configures and builds it
# in build/ (or in $SKORVIK_BUILD_DIR). Extra arguments go to the CMake
# configure step.
#
# A new build folder is configured without the tests, whose tools only the
# test command installs; scripts/test.sh asks for them with -DBUILD_TESTING=ON.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
. "$root/scripts/lib/reproducible.sh"

"$root/scripts/install-deps.sh" build fonts runtime
# Ninja for a new build folder: it starts less work per target than make.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

configure=("$@")
if [ ! -f "$build/CMakeCache.txt" ] && [[ " $* " != *" -DBUILD_TESTING"[=:]* ]]; then
    configure=(-DBUILD_TESTING=OFF "$@")
fi
if ! cmake -S "$root" -B "$build" "${configure[@]}"; then
    echo "skorvik: configuring the build in $build failed; see the messages above" >&2
    exit 1
fi
if ! cmake --build "$build" --parallel "$(nproc)"; then
    echo "skorvik: the build in $build failed; see the messages above" >&2
    exit 1
fi
