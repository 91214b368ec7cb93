#!/usr/bin/env bash
# Runs a test program on a virtual X display under a window manager, so its
# window gets the frame and title bar a desktop gives it.
#   run_with_window_manager.sh PROJECT_ROOT PROGRAM [ARGUMENTS...]
# SKORVIK_TEST_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail
root=$1
shift
. "$root/scripts/lib/virtual-display.sh"
start_virtual_display "${SKORVIK_TEST_SCREEN:-1280x1024x24}"

# A window manager that lost a race at start-up is started again.
for _ in 1 2 3; do
    jwm >"$work/wm.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    wmctrl -m >/dev/null 2>&1 && break
done
if ! wmctrl -m >/dev/null 2>&1; then
    cat "$work/wm.log" >&2
    echo "the window manager did not start" >&2
    exit 1
fi

# A bare virtual display has no session bus; saying so spares the toolkit a
# connection attempt (which leaks inside libdbus under LeakSanitizer).
export DBUS_SESSION_BUS_ADDRESS=disabled:
# libxkbcommon-x11 reads past the end of a string (strndup) while the
# toolkit loads the X keymap: not this program's fault, so under
# AddressSanitizer that one check is off for the program run here.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$@"
