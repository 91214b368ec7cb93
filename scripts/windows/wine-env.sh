# Sourced by the scripts that run Windows programs under wine: a wine prefix
# of our own inside the work folder (made once), no wine debug chatter, the
# fonts the tests pin given to Qt's font database of the offscreen platform,
# which reads a folder of font files, and the Russian locale a test runs
# under (LC_ALL=ru_RU.UTF-8), so that the C library beneath wine can be set
# to it as well (wine itself reads the regional settings from LC_ALL).
#   wine_env <work folder>
. "$(dirname "${BASH_SOURCE[0]}")/../lib/locales.sh"

wine_env() {
    use_private_locales "$1/locales" ru_RU.UTF-8
    export WINEPREFIX=$1/wine
    export WINEDEBUG=-all
    # No offer to install .NET or Gecko, and no menu entries or file
    # associations written to the host's desktop for what is installed.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
}
