# The Windows packages:
# - skorvik-<version>-win64.zip (cpack) holding skorvik.exe, which needs
#   nothing beside it (Qt, the platform plugin and the compiler's run-time
#   are linked in statically), and in licenses/ the licences and notices of
#   all that (windows/notices). Unpack anywhere and start skorvik.exe.
# - skorvik-<version>-win64.msi (the target `msi`, built by wixl from
#   windows/skorvik.wxs): installs under Program Files with a Start-menu
#   shortcut and an entry in the list of installed programs.
# Both hold the program as it ships (shipped/skorvik.exe): stripped, and
# signed with Authenticode when a certificate is named
# (SKORVIK_AUTHENTICODE_CERT, its key SKORVIK_AUTHENTICODE_KEY, PEM files;
# the MSI is then signed too). Unsigned when none is named. The signing time
# is SOURCE_DATE_EPOCH, so that two builds signed with one key give the same
# bytes.

set(SKORVIK_AUTHENTICODE_CERT "" CACHE FILEPATH
    "Certificate (PEM, with its chain) that signs skorvik.exe and the MSI; empty: unsigned")
set(SKORVIK_AUTHENTICODE_KEY "" CACHE FILEPATH "Private key (PEM) of SKORVIK_AUTHENTICODE_CERT")
set(SKORVIK_OSSLSIGNCODE "")
if(SKORVIK_AUTHENTICODE_CERT)
    if(NOT EXISTS "${SKORVIK_AUTHENTICODE_CERT}" OR NOT EXISTS "${SKORVIK_AUTHENTICODE_KEY}")
        message(FATAL_ERROR "SKORVIK_AUTHENTICODE_CERT and SKORVIK_AUTHENTICODE_KEY must name "
                            "the signing certificate and its key")
    endif()
    find_program(SKORVIK_OSSLSIGNCODE_PROGRAM osslsigncode REQUIRED)
    set(SKORVIK_OSSLSIGNCODE "${SKORVIK_OSSLSIGNCODE_PROGRAM}")
endif()
set(signing "-DOSSLSIGNCODE=${SKORVIK_OSSLSIGNCODE}" "-DCERT=${SKORVIK_AUTHENTICODE_CERT}"
            "-DKEY=${SKORVIK_AUTHENTICODE_KEY}")
set(sign_script "${CMAKE_CURRENT_SOURCE_DIR}/windows/authenticode.cmake")

set(shipped_exe "${CMAKE_CURRENT_BINARY_DIR}/shipped/skorvik.exe")
add_custom_command(OUTPUT "${shipped_exe}"
    COMMAND "${CMAKE_STRIP}" -o "${shipped_exe}" "$<TARGET_FILE:skorvik>"
    COMMAND "${CMAKE_COMMAND}" ${signing} "-DFILE=${shipped_exe}" -P "${sign_script}"
    DEPENDS skorvik "${sign_script}"
    COMMENT "The program as it ships: shipped/skorvik.exe"
    VERBATIM)
add_custom_target(skorvik_shipped_exe ALL DEPENDS "${shipped_exe}")
install(PROGRAMS "${shipped_exe}" DESTINATION .)

set(SKORVIK_NOTICES_DIR "${CMAKE_CURRENT_SOURCE_DIR}/windows/notices")
install(DIRECTORY "${SKORVIK_NOTICES_DIR}/" DESTINATION licenses
        FILES_MATCHING PATTERN "*.txt" PATTERN "manifest.txt" EXCLUDE)
# Skorvik's own terms beside them, as debian/copyright gives them.
set(own_terms "${CMAKE_CURRENT_BINARY_DIR}/Skorvik.txt")
file(WRITE "${own_terms}.new"
     "Skorvik's own terms\n===================\n\n"
     "The licence of skorvik.exe's own code: ${SKORVIK_LICENCE_NAME}\n"
     "(SPDX: ${SKORVIK_LICENCE_SPDX}).\n\n${SKORVIK_LICENCE_TEXT}")
file(COPY_FILE "${own_terms}.new" "${own_terms}" ONLY_IF_DIFFERENT)
install(FILES "${own_terms}" DESTINATION licenses)

set(CPACK_GENERATOR "ZIP")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Skorvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forecast the final score of a football match")
set(SKORVIK_WINDOWS_PACKAGE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_FILE_NAME "${SKORVIK_WINDOWS_PACKAGE_NAME}")
# The program is stripped already; stripping a signed one would break its
# signature.
set(CPACK_STRIP_FILES OFF)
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
    COMMAND "${CMAKE_COMMAND}" "-DWIXL=${SKORVIK_WIXL}" "-DPYTHON=${SKORVIK_SYSTEM_PYTHON}"
            ${signing} "-DEXE=${shipped_exe}" "-DICON=${SKORVIK_ICON_DIR}/skorvik.ico"
            "-DNOTICES=${SKORVIK_NOTICES_DIR}" "-DOWN_TERMS=${own_terms}"
            "-DWXS=${wxs}" "-DVERSION=${PROJECT_VERSION}"
            "-DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/msi-stage" "-DOUTPUT=${msi}" -P "${build_msi}"
    DEPENDS "${shipped_exe}" "${wxs}" "${build_msi}" "${SKORVIK_ICON_DIR}/skorvik.ico" ${notices}
            "${own_terms}"
            "${sign_script}"
            "${CMAKE_CURRENT_SOURCE_DIR}/windows/steady_msi_summary.py"
    COMMENT "Building the installer ${SKORVIK_WINDOWS_PACKAGE_NAME}.msi"
    VERBATIM)
add_custom_target(msi DEPENDS "${msi}")
