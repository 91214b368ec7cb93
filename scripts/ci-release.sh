#!/usr/bin/env bash
# The release command as someone releasing runs it, on a tag CI makes
# itself: a scratch clone of the last commit in another folder, tagged
# v<version> there, released with a throwaway OpenPGP key made for this run
# alone, then every file checked with `sha256sum -c` and the signature with
# `gpg --verify`. The released files are the second build of each: they
# must be the same bytes as the first builds of .ci/run's earlier phases
# (the amd64 package of ci-debian.sh, the arm64 package of ci-arm64.sh, the
# ZIP and the MSI of ci-windows.sh), and the site the same files as
# ci-web.sh's. Those first builds must start from new build folders, as
# .ci/run's do on a fresh clone: a folder built at an older commit keeps that
# commit's time in the program's embedded icons.
#
#   scripts/ci-release.sh [work folder]        (default: a temporary one)
#
# Needs a clean checkout and root or sudo for apt-get.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
job=ci-release
. "$root/scripts/lib/phase-times.sh"
. "$root/scripts/lib/debian-source.sh"

git -C "$root" diff --quiet HEAD || fail "the checkout has uncommitted changes; the clone, of the last commit, would lack them"
work=${1:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
trap 'print_times "$job: the time of each step"' EXIT
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' "$root/CMakeLists.txt")

# The first builds, which the release's are compared with.
first_amd64=$(source_package_file "$root/build-debian/first" skorvik)
first_arm64=$root/build-cross/aarch64/skorvik_${version}_arm64.deb
first_windows=$root/build-windows/skorvik
first_site=$root/build-web/site
for first in "$first_amd64" "$first_arm64" "$first_windows/skorvik-$version-win64.msi" \
    "$first_windows/skorvik-$version-win64.zip" "$first_site/index.html"; do
    [ -f "$first" ] || fail "no $first: run ci-debian.sh, ci-arm64.sh, ci-windows.sh and ci-web.sh first"
done

# A key for this run alone, in a keyring of its own.
export GNUPGHOME=$work/gnupg
rm -rf "$GNUPGHOME" "$work/clone"
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "Skorvik release check <release-check@invalid>" ed25519 sign 1d
fingerprint=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
say "throwaway key $fingerprint"

git clone -q "$root" "$work/clone"
git -C "$work/clone" -c user.name="Skorvik CI" -c user.email=ci@invalid \
    tag -a "v$version" -m "Skorvik $version"
say "tagged v$version in $work/clone"
# Signed for Windows with ci-windows.sh's throwaway certificate, as its
# first builds are.
export SKORVIK_AUTHENTICODE_CERT=$first_windows/../authenticode/cert.pem
export SKORVIK_AUTHENTICODE_KEY=$first_windows/../authenticode/key.pem
SKORVIK_SIGNING_KEY=$fingerprint timed "release.sh" "$work/clone/scripts/release.sh" "$work/release"

release=$work/release
(cd "$release" && sha256sum -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
gpg --batch --verify "$release/SHA256SUMS.asc" "$release/SHA256SUMS" || fail "gpg --verify SHA256SUMS.asc"
[ "$(wc -l <"$release/SHA256SUMS")" -eq 6 ] || fail "SHA256SUMS lists $(wc -l <"$release/SHA256SUMS") files, not 6"

status=0
same_bytes() {
    if cmp -s "$1" "$2"; then
        say "$(basename "$2"): the same bytes as $1"
    else
        say "$(basename "$2") differs from $1"
        status=1
    fi
}
same_bytes "$first_amd64" "$release/$(basename "$first_amd64")"
same_bytes "$first_arm64" "$release/skorvik_${version}_arm64.deb"
same_bytes "$first_windows/skorvik-$version-win64.msi" "$release/skorvik-$version-win64.msi"
same_bytes "$first_windows/skorvik-$version-win64.zip" "$release/skorvik-$version-win64.zip"
mkdir "$work/site"
tar -x -C "$work/site" -f "$release/skorvik-$version-site.tar.gz"
if diff -r "$first_site" "$work/site/skorvik-$version-site"; then
    say "the site: the same files as $first_site"
else
    say "the site differs from $first_site"
    status=1
fi
if [ "$status" -ne 0 ]; then
    # Installed only here: a green run never needs it.
    "$root/scripts/install-deps.sh" "$root/scripts/packages/ship.txt" >/dev/null
    . "$root/scripts/lib/packages.sh"
    install_packages diffoscope-minimal >&2
    for pair in "$first_arm64 $release/skorvik_${version}_arm64.deb" \
        "$first_windows/skorvik-$version-win64.msi $release/skorvik-$version-win64.msi"; do
        read -r a b <<<"$pair"
        cmp -s "$a" "$b" || diffoscope --text - "$a" "$b" | head -n 400 || true
    done
    fail "the release's files are not the same as the first builds"
fi
say "release v$version: checksums and signature verified, every file built twice the same"
