#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Skorvik
# need, and nothing that is already there. The lists live in
# scripts/packages/*.txt, one package a line, '#' starts a comment.
#
#   install-deps.sh              every list
#   install-deps.sh build fonts  only scripts/packages/build.txt and fonts.txt
#   install-deps.sh path/to.txt  a list kept elsewhere (a name with a slash)
#
# A name may carry an architecture (qt6-base-dev:arm64): that copy is
# installed beside this machine's own through multiarch, and the machine is
# first told to accept packages of that architecture.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=()
if [ $# -eq 0 ]; then
    lists=("$here"/packages/*.txt)
else
    for name in "$@"; do
        case $name in */*) list=$name ;; *) list=$here/packages/$name.txt ;; esac
        [ -f "$list" ] || { echo "install-deps: no list $name" >&2; exit 1; }
        lists+=("$list")
    done
fi

names=()
for list in "${lists[@]}"; do names+=("$(basename "$list" .txt)"); done
echo "install-deps: lists ${names[*]}"
wanted=$(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)

missing=()
# Installed for this machine's own architecture (or for all): a package that
# is also installed for another architecture (arm64 libraries for the cross
# tests) answers with one line per architecture.
native=$(dpkg --print-architecture)
installed() {
    local name=${1%%:*} arch=$native
    [[ $1 == *:* ]] && arch=${1#*:}
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null |
        grep -qE "^($arch|all) installed$"
}
for pkg in $wanted; do
    installed "$pkg" || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another installer may hold the package database for a while; wait for it.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=1200)
for pkg in "${missing[@]}"; do
    [[ $pkg == *:* ]] || continue
    arch=${pkg#*:}
    if [ "$arch" != "$native" ] && [ "$arch" != all ] &&
        ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        echo "install-deps: accepting packages for $arch"
        "${sudo[@]}" dpkg --add-architecture "$arch"
    fi
done
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
