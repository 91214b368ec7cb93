#!/usr/bin/env bash
# Runs the tests of the Windows build under wine, on a virtual display (the
# widget tests use the offscreen platform; wine itself wants a display).
#
#   scripts/windows/test.sh [work folder] [ctest options...]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build_root=${1:-$root/build-windows}
[ -f "$build_root/skorvik/CTestTestfile.cmake" ] ||
    { echo "windows/test.sh: no Windows build in $build_root (run scripts/windows/build.sh)" >&2; exit 1; }
build_root=$(cd "$build_root" && pwd)
shift || true

. "$here/wine-env.sh"
. "$root/scripts/lib/desktop.sh"
trap stop_virtual_display EXIT
start_virtual_display 1280x1024x24
wine_env "$build_root"

status=0
ctest --test-dir "$build_root/skorvik" --output-on-failure --timeout 300 "$@" || status=$?
# The prefix's wine server would otherwise linger a few seconds.
wineserver -k || true
exit "$status"
