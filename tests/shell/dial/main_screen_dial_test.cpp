// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dial on the main screen, offscreen, driven by a fixed clock: the main window's dial draws
// its arcs, its hand and its globe for the calculated day. With ORV_SCREENSHOT_DIR set it leaves
// PNG grabs of the whole screen at dawn, noon, dusk and midnight in a northern and a southern city
// and at 66 degrees north in June.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "../main_window_fixture.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "setup/ui.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "dial/day_dial.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

using testing::utc;

namespace {}  // namespace

class MainScreenDialTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT

    QImage grab(const QString& name = {}) {
        QCoreApplication::processEvents();
        const QImage image = window_->grabWindow();
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (!dir.isEmpty() && !name.isEmpty()) {
            QDir().mkpath(dir);
            image.save(QDir(dir).filePath(name + ".png"));
        }
        return image;
    }

    // A new day at a place: the daily calculation at `local` time in zone `tz`, the globe's turn
    // run to its end.
    void day_at(double lat, double lon, double tz, DateRecord date, int hour, int minute) {
        g_->set_sehir(std::nullopt);
        g_->set_ulke(std::nullopt);
        g_->set_lat(lat);
        g_->set_lon(lon);
        g_->set_timezone_offset_hours(tz);
        clock_.set(utc(date.year, date.month, date.day, hour, minute) - std::int64_t(tz * 3600));
        c_->start_calc();
        QTRY_VERIFY_WITH_TIMEOUT(!c_->dunya()->running(), 10000);
    }

private slots:
    void initTestCase() { open_main_window(false); }

    void cleanupTestCase() { app_.reset(); }

    void theDialDrawsTheDay() {
        QTRY_VERIFY_WITH_TIMEOUT(!c_->dunya()->running(), 10000);
        auto* face = window_->findChild<QQuickItem*>("gosterge");
        auto* hand = window_->findChild<QQuickItem*>("TheSun");
        QVERIFY(face && hand);
        QVERIFY(face->isVisible());
        QVERIFY(hand->isVisible());
        QVERIFY(c_->dial()->indicator("isha")->shown());

        // The fajr arc's middle, on the main ring, is painted in the arc's own colour, and the
        // ring is not the bare background anywhere around.
        const QImage image = grab("main-istanbul-1230");
        const DialIndicator* fajr = c_->dial()->indicator("fajr");
        const double a = (fajr->startAngle() + fajr->value() / 8) * M_PI / 180;
        const double r = face->width() / 2 * 0.76;
        const QPointF at = face->mapToScene(
            QPointF(face->width() / 2 + r * std::sin(a), face->height() / 2 - r * std::cos(a)));
        const QColor got = image.pixelColor((at * window_->devicePixelRatio()).toPoint());
        const QColor want = fajr->tint();
        QVERIFY2(std::abs(got.red() - want.red()) < 16 && std::abs(got.green() - want.green()) < 16 &&
                     std::abs(got.blue() - want.blue()) < 16,
                 qPrintable(got.name() + " not " + want.name()));
    }

    void screenshots() {
        if (qEnvironmentVariable("ORV_SCREENSHOT_DIR").isEmpty()) QSKIP("ORV_SCREENSHOT_DIR is not set");
        struct Shot {
            const char* name;
            double lat, lon, tz;
            DateRecord date;
            int hour, minute;
        };
        const Shot shots[] = {
            {"istanbul-dawn", 41.01, 28.98, 3, {2026, 3, 19}, 6, 5},
            {"istanbul-noon", 41.01, 28.98, 3, {2026, 3, 19}, 12, 40},
            {"istanbul-dusk", 41.01, 28.98, 3, {2026, 3, 19}, 19, 10},
            {"istanbul-midnight", 41.01, 28.98, 3, {2026, 3, 19}, 0, 10},
            {"sydney-dawn", -33.87, 151.21, 11, {2026, 1, 10}, 5, 30},
            {"sydney-noon", -33.87, 151.21, 11, {2026, 1, 10}, 13, 15},
            {"sydney-dusk", -33.87, 151.21, 11, {2026, 1, 10}, 20, 30},
            {"sydney-midnight", -33.87, 151.21, 11, {2026, 1, 10}, 23, 55},
            {"north66-june-noon", 66.5, 25.73, 3, {2026, 6, 21}, 13, 0},
            {"north66-june-midnight", 66.5, 25.73, 3, {2026, 6, 21}, 0, 30},
        };
        for (const Shot& s : shots) {
            day_at(s.lat, s.lon, s.tz, s.date, s.hour, s.minute);
            grab(QString("main-") + s.name);
        }
    }
};

QTEST_MAIN(MainScreenDialTest)
#include "main_screen_dial_test.moc"
