# The Windows package: skorvik-<version>-win64.zip holding skorvik.exe, which
# needs nothing beside it (Qt, the platform plugin and the compiler's run-time
# are linked in statically). Unpack anywhere and start skorvik.exe.

set(CPACK_GENERATOR "ZIP")
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Skorvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "forecast the final score of a football match")
set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

include(CPack)
