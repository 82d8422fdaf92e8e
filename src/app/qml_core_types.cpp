// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_core_types.hpp"

#include <QJSEngine>

// Written by the QML type registrar for this module. Referring to it keeps the module's
// registration in every binary that links the library, as a plugin's import would.
void qml_register_types_Orvanta_Core();

namespace orv {

namespace {

ControlOR* g_controlor = nullptr;
WindowHandles* g_handles = nullptr;
LanguageService* g_language = nullptr;

// The engine must not delete an instance that C++ owns when the engine goes.
template <class T>
T* hand_over(T* instance) {
    if (instance) QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

}  // namespace

void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui) {
    volatile auto registration = &qml_register_types_Orvanta_Core;
    Q_UNUSED(registration);
    g_controlor = controlor;
    g_handles = handles;
    UI::expose_to_qml(ui);  // the wizard's module, Orvanta.Setup
}

ControlOR* ControlORForeign::create(QQmlEngine*, QJSEngine*) { return hand_over(g_controlor); }
WindowHandles* WindowHandlesForeign::create(QQmlEngine*, QJSEngine*) { return hand_over(g_handles); }

void expose_language_to_qml(LanguageService* language) { g_language = language; }

LanguageService* LanguageServiceForeign::create(QQmlEngine* qml, QJSEngine*) {
    return g_language ? hand_over(g_language) : new LanguageService(qml);
}

}  // namespace orv
