# Sourced by the scripts that build or use the static Qt for Windows; defines
# functions and variables only.
#
# The static Qt is kept between runs on the same machine, outside the
# checkout, in one folder per key: Debian's qt6-base version (the host's moc,
# uic and rcc must be of the same version), our patches, the configure
# options, the toolchain file and the cross compiler. A change to any of them
# builds another Qt; an unchanged key reuses the one built.
#   SKORVIK_CACHE_DIR   the cache folder (default ~/.cache/skorvik)

qt_static_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
qt_static_root=$(cd "$qt_static_here/../.." && pwd)
qt_static_toolchain=$qt_static_root/cmake/toolchains/x86_64-w64-mingw32.cmake

# Only what Skorvik uses: Core, Gui, Widgets and Test, the windows platform
# plugin and the windowsvista style (offscreen comes with Gui). Left out:
# modules the program does not use, and Gui, Widgets and Core parts it does
# not show or call, which more than halves the build. Kept although the
# program shows none of them: item views, spin boxes, tool and tab bars, tab
# widgets, the main window, message boxes and button boxes, because the
# windowsvista style and Qt's accessibility code are built on them. Tablet
# input is left out because Debian's source lacks the bundled tablet header
# it needs. FreeType stays: the offscreen platform, which the tests use, draws
# text with it on Windows.
qt_unused_features=(
    network sql printsupport concurrent xml vulkan tabletevent direct2d
    pdf textodfwriter movie
    graphicsview mdiarea filedialog fontdialog colordialog wizard calendarwidget
    datetimeedit columnview undoview inputdialog progressdialog errormessage
    splitter toolbox textbrowser splashscreen
    commandlinkbutton formlayout lcdnumber dial dockwidget statusbar menubar
    progressbar keysequenceedit syntaxhighlighter style-stylesheet rubberband
    sizegrip whatsthis textmarkdownreader textmarkdownwriter systemtrayicon
    sessionmanager undocommand filesystemmodel standarditemmodel picture
    imageformat_ppm imageformat_xbm gif desktopservices
    jalalicalendar islamiccivilcalendar hijricalendar
    sharedmemory systemsemaphore mimetype-database filesystemwatcher
    transposeproxymodel concatenatetablesproxymodel identityproxymodel
    sortfilterproxymodel stringlistmodel commandlineparser
)
qt_configure_options=(
    -release -static -optimize-size
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-zstd -no-openssl
    -no-libjpeg -qt-libpng -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz
    "${qt_unused_features[@]/#/-no-feature-}"
)

# The qt6-base version of the host tools, which the sources must match.
qt_static_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev-tools
}

# The folder the static Qt of the current key is (or will be) installed in.
qt_static_prefix() {
    local version key
    version=$(qt_static_version) || return 1
    key=$({
        echo "$version"
        printf '%s\n' "${qt_configure_options[@]}"
        cat "$qt_static_here"/qt-*.patch "$qt_static_toolchain"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
    } | sha256sum | cut -c1-12)
    echo "${SKORVIK_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/skorvik}/qt-static-${version//[^0-9A-Za-z.]/_}-$key"
}

# Whether that folder holds a finished install.
qt_static_ready() {
    [ -f "$1/.skorvik-complete" ]
}
