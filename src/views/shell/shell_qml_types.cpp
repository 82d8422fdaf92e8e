// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell_qml_types.hpp"

#include <QJSEngine>

namespace orv {

namespace {

ControlOR* g_controlor = nullptr;
WindowHandles* g_handles = nullptr;

// The engine must not delete an instance that C++ owns when the engine goes.
template <class T>
T* hand_over(T* instance) {
    if (instance) QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

}  // namespace

void expose_shell_to_qml(ControlOR* controlor, WindowHandles* handles) {
    g_controlor = controlor;
    g_handles = handles;
}

ControlOR* ControlORForeign::create(QQmlEngine*, QJSEngine*) { return hand_over(g_controlor); }
WindowHandles* WindowHandlesForeign::create(QQmlEngine*, QJSEngine*) { return hand_over(g_handles); }

}  // namespace orv
