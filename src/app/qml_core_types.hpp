// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QML module Orvanta.Core: the setup wizard's controller, the singleton UI, until the wizard's
// own module declares it. The other controllers are declared by the modules of their layers
// (Orvanta.Shell, Orvanta.Dial, Orvanta.Platform); expose_to_qml hands every instance over, before
// a view is loaded. Each engine takes the instances handed over last; they stay owned by C++.
#include <QObject>
#include <QtQml/qqml.h>

#include "qml/platform_qml_types.hpp"
#include "setup/ListButton/list_button.hpp"
#include "setup/ui.hpp"
#include "shell/shell_qml_types.hpp"

class QJSEngine;
class QQmlEngine;

namespace orv {

// The instances behind the singletons; not owned, and each may be null when no view of the
// engine reads it. Call before an engine loads its first view: an engine takes each instance
// once, the first time a view reads it. The language service goes with expose_language_to_qml.
void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui);

struct UIForeign {
    Q_GADGET
    QML_FOREIGN(orv::UI)
    QML_SINGLETON
    QML_NAMED_ELEMENT(UI)
public:
    static UI* create(QQmlEngine* qml, QJSEngine* js);
};

// A type the wizard reaches through the singleton's properties (UI.Ulke), known to the tools but
// not named in QML.
struct ListButtonForeign {
    Q_GADGET
    QML_FOREIGN(orv::ListButton)
    QML_ANONYMOUS
};

}  // namespace orv
