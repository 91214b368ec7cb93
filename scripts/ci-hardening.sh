#!/usr/bin/env bash
# The program is hardened the same way whoever builds it: configured and
# built once with dpkg-buildflags out of reach (as on a distribution without
# dpkg), once with its flags in CFLAGS, CXXFLAGS and LDFLAGS (as dh builds a
# Debian package). In each build every compile and the link of the program
# carry each hardening flag exactly once, both builds carry the same ones,
# and hardening-check finds the built program hardened.
#
#   scripts/ci-hardening.sh [work folder]      (default: a temporary one)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
job=ci-hardening
. "$root/scripts/lib/phase-times.sh"

work=${1:-$(mktemp -d)}
mkdir -p "$work"
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

compile_flags=(-Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection
    -Wformat -Werror=format-security)
link_flags=(-Wl,-z,relro -Wl,-z,now)

# Where dpkg's tools would be found first, each fails as a missing one does.
out_of_reach=$work/no-dpkg
mkdir -p "$out_of_reach"
for tool in dpkg-buildflags dpkg-architecture; do
    printf '#!/bin/sh\necho "%s is out of reach" >&2\nexit 127\n' "$tool" >"$out_of_reach/$tool"
    chmod +x "$out_of_reach/$tool"
done

build_program() {
    local build=$1
    cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF >"$build.log" 2>&1 &&
        cmake --build "$build" --target skorvik --parallel "$(nproc)" >>"$build.log" 2>&1 ||
        { tail -n 40 "$build.log" >&2; fail "the build in $build failed"; }
}

without_dpkg() (
    unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
    PATH=$out_of_reach:$PATH
    build_program "$1"
)

as_dh_builds() (
    # dh's cmake build adds CPPFLAGS to CFLAGS and CXXFLAGS, as CMake reads
    # neither.
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" build_program "$1"
)

# Each flag once in every command that builds the program; prints the
# hardening flags they carry, sorted, for the two builds to compare.
count_flags() {
    local build=$1 commands flag line count
    commands=$(ninja -C "$build" -t commands skorvik | grep -E '(^| )(/usr/bin/)?(c\+\+|g\+\+)[^ ]* ')
    [ -n "$commands" ] || fail "no compile command for the program in $build"
    while IFS= read -r line; do
        if [[ " $line " == *" -c "* ]]; then
            for flag in "${compile_flags[@]}"; do
                count=$(tr ' ' '\n' <<<"$line" | grep -cxF -- "$flag" || true)
                [ "$count" -eq 1 ] || fail "$build: $flag $count times in: $line"
            done
        else
            for flag in "${link_flags[@]}"; do
                count=$(tr ' ' '\n' <<<"$line" | grep -cxF -- "$flag" || true)
                [ "$count" -eq 1 ] || fail "$build: $flag $count times in the link: $line"
            done
        fi
        tr ' ' '\n' <<<"$line" | grep -xF "${compile_flags[@]/#/-e}" "${link_flags[@]/#/-e}" || true
    done <<<"$commands" | sort -u
}

check_build() {
    local build=$1 program
    count_flags "$build" >"$build.flags"
    [ -s "$build.flags" ] || fail "no link of the program in $build"
    program=$(find "$build" -name skorvik -type f -perm -u+x | head -n 1)
    [ -n "$program" ] || fail "no program built in $build"
    LC_ALL=C hardening-check --nofortify --nocfprotection "$program" ||
        fail "$program is not hardened (hardening-check above)"
}

trap 'print_times "$job: the time of each step"' EXIT
timed "build, dpkg-buildflags out of reach" without_dpkg "$work/neutral"
timed "build with dh's flags" as_dh_builds "$work/dh"
check_build "$work/neutral"
check_build "$work/dh"
cmp -s "$work/neutral.flags" "$work/dh.flags" ||
    fail "the two builds are hardened differently: $(diff "$work/neutral.flags" "$work/dh.flags" | tr '\n' ' ')"
say "both builds: $(tr '\n' ' ' <"$work/neutral.flags")each once, the program hardened"
