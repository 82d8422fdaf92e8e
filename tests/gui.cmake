# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt application's tests.

# orv_add_qtest(NAME SOURCES... LIBS libs...): one QtTest executable, headless (offscreen
# platform), each of its test functions registered with CTest as NAME.function (listed when the
# executable is built, as gtest_discover_tests does for GoogleTest). SCENARIO: the functions
# walk one scenario in order (a wizard from its first page to its last), so they run as one test.
function(orv_add_qtest name)
  cmake_parse_arguments(ARG "SCENARIO;NO_LEAK_CHECK" "" "LIBS" ${ARGN})
  # NO_LEAK_CHECK: the binaries that build the whole widget load Qt Quick plugins whose dynamic
  # thread-local storage GCC 12's LeakSanitizer misreads on Debian 12's glibc: its thread tracer
  # crashes at exit ("Tracer caught signal 11", a bogus DTLS range). Address and undefined-behaviour
  # checks stay on for them; every other test binary keeps the leak check.
  set(test_env "QT_QPA_PLATFORM=offscreen")
  if(ARG_NO_LEAK_CHECK)
    string(APPEND test_env "$<SEMICOLON>ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test orv_warnings)
  if(ARG_SCENARIO)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${test_env}")
    return()
  endif()
  set(test_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "TEST_EXE=$<TARGET_FILE:${name}>" -D "TEST_NAME=${name}"
            -D "TEST_FILE=${test_file}" -D "TEST_ENV=${test_env}"
            -P "${PROJECT_SOURCE_DIR}/cmake/OrvQtestDiscover.cmake"
    BYPRODUCTS "${test_file}"
    VERBATIM)
  # Before the first build there is no list yet: a test that says so stands in for them.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(WRITE "${include_file}"
       "if(EXISTS \"${test_file}\")\n  include(\"${test_file}\")\nelse()\n"
       "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/settings)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/shell)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/shell/dial)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/calendar/window)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/setup)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/desktop)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/e2e)
