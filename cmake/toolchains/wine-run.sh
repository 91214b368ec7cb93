#!/usr/bin/env bash
# Runs a Windows program under wine with the QT_* variables it was given.
# wine leaves the host's QT_* variables out of a Windows program's
# environment (they are meant for the host's own Qt) but hands on WINEQT_*
# as QT_*; the tests set some on purpose (QT_QPA_PLATFORM, QT_SCALE_FACTOR).
#   wine-run.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
exec wine "$@"
