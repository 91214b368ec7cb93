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
. "$(dirname "${BASH_SOURCE[0]}")/lib/failure.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib/packages.sh"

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

# shellcheck disable=SC2086  # one package a word
install_packages $wanted
