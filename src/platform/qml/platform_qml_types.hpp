// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QML module Orvanta.Platform: the platform services the views bind to. The language service
// is the singleton Language, made by the application (or by a test) and handed over with
// expose_language_to_qml before a view is loaded; the notification options are the type of the
// main screen's options page, made by its controller.
#include <QObject>
#include <QtQml/qqml.h>

#include "language/language_service.hpp"
#include "notify/notification_options.hpp"

class QJSEngine;
class QQmlEngine;

namespace orv {

// The language service behind the singleton Language (not owned; null: each engine makes its
// own, which still lists the languages offered). Call before an engine loads its first view: an
// engine takes the instance once, the first time a view reads it.
void expose_language_to_qml(LanguageService* language);

struct LanguageServiceForeign {
    Q_GADGET
    QML_FOREIGN(orv::LanguageService)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Language)
public:
    static LanguageService* create(QQmlEngine* qml, QJSEngine* js);
};

// The options popup's notification rows and sound (ControlOR.bildirimler).
struct NotificationOptionsForeign {
    Q_GADGET
    QML_FOREIGN(orv::NotificationOptions)
    QML_NAMED_ELEMENT(NotificationOptions)
    QML_UNCREATABLE("The notification options are the main screen's controller's.")
};

}  // namespace orv
