#!/usr/bin/env bash
# Tests the installer skorvik-<version>-win64.msi under wine as a Windows
# user meets it, in a wine prefix of its own, made fresh:
#   1. an older version (the same installer built as 1.9.0) is installed
#      silently, then this one over it: one entry in the list of installed
#      programs remains, with this version;
#   2. the installed files (the program, and the notices in licenses\ as
#      packaging/windows/notices holds them), the Start-menu shortcut and the
#      uninstall entry (name, version, publisher, icon, size) are checked;
#   3. installing the older version again is refused and changes nothing;
#   4. the installed skorvik.exe starts, shows its window and ends with exit
#      code 0 when the window manager closes it;
#   5. the uninstall command that the entry registers removes every file,
#      the shortcut and every registry entry again.
#
#   scripts/windows/test-installer.sh [build folder]   (default: build-windows/skorvik)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-windows/skorvik}
[ -d "$build" ] || { echo "test-installer: no $build (run scripts/windows/build.sh)" >&2; exit 1; }
build=$(cd "$build" && pwd)
msis=("$build"/skorvik-*-win64.msi)
[ -f "${msis[0]}" ] || { echo "test-installer: no installer in $build (run scripts/windows/build.sh)" >&2; exit 1; }
msi=${msis[0]}
version=$(basename "$msi" | sed 's/^skorvik-\(.*\)-win64\.msi$/\1/')
exe=$build/app/skorvik.exe

. "$here/wine-env.sh"
. "$root/scripts/lib/desktop.sh"

say() { echo "test-installer: $*"; }
fail() {
    echo "test-installer: FAILED: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
    done
    wineserver -k || true
    exit 1
}

trap stop_virtual_display EXIT
start_virtual_display 1024x768x24 || exit 1
wine_env "$work"                  # a fresh prefix in the scratch folder
unset QT_QPA_FONTDIR QT_QPA_PLATFORM

program_dir='C:\Program Files\Skorvik'
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
unix_path() { winepath -u "$1" 2>/dev/null; }

msiexec() {  # log name, msiexec arguments...
    local log=$work/$1.log
    shift
    timeout 300 wine msiexec "$@" /qn /l*v "$(winepath -w "$log.msi")" >"$log" 2>&1
}

# The uninstall entries of Skorvik: "key<TAB>DisplayVersion" a line.
skorvik_entries() {
    local key
    wine reg query "$uninstall_root" 2>/dev/null | tr -d '\r' | grep '^HKEY' | while read -r key; do
        wine reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *Skorvik$' || continue
        printf '%s\t%s\n' "$key" "$(entry_value "$key" DisplayVersion)"
    done
}
entry_value() {  # key, value name
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

shortcuts() {
    find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/*' -iname 'skorvik*.lnk' 2>/dev/null
}

# --- 1. an older version, then this one over it --------------------------------
say "building the older installer 1.9.0 beside $version"
cmake -DWIXL=wixl -DPYTHON=/usr/bin/python3 -DSTRIP=x86_64-w64-mingw32-strip -DEXE="$exe" \
    -DICON="$root/app/icons/skorvik.ico" -DNOTICES="$root/packaging/windows/notices" \
    -DOWN_TERMS="$build/packaging/Skorvik.txt" \
    -DWXS="$root/packaging/windows/skorvik.wxs" \
    -DVERSION=1.9.0 -DSTAGE="$work/stage" -DOUTPUT="$work/skorvik-1.9.0-win64.msi" \
    -P "$root/packaging/windows/build_msi.cmake" >"$work/wixl.log" 2>&1 ||
    fail "could not build the older installer"

msiexec install-old /i "$(winepath -w "$work/skorvik-1.9.0-win64.msi")" ||
    fail "installing 1.9.0 failed"
[ "$(skorvik_entries | cut -f2)" = 1.9.0 ] || fail "1.9.0 is not listed as installed"
msiexec install /i "$(winepath -w "$msi")" || fail "installing $version over 1.9.0 failed"
entries=$(skorvik_entries)
[ "$(wc -l <<<"$entries")" -eq 1 ] || fail "not one entry after the upgrade: $entries"
[ "$(cut -f2 <<<"$entries")" = "$version" ] || fail "the entry is not $version: $entries"
key=$(cut -f1 <<<"$entries")
say "upgraded in place: $key, $version"

# --- 2. what is installed -------------------------------------------------------
wineserver -w
installed=$(unix_path "$program_dir\\skorvik.exe")
# The installer's own copy, stripped, as the build staged it.
cmp -s "$installed" "$build/packaging/msi-stage/skorvik.exe" ||
    fail "$program_dir\\skorvik.exe is not the program of the $version installer"
extra=$(find "$(unix_path "$program_dir")" -mindepth 1 ! -name skorvik.exe ! -path '*/licenses' ! -path '*/licenses/*')
[ -z "$extra" ] || fail "more than the program and its notices installed: $extra"
diff -r "$(unix_path "$program_dir\\licenses")" "$build/packaging/msi-stage/licenses" >&2 ||
    fail "$program_dir\\licenses does not hold the notices the installer was built with"
"$here/check-notices.sh" "$build" "$(unix_path "$program_dir\\licenses")" ||
    fail "the installed notices do not cover what skorvik.exe contains"
say "installed: skorvik.exe, and its notices in licenses\\"

mapfile -t links < <(shortcuts)
[ ${#links[@]} -eq 1 ] || fail "expected one Start-menu shortcut, found ${#links[@]}: ${links[*]}"
[ "$(basename "${links[0]}")" = Skorvik.lnk ] || fail "the shortcut is named $(basename "${links[0]}")"
# A shell link stores its target's path; the installer's icon comes with it.
grep -aq 'Program Files\\Skorvik\\skorvik.exe' "${links[0]}" ||
    fail "the shortcut does not point at $program_dir\\skorvik.exe"
say "shortcut ${links[0]#"$WINEPREFIX/"}"

[ "$(entry_value "$key" Publisher)" = "Skorvik developers" ] || fail "no publisher in $key"
# The installer states the size (ARPSIZE); wine's msiexec writes it as Size
# and leaves EstimatedSize, which Windows computes itself, at 0.
size=$(entry_value "$key" Size)
kilobytes=$((($(stat -c %s "$installed") + 1023) / 1024))
[ "$size" = "$kilobytes" ] || fail "the entry states the size '$size' KB, not $kilobytes"
uninstall=$(entry_value "$key" UninstallString)
[ -n "$uninstall" ] || fail "no uninstall command in $key"
# The list of installed programs shows the icon registered with the product.
product_code=${key##*\\}
icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s /v ProductIcon 2>/dev/null |
    tr -d '\r' | sed -n "s/^ *ProductIcon *REG_SZ *\(.*$product_code.*\)/\1/p")
[ -n "$icon" ] || fail "no icon registered for $product_code"
cmp -s "$(unix_path "$icon")" "$root/app/icons/skorvik.ico" || fail "the registered icon $icon is not the program's"
say "entry: Skorvik $version, Skorvik developers, $size KB, icon $icon"

# --- 3. an older version does not replace this one -------------------------------
if msiexec downgrade /i "$(winepath -w "$work/skorvik-1.9.0-win64.msi")"; then
    fail "installing 1.9.0 over $version was not refused"
fi
[ "$(skorvik_entries | cut -f2)" = "$version" ] || fail "the refused downgrade changed the entry"
say "installing 1.9.0 over $version is refused"

# --- 4. the installed program runs --------------------------------------------------
start_window_manager || fail "the window manager did not start"
wine "$program_dir\\skorvik.exe" >"$work/skorvik.log" 2>&1 &
program=$!
pids+=("$program")
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Skorvik' | head -n 1) ||
    fail "the installed program showed no window within 120 s"
wmctrl -i -c "$window"
timeout 60 tail --pid="$program" -f /dev/null || fail "still running 60 s after the close"
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with exit code $status"
say "the installed program started and ended with exit code 0"

# --- 5. uninstalling leaves nothing behind ---------------------------------------------
# The entry's command, as the list of installed programs runs it, made silent.
read -r -a command <<<"$uninstall"
timeout 300 wine "${command[@]}" /qn >"$work/uninstall.log" 2>&1 || fail "uninstalling failed"
wineserver -w
[ -z "$(skorvik_entries)" ] || fail "the uninstall entry is still there"
[ ! -e "$(unix_path "$program_dir")" ] || fail "$program_dir is still there"
[ -z "$(shortcuts)" ] || fail "the shortcut is still there: $(shortcuts)"
! wine reg query 'HKLM\Software\Skorvik' >/dev/null 2>&1 || fail "HKLM\\Software\\Skorvik is still there"
left=$(grep -il skorvik "$WINEPREFIX"/*.reg || true)
[ -z "$left" ] || fail "the registry still names Skorvik: $(grep -i skorvik "$WINEPREFIX"/*.reg | head)"
[ -z "$(find "$WINEPREFIX/drive_c" -iname '*skorvik*')" ] ||
    fail "files left behind: $(find "$WINEPREFIX/drive_c" -iname '*skorvik*')"
say "uninstalled: no file, shortcut or registry entry left"
# The prefix goes with the scratch folder; its wine server must not outlive it.
wineserver -k || true
