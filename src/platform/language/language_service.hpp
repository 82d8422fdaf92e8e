// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LanguageService: the one place that switches the interface language. It knows the languages
// the widget offers (each named in itself), installs every catalogue of a language (the main
// screen's, the wizard's, the calendar window's and Qt's own), sets the layout direction and
// retranslates the QML engine once; the screens then write their C++ texts again on
// languageChanged. The first start takes the language from the system locale.
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QQmlEngine>
#include <QVariantList>

class QTranslator;

namespace orv {

class LanguageService : public QObject {
    Q_OBJECT
    // The language's code ("tr", "en", "de", "ar").
    Q_PROPERTY(QString language READ language WRITE set_language NOTIFY languageChanged FINAL)
    // The languages offered, in the order shown: {code, name} maps, each name in its own language.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT FINAL)
    // The language is written right to left.
    Q_PROPERTY(bool right_to_left READ right_to_left NOTIFY languageChanged FINAL)

public:
    struct Language {
        const char* code;
        const char* native_name;  // UTF-8
    };
    // The languages offered; the first is the source language of the texts.
    static const QList<Language>& offered();
    // The position of `code` in offered(), -1 when it is not offered.
    static int index_of(const QString& code);
    // The language for a system with `locale`: the locale's own language when the widget offers
    // it, Turkish (the widget's own) when the locale names no language ("C", "POSIX"), else
    // English.
    static QString for_locale(const QLocale& locale);
    // for_locale() of the user's interface language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Unix).
    static QString system_language();

    explicit LanguageService(QObject* parent = nullptr);
    ~LanguageService() override;

    QString language() const { return language_; }
    QVariantList languages() const;
    bool right_to_left() const;

    // The engine whose views are retranslated at each switch (null: none).
    void set_engine(QQmlEngine* engine) { engine_ = engine; }

    // A screen's controller takes the shared service, or makes its own when it is given none (a
    // controller tested alone): returns `service`, or a new service owned by `owner`. `current`,
    // the controller's previous service, is disconnected from it and deleted when `owner` made
    // it; `applied` runs after every switch of the returned one.
    template <class Owner>
    static LanguageService* attach(LanguageService* current, LanguageService* service, Owner* owner,
                                   void (Owner::*applied)(const QString&)) {
        if (current) {
            QObject::disconnect(current, nullptr, owner, nullptr);
            if (current->parent() == owner) delete current;
        }
        LanguageService* taken = service ? service : new LanguageService(owner);
        QObject::connect(taken, &LanguageService::languageChanged, owner, applied);
        return taken;
    }

public slots:
    // Switches to `code`; "" (the user has not chosen yet) or a code that is not offered switches
    // to system_language(). The catalogues are
    // installed and the engine retranslated on every call, so that a screen built since the last
    // call is in the language too; languageChanged follows every call.
    void set_language(const QString& code);

signals:
    void languageChanged(const QString& code);

private:
    void remove_translators();

    QString language_ = QStringLiteral("tr");
    QList<QTranslator*> translators_;
    QPointer<QQmlEngine> engine_;
};

}  // namespace orv
