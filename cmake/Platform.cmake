# Per-platform settings of the skorvik executable, kept apart from the
# portable build:
# - Windows: a GUI program (no console window) whose .exe carries the program
#   icon and a version block, and no link time, so that two builds of one
#   source give the same bytes; the linker's defaults stay, ASLR with high
#   entropy and DEP (scripts/windows/check-exe.sh checks them). The linker
#   writes its map beside it (skorvik.map), which names every library
#   member linked in: the notices shipped are checked against it;
# - macOS: an application bundle with its Info.plist values;
# - Linux: nothing of its own (cmake/Hardening.cmake links every program
#   with full RELRO); the menu entry, icons and AppStream metadata are
#   installed by packaging/freedesktop.
#
# skorvik_platform_setup(<target> ICON_DIR <dir>)
#   <dir> holds the program's icon art: skorvik.ico for Windows.

function(skorvik_platform_setup target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ICON_DIR" "")
    if(NOT arg_ICON_DIR)
        message(FATAL_ERROR "skorvik_platform_setup: ICON_DIR is required")
    endif()

    set_target_properties(${target} PROPERTIES
        WIN32_EXECUTABLE ON
        MACOSX_BUNDLE ON)

    if(WIN32)
        _skorvik_windows_setup(${target} "${arg_ICON_DIR}")
    elseif(APPLE)
        _skorvik_macos_setup(${target})
    endif()
endfunction()

function(_skorvik_windows_setup target icon_dir)
    set(SKORVIK_WINDOWS_ICON "${icon_dir}/skorvik.ico")
    if(NOT EXISTS "${SKORVIK_WINDOWS_ICON}")
        message(FATAL_ERROR "Windows icon not found: ${SKORVIK_WINDOWS_ICON}")
    endif()
    set(rc "${CMAKE_CURRENT_BINARY_DIR}/skorvik.rc")
    configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/skorvik.rc.in" "${rc}" @ONLY)
    target_sources(${target} PRIVATE "${rc}")
    target_link_options(${target} PRIVATE "LINKER:--no-insert-timestamp"
        "LINKER:-Map=$<TARGET_FILE_DIR:${target}>/${target}.map")
endfunction()

function(_skorvik_macos_setup target)
    set_target_properties(${target} PROPERTIES
        MACOSX_BUNDLE_BUNDLE_NAME "Skorvik"
        MACOSX_BUNDLE_GUI_IDENTIFIER "org.example.Skorvik"
        MACOSX_BUNDLE_BUNDLE_VERSION "${PROJECT_VERSION}"
        MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
        MACOSX_BUNDLE_COPYRIGHT "Skorvik developers")
endfunction()
