// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_qml_types.hpp"

#include <QJSEngine>

namespace orv {

namespace {
LanguageService* g_language = nullptr;
}  // namespace

void expose_language_to_qml(LanguageService* language) {
    g_language = language;
}

LanguageService* LanguageServiceForeign::create(QQmlEngine* qml, QJSEngine*) {
    if (!g_language) return new LanguageService(qml);
    // The engine must not delete the instance that C++ owns when the engine goes.
    QJSEngine::setObjectOwnership(g_language, QJSEngine::CppOwnership);
    return g_language;
}

}  // namespace orv
