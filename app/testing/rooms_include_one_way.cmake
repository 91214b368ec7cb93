# Fails when a room of app/ includes a room below it in the order of
# app/CMakeLists.txt, or when the layout room includes Qt: the rooms include
# one way, and the layout stays plain C++ for every front end.
#   cmake -DAPP=<source>/app -P rooms_include_one_way.cmake
set(rooms layout desktop widgets accessible window)
set(faults "")
set(index 0)
foreach(room IN LISTS rooms)
    file(GLOB sources "${APP}/${room}/*.h" "${APP}/${room}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^#include ")
        foreach(line IN LISTS includes)
            if(line MATCHES "^#include \"app/([a-z_]+)/")
                set(included ${CMAKE_MATCH_1})
                # Rooms sit below those they use: a room may include itself
                # and the rooms listed before it, never one after it.
                list(FIND rooms ${included} included_index)
                if(included_index GREATER index OR included STREQUAL "testing")
                    string(APPEND faults "\n  ${source}: ${line}")
                endif()
            elseif(room STREQUAL "layout" AND line MATCHES "^#include <Q")
                string(APPEND faults "\n  ${source}: ${line} (the layout is plain C++)")
            endif()
        endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()
if(faults)
    message(FATAL_ERROR "includes against the order of the rooms:${faults}")
endif()
list(LENGTH rooms count)
message(STATUS "the ${count} rooms of app/ include one way")
