#!/usr/bin/env bash
# Builds the page: installs what is missing from scripts/web/packages.txt
# (emscripten, and the browser the tests use), compiles the engine and the
# window's layout table to WebAssembly with emscripten through the project's
# CMake, and writes the site to build-web/site/: HTML, CSS, JS, the wasm
# module, the manifest, the icons and the service worker. Nothing is
# downloaded at build time beyond Debian's packages.
#
#   scripts/web/build.sh [work folder]        (default: build-web)
#
# Extra CMake arguments come from $SKORVIK_WEB_CMAKE_ARGS.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-web}
mkdir -p "$work"
work=$(cd "$work" && pwd)

"$root/scripts/install-deps.sh" "$here/packages.txt"

# emscripten's linker loads node modules (acorn) from Debian's folder, which
# a node from elsewhere does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian ships emscripten's system libraries built (in a frozen cache under
# /usr/share/emscripten), so no first use compiles them.
# The "web" preset holds the toolchain and the options; emcmake adds the
# emulator emscripten's configuration names.
# shellcheck disable=SC2086  # one argument a word
emcmake cmake --preset web -S "$root" -B "$work/wasm" \
    -DSKORVIK_SITE_DIR="$work/site" ${SKORVIK_WEB_CMAKE_ARGS:-} >/dev/null
cmake --build "$work/wasm" --parallel "$(nproc)"
echo "build.sh: the site is in $work/site"
