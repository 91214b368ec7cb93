#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Skorvik
# need, and nothing that is already there. The lists live in
# scripts/packages/*.txt, one package a line, '#' starts a comment.
#
#   install-deps.sh              every list
#   install-deps.sh build fonts  only scripts/packages/build.txt and fonts.txt
#   install-deps.sh path/to/list.txt   a list kept elsewhere (with a slash)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

lists=()
if [ $# -eq 0 ]; then
    lists=("$here"/packages/*.txt)
else
    for name in "$@"; do
        if [[ $name == */* ]]; then
            [ -f "$name" ] || { echo "install-deps: no list $name" >&2; exit 1; }
            lists+=("$name")
            continue
        fi
        [ -f "$here/packages/$name.txt" ] || { echo "install-deps: no list $name" >&2; exit 1; }
        lists+=("$here/packages/$name.txt")
    done
fi

wanted=$(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)

missing=()
for pkg in $wanted; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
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
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
