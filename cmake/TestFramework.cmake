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
