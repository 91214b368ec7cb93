# shellcheck shell=bash
# Becoming root and installing Debian packages, for the scripts that set a
# machine up. Sourced; defines functions only.
#
#   as_root COMMAND...        runs COMMAND as root: directly when this is root,
#                             else through sudo; fails with a message otherwise
#   apt_get ARGUMENTS...      apt-get as root, waiting up to 20 minutes for
#                             another installer that holds the package database
#   package_installed NAME[:ARCH]
#                             whether NAME is installed for ARCH (default this
#                             machine's), or for all architectures
#   install_packages NAME[:ARCH]...
#                             installs those of them that are missing, adding
#                             a foreign architecture to dpkg first if one is
#                             named; prints what it does

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "need root or sudo for: $*" >&2
        return 1
    fi
}

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 "$@"
}

package_installed() {
    local name=${1%%:*} arch
    arch=$(dpkg --print-architecture)
    [[ $1 == *:* ]] && arch=${1#*:}
    # One line per installed architecture: the arm64 copy of a library beside
    # this machine's own counts only for arm64.
    dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null |
        grep -qE "^($arch|all) installed$"
}

install_packages() {
    local package arch missing=() foreign=()
    for package in "$@"; do
        package_installed "$package" || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "install-deps: everything is installed"
        return 0
    fi
    for package in "${missing[@]}"; do
        [[ $package == *:* ]] || continue
        arch=${package#*:}
        [ "$arch" = "$(dpkg --print-architecture)" ] && continue
        dpkg --print-foreign-architectures | grep -qx "$arch" && continue
        [[ " ${foreign[*]} " == *" $arch "* ]] || foreign+=("$arch")
    done
    for arch in "${foreign[@]}"; do
        echo "install-deps: dpkg accepts $arch packages from now on"
        as_root dpkg --add-architecture "$arch"
    done
    echo "install-deps: installing ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
