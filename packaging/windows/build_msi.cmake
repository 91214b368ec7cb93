# Builds the Windows installer with wixl from skorvik.wxs: stages the stripped
# program, its icon and the notices (in licenses/) in one folder (wixl finds
# files only by names relative to the folder it runs in) and states the
# installed size, which the list of installed programs shows.
#
# The product code is derived from the version rather than drawn at random,
# and every staged file carries SOURCE_DATE_EPOCH as its time (wixl writes
# the files' times into the cabinet). wixl 0.101 draws the package code at
# random and dates the installer's summary with the time it ran; both are
# rewritten afterwards (steady_msi_summary.py): the package code derived from
# the version and every staged file's contents, so that another package gets
# another code, and the dates SOURCE_DATE_EPOCH. Two builds of one source
# give the same bytes.
#
# With STRIP the program is stripped as it is staged (a program that ships
# is stripped already: a signed one must stay as it is). With OSSLSIGNCODE,
# CERT and KEY the installer is signed (authenticode.cmake).
#
#   cmake -DWIXL=<wixl> -DPYTHON=<python3 with olefile> [-DSTRIP=<strip>]
#         [-DOSSLSIGNCODE=<osslsigncode> -DCERT=<pem> -DKEY=<pem>]
#         -DEXE=<skorvik.exe> -DICON=<skorvik.ico>
#         -DNOTICES=<folder> -DOWN_TERMS=<Skorvik.txt> -DWXS=<skorvik.wxs> -DVERSION=<x.y.z>
#         -DSTAGE=<folder> -DOUTPUT=<msi> -P build_msi.cmake
foreach(input IN ITEMS WIXL PYTHON EXE ICON NOTICES OWN_TERMS WXS VERSION STAGE OUTPUT)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "build_msi.cmake: -D${input}=... is missing")
    endif()
endforeach()

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(COPY "${EXE}" "${ICON}" DESTINATION "${STAGE}")
file(COPY "${NOTICES}/" DESTINATION "${STAGE}/licenses" FILES_MATCHING PATTERN "*.txt"
     PATTERN "manifest.txt" EXCLUDE)
file(COPY "${OWN_TERMS}" DESTINATION "${STAGE}/licenses")
get_filename_component(exe_name "${EXE}" NAME)
get_filename_component(icon_name "${ICON}" NAME)
if(STRIP)
    execute_process(COMMAND "${STRIP}" "${STAGE}/${exe_name}" COMMAND_ERROR_IS_FATAL ANY)
endif()
file(SIZE "${STAGE}/${exe_name}" bytes)
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

file(GLOB_RECURSE staged RELATIVE "${STAGE}" "${STAGE}/*")
# Any fixed namespace would do; this one is Skorvik's upgrade code.
string(UUID product_code NAMESPACE 4C36D2A7-B9DE-4BAE-BA2F-133ACF56A357
       NAME "product ${VERSION}" TYPE SHA1 UPPER)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    foreach(file IN LISTS staged)
        execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${STAGE}/${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()

execute_process(
    COMMAND "${WIXL}" --arch x64 --define "Version=${VERSION}" --define "Exe=${exe_name}"
            --define "Icon=${icon_name}" --define "Size=${kilobytes}"
            --define "ProductCode=${product_code}"
            --output "${OUTPUT}" "${WXS}"
    WORKING_DIRECTORY "${STAGE}"
    COMMAND_ERROR_IS_FATAL ANY)

set(contents "")
foreach(file IN LISTS staged)
    file(SHA256 "${STAGE}/${file}" hash)
    string(APPEND contents "${file} ${hash}\n")
endforeach()
string(UUID package_code NAMESPACE 4C36D2A7-B9DE-4BAE-BA2F-133ACF56A357
       NAME "package ${VERSION}\n${contents}" TYPE SHA1 UPPER)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(summary_time "$ENV{SOURCE_DATE_EPOCH}")
else()
    string(TIMESTAMP summary_time "%s" UTC)
endif()
execute_process(
    COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/steady_msi_summary.py" "${OUTPUT}"
            "{${package_code}}" "${summary_time}"
    COMMAND_ERROR_IS_FATAL ANY)
set(FILE "${OUTPUT}")
include("${CMAKE_CURRENT_LIST_DIR}/authenticode.cmake")
