#!/usr/bin/env bash
# Runs one command on a virtual X display of its own, the way every test that
# needs a display starts one (scripts/lib/desktop.sh), and ends everything it
# started when the command ends, or when it is stopped itself.
#
#   with-desktop.sh [--screen WxHxDEPTH] [--window-manager] [--runtime-dir]
#                   [--home] [--work FOLDER] -- COMMAND [ARGUMENT...]
#
#   --screen          the display's screen (default 1280x1024x24)
#   --window-manager  jwm on it, answering before COMMAND starts, so that
#                     windows get the frame and title bar a desktop gives them
#   --runtime-dir     XDG_RUNTIME_DIR: a private folder, FOLDER/runtime
#   --home            HOME and the XDG config, data, cache and state folders:
#                     private ones in FOLDER/home
#   --work FOLDER     the scratch folder, which holds the display's log
#                     (xvfb.log) and the window manager's (wm.log) and is kept
#                     afterwards; without it a temporary one is made and
#                     removed at the end
#
# COMMAND runs with DISPLAY set (and WAYLAND_DISPLAY unset); the exit status is
# COMMAND's, or 1 when the display or the window manager did not start.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib/desktop.sh"

usage() { sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}" >&2; exit 2; }
screen=1280x1024x24 window_manager='' runtime_dir='' home=''
work='' keep_work=''
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=${2:?}; shift 2 ;;
        --screen=*) screen=${1#*=}; shift ;;
        --window-manager) window_manager=1; shift ;;
        --runtime-dir) runtime_dir=1; shift ;;
        --home) home=1; shift ;;
        --work) work=${2:?}; keep_work=1; shift 2 ;;
        --work=*) work=${1#*=}; keep_work=1; shift ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
[ $# -gt 0 ] || usage

command_pid=
on_signal() {
    [ -z "$command_pid" ] || kill -TERM "$command_pid" 2>/dev/null || true
    # Without a command yet, the display alone is ended.
    [ -n "$command_pid" ] || exit 1
}
trap stop_virtual_display EXIT
trap on_signal TERM INT HUP

start_virtual_display "$screen" || exit 1
described="Xvfb on $DISPLAY ($screen)"
if [ -n "$window_manager" ]; then
    start_window_manager || exit 1
    described+=", jwm"
fi
if [ -n "$runtime_dir" ]; then
    use_private_runtime_dir "$work"
    described+=", private runtime folder"
fi
if [ -n "$home" ]; then
    use_private_home "$work"
    described+=", private home"
fi
echo "with-desktop.sh: $described" >&2

# The command runs in the background, so that a signal to this script is
# handled at once and passed on; it keeps this script's standard input.
"$@" <&0 &
command_pid=$!
wait "$command_pid"
status=$?
# A signal interrupts wait; the command's own status comes once it has ended.
while kill -0 "$command_pid" 2>/dev/null; do
    wait "$command_pid"
    status=$?
done
exit "$status"
