#!/usr/bin/env bash
# Builds Skorvik for 64-bit Windows on this Debian machine: the static Qt
# first (build-qt.sh, kept between runs), then skorvik.exe with its icon and
# version block, the tests, the package skorvik-<version>-win64.zip and the
# installer skorvik-<version>-win64.msi.
#
#   scripts/windows/build.sh [work folder]        (default: build-windows)
#
# Results: <work>/skorvik/app/skorvik.exe, <work>/skorvik/skorvik-*-win64.zip
# and <work>/skorvik/skorvik-*-win64.msi, with their SHA256SUMS beside them.
# With SKORVIK_AUTHENTICODE_CERT and SKORVIK_AUTHENTICODE_KEY (PEM files: the
# certificate with its chain, and its private key) the program in both
# packages and the MSI are signed with Authenticode; unsigned without.
# Two builds of one commit give the same bytes (scripts/lib/reproducible.sh).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-windows}
mkdir -p "$work"
work=$(cd "$work" && pwd)
. "$root/scripts/lib/reproducible.sh"

qt=$("$here/build-qt.sh" | tail -n 1)

build=$work/skorvik
# CMake keeps where it first found each Qt package; a build made against
# another static Qt (another key) starts afresh rather than mix the two.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
    echo "build.sh: $build was configured against another Qt; configuring it afresh" >&2
    rm -rf "$build"
fi
# The "windows" preset holds the toolchain and where the host's Qt tools are;
# the static Qt is this machine's.
cmake --preset windows -S "$root" -B "$build" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DSKORVIK_AUTHENTICODE_CERT="${SKORVIK_AUTHENTICODE_CERT:-}" \
    -DSKORVIK_AUTHENTICODE_KEY="${SKORVIK_AUTHENTICODE_KEY:-}"
nice -n 5 cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --build "$build" --target msi
rm -f "$build"/skorvik-*-win64.zip
# A ZIP's times are the local times of a DOS clock: the same for every
# builder only in one time zone.
(cd "$build" && TZ=UTC cpack)
(cd "$build" && sha256sum skorvik-*-win64.zip skorvik-*-win64.msi >SHA256SUMS)
ls -l "$build"/app/skorvik.exe "$build"/skorvik-*-win64.zip "$build"/skorvik-*-win64.msi
cat "$build/SHA256SUMS"
