#!/usr/bin/env bash
# Installs what building and running need, builds Skorvik and starts it.
# Fails, with a message, when the build fails or gives no program.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}

"$root/scripts/build.sh" "$@"

program="$build/app/skorvik"
if [ ! -x "$program" ]; then
    echo "skorvik: the build in $build finished without the program $program" >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "skorvik: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, or with xvfb-run" >&2
    exit 1
fi
exec "$program"
