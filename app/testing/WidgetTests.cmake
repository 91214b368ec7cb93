# What the window's tests share: a main that starts the toolkit, the fixture
# that opens the window (form1_fixture.h), and skorvik_widget_test. Widget
# tests run under the offscreen platform with the fonts the set-up script
# installs.

add_library(skorvik_app_test_main STATIC
    ${CMAKE_CURRENT_LIST_DIR}/qt_gtest_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_form.h
    ${CMAKE_CURRENT_LIST_DIR}/window_form.cpp)
target_include_directories(skorvik_app_test_main PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(skorvik_app_test_main
    PUBLIC GTest::gtest Qt6::Widgets Qt6::Test skorvik_test_support
    PRIVATE skorvik_build_settings)
# The window's form, which the tests read their names, texts and Tab order
# from: built in, so that a test under wine reads it as at home.
qt_add_resources(skorvik_app_test_main window_form
    PREFIX /form
    BASE ${PROJECT_SOURCE_DIR}/form
    FILES ${PROJECT_SOURCE_DIR}/form/uMain.ui)

set(SKORVIK_WIDGET_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    LC_ALL=C.UTF-8
    QT_ACCESSIBILITY=1)

# Runs a test program on a virtual X display with a window manager.
set(SKORVIK_RUN_WITH_WINDOW_MANAGER ${CMAKE_CURRENT_LIST_DIR}/run_with_window_manager.sh)

# skorvik_widget_test(<name> <source> [ENVIRONMENT <var=value>...])
function(skorvik_widget_test name source)
    cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/app/testing/form1_fixture.h)
    target_link_libraries(${name} PRIVATE skorvik::app skorvik_app_test_main skorvik_build_settings)
    set(environment ${SKORVIK_WIDGET_TEST_ENVIRONMENT})
    foreach(setting IN LISTS ARG_ENVIRONMENT)
        string(REGEX REPLACE "=.*" "" variable "${setting}")
        list(FILTER environment EXCLUDE REGEX "^${variable}=")
        list(APPEND environment "${setting}")
    endforeach()
    skorvik_add_gtests(${name} ONE_TEST ENVIRONMENT ${environment} TIMEOUT 120 LABELS offscreen)
endfunction()

# A check of the sources, the same for every platform: run by native builds.
if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME app_rooms_include_one_way
        COMMAND ${CMAKE_COMMAND} -DAPP=${PROJECT_SOURCE_DIR}/app "-DROOMS=${SKORVIK_APP_ROOMS}"
                -P ${CMAKE_CURRENT_LIST_DIR}/rooms_include_one_way.cmake)
    set_tests_properties(app_rooms_include_one_way PROPERTIES LABELS standalone)
endif()
