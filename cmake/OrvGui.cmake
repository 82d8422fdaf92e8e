# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt application: settings store, main screen, desktop integration, translations, and what
# an installed tree needs beside the binaries (fonts, catalogues, desktop entry, icon).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 LinguistTools)
if(ORV_BUILD_TESTS)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
endif()

# Every QML module's qmldir and type description under one import path, <build>/qml/<URI path>,
# where qmllint and other QML tools find them.
set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")
# orv_qmllint_compiler(TARGET): a module whose QML the QML compiler must compile whole.
include(cmake/OrvQmlLint.cmake)
# orv_keep_qml_registration(TARGET URI): a module without a plugin registers its C++ types.
include(cmake/OrvQmlRegistration.cmake)

# The platform pieces, then the views with their controllers, then the application on top.
add_subdirectory(src/platform/autostart)
add_subdirectory(src/platform/sound)
add_subdirectory(src/platform/notify)
add_subdirectory(src/platform/instance)
add_subdirectory(src/platform/language)
add_subdirectory(src/platform/services)
add_subdirectory(src/platform/qml)
add_subdirectory(src/platform/settings)
add_subdirectory(src/views/style)
add_subdirectory(src/views/dial)
add_subdirectory(src/views/calendar_window)
add_subdirectory(src/views/shell)
add_subdirectory(src/views/setup)
add_subdirectory(src/app)

target_compile_definitions(orvanta PRIVATE ORV_VERSION="${PROJECT_VERSION}")

# Translations: Turkish is the source language; orvanta_en.ts carries the English texts. The
# catalogues are built into the shell's resources (":/i18n/") and installed beside the data.
qt_add_translations(orv_shell
  TS_FILES "${PROJECT_SOURCE_DIR}/i18n/orvanta_tr.ts" "${PROJECT_SOURCE_DIR}/i18n/orvanta_en.ts"
           "${PROJECT_SOURCE_DIR}/i18n/orvanta_de.ts" "${PROJECT_SOURCE_DIR}/i18n/orvanta_ar.ts"
  SOURCES ${ORV_SHELL_TRANSLATED_SOURCES} ${ORV_DIAL_TRANSLATED_SOURCES}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -no-obsolete -locations none)

# What the widget reads from <prefix>/share/orvanta beside data/: its font and the catalogues.
# A distribution package links the system's copies instead (ORV_SYSTEM_FONTS_DIR, the Debian
# package: fonts-quicksand), so that the same font is not installed twice.
set(ORV_QUICKSAND Quicksand-Light.ttf Quicksand-Regular.ttf Quicksand-Medium.ttf Quicksand-Bold.ttf)
set(ORV_SYSTEM_FONTS_DIR "" CACHE PATH "Link the Quicksand fonts of this directory instead of installing copies")
if(ORV_SYSTEM_FONTS_DIR)
  # Relative links (as Debian's policy wants them inside one top-level folder), from the prefix
  # that the install is made to.
  foreach(f IN LISTS ORV_QUICKSAND)
    install(CODE "
      set(dir \"\${CMAKE_INSTALL_PREFIX}/${ORV_INSTALL_DATA_SUBDIR}/fonts\")
      file(RELATIVE_PATH link \"\${dir}\" \"${ORV_SYSTEM_FONTS_DIR}\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${dir}\")
      file(CREATE_LINK \"\${link}/${f}\" \"\$ENV{DESTDIR}\${dir}/${f}\" SYMBOLIC)")
  endforeach()
else()
  list(TRANSFORM ORV_QUICKSAND PREPEND fonts/)
  install(FILES ${ORV_QUICKSAND} DESTINATION "${ORV_INSTALL_DATA_SUBDIR}/fonts")
endif()
install(FILES fonts/OFL.txt DESTINATION "${ORV_INSTALL_DATA_SUBDIR}/fonts")
install(FILES "${CMAKE_BINARY_DIR}/orvanta_tr.qm" "${CMAKE_BINARY_DIR}/orvanta_en.qm"
  "${CMAKE_BINARY_DIR}/orvanta_de.qm" "${CMAKE_BINARY_DIR}/orvanta_ar.qm"
  DESTINATION "${ORV_INSTALL_DATA_SUBDIR}/i18n")

# The catalogues have no unfinished entry: every screen text is translated into every language.
if(ORV_BUILD_TESTS)
  add_test(NAME translations_complete
    COMMAND "${CMAKE_COMMAND}" -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
            -DGENERATOR=${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
            "-DPROJECTS=${CMAKE_BINARY_DIR}/.lupdate/orv_shell_project.cmake$<SEMICOLON>${CMAKE_BINARY_DIR}/src/views/setup/.lupdate/orv_setup_project.cmake$<SEMICOLON>${CMAKE_BINARY_DIR}/src/views/calendar_window/.lupdate/orv_calendar_window_project.cmake"
            -DWORK=${CMAKE_BINARY_DIR}/translations_check
            -P "${PROJECT_SOURCE_DIR}/cmake/OrvCheckTranslations.cmake")
endif()
