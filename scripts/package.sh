#!/usr/bin/env bash
# Builds Skorvik (scripts/build.sh) and its Debian package for this machine's
# architecture in build/ (or $SKORVIK_BUILD_DIR): skorvik_<version>_<arch>.deb
# and SHA256SUMS beside it. Two runs on one commit give the same bytes
# (scripts/lib/reproducible.sh); scripts/ci-package.sh checks and installs
# the package as well.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
job=package
. "$root/scripts/lib/debian-package.sh"

"$root/scripts/install-deps.sh" build fonts runtime ship
"$root/scripts/build.sh"
build_debian_package "$build" "$(dpkg --print-architecture)"
cat "$build/SHA256SUMS"
