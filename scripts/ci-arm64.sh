#!/usr/bin/env bash
# Skorvik for 64-bit ARM Linux, cross-built on this machine and tried under
# qemu-user, as CI does:
#   - the program, the switch, the art generators and every test, built with
#     Debian's g++-aarch64-linux-gnu against Debian's arm64 Qt through
#     multiarch (moc, uic and rcc are the host's), Release without debug
#     information;
#   - every test under qemu-aarch64, on the offscreen platform with the
#     pinned fonts; those that need this machine's own desktop stay native
#     (app/desktop/tests/CMakeLists.txt and app/accessible/tests say which
#     and why);
#   - skorvik_<version>_arm64.deb, checked as ci-package.sh checks this
#     machine's package (Depends, lintian, its files), installed with apt in
#     place of this machine's package (both install /usr/bin/skorvik),
#     started under qemu-aarch64 on a virtual display and closed with exit
#     code 0;
#   - then removed with whatever apt brought in for it, and this machine's
#     package put back if it was installed (from build/, where ci-package.sh
#     builds it), so the machine is as ci-package.sh left it.
# Installs what is missing first (scripts/cross/arm64.txt and the host's
# tools). Build folder: $SKORVIK_CROSS_DIR (default build-cross/)/aarch64.
# Needs root or sudo for apt-get.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SKORVIK_CROSS_DIR:-$root/build-cross}/aarch64
native_build=${SKORVIK_BUILD_DIR:-$root/build}
native_arch=$(dpkg --print-architecture)
jobs=$(nproc)
job=ci-arm64
# Under the emulator the toolkit takes some ten times longer to start.
start_timeout=120
close_timeout=30
. "$root/scripts/lib/debian-package.sh"
. "$root/scripts/lib/phase-times.sh"

started=$SECONDS
timings=()
lap() { timings+=("$1 $((SECONDS - lap_start))s"); lap_start=$SECONDS; }
lap_start=$SECONDS

"$root/scripts/install-deps.sh" build fonts runtime ship desktop "$root/scripts/cross/arm64.txt"
lap install

# --- build and test -----------------------------------------------------------
cmake --preset arm64 -S "$root" -B "$build"
timed build nice cmake --build "$build" --parallel "$jobs"
lap build
timed "tests under qemu" ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
lap tests

# --- build and check the package ----------------------------------------------
build_debian_package "$build" arm64
check_package_relation Depends libqt6widgets6 fonts-liberation
check_package_relation Recommends qt6-translations-l10n
# The same packages as this machine's package depends on and recommends; the
# versions may differ, since each architecture's libraries version their
# symbols apart.
relation_names() {
    local field
    for field in Depends Recommends; do
        dpkg-deb -f "$1" "$field" | sed -E 's/ *\([^)]*\)//g; s/ //g' | tr ',' '\n' | sed "s/^/$field /"
    done | sort
}
native_debs=("$native_build"/skorvik_*_"$native_arch".deb)
if [ ! -f "${native_debs[0]}" ] && [ -x "$native_build/app/skorvik" ]; then
    say "packaging this machine's build in $native_build to compare with"
    (cd "$native_build" && cpack -G DEB >/dev/null)
    native_debs=("$native_build"/skorvik_*_"$native_arch".deb)
fi
if [ -f "${native_debs[0]}" ]; then
    diff <(relation_names "${native_debs[0]}") <(relation_names "$deb") >&2 ||
        fail "the arm64 package names other packages than $(basename "${native_debs[0]}")"
    say "depends on and recommends the same packages as $(basename "${native_debs[0]}")"
else
    say "no build of this machine's package in $native_build (scripts/build.sh makes one): its relations are not compared"
fi
lintian_package
check_package_tree "$build"
check_hardening "$build"
lap package

# --- install it in place of this machine's package, start it, close it --------
# Empty where this machine's package was never installed (dpkg-query then
# fails) or is no longer installed.
native_version=$({ dpkg-query -W -f='${db:Status-Status} ${Version}' "skorvik:$native_arch" 2>/dev/null || true; } |
    sed -n 's/^installed //p')
brought=()

# Runs on every exit once the package may be installed: removes it and what
# apt brought in for it, and puts this machine's package back.
restore_machine() {
    local status=$? native_deb pkg removed=(skorvik:arm64)
    trap - EXIT
    set +e
    for pkg in "${brought[@]}"; do [ "$pkg" = skorvik:arm64 ] || removed+=("$pkg"); done
    if dpkg-query -W -f='${db:Status-Status}' skorvik:arm64 2>/dev/null | grep -qx installed; then
        say "removing ${removed[*]}"
        apt_get purge -y -q "${removed[@]}" || status=1
    fi
    if [ -n "$native_version" ]; then
        native_deb=$native_build/skorvik_${native_version}_$native_arch.deb
        if [ -f "$native_deb" ]; then
            say "putting back skorvik:$native_arch $native_version"
            apt_get install -y -q --no-remove "$native_deb" || status=1
        else
            say "skorvik:$native_arch $native_version was removed; $native_deb is not there to put back"
        fi
    fi
    lap install-and-run
    say "times: ${timings[*]}; in all $((SECONDS - started))s"
    print_times "$job: the processor time of its build and tests"
    exit "$status"
}
trap restore_machine EXIT

if [ -n "$native_version" ]; then
    say "removing skorvik:$native_arch $native_version first: both packages install $program"
    apt_get remove -y -q "skorvik:$native_arch"
fi
# What apt will install with it, to remove it all again afterwards; nothing of
# this machine's own may go (--no-remove).
plan=$(apt_get install -s --no-remove "$deb") || fail "apt cannot install $(basename "$deb") here"
mapfile -t brought < <(awk '$1 == "Inst" { print $2 }' <<<"$plan")
say "apt installs ${brought[*]}"
install_package --no-remove
start_and_close_program qemu-aarch64
