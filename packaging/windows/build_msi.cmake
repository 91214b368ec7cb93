# Builds the Windows installer with wixl from skorvik.wxs: stages the stripped
# program and its icon in one folder (wixl finds files only by names relative
# to the folder it runs in) and states the installed size, which the list of
# installed programs shows.
#
#   cmake -DWIXL=<wixl> -DSTRIP=<strip> -DEXE=<skorvik.exe> -DICON=<skorvik.ico>
#         -DWXS=<skorvik.wxs> -DVERSION=<x.y.z> -DSTAGE=<folder> -DOUTPUT=<msi>
#         -P build_msi.cmake
foreach(input IN ITEMS WIXL STRIP EXE ICON WXS VERSION STAGE OUTPUT)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "build_msi.cmake: -D${input}=... is missing")
    endif()
endforeach()

file(MAKE_DIRECTORY "${STAGE}")
file(COPY "${EXE}" "${ICON}" DESTINATION "${STAGE}")
get_filename_component(exe_name "${EXE}" NAME)
get_filename_component(icon_name "${ICON}" NAME)
execute_process(COMMAND "${STRIP}" "${STAGE}/${exe_name}" COMMAND_ERROR_IS_FATAL ANY)
file(SIZE "${STAGE}/${exe_name}" bytes)
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
execute_process(
    COMMAND "${WIXL}" --arch x64 --define "Version=${VERSION}" --define "Exe=${exe_name}"
            --define "Icon=${icon_name}" --define "Size=${kilobytes}" --output "${OUTPUT}" "${WXS}"
    WORKING_DIRECTORY "${STAGE}"
    COMMAND_ERROR_IS_FATAL ANY)
