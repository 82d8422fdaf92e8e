// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The widget as the application wires it, through its composition root — store, main screen,
// handles, wizard and the QML main window — in a throw-away home, on a fixed clock, with İstanbul
// as a completed setup. View
// tests derive from it and drive the members directly.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sstream>

#include "app/app_root.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "setup/ui.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"
#include "shipped_services.hpp"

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
    // Lets the window lay out and draw a frame: a popup made on its first opening is placed then.
    void next_frame() {
        QSignalSpy swapped(window_, &QQuickWindow::frameSwapped);
        window_->update();
        QVERIFY(swapped.wait(2000));
    }

    void open_main_window(bool first_time = true) {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"}))
            QFontDatabase::addApplicationFont(fonts.filePath(f));

        app_ = std::make_unique<AppRoot>(clock_, AppRoot::Config{home_.filePath("opts.ini"), data_dir(), &out_,
                                                                 &shipped_services()});
        g_ = &app_->settings();
        global_ = &app_->global();
        c_ = &app_->main_screen();
        handles_ = &app_->handles();
        ui_ = &app_->wizard();
        window_ = app_->open_main_window();
        QVERIFY(window_);
        if (!first_time) g_->set_first_time(false);
        g_->set_ayarlar_tamam(true);
        g_->set_cihaz_zaman(false);
        g_->set_timezone_offset_hours(3);
        g_->set_ulke("Türkiye");
        g_->set_sehir("İstanbul");
        app_->start();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    QTemporaryDir home_;
    std::ostringstream out_;
    FixedClock clock_;
    std::unique_ptr<AppRoot> app_;
    // The root's pieces, for the tests to drive.
    Settings* g_ = nullptr;
    Global* global_ = nullptr;
    ControlOR* c_ = nullptr;
    WindowHandles* handles_ = nullptr;
    UI* ui_ = nullptr;
    QQuickWindow* window_ = nullptr;
    QQmlApplicationEngine* engine() { return app_->engine(); }
};

}  // namespace orv::testing
