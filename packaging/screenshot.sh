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
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/failure.sh"
[ $# -eq 3 ] || { echo "usage: $0 <program> <scale> <out.png>" >&2; exit 2; }
program=$1 scale=$2 out=$3

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/worked-example.sh"
trap stop_virtual_display EXIT
start_virtual_display 1920x1200x24

# No window manager: the small ones at hand turn a fixed-size Qt window into a
# full-screen one when a scale factor is set, which is not what users see.
# The keyboard focus is given to the window directly instead.
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8 "$program" &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

type_worked_example 30
press_compute_from_last_field
sleep 0.5

import -window "$window" "$out"
echo "screenshot: $out ($(identify -format '%wx%h' "$out"))"
