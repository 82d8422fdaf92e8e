// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_qml_types.hpp"

#include <QJSEngine>

// Written by the QML type registrar for this module. Referring to it keeps the module's
// registration in every binary that links the library, as a plugin's import would.
void qml_register_types_Orvanta_Platform();

namespace orv {

namespace {
LanguageService* g_language = nullptr;
}  // namespace

void expose_language_to_qml(LanguageService* language) {
    volatile auto registration = &qml_register_types_Orvanta_Platform;
    Q_UNUSED(registration);
    g_language = language;
}

LanguageService* LanguageServiceForeign::create(QQmlEngine* qml, QJSEngine*) {
    if (!g_language) return new LanguageService(qml);
    // The engine must not delete the instance that C++ owns when the engine goes.
    QJSEngine::setObjectOwnership(g_language, QJSEngine::CppOwnership);
    return g_language;
}

}  // namespace orv
