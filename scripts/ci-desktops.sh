#!/usr/bin/env bash
# The program on the desktops people run, each with its own window manager or
# compositor from Debian's packages (scripts/packages/compositors.txt): jwm,
# xfwm4, KWin and mutter on X11, and KWin, mutter and weston on Wayland with
# the program on their Xwayland, where it opens by itself; scale 1 and 2
# (KWin and mutter on Wayland at scale 1 only, app/desktop/tests/on_desktops).
# Each check starts the program, reads its frame, size and place, tries the
# window manager's maximise and full-screen requests, a double click on the
# title and Super+Up, types the worked example, compares both reports with
# the exact texts and closes the window through the window manager
# (app/desktop/tests/on_desktops). Each desktop runs with a home, XDG folders
# and runtime folder of its own, so nothing of the user's home is read or
# written; every click is aimed where the desktop shows the window and made
# once the pointer is seen there, and every wait is for an event, with a
# limit; a failed check keeps its scratch folder with screenshots (and
# SKORVIK_DESKTOP_SCREENSHOTS=DIR saves them in DIR). Three more run the
# program on the toolkit's Wayland platform: under weston and mutter, which
# draw no frames, in the frame the program draws itself, whose close button
# closes it, and under KWin in KWin's frame; the size its window announces
# must be its surface's, and the worked example is typed and both reports
# compared. They run through ctest, three at a time: they mostly wait for
# windows.
#
# Uses the build in build/ (or $SKORVIK_BUILD_DIR), building what it needs.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
. "$root/scripts/lib/phase-times.sh"
trap 'print_times "ci-desktops.sh: the time of each step"' EXIT

timed "install" "$root/scripts/install-deps.sh" build fonts runtime desktop tests compositors
# The checks join the build only here: the test command's ctest goes on
# without them once this ends.
trap 'cmake -S "$root" -B "$build" -DSKORVIK_DESKTOP_CHECKS=OFF >/dev/null || true
      print_times "ci-desktops.sh: the time of each step"' EXIT
timed "build" bash -c 'cmake --preset desktops -S "$1" -B "$2" >/dev/null &&
    cmake --build "$2" --parallel "$(nproc)" --target skorvik worked_example_reports locate_new_window' _ "$root" "$build"
timed "checks on the desktops" ctest --test-dir "$build" -L desktops --output-on-failure --parallel 3
