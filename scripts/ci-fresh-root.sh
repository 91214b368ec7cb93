#!/usr/bin/env bash
# The project on a machine that never saw it: a fresh Debian root made with
# Debian's debootstrap (minbase, plus git and the certificates a clone
# needs), as a newcomer's new machine has it, with the mirror, keyring and
# apt settings of this machine's own apt configuration. The project is cloned
# into it (the last commit), and there, as root:
#   1. the README's first command, ./scripts/run.sh, which must start the
#      program: its window must appear on a virtual display this script
#      lends the root, and close with exit code 0;
#   2. the README's second command, ./scripts/test.sh;
#   3. with --ci, then .ci/run, as CI runs it (CI=true, no standard input).
# Each step's time is printed at the end, with the machine's core count.
#
#   scripts/ci-fresh-root.sh [--ci] [--keep]
#
# --keep leaves the root in place (its path is printed) instead of removing
# it. Needs root (debootstrap, chroot, mounts) and this machine's tools from
# scripts/fresh-root/packages.txt. Works in $SKORVIK_FRESH_ROOT_DIR (default
# a new folder under /var/tmp, which has room for the root's builds); each
# step's log is kept in build-fresh-root/.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$root/scripts/lib/phase-times.sh"
. "$root/scripts/lib/desktop.sh"

with_ci=false keep=false
for argument in "$@"; do
    case $argument in
        --ci) with_ci=true ;;
        --keep) keep=true ;;
        *) echo "ci-fresh-root: unknown argument $argument" >&2; exit 2 ;;
    esac
done
[ "$(id -u)" -eq 0 ] || { echo "ci-fresh-root: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
git -C "$root" diff --quiet HEAD ||
    echo "ci-fresh-root: note: uncommitted changes stay behind; the root gets the last commit"

"$root/scripts/install-deps.sh" "$root/scripts/fresh-root/packages.txt"
. /etc/os-release
suite=$VERSION_CODENAME
read -r mirror keyring < <("$root/scripts/fresh-root/debian-source.py" "$suite")
[ -n "$mirror" ] || { echo "ci-fresh-root: no Debian source for $suite in this machine's apt configuration" >&2; exit 1; }

top=${SKORVIK_FRESH_ROOT_DIR:-$(mktemp -d /var/tmp/skorvik-fresh-root.XXXXXX)}
target=$top/root
logs=$root/build-fresh-root
mkdir -p "$logs"
rm -f "$logs"/*.log
mounted=()
leave_root() {
    local status=$? pid
    # Whatever the root still runs ends with it.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$target" ] && kill -9 "$pid" 2>/dev/null || true
    done
    [ -z "${work:-}" ] || stop_virtual_display
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount -R "${mounted[index]}" 2>/dev/null || umount -R -l "${mounted[index]}" || true
    done
    if $keep; then
        echo "ci-fresh-root: the root is kept in $target"
    elif ! findmnt -R "$target" >/dev/null 2>&1 && [ -d "$top" ]; then
        rm -rf --one-file-system "$top"
    fi
    print_times "ci-fresh-root: the time of each step on $(nproc) cores"
    return "$status"
}
trap leave_root EXIT

echo "ci-fresh-root: Debian $suite from $mirror into $target"
timed "debootstrap" debootstrap --variant=minbase --include=git,ca-certificates \
    ${keyring:+--keyring="$keyring"} "$suite" "$target" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
    { tail -n 30 "$logs/debootstrap.log"; exit 1; }

# The apt configuration of this machine (sources, keyrings they name,
# settings), and its name server: the newcomer's machine reaches the same
# mirror the same way. The project's own extra sources (deb-src, which its
# scripts derive) stay behind.
rm -f "$target/etc/apt/sources.list"
"$root/scripts/fresh-root/debian-source.py" --copy "$target"
cp -L /etc/resolv.conf "$target/etc/resolv.conf"
# And the certificate authorities this machine added to Debian's
# (update-ca-certificates' folder): through the same network, the root's npm
# must trust the same registry certificate.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$target/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$target/usr/local/share/ca-certificates/"
    chroot "$target" update-ca-certificates >/dev/null
fi
# As in a container: packages installed into the root start no services.
printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
chmod 755 "$target/usr/sbin/policy-rc.d"

# The root a mount of its own, as a machine's root is: a process namespace
# inside it (this script run again there, as its CI does) then can make its
# mounts private.
mount --bind "$target" "$target" && mounted+=("$target")
for point in proc sys dev tmp; do mkdir -p "$target/$point"; done
mount --rbind /sys "$target/sys" && mount --make-rslave "$target/sys" && mounted+=("$target/sys")
mount --rbind /dev "$target/dev" && mount --make-rslave "$target/dev" && mounted+=("$target/dev")
mount -t tmpfs -o mode=1777 tmpfs "$target/tmp" && mounted+=("$target/tmp")

clone=/root/skorvik
timed "clone" git clone -q "$root" "$target$clone"
# Each command in a process namespace of its own, with its own /proc, as on
# a machine of its own: it sees none of this machine's processes (a screen
# reader running here would count as already running there), and whatever
# it leaves running ends with it.
in_root() {
    unshare --pid --fork --mount-proc="$target/proc" \
        chroot "$target" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb LANG=C.UTF-8 "$@"
}

# 1. run.sh on a display of this machine's, reached from inside the root
# through the X server's abstract socket (the root shares the network
# namespace, not /tmp). A window manager, so that the window can be asked to
# close as a person closes it.
start_virtual_display 1280x1024x24
start_window_manager
run_log=$logs/run.log
run_started=$SECONDS
in_root DISPLAY="$DISPLAY" bash -c "cd $clone && ./scripts/run.sh" </dev/null >"$run_log" 2>&1 &
run_pid=$!
window=
window_shown_or_run_ended() {
    window=$(timeout 5 xdotool search --onlyvisible --name '^Skorvik' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || ! kill -0 "$run_pid" 2>/dev/null
}
# Installing and building come first: the limit is the whole job's.
wait_until 3600 "window from run.sh" window_shown_or_run_ended || true
if [ -z "$window" ]; then
    tail -n 40 "$run_log"
    echo "ci-fresh-root: run.sh ended without showing the window" >&2
    exit 1
fi
echo "ci-fresh-root: run.sh showed the window after $((SECONDS - run_started)) s; closing it"
wmctrl -i -c "$window"
status=0
wait "$run_pid" || status=$?
record_time "run.sh (install, build, start)" $((SECONDS - run_started))
[ "$status" -eq 0 ] || { tail -n 40 "$run_log"; echo "ci-fresh-root: run.sh: exit code $status" >&2; exit 1; }
stop_virtual_display
work=

# 2. test.sh, with no display: the tests bring their own.
timed "test.sh (install, build, every test)" in_root bash -c "cd $clone && ./scripts/test.sh" </dev/null \
    >"$logs/test.log" 2>&1 || { tail -n 80 "$logs/test.log"; echo "ci-fresh-root: test.sh failed" >&2; exit 1; }
grep -E "tests passed|tests failed" "$logs/test.log" || true

# 3. CI's own run.
if $with_ci; then
    timed ".ci/run" in_root CI=true bash -c "cd $clone && bash .ci/run" </dev/null \
        >"$logs/ci.log" 2>&1 || { tail -n 120 "$logs/ci.log"; echo "ci-fresh-root: .ci/run failed" >&2; exit 1; }
    sed -n '/the time of each phase/,$p' "$logs/ci.log"
fi
echo "ci-fresh-root: all passed in a fresh Debian $suite root"
