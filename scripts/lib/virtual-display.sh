# Sourced by scripts that run the program on a virtual display.
#   start_virtual_display WxHxDEPTH
# makes a scratch folder $work, starts Xvfb on a free display number, exports
# DISPLAY, and on exit ends every process whose id is in $pids and removes $work.

work=$(mktemp -d)
pids=()
cleanup_virtual_display() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup_virtual_display EXIT

start_virtual_display() {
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
