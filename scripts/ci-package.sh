#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and its files against what
# the build installs, installs it with apt as a user would, starts the
# installed program under a virtual display with a window manager, closes its
# window the way a user does (the window manager asks it to close) and checks
# that it ends with exit code 0. The steps are shared with ci-arm64.sh
# (scripts/lib/debian-package.sh).
#
# Uses the build in build/ (or $SKORVIK_BUILD_DIR), building it if needed.
# Needs root or sudo for apt-get.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
job=ci-package
. "$root/scripts/lib/debian-package.sh"

# --- build and check the package -------------------------------------------
# The package tools and the virtual display come on top of what building needs.
"$root/scripts/install-deps.sh" build fonts runtime ship desktop
"$root/scripts/build.sh"
build_debian_package "$build" "$(dpkg --print-architecture)"
check_package_relation Depends libqt6widgets6 fonts-liberation
check_package_relation Recommends qt6-translations-l10n qt6-wayland
lintian_package
check_package_tree "$build"
check_hardening "$build"

# --- install it as a user would, start it, close it --------------------------
install_package
start_and_close_program
