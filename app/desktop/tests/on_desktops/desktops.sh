# shellcheck shell=bash
# The desktops the program meets, each with its own window manager or
# compositor from Debian's packages, nested in a virtual X display whose
# keyboard and mouse xdotool drives. Sourced after scripts/lib/desktop.sh;
# defines functions only.
#
#   start_desktop NAME SCALE
#       NAME: jwm, xfwm4, kwin_x11, mutter_x11 (X11 window managers on the
#       virtual display; SCALE is the toolkit's, QT_SCALE_FACTOR) or
#       kwin_wayland, mutter_wayland, weston (Wayland compositors with
#       Xwayland, nested in the virtual display; SCALE is the output's).
#       The logical screen is 1280x800 everywhere. Every desktop runs with a
#       home, XDG folders, runtime folder and session bus of its own in the
#       scratch folder $work, so nothing of the real home is read or written;
#       weston reads its own configuration ($work/weston.ini: no panel, whose
#       launcher a stray click would start). Exports DISPLAY (where the
#       program's X11 window appears: the virtual display or the compositor's
#       Xwayland) and WAYLAND_DISPLAY for a compositor, and sets
#         input_display  the virtual display, which takes xdotool's keys
#         input_scale    pixels of the virtual display per logical pixel
#         program_scale  QT_SCALE_FACTOR for the program
#         desktop_name   NAME
#
#   window_on_screen TITLE
#       Where the desktop shows the window whose title is TITLE: prints
#       "X Y WIDTH HEIGHT", the rectangle of its outermost surface (for an
#       X11 window the frame the window manager put round it, shadow
#       included where the frame draws one) in the screen's logical pixels;
#       xdotool on input_display takes them multiplied by input_scale. On
#       weston it is read from weston's own scene graph (weston-debug
#       scene-graph: the view labelled "top-level window 'TITLE'"), which
#       holds native Wayland windows as well as X11 ones. Elsewhere from the
#       X display: the X11 window managers' screen is the display itself, and
#       KWin and mutter keep their Xwayland's coordinates their own. Fails,
#       saying so, when no such window is shown.
#
#   pointer_to X Y
#       moves the pointer to X,Y of the screen's logical pixels (see
#       window_on_screen). Weston's X11 back end takes the virtual display's
#       pointer motion as relative steps: there the pointer is first pushed
#       into the bottom right corner of the screen, then the top left one,
#       where weston stops it as well, so that both agree on where it is.
#
#   weston_scene_graph
#       weston's scene graph as weston-debug prints it (weston only)

logical_width=1280
logical_height=800

start_desktop() {
    local name=$1 scale=$2
    desktop_name=$name
    start_virtual_display "$((logical_width * scale))x$((logical_height * scale))x24"
    input_display=$DISPLAY
    input_scale=$scale
    program_scale=1
    use_private_home "$work"
    use_private_runtime_dir "$work"
    # The compositors and KWin talk to the session bus; a private one each,
    # which starts the services it activates in the private home as well.
    dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
    pids+=($!)
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
    if ! wait_until 30 "session bus at $work/bus" test -S "$work/bus"; then
        cat "$work/bus.log" >&2
        return 1
    fi
    case $name in
        jwm|xfwm4|kwin_x11|mutter_x11)
            # The program itself scales, on the display it shares with xdotool.
            input_scale=1
            program_scale=$scale
            start_x11_window_manager "$name" ;;
        kwin_wayland|mutter_wayland|weston)
            # Weston enlarges X11 windows by the output's scale. Nested,
            # mutter keeps its output at scale 1 whatever
            # MUTTER_DEBUG_DUMMY_MONITOR_SCALES says, and KWin's Xwayland
            # at scale 2 reports the output's pixels while enlarging its
            # windows as well: both are checked at scale 1 only.
            start_compositor "$name" "$scale" ;;
        *) echo "no desktop $name" >&2; return 1 ;;
    esac
}

# The window manager answers on DISPLAY, or its process $1 has ended.
start_x11_window_manager() {
    local command
    case $1 in
        jwm) command=(jwm) ;;
        xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
        kwin_x11) command=(kwin_x11 --replace) ;;
        mutter_x11) command=(mutter --x11 --replace --sm-disable) ;;
    esac
    start_window_manager "${command[@]}"
}

# Each compositor picks a free X display number for its Xwayland itself and
# writes its own process id into that display's lock file (mutter takes two
# numbers: the lower one is for programs).
xwayland_display_of() {
    local lock
    for lock in $(ls /tmp/.X*-lock 2>/dev/null | sort -V); do
        if [ "$(tr -d ' \n' <"$lock" 2>/dev/null)" = "$1" ]; then
            lock=${lock#/tmp/.X}
            echo ":${lock%-lock}"
            return 0
        fi
    done
    return 1
}

# The compositor (process $1) listens on its socket $2 and has claimed an X
# display for its Xwayland, which it then prints; or it has ended.
compositor_ready_or_ended() {
    process_gone "$1" && return 0
    [ -S "$XDG_RUNTIME_DIR/$2" ] && xwayland_display_of "$1" >"$work/xwayland-display"
}

# weston's own configuration: its desktop shell without the panel, whose
# launcher opens a terminal for any click that lands there, without the
# screen lock, and never idle.
write_weston_config() {
    cat >"$1" <<'EOF'
[core]
idle-time=0

[shell]
panel-position=none
locking=false
EOF
}

mutter_key_found() {
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$XAUTHORITY" ]
}

start_compositor() {
    local name=$1 scale=$2 socket=skorvik-wayland-$$ kwin xwayland=
    local width=$((logical_width * scale)) height=$((logical_height * scale))
    case $name in
        kwin_wayland)
            # The installed binary carries a capability (CAP_SYS_RESOURCE)
            # that an unprivileged start is refused with; a copy has none.
            kwin=$work/kwin_wayland
            cp /usr/bin/kwin_wayland "$kwin"
            "$kwin" --x11-display "$DISPLAY" --width "$width" --height "$height" \
                --scale "$scale" --xwayland --socket "$socket" >"$work/wm.log" 2>&1 & ;;
        mutter_wayland)
            MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$scale \
                mutter --nested --wayland --wayland-display "$socket" --sm-disable \
                >"$work/wm.log" 2>&1 & ;;
        weston)
            # --debug: weston-debug may read its scene graph (window_on_screen).
            write_weston_config "$work/weston.ini"
            weston --config="$work/weston.ini" --backend=x11-backend.so --width="$width" \
                --height="$height" --scale="$scale" --xwayland --socket="$socket" --debug \
                >"$work/wm.log" 2>&1 & ;;
    esac
    pids+=($!)
    wait_until 60 "socket $socket and Xwayland display from $name" \
        compositor_ready_or_ended "${pids[-1]}" "$socket" || true
    process_gone "${pids[-1]}" || xwayland=$(cat "$work/xwayland-display" 2>/dev/null)
    if [ -z "$xwayland" ]; then
        cat "$work/wm.log" >&2
        echo "$name did not start with Xwayland" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$socket DISPLAY=$xwayland
    # mutter lets only holders of its own key into its Xwayland.
    if [ "$name" = mutter_wayland ]; then
        wait_until 30 "mutter's key to its Xwayland" mutter_key_found || return 1
        export XAUTHORITY
    fi
    # Xwayland itself starts with its first client.
    if ! wait_until 60 "answer from the Xwayland of $name on $DISPLAY" \
        timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
        cat "$work/wm.log" >&2
        return 1
    fi
    if [ "$name" = weston ] && ! wait_until 60 "weston's background, faded in" weston_shell_shown; then
        weston_scene_graph >&2
        return 1
    fi
}

# Weston's shell has drawn its background and ended its start-up fade: until
# then an undescribed view covers the whole output, and what a screenshot
# shows of a window beneath it is tinted by it.
weston_shell_shown() {
    local graph
    graph=$(weston_scene_graph) || return 1
    grep -q 'background for output' <<<"$graph" && ! grep -q 'no description available' <<<"$graph"
}

weston_scene_graph() {
    WAYLAND_DISPLAY=${WAYLAND_DISPLAY:?} timeout 10 weston-debug scene-graph 2>/dev/null
}

# The view labelled "top-level window 'TITLE'" in weston's scene graph
# (followed by " of APP_ID" for a native Wayland window that names its
# application): "X Y WIDTH HEIGHT" from its line
# "position: (x, y) -> (x2, y2)".
weston_view_of() {
    weston_scene_graph | awk -v label="top-level window '$1'" '
        /^\tView / { here = index($0, label ", ") > 0 || index($0, label " of ") > 0 }
        here && /^\t\tposition:/ {
            gsub(/[(),>-]/, " ")
            x = $2; y = $3; print int(x), int(y), int($4 - x), int($5 - y)
            found = 1; exit
        }
        END { exit !found }'
}

# The outermost window round the X11 window $1 on DISPLAY, the window
# manager's frame: "ID X Y WIDTH HEIGHT".
x11_frame_of() {
    local id=$1 parent root
    root=$(timeout 5 xwininfo -root | awk '/Window id/ {print $4}')
    while parent=$(timeout 5 xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4}') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        id=$parent
    done
    timeout 5 xwininfo -id "$id" | awk -v id="$id" '/Absolute upper-left X/ {x=$NF}
        /Absolute upper-left Y/ {y=$NF} /^  Width/ {w=$NF} /^  Height/ {h=$NF}
        END {if (w == "") exit 1; print id, x, y, w, h}'
}

window_on_screen() {
    local title=$1 window place
    if [ "${desktop_name:-}" = weston ]; then
        if place=$(weston_view_of "$title"); then
            echo "$place"
            return 0
        fi
        echo "weston shows no window titled '$title' (weston-debug scene-graph)" >&2
        return 1
    fi
    window=$(timeout 5 xdotool search --onlyvisible --name "^$(printf '%s' "$title" |
        sed 's/[][\.*^$+?(){}|]/\\&/g')\$" 2>/dev/null | head -n 1)
    if [ -n "$window" ] && place=$(x11_frame_of "$window"); then
        echo "${place#* }"
        return 0
    fi
    echo "no window titled '$title' on $DISPLAY" >&2
    return 1
}

pointer_to() {
    local x=$(($1 * input_scale)) y=$(($2 * input_scale))
    if [ "${desktop_name:-}" = weston ]; then
        DISPLAY=$input_display xdotool \
            mousemove $((logical_width * input_scale - 1)) $((logical_height * input_scale - 1)) \
            mousemove 0 0
    fi
    DISPLAY=$input_display xdotool mousemove "$x" "$y"
}

# Both reports of the worked example copied out of their panes with the keys,
# as a person copies them, and compared with REPORTS' texts: from
# "Вычислить" the Tab order runs through the twenty last-five fields to the
# season report's pane, then to the last-five report's; in each Ctrl+A,
# Ctrl+C. A busy compositor may drop a Ctrl+C: it is pressed again, up to
# three times, each time waiting until PASTE (a command that prints the
# clipboard) gives the report. Reports through the caller's say and fail;
# ON_MISS, given, is run after a report that differs and its output added.
#   check_both_reports REPORTS PASTE [ON_MISS]
check_both_reports() {
    local reports=$1 paste=$2 on_miss=${3:-} name expected try copied
    for name in season last-five; do
        if [ "$name" = season ]; then
            for _ in $(seq 21); do DISPLAY=$input_display xdotool key --delay 30 Tab; done
        else
            DISPLAY=$input_display xdotool key --delay 30 Tab
        fi
        expected=$("$reports" "$name")
        holds() { [ "$("$paste")" = "$expected" ]; }
        for try in 1 2 3; do
            DISPLAY=$input_display xdotool key --delay 30 ctrl+a ctrl+c
            wait_until 10 "the $name report in the clipboard" holds 2>/dev/null && break
        done
        if holds; then
            say "$name report: exact"
        else
            copied=$("$paste")
            fail "$name report differs (the clipboard after 10 s, three times):"$'\n'"$copied${on_miss:+$'\n'$("$on_miss" "$name-report")}"
        fi
    done
}

