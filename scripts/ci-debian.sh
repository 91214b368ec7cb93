#!/usr/bin/env bash
# The Debian source package (debian/) built the Debian way: from an export of
# the last commit, `dpkg-buildpackage -us -uc -b` (the tests that need
# nothing beyond the build run inside it), lintian with no error or warning,
# the packaged program hardened, its files those of the upstream install
# with debhelper's copyright and changelog, the autopkgtest run on this machine (the
# installed program started under xvfb-run with a window manager and closed
# with exit code 0), then the same packages built again from a second export
# in another folder, under umask 077, a Russian locale and UTC+10, without
# the tests, and compared byte for byte (diffoscope explains a difference).
#
#   scripts/ci-debian.sh [work folder]        (default: build-debian)
#
# Needs a clean checkout (the exports are of the last commit) and root or
# sudo for apt-get.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${1:-$root/build-debian}
job=ci-debian
. "$root/scripts/lib/debian-package.sh"
. "$root/scripts/lib/phase-times.sh"
. "$root/scripts/lib/locales.sh"
trap 'print_times "$job: the time of each step"' EXIT

"$root/scripts/install-deps.sh" build fonts runtime ship tests desktop
git -C "$root" diff --quiet HEAD ||
    fail "the checkout has uncommitted changes; the package, built from the last commit, would lack them"
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
. "$root/scripts/lib/debian-source.sh"
jobs=$(nproc)

export_source "$work/first"
(cd "$work/first/skorvik-$upstream" && dpkg-checkbuilddeps) || fail "the build dependencies above are missing"
timed "dpkg-buildpackage (with the tests)" build_source_package "$work/first" env DEB_BUILD_OPTIONS="parallel=$jobs"
grep -E '^[0-9]+% tests passed' "$work/first/build.log" || fail "no test ran inside the build"
deb=$(source_package_file "$work/first" skorvik)
dbgsym=$(source_package_file "$work/first" skorvik-dbgsym)
[ -f "$deb" ] && [ -f "$dbgsym" ] || fail "expected $(basename "$deb") and its -dbgsym package"
say "built $(basename "$deb") and $(basename "$dbgsym")"

say "lintian"
report=$(lintian --fail-on error,warning --display-info "$work/first"/skorvik_*.changes 2>&1) ||
    { grep -v '^running with root privileges' <<<"$report" >&2; fail "lintian reports errors or warnings"; }
grep -v '^running with root privileges' <<<"$report" || true
built=$work/first/skorvik-$upstream/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
check_hardening "$built"
# The files it installs: what the upstream install gives, and debhelper's
# copyright and changelog.
tree=$(mktemp -d)
dpkg-deb -x "$deb" "$tree"
cmake -DPREFIX="$tree/usr" -DDEBIAN_DOCS=debhelper -P "$built/packaging/check_package_tree.cmake" ||
    fail "the package's files are not the program's"
rm -rf "$tree"
say "its files: the upstream install's, with debhelper's copyright and changelog"

run_autopkgtest() {
    autopkgtest --output-dir "$work/autopkgtest" "$deb" "$work/first/skorvik-$upstream" -- null \
        >"$work/autopkgtest.log" 2>&1 || { tail -n 40 "$work/autopkgtest.log" >&2; fail "autopkgtest failed"; }
    grep -E '^start-and-close +PASS' "$work/autopkgtest.log"
}
timed "autopkgtest" run_autopkgtest

other_locale=ru_RU.UTF-8
(use_private_locales "$work/locale" "$other_locale") || fail "no $other_locale for the second build"
second=$work/another/folder
say "second build in $second: umask 077, LC_ALL=$other_locale, TZ=<+10>-10, no tests"
with_umask() (
    umask "$1"
    shift
    "$@"
)
with_umask 077 export_source "$second"
timed "dpkg-buildpackage again" with_umask 077 build_source_package "$second" env LC_ALL="$other_locale" \
    LOCPATH="$work/locale" TZ='<+10>-10' DEB_BUILD_OPTIONS="nocheck parallel=$jobs"
status=0
for package in "$deb" "$dbgsym"; do
    name=$(basename "$package")
    if cmp -s "$package" "$second/$name"; then
        say "$name: the same bytes from both builds ($(sha256sum <"$package" | cut -c1-16)...)"
        continue
    fi
    status=1
    say "the two builds of $name differ; diffoscope's report:"
    # Installed only here: a green run never needs it.
    install_packages diffoscope-minimal >&2
    diffoscope --text - "$package" "$second/$name" || true
done
[ "$status" -eq 0 ] || fail "the Debian package is not reproducible"
