# shellcheck shell=bash
# Building the Debian source package (debian/) from an export of a commit,
# for ci-debian.sh and release.sh. Expects $root and fail(). Sourced;
# defines functions and, from debian/changelog:
#   $debian_version   the package's version (2.0.0-1)
#   $upstream         the version without the Debian revision (2.0.0)
#
#   export_source FOLDER     the last commit into FOLDER/skorvik-$upstream
#   build_source_package FOLDER [COMMAND PREFIX...]
#                            dpkg-buildpackage -us -uc -b in FOLDER's export
#                            (through the prefix: env with settings, say),
#                            its log FOLDER/build.log; the packages' times
#                            come from debian/changelog, as Debian's own
#                            builds take them
#   source_package_file FOLDER NAME
#                            the path of NAME_$debian_version_<arch>.deb

debian_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion)
upstream=${debian_version%-*}

export_source() {
    mkdir -p "$1"
    git -C "$root" archive --prefix="skorvik-$upstream/" HEAD | tar -x -C "$1"
}

build_source_package() {
    local folder=$1
    shift
    (cd "$folder/skorvik-$upstream" && "$@" env -u SOURCE_DATE_EPOCH dpkg-buildpackage -us -uc -b) \
        >"$folder/build.log" 2>&1 ||
        { tail -n 60 "$folder/build.log" >&2; fail "dpkg-buildpackage failed in $folder"; }
}

source_package_file() {
    echo "$1/$2_${debian_version}_$(dpkg --print-architecture).deb"
}
