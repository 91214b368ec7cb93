# shellcheck shell=bash
# Sourced by the scripts that build Skorvik's Debian package and check it as a
# user meets it (ci-package.sh for this machine's architecture, ci-arm64.sh
# for arm64). The caller sets $job (the name its messages start with) and
# $root (the project's folder). In order:
#
#   build_debian_package BUILD ARCH   cpack in BUILD; sets $deb to the one
#                                     skorvik_<version>_<ARCH>.deb there and
#                                     writes its SHA256SUMS beside it
#   check_package_relation FIELD NAME...
#                                     its FIELD (Depends, Recommends) names
#                                     each of these packages
#   lintian_package                   lintian finds no error
#   check_package_tree BUILD          the files it installs, unpacked and
#                                     checked as the build's install is
#   check_hardening BUILD             its program is hardened as Debian's are
#   install_package [APT OPTION...]   apt installs it; dpkg lists its version
#   start_and_close_program [LAUNCHER...]
#                                     the installed program, started on a
#                                     virtual display with a window manager
#                                     (through LAUNCHER, an emulator, if
#                                     given), shows its window, is closed as a
#                                     user closes it and ends with exit code 0
#
# Needs root or sudo for apt-get; the tools come from scripts/packages/
# ship.txt and desktop.txt.

program=/usr/bin/skorvik
title=Skorvik            # the main window's title starts with this
start_timeout=${start_timeout:-30}   # seconds for the window to appear
close_timeout=${close_timeout:-15}   # seconds for the program to end once asked to close

say() { echo "$job: $*"; }
fail() { echo "$job: FAILED: $*" >&2; exit 1; }

. "$root/scripts/lib/packages.sh"
. "$root/scripts/lib/reproducible.sh"
. "$root/scripts/lib/desktop.sh"

build_debian_package() {
    local build=$1 arch=$2 debs
    rm -f "$build"/skorvik_*.deb
    # The folders cpack makes itself (usr/, usr/share/, ...) and the package's
    # own members take the umask it runs under, whatever the caller's.
    (cd "$build" && umask 022 && cpack -G DEB)
    debs=("$build"/skorvik_*_"$arch".deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one skorvik_<version>_$arch.deb in $build"
    deb=${debs[0]}
    (umask 022 && count_installed_size "$deb")
    (cd "$build" && sha256sum "$(basename "$deb")" >SHA256SUMS)
    say "built $(basename "$deb"), sha256 $(cut -d' ' -f1 "$build/SHA256SUMS")"
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package's Architecture is not $arch"
}

# The package's Installed-Size counted as dpkg-gencontrol counts it: each
# regular file's size in KiB, rounded up, and one for every other entry.
# cpack adds up the sizes the file system reports for the folders it stages
# too, 4 KiB each on ext4 and a few bytes on tmpfs, so the same sources built
# on two file systems gave two packages. The package is put together again
# by dpkg-deb, its members dated SOURCE_DATE_EPOCH as cpack dated them.
count_installed_size() {
    local deb=$1 tree size
    tree=$(mktemp -d)
    dpkg-deb -R "$deb" "$tree/package"
    size=$(find "$tree/package" -mindepth 1 -path "$tree/package/DEBIAN" -prune -o -printf '%y %s\n' |
        awk '$1 == "f" { kib += int(($2 + 1023) / 1024); next } { kib += 1 } END { print kib }')
    sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/package/DEBIAN/control"
    dpkg-deb --root-owner-group -Zgzip --build "$tree/package" "$deb" >/dev/null
    rm -rf "$tree"
}

check_package_relation() {
    local field=$1 named needed
    shift
    named=$(dpkg-deb -f "$deb" "$field")
    say "$field: $named"
    for needed in "$@"; do
        [[ ", $named," == *", $needed"[\ ,]* ]] || fail "the package's $field does not name $needed"
    done
}

lintian_package() {
    local report status=0
    say "lintian"
    report=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
    # lintian's note about running as root says nothing about the package.
    grep -v '^running with root privileges' <<<"$report" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors"
}

# The unpacked tree must hold exactly what the build installs (program, menu
# entry, icons, AppStream metadata, both manual pages, copyright and
# changelog), and the program must be built for the package's architecture.
check_package_tree() {
    local build=$1 tree machine wanted
    tree=$(mktemp -d)
    dpkg-deb -x "$deb" "$tree"
    if ! cmake -DPREFIX="$tree/usr" -P "$build/packaging/check_package_tree.cmake"; then
        rm -rf "$tree"
        fail "the package's files are not the program's"
    fi
    machine=$(LC_ALL=C readelf -h "$tree$program" | sed -n 's/^ *Machine: *//p')
    rm -rf "$tree"
    case $(dpkg-deb -f "$deb" Architecture) in
        amd64) wanted="Advanced Micro Devices X86-64" ;;
        arm64) wanted=AArch64 ;;
        *) wanted=$machine ;;
    esac
    [ "$machine" = "$wanted" ] || fail "$program in the package is built for $machine"
    say "contents as the build installs them; $program built for $machine"
}

# hardening-check on the packaged program: PIE, stack protector, read-only
# relocations and immediate binding must hold; stack clash protection must
# not be missing where hardening-check can tell (it reports "unknown" when no
# function has a frame large enough to probe). Two of its checks cannot pass
# on Debian 12 and are left to the build's flags, which are checked instead:
# - fortify: _FORTIFY_SOURCE rewrites only the calls whose buffer size the
#   compiler knows, and the program has none (its memcpy, memmove and memset
#   come from the standard library's containers, which call the builtins);
# - control flow integrity (CET): Debian 12's Scrt1.o and crti.o carry no
#   IBT/SHSTK mark, so no program linked with them can have it.
# No .comment section either: the install strips it.
check_hardening() {
    local build=$1 tree flag status=0
    tree=$(mktemp -d)
    dpkg-deb -x "$deb" "$tree"
    LC_ALL=C hardening-check --nofortify --nocfprotection "$tree$program" || status=$?
    if LC_ALL=C readelf -S -W "$tree$program" | grep -q ' \.comment '; then
        status=1
        echo "$program has a .comment section"
    fi
    rm -rf "$tree"
    [ "$status" -eq 0 ] || fail "$program in the package is not hardened (hardening-check above)"
    for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -Werror=format-security; do
        if grep '"command"' "$build/compile_commands.json" | grep -qv -- " $flag "; then
            fail "not every compile command of $build has $flag"
        fi
    done
    say "$program: hardened (hardening-check) and built with the hardening flags"
}

install_package() {
    local name
    name=$(dpkg-deb -f "$deb" Package):$(dpkg-deb -f "$deb" Architecture)
    if ! apt_get install -y -q --reinstall "$@" "$deb"; then
        say "apt-get install failed; refreshing the package lists and trying again"
        apt_get update -qq
        apt_get install -y -q --reinstall "$@" "$deb"
    fi
    [ "$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null)" = \
        "installed $(dpkg-deb -f "$deb" Version)" ] ||
        fail "dpkg does not list the built version of $name as installed"
    [ -x "$program" ] || fail "$program is not installed"
}

# In a subshell of its own, whose end takes the virtual display with it.
start_and_close_program() (
    trap stop_virtual_display EXIT
    start_virtual_display 1280x1024x24 || fail "Xvfb did not start"
    say "virtual display $DISPLAY"
    start_window_manager || fail "the window manager did not start"
    use_private_runtime_dir "$work"

    QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/skorvik.log" 2>&1 &
    local app=$! window status=0
    pids+=("$app")

    window=$(timeout "$start_timeout" xdotool search --sync --onlyvisible --name "^$title" | head -n 1) || true
    if [ -z "$window" ]; then
        cat "$work/skorvik.log" >&2
        fail "no window named $title appeared within ${start_timeout}s"
    fi
    say "window $window: $(xdotool getwindowname "$window")"

    # Ask the window manager to close it, as its close button does; the
    # program receives WM_DELETE_WINDOW.
    wmctrl -i -c "$(printf '0x%x' "$window")"

    for _ in $(seq $((close_timeout * 10))); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        cat "$work/skorvik.log" >&2
        fail "the program did not end within ${close_timeout}s of the close request"
    fi
    wait "$app" || status=$?
    cat "$work/skorvik.log"
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
    say "the installed program started, showed its window and ended with exit code 0"
)
