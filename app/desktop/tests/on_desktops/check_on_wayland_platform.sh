#!/usr/bin/env bash
# The program on the toolkit's Wayland platform (QT_QPA_PLATFORM=wayland, as
# where no Xwayland runs): the size it announces as its minimum and maximum
# must be its surface's (were they to differ, a compositor that maximises
# the window ends the program with a protocol error); Super+Up leaves it as
# it is; the worked example is typed through the keys and both reports
# copied out of their panes are exact; closed, it ends with exit code 0 and
# nothing printed. Under a compositor that draws no frames (weston, mutter)
# the window wears the program's own, bar included in that size: it is found
# on the screen, a drag on its title bar moves it and a click on the bar's
# close button closes it. KWin draws its own frame, for which the toolkit
# asks it: there the surface is the client area alone, and Alt+F4 closes it.
#   check_on_wayland_platform.sh PROJECT_ROOT PROGRAM REPORTS LOCATOR DESKTOP
# REPORTS prints the expected reports (worked_example_reports), LOCATOR finds
# the window between two screenshots (locate_new_window); DESKTOP is weston,
# mutter_wayland or kwin_wayland (desktops.sh), at scale 1. With
# SKORVIK_DESKTOP_SCREENSHOTS set to a folder, the screen with both reports
# is saved there as DESKTOP-wayland.png, and on a failure the screenshots
# the check looked at.
set -euo pipefail
root=$1 program=$2 reports=$3 locator=$4 desktop=$5
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/worked-example.sh"
. "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"

own_frame=yes
[ "$desktop" != kwin_wayland ] || own_frame=no
failures=0
say() { echo "[$desktop, Wayland platform] $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }
keep_screenshots() {
    [ -n "${SKORVIK_DESKTOP_SCREENSHOTS:-}" ] && [ -n "${work:-}" ] || return 0
    mkdir -p "$SKORVIK_DESKTOP_SCREENSHOTS"
    local shot
    for shot in "$work"/*.png; do
        [ -e "$shot" ] && cp "$shot" "$SKORVIK_DESKTOP_SCREENSHOTS/$desktop-wayland-$(basename "$shot")"
    done
}
on_exit() {
    if [ "$failures" -gt 0 ] && [ -n "${work:-}" ]; then
        [ -s "$work/wm.log" ] && tail -n 20 "$work/wm.log"
        keep_screenshots
    fi
    stop_virtual_display
}
trap on_exit EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
say "starting the desktop"
start_desktop "$desktop" 1
xset r off 2>/dev/null || true
DISPLAY=$input_display xset r off 2>/dev/null || true
input() { DISPLAY=$input_display xdotool "$@"; }
screenshot() { DISPLAY=$input_display import -window root "$work/$1.png"; }
# Weston's X11 back end takes the virtual display's pointer motion as
# relative steps: pointer_to (desktops.sh) brings its pointer and the
# display's into agreement, and every later move keeps them agreeing.
if [ "$desktop" = weston ]; then
    pointer_to 0 0
fi

# The empty desktop to compare with, once it has settled: two screenshots
# alike in a row.
screenshot desktop
for _ in $(seq 50); do
    screenshot desktop-again
    cmp -s "$work/desktop.png" "$work/desktop-again.png" && break
    mv "$work/desktop-again.png" "$work/desktop.png"
done

export LC_ALL=C.UTF-8
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" >"$work/program.log" 2>&1 &
program_pid=$!
alive() { kill -0 "$program_pid" 2>/dev/null; }

# --- the size announced and the surface's -------------------------------------
# The protocol log: the last size each request gave.
last_size() { grep -o "$1([0-9, -]*)" "$work/program.log" | tail -n 1 | grep -o '[0-9]*, [0-9]*)$' | tr -d ')'; }
surface_announced_or_ended() { [ -n "$(last_size set_window_geometry)" ] || ! alive; }
wait_until 30 "window geometry from the program" surface_announced_or_ended || true
geometry=$(last_size set_window_geometry)
minimum=$(last_size set_min_size) maximum=$(last_size set_max_size)
if [ -z "$geometry" ]; then
    grep -v -e '^\[' -e '^ ' "$work/program.log" || true
    fail "no window within 30 s"
    exit 1
fi
say "surface $geometry, minimum $minimum, maximum $maximum"
if [ "$minimum" != "$geometry" ] || [ "$maximum" != "$geometry" ]; then
    fail "the announced size is not the surface's"
fi
width=${geometry%,*} height=${geometry#*, }
bar=$((height - 463))
if [ "$own_frame" = no ]; then
    if [ "$geometry" = "737, 463" ]; then
        say "window 737x463, no bar of its own"
    else
        fail "the surface is not the client area 737x463 alone: ${width}x$height"
    fi
    # zxdg_toplevel_decoration_v1's mode 2: the compositor draws the frame.
    for _ in $(seq 100); do
        grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$work/program.log" && break
        sleep 0.1
    done
    if grep -q 'zxdg_toplevel_decoration_v1@[0-9]*\.configure(2)' "$work/program.log"; then
        say "the compositor draws the frame"
    else
        fail "the compositor does not draw the frame"
    fi
elif [ "$width" -eq 737 ] && [ "$bar" -ge 15 ]; then
    say "window 737x463 and a title bar of $bar px above it"
else
    fail "the surface is not 737 wide with a title bar over 463: ${width}x$height"
fi

# --- found on the screen ------------------------------------------------------
# Where the window stands, once it is all there (a compositor may draw it
# growing) and, given X0 and Y0, once it stands there: NAME names the
# screenshot; X, Y, W, H are set.
# Weston says where it shows the window (its scene graph, found by the
# title the window gave itself), and there the screenshot must show its bar
# drawn: the screen elsewhere may still change as weston's shell draws its
# background. Mutter has no such account: there the window is what changed
# between the empty desktop and now.
find_window() {
    local name=$1 at=${2:+$2 $3} _ found=
    for _ in $(seq 100); do
        screenshot "$name"
        if [ "$desktop" = weston ]; then
            found=$(window_on_screen "$(window_title)" 2>/dev/null || true)
        else
            found=$("$locator" "$work/desktop.png" "$work/$name.png" || true)
        fi
        read -r X Y W H <<<"${found:-0 0 0 0}"
        if [ "$W $H" = "$width $height" ] && { [ -z "$at" ] || [ "$X $Y" = "$at" ]; } &&
            { [ "$desktop" != weston ] || [ "$(colours_in "$name" "${bar}x$bar+$((X + width - bar))+$Y")" -gt 1 ]; }; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# The title the window last gave itself, from the protocol log.
window_title() {
    grep -o 'xdg_toplevel@[0-9]*\.set_title("[^"]*")' "$work/program.log" | tail -n 1 |
        sed 's/^[^"]*"//; s/")$//'
}
# The number of colours in a part of the last screenshot NAME: one means
# nothing is drawn there.
colours_in() { convert "$work/$1.png" -crop "$2" +repage -format %k info:; }
if [ "$own_frame" = yes ]; then
    if find_window started; then
        say "on the screen at $X,$Y, ${W}x$H"
    else
        fail "not on the screen as ${width}x$height: the screen changed over ${W}x$H at $X,$Y"
        exit 1
    fi
    title_colours=$(colours_in started "$((width - bar))x$bar+$X+$Y")
    close_colours=$(colours_in started "${bar}x$bar+$((X + width - bar))+$Y")
    if [ "$title_colours" -gt 1 ] && [ "$close_colours" -gt 1 ]; then
        say "title bar: a title and a close button drawn"
    else
        fail "title bar: $title_colours colours where the title is, $close_colours where the close button is"
    fi

    # --- a drag on the title bar ---
    from_x=$((X + width / 3)) from_y=$((Y + bar / 2))
    # Towards the middle of the screen, so that the window stays all on it.
    step_x=20 step_y=15
    [ $((X + width / 2)) -le $((logical_width / 2)) ] || step_x=-20
    [ $((Y + height / 2)) -le $((logical_height / 2)) ] || step_y=-15
    say "dragging the title bar from $from_x,$from_y by $((4 * step_x)),$((4 * step_y))"
    input mousemove "$from_x" "$from_y" mousedown 1
    # The compositor moves the window only while the button is down when the
    # window asks it to (xdg_toplevel.move); a person holds it that long.
    move_requests() { grep -c 'xdg_toplevel@[0-9]*\.move(' "$work/program.log" || true; }
    move_asked() { [ "$(move_requests)" -gt 0 ]; }
    wait_until 10 "move request from the program" move_asked 2>/dev/null || true
    [ "$(move_requests)" -gt 0 ] || fail "a press on the title bar did not ask the compositor to move the window"
    for step in 1 2 3 4; do input mousemove "$((from_x + step_x * step))" "$((from_y + step_y * step))"; done
    input mouseup 1
    moved_x=$((X + 4 * step_x)) moved_y=$((Y + 4 * step_y))
    find_window moved "$moved_x" "$moved_y" || true
    if ! alive; then
        fail "ended after a drag on the title bar"
        grep -v -e '^\[' -e '^ ' "$work/program.log" || true
        exit 1
    fi
    if [ "$X $Y" = "$moved_x $moved_y" ] && [ "$W $H" = "$width $height" ]; then
        say "moved to $X,$Y by the drag, still ${W}x$H"
    else
        fail "after the drag: ${W}x$H at $X,$Y, not ${width}x$height at $moved_x,$moved_y"
    fi
fi

# --- Super+Up ------------------------------------------------------------------
# Its answer, if any, comes before the compositor takes the keys that follow.
input key super+Up

# --- the worked example, typed -------------------------------------------------
# The window has the focus (the compositor's for a new window, and the press
# on the title bar), which stays in the first field.
DISPLAY=$input_display type_worked_example 15
DISPLAY=$input_display press_compute_from_last_field
# Weston and mutter hand a copy on to their Xwayland; KWin does not, and
# gives it to wl-paste.
paste_copy() {
    if [ "$desktop" = kwin_wayland ]; then
        timeout 5 wl-paste --no-newline 2>/dev/null || true
    else
        timeout 5 xclip -o -selection clipboard 2>/dev/null || true
    fi
}
check_both_reports "$reports" paste_copy
if [ -n "${SKORVIK_DESKTOP_SCREENSHOTS:-}" ]; then
    mkdir -p "$SKORVIK_DESKTOP_SCREENSHOTS"
    screenshot reports
    cp "$work/reports.png" "$SKORVIK_DESKTOP_SCREENSHOTS/$desktop-wayland.png"
fi

if ! alive; then
    fail "ended after Super+Up"
    grep -v -e '^\[' -e '^ ' "$work/program.log" || true
    exit 1
fi
if grep -q 'xdg_toplevel@[0-9]*\.configure([1-9]' "$work/program.log" &&
    grep -o 'xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*' "$work/program.log" |
    grep -v -q -e "($width, $height" -e '(0, 0'; then
    fail "the compositor asked for another size: $(grep -o 'xdg_toplevel@[0-9]*\.configure([^)]*)' "$work/program.log" | sort -u | tr '\n' ' ')"
else
    say "after Super+Up: running, and no other size asked for"
fi

# --- closed: by the frame's close button, or KWin's Alt+F4 ---------------------
if [ "$own_frame" = yes ]; then
    find_window before-close || fail "not on the screen before the close: ${W}x$H at $X,$Y"
    close_x=$((X + width - bar / 2)) close_y=$((Y + bar / 2))
    close_colours=$(colours_in before-close "${bar}x$bar+$((X + width - bar))+$Y")
    if [ "$close_colours" -le 1 ]; then
        fail "no close button at $close_x,$close_y: the screen shows $(convert "$work/before-close.png" -format "%[pixel:p{$close_x,$close_y}]" info:) there"
        exit 1
    fi
    say "clicking the close button at $close_x,$close_y"
    input mousemove "$close_x" "$close_y" click 1
else
    # A busy KWin may drop the key: the program is told to close by an
    # xdg_toplevel.close, and Alt+F4 is pressed again, up to three times,
    # until one arrives. A close that arrives and does not end the program
    # is still a failure below.
    close_received() { grep -q 'xdg_toplevel@[0-9]*\.close()' "$work/program.log"; }
    for try in 1 2 3; do
        say "closing with Alt+F4"
        input key alt+F4
        wait_until 10 "a close from KWin" close_received && break
    done
fi
program_ended() { ! alive; }
wait_until 10 "end of the program" program_ended 2>/dev/null || true
status=0
if alive; then
    fail "still running 10 s after the close"
    kill "$program_pid"
fi
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] && say "closed: exit code 0" || fail "closed: exit code $status"
# WAYLAND_DEBUG's lines start with a time in brackets, or a blank.
printed=$(grep -v -e '^\[' -e '^ ' "$work/program.log" || true)
if [ -n "$printed" ]; then
    fail "it printed:"$'\n'"$printed"
else
    say "printed nothing"
fi

[ "$failures" -eq 0 ] || { say "$failures check(s) failed"; exit 1; }
say "all checks passed"
