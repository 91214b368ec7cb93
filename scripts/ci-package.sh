#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt as
# a user would, starts the installed program under a virtual display with a
# window manager, closes its window the way a user does (the window manager
# asks it to close) and checks that it ends with exit code 0.
#
# Uses the build in build/ (or $SKORVIK_BUILD_DIR), building it if needed.
# Needs root or sudo for apt-get.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
program=/usr/bin/skorvik
title=Skorvik            # the main window's title starts with this
start_timeout=30         # seconds for the window to appear
close_timeout=15         # seconds for the program to end once asked to close

say() { echo "ci-package: $*"; }
fail() { echo "ci-package: FAILED: $*" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

# --- build and check the package -------------------------------------------
# The package tools and the virtual display come on top of what building needs.
"$root/scripts/install-deps.sh" build fonts runtime ship desktop
"$root/scripts/build.sh"
rm -f "$build"/skorvik_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/skorvik_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one skorvik_<version>_amd64.deb in $build"
deb=${debs[0]}
say "built $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
say "Depends: $depends"
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed"
done

say "lintian"
lintian_status=0
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || lintian_status=$?
# lintian's note about running as root says nothing about the package.
grep -v '^running with root privileges' <<<"$report" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

# --- install it as a user would ----------------------------------------------
export DEBIAN_FRONTEND=noninteractive
install_deb() { "${sudo[@]}" apt-get install -y -q --reinstall "$deb"; }
if ! install_deb; then
    say "apt-get install failed; refreshing the package lists and trying again"
    "${sudo[@]}" apt-get update -qq
    install_deb
fi
[ "$(dpkg-query -W -f='${Version}' skorvik)" = "$(dpkg-deb -f "$deb" Version)" ] \
    || fail "dpkg does not list the built version of skorvik as installed"
[ -x "$program" ] || fail "$program is not installed"

# --- start it, wait for its window, close it ---------------------------------
. "$root/scripts/lib/virtual-display.sh"
start_virtual_display 1280x1024x24 || fail "Xvfb did not start"
say "virtual display $DISPLAY"

jwm >"$work/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || { cat "$work/wm.log" >&2; fail "the window manager did not start"; }

# A session's private runtime folder, as a desktop login provides one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

QT_QPA_PLATFORM=xcb "$program" >"$work/skorvik.log" 2>&1 &
app=$!
pids+=("$app")

window=$(timeout "$start_timeout" xdotool search --sync --onlyvisible --name "^$title" | head -n 1) || true
if [ -z "$window" ]; then
    cat "$work/skorvik.log" >&2
    fail "no window named $title appeared within ${start_timeout}s"
fi
say "window $window: $(xdotool getwindowname "$window")"

# Ask the window manager to close it, as its close button does; the program
# receives WM_DELETE_WINDOW.
wmctrl -i -c "$(printf '0x%x' "$window")"

for _ in $(seq $((close_timeout * 10))); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
    cat "$work/skorvik.log" >&2
    fail "the program did not end within ${close_timeout}s of the close request"
fi
status=0
wait "$app" || status=$?
cat "$work/skorvik.log"
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
say "the installed program started, showed its window and ended with exit code 0"
