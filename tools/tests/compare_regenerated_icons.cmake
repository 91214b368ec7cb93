# Runs the icon generator into OUTPUT and fails unless it writes the same
# set of files as COMMITTED holds, with the same .ico bytes. PNG bytes may
# differ between zlib versions; their pixels are compared by tools_icon_art_test.
# EMULATOR, when set, runs the generator of a cross build (wine).
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "icon generator failed: ${status}")
endif()
file(GLOB written RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*")
list(SORT written)
list(SORT committed)
if(NOT written STREQUAL committed)
    message(FATAL_ERROR "generator writes [${written}] but app/icons holds [${committed}]")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/skorvik.ico" "${COMMITTED}/skorvik.ico"
    RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "app/icons/skorvik.ico is not the generator's output; redraw it with the update_icons target")
endif()
