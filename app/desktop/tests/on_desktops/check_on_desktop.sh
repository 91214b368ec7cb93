#!/usr/bin/env bash
# The program on one desktop, used as a person uses it: started without any
# platform asked for, so that it picks its own; its frame, size and place;
# the window manager's maximise and full-screen requests, a double click on
# the title and Super+Up, none of which may end it or change its size; the
# worked example typed through the keys, whose two reports are copied out
# of their panes and compared with the exact texts; closed through the
# window manager with exit code 0 and nothing printed on the way. Its
# WM_CLASS must name the menu entry (StartupWMClass).
#   check_on_desktop.sh PROJECT_ROOT PROGRAM REPORTS DESKTOP SCALE
# REPORTS prints the expected reports (worked_example_reports); DESKTOP and
# SCALE as start_desktop (desktops.sh) takes them. With
# SKORVIK_DESKTOP_SCREENSHOTS set to a folder, the screen with both reports
# is saved there as DESKTOP-xSCALE.png.
set -euo pipefail
root=$1 program=$2 reports=$3 desktop=$4 scale=$5
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/worked-example.sh"
. "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"

failures=0
say() { echo "[$desktop x$scale] $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }
on_exit() {
    [ -n "${work:-}" ] && [ -s "$work/wm.log" ] && [ "$failures" -gt 0 ] && tail -n 20 "$work/wm.log"
    stop_virtual_display
}
trap on_exit EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
say "starting the desktop"
start_desktop "$desktop" "$scale"
say "on X display $DISPLAY${WAYLAND_DISPLAY:+ (Xwayland of $WAYLAND_DISPLAY)}: $(wmctrl -m 2>/dev/null | head -n 1)"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# Without key repeat: a busy compositor passes a key on late, and the X
# server would repeat it meanwhile ("Key repeat discarded" from Xwayland).
xset r off 2>/dev/null || true
DISPLAY=$input_display xset r off 2>/dev/null || true

export LC_ALL=C.UTF-8
QT_SCALE_FACTOR=$program_scale "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1) || true
if [ -z "$window" ]; then
    cat "$work/program.log"
    fail "no window within 30 s"
    exit 1
fi
say "started: window $window"
sleep 1

# The client area, and the outermost window the manager put round it (its
# frame); both in the X display's pixels.
client_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
frame_geometry() {
    local id=$window parent root
    root=$(xwininfo -root | awk '/Window id/ {print $4}')
    while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4}') &&
        [ "$parent" != "$root" ] && [ -n "$parent" ]; do
        id=$parent
    done
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
alive() { kill -0 "$program_pid" 2>/dev/null; }

expected_width=$((737 * program_scale)) expected_height=$((463 * program_scale))
check_size() {
    local x y w h
    read -r x y w h < <(client_geometry)
    if [ "$w" -eq "$expected_width" ] && [ "$h" -eq "$expected_height" ]; then
        say "size $1: ${w}x$h"
    else
        fail "size $1: ${w}x$h, not ${expected_width}x$expected_height"
    fi
}

# --- frame, size, place ------------------------------------------------------
read -r cx cy cw ch < <(client_geometry)
read -r fx fy fw fh < <(frame_geometry)
title=$((cy - fy))
if [ "$title" -gt $((cx - fx)) ] && [ "$title" -ge 15 ]; then
    say "frame: ${fw}x$fh at $fx,$fy, title bar $title px"
else
    fail "no title bar: client at $cx,$cy, frame ${fw}x$fh at $fx,$fy"
fi
check_size "at start"
# A dock matches the window to the menu entry, and its icon, by WM_CLASS.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$root/packaging/freedesktop/org.example.Skorvik.desktop")
if [ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ]; then
    say "WM_CLASS $wm_class, the menu entry's StartupWMClass"
else
    fail "WM_CLASS \"$wm_class\", the menu entry's StartupWMClass \"$entry_class\""
fi
centre_x=$(((screen_width - fw) / 2)) centre_y=$(((screen_height - fh) / 2))
if [ "$desktop" = weston ]; then
    say "place: $fx,$fy, weston's own choice (it places X11 windows itself)"
elif [ "${fx#-}" -ge 0 ] && [ $((fx - centre_x)) -ge -1 ] && [ $((fx - centre_x)) -le 1 ] &&
    [ $((fy - centre_y)) -ge -1 ] && [ $((fy - centre_y)) -le 1 ]; then
    say "place: centred, frame at $fx,$fy on ${screen_width}x$screen_height"
else
    fail "place: frame at $fx,$fy, centred would be $centre_x,$centre_y"
fi

# --- what a window manager offers --------------------------------------------
# Pointer and keys go through the virtual display, the compositor's window
# in it (at its top left corner) for a nested compositor.
input() { DISPLAY=$input_display xdotool "$@"; }
# Weston's X11 window manager offers these two to other programs only (it
# keeps no window list), and it would stretch the window: no user reaches
# them there, through its title bar or its keys.
if [ "$desktop" != weston ]; then
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz 2>/dev/null || true
    sleep 0.5
    alive && check_size "after the maximise request" || fail "ended by the maximise request"
    # Some managers (jwm) do show a fixed-size window full-screen: harmless as
    # long as it lives and has its own size again once the state is removed.
    wmctrl -i -r "$window" -b add,fullscreen 2>/dev/null || true
    sleep 0.5
    alive || fail "ended by the full-screen request"
    say "after the full-screen request: $(client_geometry | awk '{print $3 "x" $4}')"
    wmctrl -i -r "$window" -b remove,fullscreen 2>/dev/null || true
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz 2>/dev/null || true
    sleep 0.5
    alive && check_size "once full screen is left" || fail "ended on leaving full screen"
fi
read -r fx fy fw fh < <(frame_geometry)
title_x=$(((fx + fw / 2) * input_scale)) title_y=$(((fy + title / 2) * input_scale))
input mousemove "$title_x" "$title_y" click --repeat 2 --delay 80 1
sleep 0.5
alive && check_size "after a double click on the title" || fail "ended by a double click on the title"
input key super+Up
sleep 0.5
alive && check_size "after Super+Up" || fail "ended by Super+Up"
state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
case $state in
    *MAXIMIZED*) fail "the window manager holds it maximised: $state" ;;
esac

# --- the worked example, typed ------------------------------------------------
# The title click gave the window the focus, which stays in the first field.
sleep 0.3
DISPLAY=$input_display type_worked_example 15
DISPLAY=$input_display press_compute_from_last_field
sleep 0.5
# Each report is copied out of its pane with the keys: from "Вычислить" the
# Tab order runs through the twenty last-five fields to the season report's
# pane, then to the last-five report's; there Ctrl+A, Ctrl+C. A busy
# compositor may drop a Ctrl+C: that is pressed again, up to three times,
# before the report counts as different.
copy_pane() {
    local try copied=
    for try in 1 2 3; do
        input key --delay 30 ctrl+a ctrl+c
        sleep 0.3
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$copied" = "$1" ] && break
    done
    printf '%s' "$copied"
}
check_report() {
    local copied
    copied=$(copy_pane "$2")
    if [ "$copied" = "$2" ]; then
        say "$1 report: exact"
    else
        fail "$1 report differs:"$'\n'"$copied"
    fi
}
# The whole screen with both reports, for a person to look at.
if [ -n "${SKORVIK_DESKTOP_SCREENSHOTS:-}" ]; then
    mkdir -p "$SKORVIK_DESKTOP_SCREENSHOTS"
    DISPLAY=$input_display import -window root "$SKORVIK_DESKTOP_SCREENSHOTS/$desktop-x$scale.png"
fi
for _ in $(seq 21); do input key --delay 30 Tab; done
check_report season "$("$reports" season)"
input key --delay 30 Tab
check_report last-five "$("$reports" last-five)"

# --- closed through the window manager ---------------------------------------
if [ "$desktop" = weston ]; then
    # Weston's X11 window manager takes no close request; the close button
    # of its frame, 14 pixels above and left of the client's top right
    # corner, does.
    read -r cx cy cw ch < <(client_geometry)
    input mousemove $(((cx + cw - 14) * input_scale)) $(((cy - 14) * input_scale)) click 1
else
    wmctrl -i -c "$window"
fi
status=0
for _ in $(seq 100); do alive || break; sleep 0.1; done
if alive; then
    fail "still running 10 s after the close request"
    kill "$program_pid"
fi
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] && say "closed: exit code 0" || fail "closed: exit code $status"
if [ -s "$work/program.log" ]; then
    fail "it printed:"$'\n'"$(cat "$work/program.log")"
else
    say "printed nothing"
fi

[ "$failures" -eq 0 ] || { say "$failures check(s) failed"; exit 1; }
say "all checks passed"
