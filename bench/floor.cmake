# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark's floor: a bare frameless Qt Quick window (bench_floor), started by
# measure_app.sh beside the widget.
if(TARGET orv_shell)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Widgets)
  qt_add_executable(bench_floor floor/main.cpp)
  set_target_properties(bench_floor PROPERTIES AUTOMOC ON)
  set_source_files_properties(floor/Floor.qml PROPERTIES QT_RESOURCE_ALIAS Floor.qml)
  qt_add_qml_module(bench_floor
    URI Orvanta.Floor
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    QML_FILES floor/Floor.qml)
  orv_qmllint_compiler(bench_floor)  # every binding compiled to C++
  target_link_libraries(bench_floor PRIVATE Qt6::Quick Qt6::Widgets)
  # Our warnings on our source only, not on the code that the QML compiler generates.
  set_source_files_properties(floor/main.cpp PROPERTIES
    COMPILE_OPTIONS "$<TARGET_PROPERTY:orv_warnings,INTERFACE_COMPILE_OPTIONS>")
endif()
