#!/usr/bin/env bash
# Skorvik cross-built for two more platforms and tested there through an
# emulator, so the forecasts are shown to give the same results where the
# C++ long double is not the x87 format:
#   - 64-bit ARM Linux: the whole program, its tests and its Debian package,
#     by scripts/ci-arm64.sh (Debian's g++-aarch64-linux-gnu with arm64 Qt,
#     GoogleTest and MPFR through multiarch, run under qemu-user);
#   - 64-bit Windows: mingw-w64 with GoogleTest built from Debian's sources,
#     run under wine (no MPFR there: its reference tests are not built).
# Installs what is missing first (scripts/cross/packages.txt; ci-arm64.sh its
# own list). Build folders: $SKORVIK_CROSS_DIR (default build-cross/)/aarch64
# and /windows.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
builds=${SKORVIK_CROSS_DIR:-$root/build-cross}
jobs=$(nproc)

"$root/scripts/install-deps.sh" "$root/scripts/cross/packages.txt"

# configure_build_test NAME TOOLCHAIN: the engine alone, built and tested.
configure_build_test() {
    local build=$builds/$1
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKORVIK_ENGINE_ONLY=ON \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$2.cmake"
    nice cmake --build "$build" --parallel "$jobs"
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
}

echo "ci-cross: 64-bit ARM Linux under qemu-user"
SKORVIK_CROSS_DIR=$builds "$root/scripts/ci-arm64.sh"

echo "ci-cross: 64-bit Windows under wine"
# A wine prefix of the build's own, made before the tests start their clocks.
. "$root/scripts/windows/wine-env.sh"
wine_env "$builds/windows"
configure_build_test windows x86_64-w64-mingw32
# This prefix's wine server would otherwise linger a few seconds.
wineserver -k || true
