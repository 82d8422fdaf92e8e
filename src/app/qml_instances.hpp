// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controllers' instances for the views. Each controller is declared by the QML module of its
// own layer (Orvanta.Shell, Orvanta.Setup, Orvanta.Platform, Orvanta.Dial); the composition root
// (or a test) makes the instances and hands them over here before a view is loaded. Each engine
// takes the instances handed over last; they stay owned by C++.
#include "qml/platform_qml_types.hpp"
#include "setup/ui.hpp"
#include "shell/shell_qml_types.hpp"

namespace orv {

// The instances behind the singletons ControlOR, Handles and UI; not owned, and each may be null
// when no view of the engine reads it. Call before an engine loads its first view: an engine takes
// each instance once, the first time a view reads it. The language service goes with
// expose_language_to_qml.
void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui);

}  // namespace orv
