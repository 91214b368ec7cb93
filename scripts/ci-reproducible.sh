#!/usr/bin/env bash
# Builds this machine's Debian package a second time, from a second clone of
# the last commit in another folder, under another umask (077), locale
# (ru_RU.UTF-8) and time zone (+10),
# and checks that it has the same bytes as the package in build/ (or
# $SKORVIK_BUILD_DIR) that ci-package.sh built; on a difference it prints
# diffoscope's report and fails. The second build is the program and what the
# package installs, without the tests.
#
# Needs a clean checkout (the second clone is of the last commit) and root or
# sudo for apt-get (diffoscope is installed only to explain a difference).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_BUILD_DIR:-$root/build}
arch=$(dpkg --print-architecture)
job=ci-reproducible
. "$root/scripts/lib/debian-package.sh"
. "$root/scripts/lib/phase-times.sh"
. "$root/scripts/lib/locales.sh"

git -C "$root" diff --quiet HEAD ||
    fail "the checkout has uncommitted changes; the second build, of the last commit, would lack them"
first=("$build"/skorvik_*_"$arch".deb)
if [ ! -f "${first[0]}" ]; then
    say "no package in $build yet: building it"
    "$root/scripts/build.sh"
    build_debian_package "$build" "$arch"
    first=("$deb")
fi

work=$(mktemp -d)
clone=$work/another/folder/skorvik
trap 'rm -rf "$work"' EXIT

# Another locale: Russian (from the locales package, scripts/packages/ship.txt),
# against CI's C.UTF-8.
other_locale=ru_RU.UTF-8
(use_private_locales "$work/locale" "$other_locale") || fail "no $other_locale for the second build"
other=(env LC_ALL="$other_locale" LOCPATH="$work/locale" TZ='<+10>-10')
say "second build in $clone: umask 077, LC_ALL=$other_locale, TZ=<+10>-10"

(
    umask 077
    timed "clone" "${other[@]}" git clone -q "$root" "$clone"
    # As a user builds it: through the project's own scripts, which take the
    # commit's time and fix the umask of packaging themselves.
    SKORVIK_BUILD_DIR=$clone/build timed "build" "${other[@]}" nice "$clone/scripts/build.sh" \
        >"$work/build.log" 2>&1 || { tail -n 50 "$work/build.log" >&2; fail "the second build failed"; }
    timed "package" "${other[@]}" bash -c 'root=$1 job=$2; . "$root/scripts/lib/debian-package.sh"
        build_debian_package "$3" "$4" >/dev/null; cp "$deb" "$5"' \
        _ "$clone" "$job" "$clone/build" "$arch" "$work/second.deb"
    print_times "$job: the second build"
)

if cmp -s "${first[0]}" "$work/second.deb"; then
    say "$(basename "${first[0]}"): the same bytes from both builds ($(sha256sum <"${first[0]}" | cut -c1-16)...)"
    exit 0
fi
say "the two builds of $(basename "${first[0]}") differ; diffoscope's report:"
# Installed only here: a green run never needs it.
install_packages diffoscope-minimal >&2
diffoscope --text - "${first[0]}" "$work/second.deb" || true
fail "the package is not reproducible"
