#!/usr/bin/env bash
# The forecast engine and its tests cross-built for two more platforms and run
# there through an emulator, so the forecasts are shown to give the same
# results where the C++ long double is not the x87 format:
#   - 64-bit ARM Linux: Debian's g++-aarch64-linux-gnu with arm64 libraries
#     (GoogleTest, MPFR) through multiarch, run under qemu-user;
#   - 64-bit Windows: mingw-w64 with GoogleTest built from Debian's sources,
#     run under wine (no MPFR there: its reference tests are not built).
# Installs what is missing first (scripts/cross/packages.txt and the arm64
# libraries). Build folders: $SKORVIK_CROSS_DIR (default build-cross/)/aarch64
# and /windows.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
builds=${SKORVIK_CROSS_DIR:-$root/build-cross}
jobs=$(nproc)

"$root/scripts/install-deps.sh" "$root/scripts/cross/packages.txt"

# The arm64 libraries: the machine must first accept arm64 packages.
arm64_packages=(libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64)
missing=()
for pkg in "${arm64_packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=1200)
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
    echo "ci-cross: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# configure_build_test NAME TOOLCHAIN: the engine alone, built and tested.
configure_build_test() {
    local build=$builds/$1
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSKORVIK_ENGINE_ONLY=ON \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$2.cmake"
    nice cmake --build "$build" --parallel "$jobs"
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
}

echo "ci-cross: 64-bit ARM Linux under qemu-user"
configure_build_test aarch64 aarch64-linux-gnu

echo "ci-cross: 64-bit Windows under wine"
# A wine prefix of the build's own, made before the tests start their clocks.
. "$root/scripts/windows/wine-env.sh"
wine_env "$builds/windows"
configure_build_test windows x86_64-w64-mingw32
# This prefix's wine server would otherwise linger a few seconds.
wineserver -k || true
