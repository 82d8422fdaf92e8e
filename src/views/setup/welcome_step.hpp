// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WelcomeStep: the welcome page's controller: the interface language, chosen among the languages
// offered and applied at once. The wizard's UI stores the choice and switches the language.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace orv {

class WelcomeStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The welcome page's controller belongs to the wizard's UI.")
    // The interface language's code.
    Q_PROPERTY(QString dil READ dil NOTIFY dilChanged FINAL)
    // The languages offered, in the order shown: {code, name} maps, each name in its own language.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT FINAL)

public:
    // `language` gives the interface language's code, `languages` the languages offered.
    WelcomeStep(std::function<QString()> language, std::function<QVariantList()> languages,
                QObject* parent = nullptr);

    QString dil() const { return language_(); }
    QVariantList languages() const { return languages_(); }
    // The user's choice of the language: language_chosen, for the wizard to store and apply.
    Q_INVOKABLE void choose_language(const QString& code) { emit language_chosen(code); }

signals:
    void dilChanged();
    void language_chosen(const QString& code);

private:
    std::function<QString()> language_;
    std::function<QVariantList()> languages_;
};

}  // namespace orv
