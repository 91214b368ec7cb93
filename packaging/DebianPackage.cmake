# The Debian package: skorvik_<version>_<arch>.deb. Library dependencies are
# read from the binary by dpkg-shlibdeps; what the binary loads at run time
# without linking it is listed by hand:
# - the platform plugin the window opens with needs no entry: X11's (xcb),
#   which the program takes on X11 and, through Xwayland, in a Wayland session,
#   is part of libqt6gui6, which dpkg-shlibdeps names (qt6-qpa-plugins holds
#   only a VNC and a touch-screen plugin);
# - fonts-liberation: the proportional and fixed-pitch faces the window falls
#   back on; the result panes rely on the fixed pitch;
# - qt6-translations-l10n, recommended: the toolkit's own texts (the fields'
#   and panes' context menus) in the user's language. Without them those
#   menus are in English, so it is recommended, as Debian's own Qt core
#   library recommends it, and apt installs it by default. A Depends would
#   also make the arm64 package uninstallable on an amd64 machine with arm64
#   added (as CI installs it): the package is Architecture: all without
#   Multi-Arch: foreign, so it satisfies only the machine's own architecture.
# - qt6-wayland, recommended: the Wayland platform plugin, for a Wayland
#   session without Xwayland, the one place the program does not open
#   through X11 (app/desktop/session_platform.h).

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Skorvik developers")
set(CPACK_PACKAGE_CONTACT "${SKORVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forecast the final score of a football match")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKORVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SKORVIK_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Everything an install gets, and the package's copyright file and changelog.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian_docs;/")

# A cross build (arm64 on an amd64 machine) is packaged for the target's
# architecture, whose name dpkg-architecture gives for the toolchain's
# multiarch triple; cpack itself would name the machine's. dpkg-shlibdeps,
# which cpack runs, then reads the dependencies from that architecture's
# libraries (multiarch copies beside the machine's own).
if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
    find_program(DPKG_ARCHITECTURE dpkg-architecture)
    if(DPKG_ARCHITECTURE)
        execute_process(
            COMMAND "${DPKG_ARCHITECTURE}" -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
            OUTPUT_VARIABLE skorvik_deb_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT skorvik_deb_arch)
        message(WARNING "dpkg-architecture (dpkg-dev) did not name the Debian architecture "
                        "of ${CMAKE_LIBRARY_ARCHITECTURE}: cpack -G DEB would package for this "
                        "machine's")
    else()
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${skorvik_deb_arch}")
        configure_file("${CMAKE_CURRENT_LIST_DIR}/cross_package_settings.cmake.in"
                       "${CMAKE_CURRENT_BINARY_DIR}/cross_package_settings.cmake" @ONLY)
        set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/cross_package_settings.cmake")
    endif()
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Skorvik is a small desktop program that forecasts the final score of one
football match. Type each team's season record and the scores of each
team's last five matches, press one button and read two forecasts, one from
each kind of statistics: the expected score, each team's points per game
and its chance of winning. The window is in Russian.")

include(CPack)
