#pragma once
// The widget as the application wires it — store, main screen, handles, wizard and the QML main
// window — in a throw-away home, on a fixed clock, with İstanbul as a completed setup. View
// tests derive from it and drive the members directly.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sstream>

#include "app/qml_core_types.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "setup/ui.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

namespace orv::testing {

// Unix time of a UTC date and clock.
inline std::int64_t utc(int y, int mo, int d, int h, int mi) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60;
}

class MainWindowFixture {
protected:
    // 2026-03-19 09:30 UTC, device offset +3.
    MainWindowFixture() : clock_(utc(2026, 3, 19, 9, 30), 3) {}

    // Builds the window and shows it; a QTest failure when it cannot be built. `first_time`
    // false skips what only a very first start does (registering the autostart entry).
    void open_main_window(bool first_time = true) {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"}))
            QFontDatabase::addApplicationFont(fonts.filePath(f));

        g_ = std::make_unique<Global>(home_.filePath("opts.ini"), &out_);
        c_ = std::make_unique<ControlOR>(*g_, clock_, data_dir(), &out_);
        handles_ = std::make_unique<WindowHandles>(*g_);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath("qrc:/qt/qml");
        ui_ = std::make_unique<UI>(*g_);
        c_->set_wizard(ui_.get());
        expose_to_qml(c_.get(), handles_.get(), ui_.get());
        engine_->load(QUrl("qrc:/qt/qml/Orvanta/Shell/Main.qml"));
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        QVERIFY(window_);
        g_->setup_window(window_);
        g_->load();
        if (!first_time) g_->first_time = false;
        g_->ayarlar_tamam = true;
        g_->cihaz_zaman = false;
        g_->timezone_offset_hours = 3;
        g_->ulke = "Türkiye";
        g_->sehir = "İstanbul";
        handles_->set_window(window_);
        c_->set_engine(engine_.get());
        c_->start();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    QTemporaryDir home_;
    std::ostringstream out_;
    FixedClock clock_;
    std::unique_ptr<Global> g_;
    std::unique_ptr<ControlOR> c_;
    std::unique_ptr<WindowHandles> handles_;
    std::unique_ptr<UI> ui_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace orv::testing
