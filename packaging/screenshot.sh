#!/usr/bin/env bash
# Takes the program's screenshot for the AppStream metadata and the README:
# starts it under a virtual display at a given Qt scale factor, types the
# season example and the last-five example, presses "Вычислить" and saves
# the window (without the frame) as PNG.
#
#   packaging/screenshot.sh <program> <scale> <out.png>
#   e.g. packaging/screenshot.sh build/app/skorvik 2 docs/screenshot@2x.png
#
# Needs Xvfb, xdotool and ImageMagick's import (scripts/packages).
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <program> <scale> <out.png>" >&2; exit 2; }
program=$1 scale=$2 out=$3

. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/virtual-display.sh"
start_virtual_display 1920x1200x24

# No window manager: the small ones at hand turn a fixed-size Qt window into a
# full-screen one when a scale factor is set, which is not what users see.
# The keyboard focus is given to the window directly instead.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8 "$program" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

# The focus starts in the home team's games field; Tab walks the season table
# column by column (home, then away), then the compute button, then the two
# last-five grids row by row (team's goals, then the opponent's).
season=(10 10  6 3  2 3  2 4  18 12  9 15)
last_five=(2 1  0 0  3 1  1 2  1 1    0 1  1 1  2 0  0 2  1 3)
for value in "${season[@]}"; do
    xdotool type --delay 30 "$value"
    xdotool key Tab
done
xdotool key Tab                      # past the compute button
for i in "${!last_five[@]}"; do
    [ "$i" -eq 0 ] || xdotool key Tab
    xdotool type --delay 30 "${last_five[$i]}"
done
# From the last grid field back past the other nineteen to the compute
# button, and press it.
for _ in "${last_five[@]}"; do xdotool key shift+Tab; done
xdotool key space
sleep 0.5

import -window "$window" "$out"
echo "screenshot: $out ($(identify -format '%wx%h' "$out"))"
