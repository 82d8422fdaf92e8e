// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The C++ types of the QML module Orvanta.Shell. The main screen's controller and the window
// handles are the singletons ControlOR and Handles; the instances are made by the application
// (or by a test) and handed over with expose_shell_to_qml before a view is loaded. Each engine
// takes the instances handed over last; they stay owned by C++. The focused models that the
// controller hands out (the mini strip, the all-times table, the window mode, the popups) are
// named here so that the views and the QML tools know them by their types; the views bind the
// main screen's model directly where its controller names no property of its own.
#include <QObject>
#include <QtQml/qqml.h>

#include "shell/all_times_model.hpp"
#include "shell/control_or.hpp"
#include "shell/main_screen_model.hpp"
#include "shell/popup_menu.hpp"
#include "shell/window_handles.hpp"
#include "shell/window_mode.hpp"

class QJSEngine;
class QQmlEngine;

namespace orv {

// The instances behind the singletons; not owned, and each may be null when no view of the
// engine reads it. Call before an engine loads its first view: an engine takes each instance
// once, the first time a view reads it.
void expose_shell_to_qml(ControlOR* controlor, WindowHandles* handles);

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

struct MiniStripForeign {
    Q_GADGET
    QML_FOREIGN(orv::MiniStrip)
    QML_ANONYMOUS  // the view of the strip is the module's MiniStrip.qml
};

struct MainScreenModelForeign {
    Q_GADGET
    QML_FOREIGN(orv::MainScreenModel)
    QML_NAMED_ELEMENT(MainScreenModel)
    QML_UNCREATABLE("The main screen's model is the main screen's controller's.")
};

struct AllTimesModelForeign {
    Q_GADGET
    QML_FOREIGN(orv::AllTimesModel)
    QML_NAMED_ELEMENT(AllTimesModel)
    QML_UNCREATABLE("The all-times table is the main screen's controller's.")
};

struct WindowModeForeign {
    Q_GADGET
    QML_FOREIGN(orv::WindowMode)
    QML_NAMED_ELEMENT(WindowMode)
    QML_UNCREATABLE("The window mode is the main screen's controller's.")
};

struct PopupMenuForeign {
    Q_GADGET
    QML_FOREIGN(orv::PopupMenu)
    QML_NAMED_ELEMENT(PopupMenu)
    QML_UNCREATABLE("The popups are the main screen's controller's.")
};

}  // namespace orv
