# The Linux builds are hardened as Debian hardens its own packages: the
# compiler and linker flags that dpkg-buildflags gives with every hardening
# feature on (for the target's architecture in a cross build), taken at
# configure time. Two of its flags are left to the build type instead:
# - its -O2, since Release is -O3 on every platform and the forecasts'
#   figures are tested as that build computes them;
# - its -g, since the package ships the program stripped, and the build-id
#   that the linker computes over the unstripped program would otherwise
#   depend on the debug information's absolute paths and on how GCC happens
#   to lay out its location lists: two builds of one source would differ.
# Its -ffile-prefix-map names the folder it ran in; this build maps its own
# source and build folders instead, so that no path of the builder's machine
# reaches the program.
#
# Off for the sanitizer build (its own flags, its own optimisation level) and
# for compilers other than GCC; -DSKORVIK_DEB_BUILDFLAGS=OFF turns it off.
set(skorvik_deb_buildflags_default OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT SKORVIK_SANITIZE)
    set(skorvik_deb_buildflags_default ON)
endif()
option(SKORVIK_DEB_BUILDFLAGS "Compile and link with dpkg-buildflags' hardening flags"
       ${skorvik_deb_buildflags_default})
if(NOT SKORVIK_DEB_BUILDFLAGS)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (dpkg-dev) is needed for the hardened build; "
                        "scripts/build.sh installs it, or configure with -DSKORVIK_DEB_BUILDFLAGS=OFF")
endif()

set(skorvik_buildflags_env DEB_BUILD_MAINT_OPTIONS=hardening=+all)
if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(
        COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE skorvik_host_arch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND skorvik_buildflags_env DEB_HOST_ARCH=${skorvik_host_arch})
endif()

function(skorvik_deb_buildflag variable output)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${skorvik_buildflags_env} "${DPKG_BUILDFLAGS}" --get ${variable}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?|-ffile-prefix-map=.*)$")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

skorvik_deb_buildflag(CPPFLAGS skorvik_cppflags)
skorvik_deb_buildflag(CXXFLAGS skorvik_cxxflags)
skorvik_deb_buildflag(LDFLAGS skorvik_ldflags)
message(STATUS "dpkg-buildflags (${skorvik_buildflags_env}): ${skorvik_cppflags} ${skorvik_cxxflags}; "
               "linker: ${skorvik_ldflags}")

# Debian 12's dpkg-buildflags leaves out stack clash protection, which
# GCC 12 has on every architecture Debian builds for.
add_compile_options(${skorvik_cppflags} ${skorvik_cxxflags} -fstack-clash-protection
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
add_link_options(${skorvik_ldflags})
