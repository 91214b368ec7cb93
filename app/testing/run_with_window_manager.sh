#!/usr/bin/env bash
# Runs a test program on a virtual X display under a window manager, so its
# window gets the frame and title bar a desktop gives it
# (scripts/with-desktop.sh, with a private runtime folder).
#   run_with_window_manager.sh PROJECT_ROOT PROGRAM [ARGUMENTS...]
# SKORVIK_TEST_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail
root=$1
shift

# A bare virtual display has no session bus; saying so spares the toolkit a
# connection attempt (which leaks inside libdbus under LeakSanitizer).
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Nor would GTK's accessibility bridge find one: GTK, which the gtk3
# platform theme starts, would load it anyway and leak its address strings.
export NO_AT_BRIDGE=1
# libxkbcommon-x11 reads past the end of a string (strndup) while the
# toolkit loads the X keymap: not this program's fault, so under
# AddressSanitizer that one check is off for the program run here.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

exec bash "$root/scripts/with-desktop.sh" --screen "${SKORVIK_TEST_SCREEN:-1280x1024x24}" \
    --window-manager --runtime-dir -- env QT_QPA_PLATFORM=xcb "$@"
