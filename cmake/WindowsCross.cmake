# What a build of Skorvik for Windows on a Linux host needs beyond the
# portable build (see scripts/windows/):
# - GoogleTest compiled from Debian's sources (/usr/src/googletest), since no
#   mingw build of it is packaged;
# - the offscreen platform plugin linked into the test programs, which the
#   static Qt does not import by default (only the windows plugin);
# - GoogleTest's test lists read when ctest runs, not after each link, so
#   building needs no wine.
#
# include(cmake/WindowsCross.cmake) before the tests' find_package(GTest);
# call skorvik_windows_import_test_plugins() after the subdirectories.

set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

set(SKORVIK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest sources compiled into a cross build for Windows")

function(skorvik_windows_add_googletest)
    if(TARGET GTest::gtest)
        return()
    endif()
    if(NOT EXISTS "${SKORVIK_GOOGLETEST_SOURCE}/CMakeLists.txt")
        message(FATAL_ERROR "GoogleTest sources not found in ${SKORVIK_GOOGLETEST_SOURCE} (googletest)")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${SKORVIK_GOOGLETEST_SOURCE}" googletest EXCLUDE_FROM_ALL SYSTEM)
    # GoogleTest's own CMake names these targets too, since version 1.11.
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
endfunction()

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
