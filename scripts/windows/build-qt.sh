#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (mingw-w64, posix threads) from
# Debian's own qt6-base source package, with only what Skorvik uses: Core,
# Gui, Widgets and Test, the windows platform plugin and the windowsvista
# style. The code generators (moc, uic, rcc) come from Debian's Qt of the
# same version, so nothing runs under wine while building.
#
#   scripts/windows/build-qt.sh [work folder]     (default: build-windows)
#
# Result: <work folder>/qt-static, for CMAKE_PREFIX_PATH. About 40 minutes
# on two cores; a finished install is kept and not rebuilt.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-windows}
prefix=$work/qt-static
jobs=${JOBS:-$(nproc)}

if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    echo "build-qt: $prefix is already built"
    exit 0
fi

"$here/fetch-qt-source.sh" "$work"
src=$(ls -d "$work"/src/qt6-base-*/ | head -n 1)
src=${src%/}

# Our own small fixes to the source, applied once.
for fix in "$here"/qt-*.patch; do
    [ -f "$fix" ] || continue
    stamp=$src/.applied-$(basename "$fix")
    [ -f "$stamp" ] && continue
    patch -d "$src" -p1 --forward < "$fix"
    touch "$stamp"
done

build=$work/qt-build
mkdir -p "$build"
cd "$build"
# Left out: modules the program does not use, and Gui and Widgets parts it
# does not show, which roughly halves the build. Tablet input is left out
# because Debian's source lacks the bundled tablet header it needs.
unused_features=(
    network sql printsupport concurrent xml vulkan tabletevent direct2d
    pdf textodfwriter movie
    graphicsview mdiarea filedialog fontdialog colordialog wizard calendarwidget
    datetimeedit columnview undoview inputdialog progressdialog errormessage
)
if [ ! -f build.ninja ]; then
    "$src/configure" \
        -prefix "$prefix" \
        -release -static -optimize-size \
        -xplatform win32-g++ \
        -qt-host-path /usr \
        -nomake examples -nomake tests \
        -no-opengl -no-dbus -no-icu -no-zstd -no-openssl \
        -no-libjpeg -qt-libpng -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz \
        "${unused_features[@]/#/-no-feature-}" \
        -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/x86_64-w64-mingw32.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi
nice -n 5 cmake --build . --parallel "$jobs"
cmake --install .
echo "build-qt: installed to $prefix"
