#!/usr/bin/env bash
# Installs what building and running Skorvik need (scripts/packages/build.txt,
# fonts.txt and runtime.txt) and nothing more, then configures and builds it
# in build/ (or in $SKORVIK_BUILD_DIR). Extra arguments go to the CMake
# configure step.
#
# A new build folder is configured without the tests, whose tools only the
# test command installs; scripts/test.sh asks for them with -DBUILD_TESTING=ON,
# and a folder that has them keeps them.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
. "$root/scripts/lib/reproducible.sh"

"$root/scripts/install-deps.sh" build fonts runtime

# CMakePresets.json holds the generator, the build type and the options:
# "tests" where the arguments or the folder already have the tests, else
# "default", which leaves them out.
preset=default
if [[ " $* " =~ \ -DBUILD_TESTING(:BOOL)?=(ON|TRUE|YES|1)\  ]] ||
    { [ -f "$build/CMakeCache.txt" ] && grep -Eqx 'BUILD_TESTING:BOOL=(ON|TRUE|YES|1)' "$build/CMakeCache.txt"; }; then
    preset=tests
fi
if ! cmake --preset "$preset" -S "$root" -B "$build" "$@"; then
    echo "skorvik: configuring the build in $build failed; see the messages above" >&2
    exit 1
fi
if ! cmake --build "$build" --parallel "$(nproc)"; then
    echo "skorvik: the build in $build failed; see the messages above" >&2
    exit 1
fi
