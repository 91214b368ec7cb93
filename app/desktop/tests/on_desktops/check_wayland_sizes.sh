#!/usr/bin/env bash
# The program on the toolkit's Wayland platform under weston
# (QT_QPA_PLATFORM=wayland, as where no Xwayland runs): the size the window
# announces as its minimum and maximum must be the size of the surface it
# draws. Were they to differ (the toolkit's own title bar makes the surface
# 743x496 against 737x463 announced), a compositor that maximises the window
# ends the program with a protocol error. Then Super+Up, and the program must
# still run and have printed nothing.
#   check_wayland_sizes.sh PROJECT_ROOT PROGRAM
set -euo pipefail
root=$1 program=$2
. "$root/scripts/lib/desktop.sh"
. "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"
trap stop_virtual_display EXIT
say() { echo "[weston, Wayland platform] $*"; }

say "starting the desktop"
start_desktop weston 1
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
# The protocol log: the last size each request gave.
last_size() { grep -o "$1([0-9, -]*)" "$work/program.log" | tail -n 1 | grep -o '[0-9]*, [0-9]*)$' | tr -d ')'; }
for _ in $(seq 300); do [ -n "$(last_size set_window_geometry)" ] && break; sleep 0.1; done
sleep 1
geometry=$(last_size set_window_geometry)
minimum=$(last_size set_min_size) maximum=$(last_size set_max_size)
say "surface $geometry, minimum $minimum, maximum $maximum"
[ -n "$geometry" ] || { say "FAIL: no window"; exit 1; }
status=0
if [ "$geometry" != "737, 463" ] || [ "$minimum" != "$geometry" ] || [ "$maximum" != "$geometry" ]; then
    say "FAIL: the announced size is not the surface's 737x463"
    status=1
fi
DISPLAY=$input_display xdotool key super+Up
sleep 1
if ! kill -0 "$program_pid" 2>/dev/null; then
    say "FAIL: ended after Super+Up"
    grep -v '^\[' "$work/program.log" || true
    exit 1
fi
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
if grep -v -e '^\[' -e '^ ' "$work/program.log" | grep -q .; then
    say "FAIL: it printed:"
    grep -v -e '^\[' -e '^ ' "$work/program.log"
    status=1
fi
[ "$status" -eq 0 ] && say "all checks passed"
exit "$status"
