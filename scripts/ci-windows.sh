#!/usr/bin/env bash
# The Windows program as CI builds and tries it, on this Debian machine:
#   1. the static Qt (kept between runs, scripts/windows/build-qt.sh),
#      skorvik.exe, its tests, the ZIP and the MSI installer; the program's
#      header (no link time, ASLR, DEP: check-exe.sh) and the notices of
#      all it links in, in the ZIP (check-notices.sh; the MSI's in step 4);
#   2. every test program under wine;
#   3. the program under wine on a virtual display: both worked examples
#      typed in, the reports read back from its panes, with the point and
#      with the comma as the user's decimal separator;
#   4. the installer under wine: upgrade, start, uninstall.
# Both packages are signed with a throwaway self-signed certificate made for
# this run (<work>/authenticode/, which ci-release.sh signs its release with
# too), and osslsigncode verifies the program in the ZIP and the MSI.
# Build folder: $SKORVIK_WINDOWS_DIR (default build-windows/).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${SKORVIK_WINDOWS_DIR:-$root/build-windows}
. "$root/scripts/lib/phase-times.sh"
trap 'print_times "ci-windows: the time of each step"' EXIT

step() {
    echo
    echo "== ci-windows: $* ($(date -u +%H:%M:%S))"
}

step "1/4 static Qt, skorvik.exe, tests, ZIP and MSI, signed"
"$root/scripts/install-deps.sh" "$root/scripts/windows/packages.txt"
signing=$work/authenticode
rm -rf "$signing"
mkdir -p -m 700 "$signing"
openssl req -x509 -newkey rsa:3072 -nodes -days 7 -subj "/CN=Skorvik developers (CI, throwaway)" \
    -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
    -keyout "$signing/key.pem" -out "$signing/cert.pem" 2>/dev/null
export SKORVIK_AUTHENTICODE_CERT=$signing/cert.pem SKORVIK_AUTHENTICODE_KEY=$signing/key.pem
timed build "$root/scripts/windows/build.sh" "$work"
verify_signature() {
    osslsigncode verify -CAfile "$SKORVIK_AUTHENTICODE_CERT" -in "$1" >"$signing/verify.log" 2>&1 ||
        { cat "$signing/verify.log" >&2; echo "ci-windows: FAILED: $1 is not signed" >&2; exit 1; }
    echo "ci-windows: $(basename "$1"): $(grep -m1 '^Signature verification' "$signing/verify.log")"
}
unzip -q -o -d "$signing/zip" "$work"/skorvik/skorvik-*-win64.zip
verify_signature "$(find "$signing/zip" -name skorvik.exe)"
verify_signature "$(echo "$work"/skorvik/skorvik-*-win64.msi)"
"$root/scripts/windows/check-exe.sh" "$work/skorvik/app/skorvik.exe"
"$root/scripts/windows/check-notices.sh" "$work/skorvik"

step "2/4 the tests under wine"
timed "tests under wine" "$root/scripts/windows/test.sh" "$work" --parallel "$(nproc)"

step "3/4 the reports read back from the program's window"
timed "the window under wine" "$root/scripts/windows/try-under-wine.sh" "$work/skorvik/app/skorvik.exe" \
    "$work/screenshot-windows.png"

step "4/4 the installer: upgrade, start, uninstall"
timed "the installer under wine" "$root/scripts/windows/test-installer.sh" "$work/skorvik"

step "all passed"
