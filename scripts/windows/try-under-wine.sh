#!/usr/bin/env bash
# Uses skorvik.exe under wine the way a person would: on a virtual display
# with a window manager, finds the window, types the season example and the
# last-five example with real key presses, presses "Вычислить", saves a
# screenshot, closes the window through the window manager and checks that
# the program ended with exit code 0. Fails when the window does not appear,
# when pressing "Вычислить" changes nothing on screen, or on any other exit.
#
#   scripts/windows/try-under-wine.sh [skorvik.exe] [screenshot.png]
#
# The wine prefix is the one of the tests, in build-windows/wine (WINE_WORK
# names another work folder).
#
# The pane texts themselves are checked by the program's tests (run under
# wine too by scripts/windows/test.sh).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
exe=$(realpath "${1:-$root/build-windows/skorvik/skorvik.exe}")
out=${2:-$root/build-windows/screenshot-windows.png}
[ -f "$exe" ] || { echo "try-under-wine: no $exe (run scripts/windows/build.sh)" >&2; exit 1; }

. "$here/wine-env.sh"
. "$root/scripts/lib/virtual-display.sh"
start_virtual_display 1024x768x24
wine_env "${WINE_WORK:-$root/build-windows}"
unset QT_QPA_FONTDIR QT_QPA_PLATFORM   # the real windows platform, wine's fonts

jwm >"$work/jwm.log" 2>&1 &
pids+=($!)
sleep 1

wine "$exe" >"$work/skorvik.log" 2>&1 &
program=$!
pids+=($program)

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1) || {
    echo "try-under-wine: the window did not appear" >&2; cat "$work/skorvik.log" >&2; exit 1; }
echo "try-under-wine: window $window: $(xdotool getwindowname "$window")"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1

# The focus starts in the home team's games field; Tab walks the season table
# column by column (home, then away), then the compute button, then the two
# last-five grids row by row (team's goals, then the opponent's).
season=(10 10  6 3  2 3  2 4  18 12  9 15)
last_five=(2 1  0 0  3 1  1 2  1 1    0 1  1 1  2 0  0 2  1 3)
for value in "${season[@]}"; do
    xdotool type --delay 40 "$value"
    xdotool key --delay 40 Tab
done
xdotool key Tab                      # past the compute button
for i in "${!last_five[@]}"; do
    [ "$i" -eq 0 ] || xdotool key --delay 40 Tab
    xdotool type --delay 40 "${last_five[$i]}"
done
sleep 0.5
import -window "$window" "$work/before.png"
# Back past the other nineteen grid fields to the compute button; press it.
for _ in "${last_five[@]}"; do xdotool key --delay 40 shift+Tab; done
xdotool key space
sleep 2
import -window "$window" "$out"

changed=$(compare -metric AE "$work/before.png" "$out" null: 2>&1 || true)
echo "try-under-wine: pixels changed by pressing \"Вычислить\": $changed"
if [ "${changed%% *}" = 0 ]; then
    echo "try-under-wine: pressing \"Вычислить\" changed nothing" >&2
    exit 1
fi
echo "try-under-wine: screenshot $out ($(identify -format '%wx%h' "$out"))"

# Close the window as its title bar's close button does.
wmctrl -i -c "$window"
status=0
timeout 60 tail --pid="$program" -f /dev/null || { echo "try-under-wine: still running after close" >&2; exit 1; }
wait "$program" || status=$?
echo "try-under-wine: skorvik.exe exit code $status"
[ "$status" -eq 0 ]
