# Sourced by the scripts that run Windows programs under wine: a wine prefix
# of our own inside the work folder (made once), no wine debug chatter, and
# the fonts the tests pin given to Qt's font database of the offscreen
# platform, which reads a folder of font files.
#   wine_env <work folder>
wine_env() {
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
