# What a build of Skorvik for Windows on a Linux host needs beyond the
# portable build (see scripts/windows/):
# the offscreen platform plugin linked into the test programs, which the
# static Qt does not import by default (only the windows plugin). Building
# needs no wine: under an emulator every test program is one ctest test
# (skorvik_add_gtests), so no test list is read from a program at build time.
#
# GoogleTest itself is compiled from Debian's sources for such a build
# (cmake/TestFramework.cmake). include(cmake/WindowsCross.cmake) before the
# tests; call skorvik_windows_import_test_plugins() after the subdirectories.

# Every executable under a tests/ folder, and the programs those tests run,
# may start QGuiApplication on QT_QPA_PLATFORM=offscreen.
function(skorvik_windows_import_test_plugins)
    if(NOT TARGET Qt6::QOffscreenIntegrationPlugin)
        return()
    endif()
    set(pending "${PROJECT_SOURCE_DIR}")
    while(pending)
        list(POP_FRONT pending dir)
        get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND pending ${subdirs})
        get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "skorvik")
                qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
            endif()
        endforeach()
    endwhile()
endfunction()
