#!/usr/bin/env bash
# Builds Skorvik for 64-bit Windows on this Debian machine: the static Qt
# first (scripts/windows/build-qt.sh, kept once built), then skorvik.exe with
# its icon and version block, the tests, and the package
# skorvik-<version>-win64.zip.
#
#   scripts/windows/build.sh [work folder]        (default: build-windows)
#
# Results: <work>/skorvik/skorvik.exe and <work>/skorvik/skorvik-*-win64.zip.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-windows}
mkdir -p "$work"
work=$(cd "$work" && pwd)

"$here/build-qt.sh" "$work"

build=$work/skorvik
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_PREFIX_PATH="$work/qt-static" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release
nice -n 5 cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
(cd "$build" && cpack)
ls -l "$build"/skorvik.exe "$build"/skorvik-*-win64.zip
