# The Qt application's tests.

# orv_add_qtest(NAME SOURCES... LIBS libs...): one QtTest executable registered with CTest,
# headless (offscreen platform) and with its own throw-away HOME and XDG directories.
function(orv_add_qtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test orv_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/shell)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/shell/dial)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/calendar/window)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/setup)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/desktop)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/e2e)
