# The Windows packages:
# - skorvik-<version>-win64.zip (cpack) holding skorvik.exe, which needs
#   nothing beside it (Qt, the platform plugin and the compiler's run-time
#   are linked in statically), and in licenses/ the licences and notices of
#   all that (windows/notices). Unpack anywhere and start skorvik.exe.
# - skorvik-<version>-win64.msi (the target `msi`, built by wixl from
#   windows/skorvik.wxs): installs under Program Files with a Start-menu
#   shortcut and an entry in the list of installed programs.

set(SKORVIK_NOTICES_DIR "${CMAKE_CURRENT_SOURCE_DIR}/windows/notices")
install(DIRECTORY "${SKORVIK_NOTICES_DIR}/" DESTINATION licenses
        FILES_MATCHING PATTERN "*.txt" PATTERN "manifest.txt" EXCLUDE)

set(CPACK_GENERATOR "ZIP")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Skorvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forecast the final score of a football match")
set(SKORVIK_WINDOWS_PACKAGE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_FILE_NAME "${SKORVIK_WINDOWS_PACKAGE_NAME}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

include(CPack)

find_program(SKORVIK_WIXL wixl)
if(NOT SKORVIK_WIXL)
    message(STATUS "wixl not found: no target msi (install Debian's wixl)")
    return()
endif()

# Debian's python3 with python3-olefile (scripts/windows/packages.txt), which
# rewrites what wixl draws at random.
find_program(SKORVIK_SYSTEM_PYTHON python3 HINTS /usr/bin NO_DEFAULT_PATH)
if(NOT SKORVIK_SYSTEM_PYTHON)
    message(STATUS "/usr/bin/python3 not found: no target msi")
    return()
endif()
set(msi "${PROJECT_BINARY_DIR}/${SKORVIK_WINDOWS_PACKAGE_NAME}.msi")
file(GLOB notices CONFIGURE_DEPENDS "${SKORVIK_NOTICES_DIR}/*.txt")
set(wxs "${CMAKE_CURRENT_SOURCE_DIR}/windows/skorvik.wxs")
set(build_msi "${CMAKE_CURRENT_SOURCE_DIR}/windows/build_msi.cmake")
add_custom_command(OUTPUT "${msi}"
    COMMAND "${CMAKE_COMMAND}" "-DWIXL=${SKORVIK_WIXL}" "-DSTRIP=${CMAKE_STRIP}"
            "-DPYTHON=${SKORVIK_SYSTEM_PYTHON}"
            "-DEXE=$<TARGET_FILE:skorvik>" "-DICON=${SKORVIK_ICON_DIR}/skorvik.ico"
            "-DNOTICES=${SKORVIK_NOTICES_DIR}"
            "-DWXS=${wxs}" "-DVERSION=${PROJECT_VERSION}"
            "-DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/msi-stage" "-DOUTPUT=${msi}" -P "${build_msi}"
    DEPENDS skorvik "${wxs}" "${build_msi}" "${SKORVIK_ICON_DIR}/skorvik.ico" ${notices}
            "${CMAKE_CURRENT_SOURCE_DIR}/windows/steady_msi_summary.py"
    COMMENT "Building the installer ${SKORVIK_WINDOWS_PACKAGE_NAME}.msi"
    VERBATIM)
add_custom_target(msi DEPENDS "${msi}")
