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
#       The logical screen is 1280x800 everywhere. Exports DISPLAY (where
#       the program's X11 window appears: the virtual display or the
#       compositor's Xwayland) and WAYLAND_DISPLAY for a compositor, and sets
#         input_display  the virtual display, which takes xdotool's keys
#         input_scale    pixels of the virtual display per pixel of DISPLAY
#         program_scale  QT_SCALE_FACTOR for the program

logical_width=1280
logical_height=800

start_desktop() {
    local name=$1 scale=$2
    start_virtual_display "$((logical_width * scale))x$((logical_height * scale))x24"
    input_display=$DISPLAY
    input_scale=$scale
    program_scale=1
    use_private_runtime_dir "$work"
    # The compositors and KWin talk to the session bus; a private one each.
    dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
    pids+=($!)
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
    for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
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

start_x11_window_manager() {
    local command
    case $1 in
        jwm) command=(jwm) ;;
        xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
        kwin_x11) command=(kwin_x11 --replace) ;;
        mutter_x11) command=(mutter --x11 --replace --sm-disable) ;;
    esac
    # Like jwm (start_window_manager), any of them may lose a race with the
    # new display at start-up and end at once: then it is started again.
    local try
    for try in 1 2 3; do
        "${command[@]}" >"$work/wm.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 200); do
            timeout 5 wmctrl -m >/dev/null 2>&1 && return 0
            kill -0 "${pids[-1]}" 2>/dev/null || break
            sleep 0.1
        done
    done
    cat "$work/wm.log" >&2
    echo "$1 did not start" >&2
    return 1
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
            weston --backend=x11-backend.so --width="$width" --height="$height" --scale="$scale" \
                --xwayland --socket="$socket" --idle-time=0 >"$work/wm.log" 2>&1 & ;;
    esac
    pids+=($!)
    for _ in $(seq 300); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && xwayland=$(xwayland_display_of "${pids[-1]}") && break
        sleep 0.1
    done
    if [ -z "$xwayland" ]; then
        cat "$work/wm.log" >&2
        echo "$name did not start with Xwayland" >&2
        return 1
    fi
    export WAYLAND_DISPLAY=$socket DISPLAY=$xwayland
    # mutter lets only holders of its own key into its Xwayland.
    if [ "$name" = mutter_wayland ]; then
        for _ in $(seq 100); do
            XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
            [ -n "$XAUTHORITY" ] && break
            sleep 0.1
        done
        export XAUTHORITY
    fi
    # Xwayland itself starts with its first client.
    for _ in $(seq 300); do timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    cat "$work/wm.log" >&2
    echo "the Xwayland of $name does not answer on $DISPLAY" >&2
    return 1
}
