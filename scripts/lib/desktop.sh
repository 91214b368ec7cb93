# shellcheck shell=bash
# A desktop of its own for a script or test that runs the program the way a
# user does: a virtual X display, a window manager, a session's runtime
# folder. Sourced; defines functions only: the caller decides about traps.
#
#   start_virtual_display WxHxDEPTH
#                     makes a scratch folder $work and the list $pids of
#                     processes to end, starts Xvfb on a free display number
#                     and exports DISPLAY
#   stop_virtual_display
#                     ends every process in $pids and removes $work; callers
#                     use it as their EXIT trap
#   start_window_manager
#                     starts jwm on that display and waits until it answers,
#                     trying again should it lose a race at start-up
#   use_private_runtime_dir [FOLDER]
#                     exports XDG_RUNTIME_DIR, a private folder as a desktop
#                     login provides one: FOLDER/runtime, or else the one
#                     already set, or else a new temporary one

start_virtual_display() {
    work=$(mktemp -d)
    pids=()
    # Xvfb picks a free display number and writes it to the given descriptor.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ ! -s "$work/display" ]; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY
    # On a busy machine the first clients may still be turned away for a
    # moment; wait until the display answers.
    for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    cat "$work/xvfb.log" >&2
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

stop_virtual_display() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -z "${work:-}" ] || rm -rf "$work"
}

start_window_manager() {
    local try
    for try in 1 2 3; do
        jwm >"$work/wm.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
    done
    cat "$work/wm.log" >&2
    echo "the window manager did not start" >&2
    return 1
}

use_private_runtime_dir() {
    if [ $# -gt 0 ]; then
        export XDG_RUNTIME_DIR=$1/runtime
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    elif [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
    fi
}
