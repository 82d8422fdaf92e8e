// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_core_types.hpp"

#include <QJSEngine>

// Written by the QML type registrar for this module. Referring to it keeps the module's
// registration in every binary that links the library, as a plugin's import would.
void qml_register_types_Orvanta_Core();

namespace orv {

namespace {
UI* g_ui = nullptr;
}  // namespace

void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui) {
    volatile auto registration = &qml_register_types_Orvanta_Core;
    Q_UNUSED(registration);
    expose_shell_to_qml(controlor, handles);
    g_ui = ui;
}

UI* UIForeign::create(QQmlEngine*, QJSEngine*) {
    if (g_ui) QJSEngine::setObjectOwnership(g_ui, QJSEngine::CppOwnership);
    return g_ui;
}

}  // namespace orv
