# Skorvik's licence is named in one place, debian/copyright: the short name
# of its "Files: *" paragraph, and the text of the stand-alone License
# paragraph of that name (or the text under the short name itself). The
# AppStream metadata's project_license and the Windows packages' Skorvik.txt
# are made from it, so naming another licence is a change to that file
# alone.
#
#   skorvik_read_licence(<copyright file> <name var> <SPDX var> <text var>)
#
# A DEP-5 expression ("GPL-2+ or Expat", "GPL-3+ with OpenSSL exception")
# becomes the SPDX expression of the same terms; a name that is neither a
# DEP-5 nor an SPDX licence becomes LicenseRef-<name>, as SPDX writes a
# licence of one's own.

# The DEP-5 short names whose SPDX identifier is another word; the GNU
# licences' versions are mended by rule below.
set(_skorvik_dep5_renamed
    Expat=MIT
    BSD-2-clause=BSD-2-Clause
    BSD-3-clause=BSD-3-Clause
    BSD-4-clause=BSD-4-Clause
    public-domain=LicenseRef-public-domain)
# Licence families that both DEP-5 and SPDX name alike (with their version
# where there is one): anything else is a licence of the project's own.
set(_skorvik_known_families
    0BSD AFL AGPL Apache APSL Artistic BSL CC-BY CC-BY-NC CC-BY-NC-ND
    CC-BY-NC-SA CC-BY-ND CC-BY-SA CC0 CDDL CECILL CPL ECL EFL EPL EUPL
    GFDL GFDL-NIV GPL ISC LGPL LPPL MIT MPL MS-PL NCSA OFL OpenSSL PHP
    PSF Python QPL Unlicense W3C WTFPL X11 Zlib ZPL Zope)

# One DEP-5 licence name as SPDX writes it.
function(_skorvik_spdx_license dep5 out)
    set(renamed ${_skorvik_dep5_renamed})
    list(FILTER renamed INCLUDE REGEX "^${dep5}=")
    if(renamed)
        string(REGEX REPLACE "^[^=]*=" "" spdx "${renamed}")
    elseif(dep5 MATCHES "^(A?GPL|LGPL|GFDL|GFDL-NIV)-([0-9]+(\\.[0-9]+)?)(\\+?)$")
        set(family "${CMAKE_MATCH_1}")
        set(version "${CMAKE_MATCH_2}")
        set(or_later "${CMAKE_MATCH_4}")
        if(NOT version MATCHES "\\.")
            string(APPEND version ".0")
        endif()
        if(or_later)
            set(spdx "${family}-${version}-or-later")
        else()
            set(spdx "${family}-${version}-only")
        endif()
    else()
        string(REGEX REPLACE "-[0-9][0-9.]*\\+?$" "" family "${dep5}")
        list(FIND _skorvik_known_families "${family}" known)
        if(known GREATER_EQUAL 0)
            string(REGEX REPLACE "\\+$" "-or-later" spdx "${dep5}")
        else()
            string(REGEX REPLACE "[^A-Za-z0-9.-]" "-" spdx "LicenseRef-${dep5}")
        endif()
    endif()
    set(${out} "${spdx}" PARENT_SCOPE)
endfunction()

# A DEP-5 licence expression as an SPDX one: names joined by "or" and
# "and", each perhaps "with" an exception.
function(_skorvik_spdx_expression dep5 out)
    string(REGEX REPLACE "[ \t]+" ";" words "${dep5}")
    set(spdx "")
    set(after_with OFF)
    foreach(word IN LISTS words)
        string(TOLOWER "${word}" lower)
        if(lower STREQUAL "or" OR lower STREQUAL "and")
            string(TOUPPER "${lower}" word)
            string(APPEND spdx " ${word}")
        elseif(lower STREQUAL "with")
            string(APPEND spdx " WITH")
            set(after_with ON)
            set(exception "")
        elseif(after_with)
            # "with OpenSSL exception": SPDX's exception ids end in -exception.
            if(lower STREQUAL "exception")
                string(APPEND spdx " ${exception}-exception")
                set(after_with OFF)
            elseif(exception STREQUAL "")
                set(exception "${word}")
            else()
                string(APPEND exception "-${word}")
            endif()
        else()
            _skorvik_spdx_license("${word}" name)
            string(APPEND spdx " ${name}")
        endif()
    endforeach()
    string(STRIP "${spdx}" spdx)
    set(${out} "${spdx}" PARENT_SCOPE)
endfunction()

function(skorvik_read_licence copyright out_name out_spdx out_text)
    file(READ "${copyright}" content)
    # Paragraphs are split at empty lines, fields at lines that do not begin
    # with a blank; a list separator of CMake's own in the text is kept
    # aside as the unit separator meanwhile.
    string(ASCII 31 unit)
    string(REPLACE ";" "${unit}" content "${content}")
    string(REPLACE "\n" ";" lines "${content}\n")
    set(paragraph_files "")
    set(paragraph_license "")
    set(paragraph_text "")
    set(field "")
    set(name "")
    set(texts "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*$")
            # The end of a paragraph: the licence of "Files: *", or the text
            # of a stand-alone licence.
            if(paragraph_files STREQUAL "*" AND name STREQUAL "")
                set(name "${paragraph_license}")
                set(files_text "${paragraph_text}")
            elseif(paragraph_files STREQUAL "" AND NOT paragraph_license STREQUAL "")
                set(text_of_${paragraph_license} "${paragraph_text}")
            endif()
            set(paragraph_files "")
            set(paragraph_license "")
            set(paragraph_text "")
            set(field "")
        elseif(line MATCHES "^([A-Za-z-]+):[ \t]*(.*)$")
            set(field "${CMAKE_MATCH_1}")
            if(field STREQUAL "Files")
                set(paragraph_files "${CMAKE_MATCH_2}")
            elseif(field STREQUAL "License")
                set(paragraph_license "${CMAKE_MATCH_2}")
            endif()
        elseif(field STREQUAL "License" AND line MATCHES "^[ \t](.*)$")
            set(text_line "${CMAKE_MATCH_1}")
            if(text_line STREQUAL ".")
                set(text_line "")
            endif()
            string(APPEND paragraph_text "${text_line}\n")
        endif()
    endforeach()
    if(name STREQUAL "")
        message(FATAL_ERROR "${copyright} names no licence for \"Files: *\"")
    endif()
    set(text "${files_text}")
    if(text STREQUAL "" AND DEFINED text_of_${name})
        set(text "${text_of_${name}}")
    endif()
    if(text STREQUAL "")
        message(FATAL_ERROR "${copyright} gives no text for the licence ${name}")
    endif()
    string(REPLACE "${unit}" ";" text "${text}")
    _skorvik_spdx_expression("${name}" spdx)
    set(${out_name} "${name}" PARENT_SCOPE)
    set(${out_spdx} "${spdx}" PARENT_SCOPE)
    set(${out_text} "${text}" PARENT_SCOPE)
endfunction()
