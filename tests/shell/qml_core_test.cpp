// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The views' singletons as the application uses them: each is the instance handed over, in the
// module of its own layer; the main screen's controller finds the wizard the root made, and an
// engine that goes leaves them to C++.
#include <QtQml/qqmlextensionplugin.h>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QtTest>

#include "language/language_service.hpp"
#include "main_window_fixture.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

class QmlCoreTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() { open_main_window(); }

    void the_singletons_are_the_instances_handed_over_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::newRow("main screen") << "Orvanta.Shell" << "ControlOR";
        QTest::newRow("window handles") << "Orvanta.Shell" << "Handles";
        QTest::newRow("language") << "Orvanta.Platform" << "Language";
        QTest::newRow("setup wizard") << "Orvanta.Setup" << "UI";
    }
    void the_singletons_are_the_instances_handed_over() {
        QFETCH(QString, module);
        QFETCH(QString, name);
        const QHash<QString, QObject*> handed{
            {"ControlOR", c_}, {"Handles", handles_}, {"Language", &app_->language()}, {"UI", ui_}};
        const int id = qmlTypeId(qPrintable(module), 1, 0, qPrintable(name));
        QVERIFY(id >= 0);
        QCOMPARE(engine()->singletonInstance<QObject*>(id), handed.value(name));
    }

    void the_menu_entry_opens_the_wizard_that_the_root_made() {
        QSignalSpy asked(c_, &ControlOR::wizard_requested);
        c_->Ayarlarr();
        QCOMPARE(asked.count(), 1);
        QVERIFY(ui_->vazgec());  // opened from the menu: it can be left without saving
    }

    void an_engine_that_goes_leaves_the_instances() {
        const QPointer<QObject> controlor(c_), handles(handles_), ui(ui_);
        app_->close_engine();
        window_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(controlor && handles && ui);
    }
};

QTEST_MAIN(QmlCoreTest)
#include "qml_core_test.moc"
