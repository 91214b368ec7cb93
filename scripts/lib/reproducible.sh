# shellcheck shell=bash
# Sourced by the scripts that build Skorvik and its packages, so that anyone
# who builds one commit gets the same bytes, whatever the time, folder, umask,
# locale or time zone of the build. Expects $root (the project's folder).
#
# - SOURCE_DATE_EPOCH, unless set already, is the last commit's time: Qt's rcc
#   writes it as every embedded file's time, cpack as every file's time in
#   the Debian package and in the ZIP, and the MSI's tools as its dates.
# - The umask is 022: cpack gives the package's own members (control.tar,
#   data.tar) the modes they were created with.
# The time zone and the locale are left as they are: scripts/ci-reproducible.sh
# builds the package under others and checks that they do not reach it.

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) && [ -n "$SOURCE_DATE_EPOCH" ]; then
        export SOURCE_DATE_EPOCH
    else
        unset SOURCE_DATE_EPOCH
        echo "$(basename "$0"): not a git clone and SOURCE_DATE_EPOCH not set: the build carries today's time" >&2
    fi
fi
umask 022
