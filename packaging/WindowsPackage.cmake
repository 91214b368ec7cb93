# The Windows packages:
# - skorvik-<version>-win64.zip (cpack) holding skorvik.exe, which needs
#   nothing beside it (Qt, the platform plugin and the compiler's run-time
#   are linked in statically). Unpack anywhere and start skorvik.exe.
# - skorvik-<version>-win64.msi (the target `msi`, built by wixl from
#   windows/skorvik.wxs): installs under Program Files with a Start-menu
#   shortcut and an entry in the list of installed programs.

set(CPACK_GENERATOR "ZIP")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Skorvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forecast the final score of a football match")
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

include(CPack)

find_program(SKORVIK_WIXL wixl)
if(NOT SKORVIK_WIXL)
    message(STATUS "wixl not found: no target msi (install Debian's wixl)")
    return()
endif()

# wixl finds the files it packs only by names relative to the folder it runs
# in, so the stripped program and the icon are staged in one folder.
set(msi_stage "${CMAKE_CURRENT_BINARY_DIR}/msi-stage")
set(msi "${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.msi")
set(wxs "${CMAKE_CURRENT_SOURCE_DIR}/windows/skorvik.wxs")
add_custom_command(OUTPUT "${msi}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${msi_stage}"
    COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE:skorvik>" "${SKORVIK_ICON_DIR}/skorvik.ico"
            "${msi_stage}"
    COMMAND "${CMAKE_STRIP}" "${msi_stage}/$<TARGET_FILE_NAME:skorvik>"
    COMMAND "${SKORVIK_WIXL}" --arch x64 --define "Version=${PROJECT_VERSION}"
            --define "Exe=$<TARGET_FILE_NAME:skorvik>" --define Icon=skorvik.ico
            --output "${msi}" "${wxs}"
    WORKING_DIRECTORY "${msi_stage}"
    DEPENDS skorvik "${wxs}" "${SKORVIK_ICON_DIR}/skorvik.ico"
    COMMENT "Building the installer ${CPACK_PACKAGE_FILE_NAME}.msi"
    VERBATIM)
add_custom_target(msi DEPENDS "${msi}")
