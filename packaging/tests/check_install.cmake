# Checks what a user's system gets from an install: exactly the expected
# files, icons whose pixel size matches their theme folder, and a menu entry
# and AppStream component that point at each other, at the installed icon
# and at the installed program.
#
# cmake [-DBUILD_DIR=<build>] -DPREFIX=<dir> -DAPP_ID=<id>
#       -DICON_SIZES=<16,32,...> -DVERSION=<x.y.z> [-DDEBIAN_DOCS=ON|debhelper]
#       -P check_install.cmake
#
# With BUILD_DIR the build is first installed into PREFIX, emptied before;
# without it PREFIX is checked as it is (a package's tree, unpacked). A
# Debian package holds its copyright file and changelog too (DEBIAN_DOCS:
# cpack's changelog.gz, or debhelper's changelog.Debian.gz and the lintian
# overrides); an install has neither.

foreach(var IN ITEMS PREFIX APP_ID ICON_SIZES VERSION LICENCE_SPDX)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "check_install: -D${var}= is required")
    endif()
endforeach()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

set(problems "")
macro(problem text)
    string(APPEND problems "  - ${text}\n")
endmacro()

if(DEFINED BUILD_DIR)
    file(REMOVE_RECURSE "${PREFIX}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
    endif()
endif()

# The whole installed tree, nothing more and nothing less.
set(expected
    bin/skorvik
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/skorvik.1.gz
    share/man/ru/man1/skorvik.1.gz)
if(DEBIAN_DOCS STREQUAL "debhelper")
    list(APPEND expected share/doc/skorvik/copyright share/doc/skorvik/changelog.Debian.gz
         share/lintian/overrides/skorvik)
elseif(DEBIAN_DOCS)
    list(APPEND expected share/doc/skorvik/copyright share/doc/skorvik/changelog.gz)
endif()
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
foreach(f IN LISTS missing)
    problem("not installed: ${f}")
endforeach()
foreach(f IN LISTS extra)
    problem("installed but not part of the program: ${f}")
endforeach()

execute_process(COMMAND test -x "${PREFIX}/bin/skorvik" RESULT_VARIABLE not_executable)
if(not_executable)
    problem("bin/skorvik is not executable")
endif()

# Icons: a PNG whose header size equals the folder's NxN.
foreach(size IN LISTS ICON_SIZES)
    set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${icon}")
        continue()
    endif()
    file(READ "${icon}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
        problem("${size}x${size} icon is not a PNG")
        continue()
    endif()
    string(SUBSTRING "${head}" 32 8 width_hex)
    string(SUBSTRING "${head}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        problem("icon in ${size}x${size} is ${width}x${height} pixels")
    endif()
endforeach()

# The menu entry names the installed icon and starts the installed program.
set(desktop "${PREFIX}/share/applications/${APP_ID}.desktop")
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" lines ENCODING UTF-8)
    set(icon_name "")
    set(exec_line "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Icon=(.*)$")
            set(icon_name "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^Exec=(.*)$")
            set(exec_line "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT icon_name STREQUAL APP_ID)
        problem("desktop entry Icon=${icon_name}, the installed icon is ${APP_ID}")
    endif()
    string(REGEX REPLACE " .*" "" exec_program "${exec_line}")
    if(exec_program STREQUAL "" OR NOT EXISTS "${PREFIX}/bin/${exec_program}")
        problem("desktop entry Exec=${exec_line} does not start an installed program")
    endif()
endif()

# The AppStream component carries the same id, launches the menu entry,
# names the installed program and lists this version as its newest release.
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" xml)
    if(NOT xml MATCHES "<id>([^<]*)</id>" OR NOT CMAKE_MATCH_1 STREQUAL APP_ID)
        problem("metainfo <id> is '${CMAKE_MATCH_1}', expected ${APP_ID}")
    endif()
    if(NOT xml MATCHES "<launchable type=\"desktop-id\">([^<]*)</launchable>"
       OR NOT CMAKE_MATCH_1 STREQUAL "${APP_ID}.desktop")
        problem("metainfo launchable is '${CMAKE_MATCH_1}', expected ${APP_ID}.desktop")
    endif()
    set(binary "")
    if(xml MATCHES "<binary>([^<]*)</binary>")
        set(binary "${CMAKE_MATCH_1}")
    endif()
    if(binary STREQUAL "" OR NOT EXISTS "${PREFIX}/bin/${binary}")
        problem("metainfo <binary> '${binary}' is not an installed program")
    endif()
    if(NOT xml MATCHES "<project_license>([^<]*)</project_license>"
       OR NOT CMAKE_MATCH_1 STREQUAL LICENCE_SPDX)
        problem("metainfo's project_license is '${CMAKE_MATCH_1}', debian/copyright names ${LICENCE_SPDX}")
    endif()
    # Releases are listed newest first.
    if(NOT xml MATCHES "<release [^>]*version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL VERSION)
        problem("metainfo's newest release is '${CMAKE_MATCH_1}', the program is ${VERSION}")
    endif()
endif()

if(problems)
    message(FATAL_ERROR "The installed tree under ${PREFIX} is wrong:\n${problems}")
endif()
message(STATUS "installed tree under ${PREFIX} is complete")
