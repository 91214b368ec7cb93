#!/usr/bin/env bash
# Makes a release from the tagged commit checked out here, into one folder:
#   skorvik_<version>-1_amd64.deb      the Debian package (debian/, dpkg-buildpackage)
#   skorvik_<version>_arm64.deb        the cross-built package for 64-bit ARM (cpack)
#   skorvik-<version>-win64.zip, .msi  the Windows program and its installer
#   skorvik-<version>-site.tar.gz      the page, as a site to serve
#   skorvik-<version>.tar.gz           the source (git archive of the tag)
#   SHA256SUMS                         one checksum list over all of them
#   SHA256SUMS.asc                     its detached OpenPGP signature
#
#   SKORVIK_SIGNING_KEY=<key> scripts/release.sh [folder]   (default build-release)
#
# SKORVIK_SIGNING_KEY names the OpenPGP key that signs SHA256SUMS, as gpg's
# --local-user takes it (a fingerprint is best), from the keyring of the
# person releasing (GNUPGHOME, or gpg's own default); no key lives in the
# project. Before building, the tag must be v<version> for project()'s
# version in CMakeLists.txt, and NEWS, debian/changelog and the AppStream
# metadata must list that version as the newest release.
#
# SKORVIK_AUTHENTICODE_CERT and SKORVIK_AUTHENTICODE_KEY, when set, name the
# certificate (PEM, with its chain) and its private key that sign the Windows
# program and its installer with Authenticode; without them they are
# unsigned (scripts/windows/build.sh).
# Needs root or sudo for apt-get (the build scripts install what is missing).
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build-release}
job=release
. "$root/scripts/lib/phase-times.sh"
. "$root/scripts/lib/debian-source.sh"
. "$root/scripts/lib/reproducible.sh"
trap 'print_times "$job: the time of each step"' EXIT

# --- what is released, and by whom --------------------------------------------
key=${SKORVIK_SIGNING_KEY:-}
[ -n "$key" ] || fail "SKORVIK_SIGNING_KEY is not set: name the OpenPGP key that signs SHA256SUMS"
gpg --batch --list-secret-keys "$key" >/dev/null 2>&1 || fail "gpg has no secret key $key"
git -C "$root" diff --quiet HEAD || fail "the checkout has uncommitted changes"
version=$(sed -n '/^project(/,/)/s/^ *VERSION \([0-9.]*\)$/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no VERSION in CMakeLists.txt's project()"
tag=$(git -C "$root" describe --tags --exact-match HEAD 2>/dev/null) ||
    fail "HEAD carries no tag; tag the release first: git tag -s v$version"
[ "$tag" = "v$version" ] || fail "the tag is $tag, but project() says $version (expected v$version)"
news=$(sed -n '1s/^Version //p' "$root/NEWS")
[ "$news" = "$version" ] || fail "NEWS's newest release is '$news', not $version"
[ "$upstream" = "$version" ] || fail "debian/changelog's newest release is '$upstream', not $version"
made=$(mktemp -d)
"$root/scripts/update-from-news.sh" "$made"
for file in debian/changelog packaging/freedesktop/org.example.Skorvik.metainfo.xml; do
    cmp -s "$root/$file" "$made/$file" || fail "$file is not what NEWS lists: run scripts/update-from-news.sh"
done
rm -rf "$made"
say "Skorvik $version from $tag ($(git -C "$root" rev-parse --short HEAD)), signed by $key"

rm -rf "$out"
mkdir -p "$out/work"
out=$(cd "$out" && pwd)
work=$out/work
jobs=$(nproc)

# --- the builds -----------------------------------------------------------------
source_tarball() {
    git -C "$root" archive --format=tar --prefix="skorvik-$version/" "$tag" | gzip -n -9 >"$out/skorvik-$version.tar.gz"
}

amd64_package() {
    "$root/scripts/install-deps.sh" build fonts runtime ship
    export_source "$work/debian"
    build_source_package "$work/debian" env DEB_BUILD_OPTIONS="nocheck parallel=$jobs"
    cp "$(source_package_file "$work/debian" skorvik)" "$out/"
}

arm64_package() (
    "$root/scripts/install-deps.sh" build fonts runtime ship "$root/scripts/cross/arm64.txt"
    . "$root/scripts/lib/debian-package.sh"
    cmake --preset arm64 -S "$root" -B "$work/arm64" -DBUILD_TESTING=OFF >"$work/arm64.log"
    cmake --build "$work/arm64" --parallel "$jobs" >>"$work/arm64.log"
    build_debian_package "$work/arm64" arm64 >>"$work/arm64.log"
    cp "$deb" "$out/"
)

windows_packages() {
    "$root/scripts/windows/build.sh" "$work/windows" >"$work/windows.log" 2>&1 ||
        { tail -n 40 "$work/windows.log" >&2; fail "the Windows build failed"; }
    cp "$work/windows/skorvik/skorvik-$version-win64.zip" "$work/windows/skorvik/skorvik-$version-win64.msi" "$out/"
}

# The site's files in name order, dated SOURCE_DATE_EPOCH, owned by no one.
site_tarball() {
    "$root/scripts/web/build.sh" "$work/web" >"$work/web.log" 2>&1 ||
        { tail -n 40 "$work/web.log" >&2; fail "the site's build failed"; }
    tar --create --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
        --format=gnu --transform="s,^site,skorvik-$version-site," -C "$work/web" site |
        gzip -n -9 >"$out/skorvik-$version-site.tar.gz"
}

timed "source tarball" source_tarball
timed "amd64 package (dpkg-buildpackage)" amd64_package
timed "arm64 package (cross build, cpack)" arm64_package
timed "Windows ZIP and MSI" windows_packages
timed "site" site_tarball

# --- checksums and signature -------------------------------------------------
files=(skorvik_"$debian_version"_amd64.deb skorvik_"$version"_arm64.deb
    skorvik-"$version"-win64.zip skorvik-"$version"-win64.msi
    skorvik-"$version"-site.tar.gz skorvik-"$version".tar.gz)
(cd "$out" && sha256sum "${files[@]}" >SHA256SUMS)
gpg --batch --yes --local-user "$key" --armor --detach-sign --output "$out/SHA256SUMS.asc" "$out/SHA256SUMS"
rm -rf "$work"
say "released into $out:"
(cd "$out" && ls -l "${files[@]}" SHA256SUMS SHA256SUMS.asc && cat SHA256SUMS)
