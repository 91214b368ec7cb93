#!/usr/bin/env bash
# Installs what is missing, builds Skorvik and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}

"$root/scripts/build.sh" "$@"

program="$build/app/skorvik"
if [ ! -x "$program" ]; then
    echo "skorvik: built, but the program itself is not part of this checkout yet" >&2
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "skorvik: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or with xvfb-run" >&2
    exit 1
fi
exec "$program"
