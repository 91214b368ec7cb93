# Draws the glyph sheet afresh and fails unless it equals the committed file
# byte for byte. Run by ctest with -DGENERATOR=, -DOUTPUT= and -DCOMMITTED=.
# EMULATOR, when set, runs the generator of a cross build (wine).
execute_process(COMMAND ${EMULATOR} "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
    message(FATAL_ERROR "the sheet generator failed: ${drawn}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${COMMITTED}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not the generator's output; redraw it with the update_glyph_sheet target")
endif()
