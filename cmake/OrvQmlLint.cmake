# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# orv_qmllint_compiler(TARGET): the QML module of TARGET (a target of qt_add_qml_module) is held
# to qmllint's compiler category too: every binding and function of its QML files must be one that
# the QML compiler compiles to C++, or the lint fails. It runs qmllint as the module's own lint
# target does (the same files, import paths and resources), with --compiler at the level that sets
# the exit code, as TARGET_qmllint_compiler; all_qmllint, which the test script builds, runs it.
# Call it after the module's qt_add_qml_module.
function(orv_qmllint_compiler target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "orv_qmllint_compiler: no target ${target}")
  endif()
  set(lint_target ${target}_qmllint_compiler)
  set(files "$<TARGET_PROPERTY:${target},QT_QML_LINT_FILES>")
  set(qrc "$<TARGET_PROPERTY:${target},_qt_generated_qrc_files>")
  add_custom_target(${lint_target}
    COMMAND $<TARGET_FILE:Qt6::qmllint> --bare
            -I "$<TARGET_PROPERTY:${target},BINARY_DIR>"
            -I "${QT_QML_OUTPUT_DIRECTORY}"
            -I "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML}"
            "$<$<BOOL:${qrc}>:--resource;$<JOIN:${qrc},;--resource;>>"
            --compiler warning
            "${files}"
    COMMAND_EXPAND_LISTS
    DEPENDS Qt6::qmllint ${files} $<TARGET_NAME_IF_EXISTS:all_qmltyperegistrations>
    WORKING_DIRECTORY "$<TARGET_PROPERTY:${target},SOURCE_DIR>"
    COMMENT "qmllint with the compiler category: ${target}"
    VERBATIM)
  if(NOT TARGET all_qmllint)
    add_custom_target(all_qmllint)
  endif()
  add_dependencies(all_qmllint ${lint_target})
endfunction()
