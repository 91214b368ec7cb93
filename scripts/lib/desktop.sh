# shellcheck shell=bash
# A desktop of its own for a script or test that runs the program the way a
# user does: a virtual X display, a window manager, a session's runtime
# folder and home. Sourced; defines functions only: the caller decides about
# traps. scripts/with-desktop.sh puts these behind one command, for tests
# that only need their command run on such a display.
#
#   start_virtual_display WxHxDEPTH
#                     makes a scratch folder $work (or uses the one already
#                     in $work when $keep_work is set) and the list $pids of
#                     processes to end, starts Xvfb on a free display number
#                     and exports DISPLAY
#   stop_virtual_display
#                     ends every process in $pids, waits until they are gone
#                     and removes $work unless $keep_work is set; callers use
#                     it as their EXIT trap
#   start_window_manager [COMMAND...]
#                     starts the window manager COMMAND (jwm by default) on
#                     that display and waits until it answers, trying again
#                     should it lose a race with the new display at start-up
#   use_private_runtime_dir [FOLDER]
#                     exports XDG_RUNTIME_DIR, a private folder as a desktop
#                     login provides one: FOLDER/runtime, or else the one
#                     already set, or else a new temporary one
#   use_private_home FOLDER
#                     exports HOME=FOLDER/home and the XDG folders a session
#                     writes in (config, data, cache, state) inside it, so
#                     that nothing of the real home is read or written
#   wait_until SECONDS WHAT COMMAND...
#                     runs COMMAND every tenth of a second until it succeeds;
#                     after SECONDS says "no WHAT within SECONDS s" on
#                     standard error and fails

wait_until() {
    local seconds=$1 what=$2 deadline
    shift 2
    deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "no $what within $seconds s" >&2
            return 1
        fi
        sleep 0.1
    done
}

start_virtual_display() {
    if [ -z "${keep_work:-}" ] || [ -z "${work:-}" ]; then work=$(mktemp -d); fi
    mkdir -p "$work"
    pids=()
    # Xvfb picks a free display number and writes it to the given descriptor.
    # -noreset: the display stays as it is between one client and the next.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    if ! wait_until 30 "display number from Xvfb" test -s "$work/display"; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY
    # On a busy machine the first clients may still be turned away for a
    # moment; wait until the display answers.
    if ! wait_until 30 "answer from Xvfb on $DISPLAY" \
        timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb on $DISPLAY does not answer" >&2
        return 1
    fi
}

# Everything in $pids has ended: each is asked to end, then waited for
# (10 s), then killed. Only the processes this script started are ended.
stop_virtual_display() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        wait_until 10 "end of process $pid" process_gone "$pid" 2>/dev/null ||
            kill -KILL "$pid" 2>/dev/null || true
    done
    [ -n "${keep_work:-}" ] || [ -z "${work:-}" ] || rm -rf "$work"
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# The window manager answers, or its process $1 has ended.
window_manager_answers_or_ended() {
    timeout 10 wmctrl -m >/dev/null 2>&1 || process_gone "$1"
}

start_window_manager() {
    local try command=("$@")
    [ ${#command[@]} -gt 0 ] || command=(jwm)
    for try in 1 2 3; do
        "${command[@]}" >"$work/wm.log" 2>&1 &
        pids+=($!)
        wait_until 30 "answer from ${command[0]}" window_manager_answers_or_ended "${pids[-1]}" &&
            ! process_gone "${pids[-1]}" && return 0
        kill "${pids[-1]}" 2>/dev/null || true
    done
    cat "$work/wm.log" >&2
    echo "${command[0]} did not start" >&2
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

use_private_home() {
    export HOME=$1/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share \
        XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    mkdir -p -m 700 "$HOME"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}
