#!/usr/bin/env bash
# Builds the static Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qt6-base source package, with only what Skorvik uses (see
# qt-static.sh). The code generators (moc, uic, rcc) come from Debian's Qt of
# the same version, so nothing runs under wine while building.
#
#   scripts/windows/build-qt.sh [--fetch-only]
#
# Prints the install folder on its last line. A finished install of the same
# key is reused (qt-static.sh); --fetch-only installs the packages and fetches
# the sources (everything that needs apt) and stops there, so the build
# itself can run beside other apt users. About 25 minutes on two idle cores.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=${JOBS:-$(nproc)}
. "$here/qt-static.sh"

"$root/scripts/install-deps.sh" "$here/packages.txt" >&2
prefix=$(qt_static_prefix)
if qt_static_ready "$prefix"; then
    echo "build-qt: $prefix is already built" >&2
    echo "$prefix"
    exit 0
fi

# Sources and build tree beside the install; removed once it is finished.
work=$prefix.work
"$here/fetch-qt-source.sh" "$work" "$(qt_static_version)" >&2
[ "${1:-}" = --fetch-only ] && exit 0
src=$(ls -d "$work"/src/qt6-base-*/ | head -n 1)
src=${src%/}

# Our own small fixes to the source, applied once.
for fix in "$here"/qt-*.patch; do
    stamp=$src/.applied-$(basename "$fix")
    [ -f "$stamp" ] && continue
    patch -d "$src" -p1 --forward <"$fix" >&2
    touch "$stamp"
done

build=$work/build
mkdir -p "$build"
cd "$build"
if [ ! -f build.ninja ]; then
    "$src/configure" -prefix "$prefix" "${qt_configure_options[@]}" \
        -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_static_toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
fi
cmake --build . --parallel "$jobs" >&2
rm -rf "$prefix"
cmake --install . >&2
touch "$prefix/.skorvik-complete"
cd /
rm -rf "$work"
echo "build-qt: installed to $prefix" >&2
echo "$prefix"
