# GoogleTest for the tests: the installed package, or else built from the
# sources Debian ships in /usr/src/googletest. A Windows cross-build always
# builds it, since the installed package is the host's. Sets
# SKORVIK_HAVE_GTEST and provides GTest::gtest and GTest::gtest_main.
set(SKORVIK_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH
    "GoogleTest sources, built when no installed GoogleTest fits the target")

set(SKORVIK_HAVE_GTEST OFF)
if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
    find_package(GTest QUIET)
    if(GTest_FOUND)
        set(SKORVIK_HAVE_GTEST ON)
    endif()
endif()

if(NOT SKORVIK_HAVE_GTEST AND EXISTS "${SKORVIK_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(STATUS "Building GoogleTest from ${SKORVIK_GOOGLETEST_SOURCE}")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${SKORVIK_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest"
                     EXCLUDE_FROM_ALL SYSTEM)
    if(NOT TARGET GTest::gtest_main)  # newer GoogleTest names them itself
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    set(SKORVIK_HAVE_GTEST ON)
endif()

if(NOT SKORVIK_HAVE_GTEST)
    message(STATUS "GoogleTest not found: the tests are not built "
                   "(install libgtest-dev, or googletest for ${SKORVIK_GOOGLETEST_SOURCE})")
    set(BUILD_TESTING OFF)
endif()

include(GoogleTest)

# Every test carries labels for what it needs beyond the build, so that a
# build machine can leave out what it lacks (ctest -LE display in a chroot
# without one):
#   standalone      nothing: the program alone
#   offscreen       Qt's offscreen platform and the fonts, no display
#   display         an X server (a virtual one it starts itself)
#   window_manager  a window manager on that display
#   screen_reader   the accessibility bus and a screen reader's library
#   own_network     servers of its own on local sockets (D-Bus, Wayland, HTTP)
#   browser         a web browser
#   emulator        runs through the cross build's emulator (qemu-user, wine)
# The test every_test_labelled (cmake/check_test_labels.cmake) fails on a
# test without one.
set(SKORVIK_EMULATOR_LABEL "")
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(SKORVIK_EMULATOR_LABEL emulator)
endif()

# The one way a GoogleTest program becomes ctest tests:
#   skorvik_add_gtests(<target> [ONE_TEST] [ENVIRONMENT <NAME=value>...]
#                      [TIMEOUT <seconds>] [LABELS <label>...])
# LABELS defaults to standalone; a program under the emulator is labelled
# emulator too.
# Each case is a ctest test of its own, named by GoogleTest. With ONE_TEST the
# program is one ctest test named <target> whose output lists the cases: the
# widget tests, where each process start costs a toolkit start-up. Under an
# emulator (qemu-user, wine), where every process start costs up to seconds,
# and in the sanitizer build, where each one maps the sanitizers' shadow
# memory, every program is one ctest test: the same cases, fewer starts.
function(skorvik_add_gtests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ONE_TEST" "TIMEOUT" "ENVIRONMENT;LABELS")
    if(NOT arg_LABELS)
        set(arg_LABELS standalone)
    endif()
    if(arg_ONE_TEST OR CMAKE_CROSSCOMPILING_EMULATOR OR SKORVIK_SANITIZE)
        list(APPEND arg_LABELS ${SKORVIK_EMULATOR_LABEL})
        add_test(NAME ${target} COMMAND ${target})
        foreach(property IN ITEMS ENVIRONMENT TIMEOUT LABELS)
            if(arg_${property})
                set_tests_properties(${target} PROPERTIES ${property} "${arg_${property}}")
            endif()
        endforeach()
    else()
        # The properties reach the discovered tests through the discovery
        # script's command line, which splits list values: one value each.
        set(properties)
        foreach(property IN ITEMS ENVIRONMENT TIMEOUT LABELS)
            list(LENGTH arg_${property} values)
            if(values GREATER 1)
                message(FATAL_ERROR "skorvik_add_gtests(${target}): one ${property} value "
                                    "per case-by-case program; use ONE_TEST for more")
            elseif(values EQUAL 1)
                list(APPEND properties ${property} "${arg_${property}}")
            endif()
        endforeach()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    endif()
endfunction()

add_test(NAME every_test_labelled
    COMMAND "${CMAKE_COMMAND}" "-DCTEST=${CMAKE_CTEST_COMMAND}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}"
            -P "${CMAKE_CURRENT_LIST_DIR}/check_test_labels.cmake")
set_tests_properties(every_test_labelled PROPERTIES LABELS standalone)
