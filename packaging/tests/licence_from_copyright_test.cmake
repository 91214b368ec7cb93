# What the packages take from debian/copyright as the project's licence: the
# project's own file, then a table of copyright files as another licence
# would be named in them.
#   cmake -DCOPYRIGHT=<debian/copyright> -DWORK=<folder> -P licence_from_copyright_test.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProjectLicence.cmake")

set(failures 0)
macro(expect what got wanted)
    if(NOT "${got}" STREQUAL "${wanted}")
        message(SEND_ERROR "${what}: got '${got}', wanted '${wanted}'")
        math(EXPR failures "${failures} + 1")
    endif()
endmacro()

skorvik_read_licence("${COPYRIGHT}" name spdx text)
expect("the project's name" "${name}" "Skorvik-free-of-charge")
expect("the project's SPDX" "${spdx}" "LicenseRef-Skorvik-free-of-charge")
expect("the project's text" "${text}"
       "Программа распространяется АБСОЛЮТНО БЕСПЛАТНО.\n\nThe program is distributed entirely free of charge.\n")

set(header "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: skorvik\n\n")
# Each case: the License line of "Files: *", the SPDX expression wanted.
set(cases
    "GPL-3+|GPL-3.0-or-later"
    "GPL-2|GPL-2.0-only"
    "LGPL-2.1+|LGPL-2.1-or-later"
    "AGPL-3|AGPL-3.0-only"
    "Expat|MIT"
    "BSD-3-clause|BSD-3-Clause"
    "Apache-2.0|Apache-2.0"
    "MPL-2.0|MPL-2.0"
    "GPL-2+ or Expat|GPL-2.0-or-later OR MIT"
    "GPL-3+ with OpenSSL exception|GPL-3.0-or-later WITH OpenSSL-exception"
    "Skorvik-terms|LicenseRef-Skorvik-terms")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 dep5)
    list(GET fields 1 wanted)
    # The licence's text stands apart, after another paragraph, and holds
    # an empty line and a semicolon.
    file(WRITE "${WORK}/copyright"
         "${header}Files: *\nCopyright: 2026 Skorvik developers\nLicense: ${dep5}\n\n"
         "Files: web/*\nCopyright: 2026 Others\nLicense: CC0-1.0\n CC0 text\n\n"
         "License: ${dep5}\n First line; of the terms.\n .\n Second paragraph.\n")
    skorvik_read_licence("${WORK}/copyright" name spdx text)
    expect("${dep5}: name" "${name}" "${dep5}")
    expect("${dep5}: SPDX" "${spdx}" "${wanted}")
    expect("${dep5}: text" "${text}" "First line; of the terms.\n\nSecond paragraph.\n")
endforeach()

# The text may also stand under "Files: *" itself, and that paragraph need
# not come first.
file(WRITE "${WORK}/copyright"
     "${header}Files: web/*\nCopyright: 2026 Others\nLicense: CC0-1.0\n CC0 text\n\n"
     "Files: *\nCopyright: 2026 Skorvik developers\nLicense: ISC\n Permission to use.\n")
skorvik_read_licence("${WORK}/copyright" name spdx text)
expect("text under Files: *: SPDX" "${spdx}" "ISC")
expect("text under Files: *: text" "${text}" "Permission to use.\n")

# A licence without a text, and a file without "Files: *", stop the build.
foreach(broken IN ITEMS
        "Files: *\nCopyright: 2026 Skorvik developers\nLicense: GPL-3+\n"
        "Files: web/*\nCopyright: 2026 Others\nLicense: CC0-1.0\n CC0 text\n")
    file(WRITE "${WORK}/broken" "${header}${broken}")
    file(WRITE "${WORK}/read_broken.cmake"
         "cmake_minimum_required(VERSION 3.25)\n"
         "include(\"${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProjectLicence.cmake\")\n"
         "skorvik_read_licence(\"${WORK}/broken\" n s t)\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -P "${WORK}/read_broken.cmake"
                    RESULT_VARIABLE status ERROR_VARIABLE error)
    # CMake wraps its messages at the terminal's width.
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    if(status EQUAL 0 OR NOT error MATCHES "names no licence|gives no text")
        message(SEND_ERROR "a copyright file without the licence's text or name was taken: ${broken}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} failed")
endif()
