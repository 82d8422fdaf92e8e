# The Qt application: settings store, main screen, desktop integration, translations, and what
# an installed tree needs beside the binaries (fonts, catalogues, desktop entry, icon).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 LinguistTools)
if(ORV_BUILD_TESTS)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
endif()

add_subdirectory(src/desktop)
add_subdirectory(src/shell)
add_subdirectory(src/app)
