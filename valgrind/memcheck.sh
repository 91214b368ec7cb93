#!/usr/bin/env bash
# Memory check of the real window: runs the window driver (bench/window_session:
# the program's own window start-up, both tables typed in, the
# opinion switch turned on, "Вычислить" pressed, the window closed) under
# valgrind's memcheck. Fails on any memory error and on any block definitely
# or indirectly lost, apart from the toolkit's one-time allocations named in
# valgrind/toolkit.supp.
#
#   valgrind/memcheck.sh <path to window_session>
#
# Runs on the offscreen platform, and again on the X11 platform under Xvfb
# when xvfb-run is there. Logs go to $MEMCHECK_LOG_DIR (default: beside the
# driver).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../scripts/lib/desktop.sh"
driver=$(realpath "${1:?usage: memcheck.sh <path to window_session>}")
logs=${MEMCHECK_LOG_DIR:-$(dirname "$driver")}
mkdir -p "$logs"

memcheck=(valgrind --tool=memcheck --leak-check=full
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
    --error-exitcode=1 --num-callers=40
    # A forked helper (D-Bus autolaunch) is not the program: report only on it.
    --child-silent-after-fork=yes
    --suppressions="$here/toolkit.supp")

run() {
    local name=$1
    shift
    local log="$logs/memcheck-$name.log"
    echo "memcheck ($name): $driver"
    if "$@" "${memcheck[@]}" --log-file="$log" "$driver" >/dev/null; then
        grep -E 'ERROR SUMMARY|definitely lost|indirectly lost' "$log" | sed 's/^==[0-9]*== */  /'
    else
        echo "memcheck ($name): FAILED, see $log" >&2
        cat "$log" >&2
        return 1
    fi
}

use_private_runtime_dir
run offscreen env QT_QPA_PLATFORM=offscreen
if command -v xvfb-run >/dev/null 2>&1; then
    run x11 xvfb-run -a env QT_QPA_PLATFORM=xcb
fi
