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
# SCALE as start_desktop (desktops.sh) takes them.
#
# Every click is aimed where the desktop shows the window (window_on_screen)
# and made only once the pointer is seen over that window at that place;
# every wait is for the event it needs and has a limit. When a check fails,
# the scratch folder is kept, with a screenshot of the moment; with
# SKORVIK_DESKTOP_SCREENSHOTS set to a folder, those screenshots are saved
# there as well, and the screen with both reports as DESKTOP-xSCALE.png.
set -euo pipefail
root=$1 program=$2 reports=$3 desktop=$4 scale=$5
. "$root/scripts/lib/desktop.sh"
. "$root/scripts/lib/worked-example.sh"
. "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"

failures=0
say() { echo "[$desktop x$scale] $*"; }
fail() { say "FAIL: $*"; failures=$((failures + 1)); }
on_exit() {
    if [ "$failures" -gt 0 ] && [ -n "${work:-}" ]; then
        [ -s "$work/wm.log" ] && tail -n 20 "$work/wm.log"
        # The screenshots and logs stay for a person to look at.
        keep_work=1
        say "the scratch folder is kept: $work"
    fi
    stop_virtual_display
}
trap on_exit EXIT

# The whole screen as the virtual display shows it, into the scratch folder
# (and SKORVIK_DESKTOP_SCREENSHOTS); prints where.
# A second argument "own" keeps it in the scratch folder only.
save_screen() {
    local file=$work/$1.png
    DISPLAY=$input_display timeout 30 import -window root "$file" 2>/dev/null || return 0
    if [ -n "${SKORVIK_DESKTOP_SCREENSHOTS:-}" ] && [ "${2:-}" != own ]; then
        mkdir -p "$SKORVIK_DESKTOP_SCREENSHOTS"
        cp "$file" "$SKORVIK_DESKTOP_SCREENSHOTS/$desktop-x$scale-$1.png"
    fi
    echo "$file"
}

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
say "starting the desktop"
start_desktop "$desktop" "$scale"
say "on X display $DISPLAY${WAYLAND_DISPLAY:+ (Xwayland of $WAYLAND_DISPLAY)}: $(timeout 5 wmctrl -m 2>/dev/null | head -n 1)"
say "home, settings and runtime folder in $work"
read -r screen_width screen_height < <(timeout 5 xdotool getdisplaygeometry)
# Without key repeat: a busy compositor passes a key on late, and the X
# server would repeat it meanwhile ("Key repeat discarded" from Xwayland).
timeout 5 xset r off 2>/dev/null || true
DISPLAY=$input_display timeout 5 xset r off 2>/dev/null || true

export LC_ALL=C.UTF-8
QT_SCALE_FACTOR=$program_scale "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1) || true
if [ -z "$window" ]; then
    cat "$work/program.log"
    fail "no window within 60 s"
    exit 1
fi
window_title=$(timeout 5 xdotool getwindowname "$window")
say "started: window $window, \"$window_title\""
alive() { kill -0 "$program_pid" 2>/dev/null; }

# --- where the window is -----------------------------------------------------
# The client area and the frame the manager put round it, in the X display's
# coordinates; and the frame as the desktop shows it on the screen.
client_geometry() {
    timeout 5 xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /^  Width/ {w=$NF} /^  Height/ {h=$NF}
        END {if (w == "") exit 1; print x, y, w, h}'
}
managed() {
    timeout 5 xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal' &&
        [ "$(x11_frame_of "$window" | cut -d ' ' -f 1)" != "$(printf '0x%x' "$window")" ] &&
        window_on_screen "$window_title" >/dev/null 2>&1
}
# Sets: fid fx fy fw fh (the frame, X display), cx cy cw ch (the client, X
# display), sx sy sw sh (the frame on the screen, logical pixels) and scx scy
# (the client on the screen).
try_read_places() {
    local frame client screen
    frame=$(x11_frame_of "$window") && client=$(client_geometry) &&
        screen=$(window_on_screen "$window_title" 2>/dev/null) || return 1
    read -r fid fx fy fw fh <<<"$frame"
    read -r cx cy cw ch <<<"$client"
    # Weston shows a maximised window, whose frame it moves beyond the
    # screen's top left corner, where the X display has it; its scene graph
    # has the view 64 px off.
    if [ -n "${places_from_x:-}" ] || { [ "$desktop" = weston ] && [ "$fx" -lt 0 ]; }; then
        screen="$fx $fy $fw $fh"
    fi
    read -r sx sy sw sh <<<"$screen"
    scx=$((sx + cx - fx)) scy=$((sy + cy - fy))
}
read_steady_places() {
    if ! wait_for_steady_place; then
        fail "the window does not stand still: $(window_on_screen "$window_title" 2>&1);" \
            "screenshot $(save_screen moving)"
        exit 1
    fi
}
# The places just read, in one line.
places() { echo "$fx $fy $fw $fh $cx $cy $cw $ch $sx $sy $sw $sh"; }
# The window is where it was at the read before: weston has stopped moving
# it (it maximises a window, or places it, a moment after the event that
# made it do so). wait_for_steady_place reads until two reads in a row agree.
last_places=
place_steady() {
    local before=$last_places
    try_read_places || return 1
    last_places=$(places)
    [ "$last_places" = "$before" ]
}
wait_for_steady_place() {
    last_places=
    wait_until 15 "the window's place no longer changing" place_steady
}
# Weston's scene graph and the X display agree on where the window is.
frame_shown_as_x_has_it() {
    try_read_places && [ "$sx $sy $sw $sh" = "$fx $fy $fw $fh" ]
}
if ! wait_until 30 "window framed by $desktop and shown on the screen" managed; then
    save_screen not-framed >/dev/null
    fail "the window is not framed: $(window_on_screen "$window_title" 2>&1)"
    exit 1
fi
read_steady_places
if [ "$sw" -ne "$fw" ] || [ "$sh" -ne "$fh" ]; then
    fail "the screen shows the frame ${sw}x$sh, the X display has it ${fw}x$fh"
fi

# The window as the X display or the screen holds it: "X Y WINDOW" of the
# pointer on DISPLAY, the window under it, and whether it is ours.
pointer_on_display() {
    timeout 5 xdotool getmouselocation --shell 2>/dev/null |
        awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} /^WINDOW=/ {w=$2} END {print x, y, w}'
}
# Window $1 is $2 or lies inside it.
inside() {
    local id=$1 root
    root=$(timeout 5 xwininfo -root | awk '/Window id/ {print $4}')
    id=$(printf '0x%x' "$id") 2>/dev/null || return 1
    while [ -n "$id" ] && [ "$id" != "$root" ] && [ "$id" != 0x0 ]; do
        [ $((id)) -eq $(($2)) ] && return 0
        id=$(timeout 5 xwininfo -tree -id "$id" 2>/dev/null | awk '/Parent window id/ {print $4}')
    done
    return 1
}
# The pointer is at X display position $1,$2, over the window.
pointer_over_window_at() {
    local x y w
    read -r x y w < <(pointer_on_display)
    [ "$x" = "$1" ] && [ "$y" = "$2" ] && [ -n "$w" ] && inside "$w" "$fid"
}
# The client's own pixels (a patch at its top left corner, as the X display
# holds them) are what the screen shows at $1,$2 (logical pixels, scale 1).
client_drawn_at() {
    local own=$work/patch-own.png shown=$work/patch-shown.png differing
    timeout 10 import -window "$window" -crop 64x32+0+0 +repage "$own" 2>/dev/null &&
        DISPLAY=$input_display timeout 10 import -window root -crop "64x32+$1+$2" +repage \
            "$shown" 2>/dev/null || return 1
    differing=$(compare -metric AE -fuzz 4% "$own" "$shown" null: 2>&1) || true
    [ "${differing%%.*}" -le 32 ] 2>/dev/null
}
# The pointer of the input display is at $1,$2 of its pixels.
input_pointer_at() {
    [ "$(DISPLAY=$input_display timeout 5 xdotool getmouselocation --shell 2>/dev/null |
        awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')" = "$1 $2" ]
}
# Aims for $1 at the screen position (logical pixels) that the function $2
# prints from the window's places, read once the window stands still: moves
# the pointer there and waits until the window under it is seen to be ours,
# there. Should the window move meanwhile (weston maximising it, say), it
# aims again where the window is then. Where the X display learns the
# pointer from the desktop for every part of the window (the X11 window
# managers' display is the screen itself; weston's frames are X windows of
# its Xwayland), the pointer must be seen over the window at that place on
# the X display: that is where the desktop shows the window, and a round
# trip through the desktop's input. KWin and mutter draw the frames of their
# Xwayland's windows themselves, which Xwayland never hears the pointer over
# (and mutter's Xwayland hears only where the pointer entered): there the
# screen itself must show the client's own pixels where the window's place
# says, and the pointer must be at the target.
aim() {
    local what=$1 target=$2 x y ex ey px py pw shot try aimed
    for try in 1 2 3; do
        if ! wait_for_steady_place 2>/dev/null; then
            fail "$what: the window does not stand still: $(window_on_screen "$window_title" 2>&1);" \
                "not clicked; screenshot $(save_screen "moving-$(echo "$what" | tr -c 'a-z0-9\n' '-')")"
            return 1
        fi
        aimed=$(places)
        read -r x y < <("$target")
        ex=$((fx + x - sx)) ey=$((fy + y - sy))
        pointer_to "$x" "$y"
        case $desktop in
            kwin_wayland|mutter_wayland)
                if wait_until 15 "the client drawn at $scx,$scy for $what" client_drawn_at "$scx" "$scy" \
                    2>/dev/null && wait_until 15 "the pointer at $x,$y" input_pointer_at "$x" "$y" 2>/dev/null; then
                    return 0
                fi
                shot=$(save_screen "missed-$(echo "$what" | tr -c 'a-z0-9\n' '-')")
                fail "$what: the screen does not show the client where $desktop places it ($scx,$scy)," \
                    "or the pointer is not at $x,$y but at $(DISPLAY=$input_display xdotool getmouselocation);" \
                    "not clicked; screenshot $shot"
                return 1 ;;
        esac
        wait_until 15 "pointer over the window at $x,$y for $what, or the window moved" \
            pointer_over_window_or_moved "$ex" "$ey" "$aimed" 2>/dev/null || break
        pointer_over_window_at "$ex" "$ey" && return 0
        say "$what: the window moved from where it was aimed at ($aimed); aiming again"
    done
    read -r px py pw < <(pointer_on_display)
    shot=$(save_screen "missed-$(echo "$what" | tr -c 'a-z0-9\n' '-')")
    fail "$what: moved the pointer to $x,$y of the screen, where the window's frame" \
        "should be at $ex,$ey of $DISPLAY; the pointer is at $px,$py there, over window" \
        "$pw ($(timeout 5 xdotool getwindowname "$pw" 2>/dev/null || echo 'no name'));" \
        "not clicked; screenshot $shot"
    return 1
}
# The pointer is over the window at X display position $1,$2, or the
# window's places are no longer $3.
pointer_over_window_or_moved() {
    pointer_over_window_at "$1" "$2" || { try_read_places && [ "$(places)" != "$3" ]; }
}
# Weston's window manager answers no request this check could make without
# changing the window: there, moving the pointer between two places inside
# the client area, near its top left corner (on the screen whenever the
# title bar is), and seeing it arrive on the X display is a round trip
# through weston's input.
rest=0
rest_point() { echo $((scx + 6 + 12 * rest)) $((scy + 6)); }
rest_pointer() {
    rest=$((1 - rest))
    aim "a round trip through weston's input" rest_point
}
wm_state_has() { timeout 5 xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q "$1"; }
wm_state_lacks() { ! wm_state_has "$1"; }
# Waits until the desktop has dealt with everything sent before. On weston
# a round trip through its input, then two looks at its scene graph, which
# the events of its window manager come before. Elsewhere two round trips
# to the window manager (it leaves the window out of pagers, and puts it
# back): a nested compositor reads the virtual display's input and its
# Xwayland's requests in one loop, so the input sent before the first has
# been dealt with by the end of the second.
settle() {
    if [ "$desktop" = weston ]; then
        rest_pointer || return 1
        weston_scene_graph >/dev/null && weston_scene_graph >/dev/null
        return 0
    fi
    timeout 5 wmctrl -i -r "$window" -b add,skip_pager
    wait_until 15 "_NET_WM_STATE_SKIP_PAGER added by $desktop" \
        wm_state_has _NET_WM_STATE_SKIP_PAGER || return 1
    timeout 5 wmctrl -i -r "$window" -b remove,skip_pager
    wait_until 15 "_NET_WM_STATE_SKIP_PAGER removed by $desktop" \
        wm_state_lacks _NET_WM_STATE_SKIP_PAGER
}

expected_width=$((737 * program_scale)) expected_height=$((463 * program_scale))
check_size() {
    local x y w h
    read -r x y w h < <(client_geometry)
    if [ "$w" -eq "$expected_width" ] && [ "$h" -eq "$expected_height" ]; then
        say "size $1: ${w}x$h"
    else
        fail "size $1: ${w}x$h, not ${expected_width}x$expected_height; screenshot" \
            "$(save_screen "size-$(echo "$1" | tr -c 'a-z0-9\n' '-')")"
    fi
}

# The distance, in the screen's pixels, from the pixel next to $2,$3 of the
# screenshot $1 going $4 (up or left) to the outer edge of what is drawn
# there: the first step in brightness of more than a fifth, where a frame
# ends and the desktop or a shadow begins. Up to $5 pixels. Weston enlarges
# X11 windows by the output's scale, smoothing each edge across that many
# pixels: the step is taken across input_scale pixels.
distance_to_edge() {
    local image=$1 x=$2 y=$3 way=$4 most=$5 geometry
    case $way in
        up) most=$((most < y ? most : y)); geometry=1x$most+$x+$((y - most)) ;;
        left) most=$((most < x ? most : x)); geometry=${most}x1+$((x - most))+$y ;;
    esac
    convert "$image" -crop "$geometry" +repage -colorspace Gray -depth 8 txt:- 2>/dev/null |
        awk -v most="$most" -v across="$input_scale" '
        NR > 1 { sub(/^[^(]*\(/, ""); sub(/[,)].*/, ""); v[NR - 1] = $0 + 0 }
        END {
            # v[most] is the pixel next to the starting point, v[1] the farthest.
            for (i = most - across; i >= 1; i--) {
                d = v[i] - v[i + across]; if (d < 0) d = -d
                if (d > 51) { print most - i; found = 1; exit }
            }
            # No edge: what is drawn there reaches as far as was looked.
            print most
        }'
}

# The frame's title bar above the client and its side beside it, in logical
# pixels: sets title and side. Weston's frame draws its shadow inside the
# frame window (but for a maximised window): the frame itself is found on
# the screen, above and left of the client, in a column clear of the
# title's text and the close button and in a row just below the title bar
# (weston may show the window partly below the screen's edge).
measure_frame() {
    local shot
    if [ "$desktop" = weston ]; then
        shot=$(save_screen "frame-$1" own)
        title=$(distance_to_edge "$shot" $(((scx + cw - 40) * input_scale)) $((scy * input_scale)) \
            up $(((scy - sy) * input_scale))) || title=0
        side=$(distance_to_edge "$shot" $((scx * input_scale)) $(((scy + 10) * input_scale)) \
            left $(((scx - sx) * input_scale))) || side=0
        title=$((title / input_scale)) side=$((side / input_scale))
        say "weston shows the frame window (${sw}x$sh, its shadow included) at $sx,$sy;" \
            "the frame itself from $((scx - side)),$((scy - title)) on the screen"
    else
        title=$((cy - fy)) side=$((cx - fx))
    fi
}

# --- frame, size, place ------------------------------------------------------
measure_frame start
if [ "$title" -gt "$side" ] && [ "$title" -ge 15 ]; then
    say "frame: ${fw}x$fh at $fx,$fy, title bar $title px"
else
    fail "no title bar: client at $cx,$cy, frame ${fw}x$fh at $fx,$fy, $title px above the client, $side px beside it"
fi
check_size "at start"
# A dock matches the window to the menu entry, and its icon, by WM_CLASS.
wm_class=$(timeout 5 xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$root/packaging/freedesktop/org.example.Skorvik.desktop")
if [ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ]; then
    say "WM_CLASS $wm_class, the menu entry's StartupWMClass"
else
    fail "WM_CLASS \"$wm_class\", the menu entry's StartupWMClass \"$entry_class\""
fi
# The program centres its window twice: before it is mapped, by its client
# area alone, and again once it learns the frame the manager put round it.
# Read as soon as the window is framed, a busy program may not yet have
# moved the second time; it is given up to 10 s for it, and the log says so.
centre_x= centre_y=
frame_centred() {
    try_read_places || return 1
    centre_x=$(((screen_width - fw) / 2)) centre_y=$(((screen_height - fh) / 2))
    [ "${fx#-}" -ge 0 ] && [ $((fx - centre_x)) -ge -1 ] && [ $((fx - centre_x)) -le 1 ] &&
        [ $((fy - centre_y)) -ge -1 ] && [ $((fy - centre_y)) -le 1 ]
}
if [ "$desktop" = weston ]; then
    say "place: $sx,$sy, weston's own choice (it places X11 windows itself)"
elif frame_centred; then
    say "place: centred, frame at $fx,$fy on ${screen_width}x$screen_height"
else
    first_place="$fx,$fy"
    if wait_until 10 "the frame centred" frame_centred; then
        say "place: centred, frame at $fx,$fy on ${screen_width}x$screen_height, where the" \
            "program moved it from $first_place a moment after it was framed"
    else
        fail "place: frame at $fx,$fy (first at $first_place), centred would be $centre_x,$centre_y"
    fi
fi

# --- what a window manager offers --------------------------------------------
# Pointer and keys go through the virtual display, the compositor's window
# in it (at its top left corner) for a nested compositor.
input() { DISPLAY=$input_display xdotool "$@"; }
# Each request or action is followed by settle: the size is read once the
# desktop has dealt with it.
# Weston's X11 window manager takes the maximise and full-screen requests
# from other programs only (it keeps no window list); its maximise, which a
# user reaches through a double click on the title, is checked below.
if [ "$desktop" != weston ]; then
    timeout 5 wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz 2>/dev/null || true
    settle || fail "no answer from $desktop after the maximise request"
    alive && check_size "after the maximise request" || fail "ended by the maximise request"
    # Some managers (jwm) do show a fixed-size window full-screen: harmless as
    # long as it lives and has its own size again once the state is removed.
    timeout 5 wmctrl -i -r "$window" -b add,fullscreen 2>/dev/null || true
    settle || fail "no answer from $desktop after the full-screen request"
    alive || fail "ended by the full-screen request"
    say "after the full-screen request: $(client_geometry | awk '{print $3 "x" $4}')"
    timeout 5 wmctrl -i -r "$window" -b remove,fullscreen 2>/dev/null || true
    timeout 5 wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz 2>/dev/null || true
    settle || fail "no answer from $desktop on leaving full screen"
    alive && check_size "once full screen is left" || fail "ended on leaving full screen"
fi
# The middle of the title bar's part on the screen (weston stretches a
# window at scale 2 to twice the screen).
title_middle() {
    local left=$((scx > 0 ? scx : 0)) right=$((scx + cw < logical_width ? scx + cw : logical_width))
    echo $(((left + right) / 2)) $((scy - title / 2))
}
double_click_title() { aim "$1" title_middle && input click --repeat 2 --delay 80 1; }
client_has_expected_size() { [ "$(client_geometry | cut -d ' ' -f 3-)" = "$expected_width $expected_height" ]; }
frame_size_is() { [ "$(x11_frame_of "$window" | cut -d ' ' -f 4-)" = "$1" ]; }
frame_in_corner() {
    local id x y w h
    read -r id x y w h < <(x11_frame_of "$window") && [ "$x" -le 0 ] && [ "$y" -le 0 ]
}
read_steady_places
frame_size="$fw $fh" frame_place="$fx $fy $fw $fh"
if double_click_title "the double click on the title"; then
    settle || fail "no answer from $desktop after the double click on the title"
    # Maximised, weston moves the frame so that its shadow lies beyond the
    # screen's top left corner, and may stretch the client as well.
    if [ "$desktop" = weston ] && alive && [ "$(x11_frame_of "$window" | cut -d ' ' -f 2-)" != "$frame_place" ]; then
        # Weston's X11 window manager maximises any window on a double click
        # on its title, whatever size the window allows, and stretches it
        # to the screen (like jwm's full screen above: harmless as long as it
        # lives and has its own size again once the title is double-clicked
        # once more). Weston's scene graph then shows the view 64 px off
        # where it draws it, and the X frame where it draws it: the
        # maximised window is found there, and the pointer seen over it.
        wait_until 15 "weston's maximised frame moved to the screen's top left corner" \
            frame_in_corner || fail "the maximised frame is not in the corner; screenshot $(save_screen maximised)"
        places_from_x=1
        read_steady_places
        say "maximised by weston after a double click on the title: client ${cw}x$ch," \
            "frame ${fw}x$fh at $fx,$fy"
        save_screen maximised >/dev/null
        measure_frame maximised
        if double_click_title "the second double click on the title"; then
            wait_until 15 "the program's own size again after the second double click" \
                client_has_expected_size || fail "still stretched; screenshot $(save_screen still-stretched)"
            wait_until 15 "the frame's first size again after the second double click" \
                frame_size_is "$frame_size" || fail "still maximised; screenshot $(save_screen still-maximised)"
            places_from_x=
            wait_until 15 "the window shown by weston as the X display has it" frame_shown_as_x_has_it ||
                fail "weston shows the window at $(window_on_screen "$window_title" 2>&1), the X" \
                    "display ${fw}x$fh at $fx,$fy"
            read_steady_places
            measure_frame restored
            settle || fail "no answer from $desktop after the second double click on the title"
        fi
    fi
    alive && check_size "after a double click on the title" || fail "ended by a double click on the title"
fi
input key super+Up
settle || fail "no answer from $desktop after Super+Up"
alive && check_size "after Super+Up" || fail "ended by Super+Up"
state=$(timeout 5 xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)
case $state in
    *MAXIMIZED*) fail "the window manager holds it maximised: $state" ;;
esac

# --- the worked example, typed ------------------------------------------------
# The title click gave the window the focus, which stays in the first field.
focus_in_window() {
    local focus
    focus=$(timeout 5 xdotool getwindowfocus -f 2>/dev/null) && inside "$focus" "$window"
}
if ! wait_until 15 "keyboard focus in the window" focus_in_window; then
    fail "the keyboard focus is in window $(timeout 5 xdotool getwindowfocus -f 2>/dev/null)," \
        "not in the program's; screenshot $(save_screen no-focus)"
    exit 1
fi
DISPLAY=$input_display type_worked_example 15
DISPLAY=$input_display press_compute_from_last_field
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
shown_screen() { echo "screenshot $(save_screen "$1")"; }
check_both_reports "$reports" clipboard shown_screen
# The whole screen with both reports (once copied, they are shown), for a
# person to look at.
if [ -n "${SKORVIK_DESKTOP_SCREENSHOTS:-}" ]; then
    mkdir -p "$SKORVIK_DESKTOP_SCREENSHOTS"
    DISPLAY=$input_display timeout 30 import -window root "$SKORVIK_DESKTOP_SCREENSHOTS/$desktop-x$scale.png"
fi

# --- closed through the window manager ---------------------------------------
if [ "$desktop" = weston ]; then
    # Weston's X11 window manager takes no close request; the close button
    # of its frame does: at the frame's right end of the title bar, 14
    # pixels left of the client's right edge.
    close_button() { echo $((scx + cw - 14)) $((scy - title / 2)); }
    if aim "the click on weston's close button" close_button; then
        input click 1
    fi
else
    timeout 5 wmctrl -i -c "$window"
fi
status=0
if ! wait_until 20 "end of the program after the close request" process_gone "$program_pid"; then
    fail "still running 20 s after the close request; screenshot $(save_screen not-closed)"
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
