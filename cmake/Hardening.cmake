# The Linux builds are hardened as Debian hardens its own packages (the flags
# of dpkg-buildflags with every hardening feature on, and stack clash
# protection, which GCC 12 has on every architecture Debian builds for), on
# any distribution: a packager's CFLAGS, CXXFLAGS and LDFLAGS (dh's, or
# another distribution's) are taken as they come, and each feature they do
# not turn on already is added here, so that no flag is given twice.
#
# Off for the sanitizer build (its own flags, its own optimisation level) and
# for compilers other than GCC; -DSKORVIK_HARDENING=OFF turns it off.
set(skorvik_hardening_default OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT SKORVIK_SANITIZE)
    set(skorvik_hardening_default ON)
endif()
option(SKORVIK_HARDENING "Compile and link with the hardening flags Debian builds its packages with"
       ${skorvik_hardening_default})

if(NOT SKORVIK_HARDENING)
    return()
endif()

# Position-independent executables, where the compiler does not make them
# by default (Debian's and most distributions' GCC do).
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# feature|what shows it is on already|the flag that turns it on
set(skorvik_compile_hardening
    "date_time|-Wdate-time|-Wdate-time"
    "fortify|-D_FORTIFY_SOURCE=|-D_FORTIFY_SOURCE=2"
    "stack_protector|-fstack-protector|-fstack-protector-strong"
    "stack_clash|-fstack-clash-protection|-fstack-clash-protection"
    "format| -Wformat |-Wformat"
    "format_security|-Werror=format-security|-Werror=format-security")
set(skorvik_link_hardening
    "relro|-z[, ]relro|LINKER:-z,relro"
    "bindnow|-z[, ]now|LINKER:-z,now")

function(skorvik_missing_hardening table given output)
    set(missing)
    foreach(row IN LISTS ${table})
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 1 shown_by)
        list(GET fields 2 flag)
        if(NOT " ${given} " MATCHES "${shown_by}")
            list(APPEND missing "${flag}")
        endif()
    endforeach()
    set(${output} ${missing} PARENT_SCOPE)
endfunction()

skorvik_missing_hardening(skorvik_compile_hardening "${CMAKE_CXX_FLAGS}" skorvik_compile_flags)
skorvik_missing_hardening(skorvik_link_hardening "${CMAKE_EXE_LINKER_FLAGS}" skorvik_link_flags)
message(STATUS "Hardening: CXXFLAGS give '${CMAKE_CXX_FLAGS}', LDFLAGS '${CMAKE_EXE_LINKER_FLAGS}'; "
               "added: ${skorvik_compile_flags}; linker: ${skorvik_link_flags}")
add_compile_options(${skorvik_compile_flags})
add_link_options(${skorvik_link_flags})
