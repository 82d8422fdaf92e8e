// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QML module Orvanta.Core: the controllers that the views bind to, declared for the QML
// engine and its tools. The main screen's controller and the window handles are the singletons
// ControlOR and Handles (the setup wizard's controller UI is its own module's, Orvanta.Setup);
// the instances are made by the application (or by a test) and handed over with expose_to_qml
// before a view is loaded. Each
// engine takes the instances handed over last; they stay owned by C++.
#include <QObject>
#include <QtQml/qqml.h>

#include "language/language_service.hpp"
#include "notify/notification_options.hpp"
#include "setup/ui.hpp"
#include "shell/control_or.hpp"
#include "shell/window_handles.hpp"

class QJSEngine;
class QQmlEngine;

namespace orv {

// The instances behind the singletons; not owned, and each may be null when no view of the
// engine reads it. Call before an engine loads its first view: an engine takes each instance
// once, the first time a view reads it.
void expose_to_qml(ControlOR* controlor, WindowHandles* handles, UI* ui);
// The language service behind the singleton Language (null: each engine makes its own, which
// still lists the languages offered).
void expose_language_to_qml(LanguageService* language);

struct ControlORForeign {
    Q_GADGET
    QML_FOREIGN(orv::ControlOR)
    QML_SINGLETON
    QML_NAMED_ELEMENT(ControlOR)
public:
    static ControlOR* create(QQmlEngine* qml, QJSEngine* js);
};

struct WindowHandlesForeign {
    Q_GADGET
    QML_FOREIGN(orv::WindowHandles)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Handles)
public:
    static WindowHandles* create(QQmlEngine* qml, QJSEngine* js);
};

struct LanguageServiceForeign {
    Q_GADGET
    QML_FOREIGN(orv::LanguageService)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Language)
public:
    static LanguageService* create(QQmlEngine* qml, QJSEngine* js);
};

// The options popup's notification rows and sound (ControlOR.bildirimler), named so that the view
// can take the controller's object as what it is.
struct NotificationOptionsForeign {
    Q_GADGET
    QML_FOREIGN(orv::NotificationOptions)
    QML_NAMED_ELEMENT(NotificationOptions)
    QML_UNCREATABLE("The notification options are the main screen's controller's.")
};

// Types the views reach through the singletons' properties (ControlOR.Minik), known to
// the tools but not named in QML.
struct MiniStripForeign {
    Q_GADGET
    QML_FOREIGN(orv::MiniStrip)
    QML_ANONYMOUS
};

}  // namespace orv
