# The settings every target of the project compiles with: the language level,
# the warnings, and no fused multiply-add. Every library, program, test, fuzz
# target and benchmark links skorvik_build_settings (PRIVATE), so a setting is
# changed here once. CI turns warnings into errors: .ci/run exports
# SKORVIK_WERROR=ON, or configure with -DSKORVIK_WERROR=ON.
set(skorvik_werror_default OFF)
if("$ENV{SKORVIK_WERROR}")
    set(skorvik_werror_default ON)
endif()
option(SKORVIK_WERROR "Treat compiler warnings as errors" ${skorvik_werror_default})

add_library(skorvik_build_settings INTERFACE)
target_compile_features(skorvik_build_settings INTERFACE cxx_std_20)
# The forecasts' arithmetic is integer code; no compiler may fuse what double
# arithmetic remains (a multiply and an add) into one rounding, in the engine
# or in the tests and oracles that judge it.
target_compile_options(skorvik_build_settings INTERFACE
    "$<$<CXX_COMPILER_ID:GNU,Clang>:-Wall;-Wextra;-Wpedantic;-ffp-contract=off>"
    "$<$<AND:$<BOOL:${SKORVIK_WERROR}>,$<CXX_COMPILER_ID:GNU,Clang>>:-Werror>")

# Qt's own safety settings, for the code that ships on Qt (the switch, the
# window, the program): no implicit conversion of 8-bit strings to QString
# (every text says its encoding), no narrowing in a signal-slot connection,
# no connection without a context object (checked by Qt from 6.7 on), and
# nothing Qt deprecated before the 6.4 we build against. The tests and tools
# may take the conveniences.
add_library(skorvik_qt_settings INTERFACE)
target_compile_definitions(skorvik_qt_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CONTEXTLESS_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# No path of the builder's machine in the program, so that two builds of one
# source in two folders give the same bytes.
if(MINGW OR CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
