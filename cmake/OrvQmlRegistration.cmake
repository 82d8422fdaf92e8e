# SPDX-FileCopyrightText: Orvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later

# orv_keep_qml_registration(TARGET URI): the C++ types of the QML module URI, whose backing
# library TARGET is static and has no plugin, are registered in every binary that links TARGET.
# The type registrar's code sits in the static library, where the linker leaves it out of a binary
# that calls nothing of it; an object file linked into every such binary, as the module's resources
# are, refers to it. Call it after the module's qt_add_qml_module.
function(orv_keep_qml_registration target uri)
  string(REPLACE "." "_" name "${uri}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_keep_registration.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT [[
// Written by orv_keep_qml_registration (cmake/OrvQmlRegistration.cmake).
void qml_register_types_@name@();

namespace {

struct KeepRegistration {
    KeepRegistration() {
        volatile auto registration = &qml_register_types_@name@;
        static_cast<void>(registration);
    }
} keep_registration;

}  // namespace
]] @ONLY)
  add_library(${target}_registration OBJECT "${source}")
  target_link_libraries(${target}_registration PRIVATE orv_warnings)
  target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${target}_registration>")
endfunction()
