// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar window's chart page against its controller: the tab shows the year's six curves
// from the shared geometry, the year steps with the navigation buttons, the Hijri mode draws the
// Hijri year, the pointer shows the day's times, and a window without a place says so.
// With ORV_SCREENSHOT_DIR set, it leaves PNG grabs of the page in both languages.
#include <array>
#include <vector>
#include <QDir>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "calc/prayer_calc.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/islamic_events.hpp"
#include "calendar/takvim.hpp"
#include "calendar_window/takvimcik.hpp"
#include "calendar_window/year_chart_item.hpp"
#include "calendar_window/year_chart_model.hpp"
#include "common/data_dir.hpp"
#include "zone/zone.hpp"

#include "../../chart/recording_surface.hpp"

using namespace orv;

namespace {

QQuickItem* item_named(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = item_named(child, name)) return found;
    return nullptr;
}

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PrayerCalc> calc_;
    std::unique_ptr<HijriCalendar> conv_;
    std::unique_ptr<Takvim> data_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<Takvimcik> w_;
    QQuickWindow* dialog_ = nullptr;
    YearChartItem* chart_ = nullptr;

    void open_with_place(bool place) {
        if (place)
            w_->chart()->set_place(calc_.get(), 41.0082, 28.9784, options_for_day(CalcSettings{}, 3));
        else
            w_->chart()->set_place(nullptr, 0, 0, {});
        w_->setup(data_.get(), 7, Record{{"year", 2025}, {"month", 3}, {"day", 15}});
        w_->open_calendar();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_));
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of("Grafik"));
        render();
    }

    QPoint centre_of(const QString& name) {
        QQuickItem* item = item_named(dialog_->contentItem(), name);
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
    }

    // Renders a frame, so that the painted item has painted what it shows.
    QImage render() {
        QCoreApplication::processEvents();
        return dialog_->grabWindow();
    }

    void grab(const QString& name) {
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QVERIFY(render().save(QDir(dir).filePath(name + ".png")));
    }

private slots:
    void initTestCase() {
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"}))
            QFontDatabase::addApplicationFont(fonts.filePath(f));
        calc_ = std::make_unique<PrayerCalc>([](std::string_view) {});
        calc_->load_angle_table();
        conv_ = std::make_unique<HijriCalendar>(data_dir());
        data_ = std::make_unique<Takvim>();
        data_->setup(conv_.get(), "ummalqura");
        engine_ = std::make_unique<QQmlEngine>();
        w_ = std::make_unique<Takvimcik>(engine_.get());
        w_->set_today_source([] { return QDate(2025, 3, 30); });
        dialog_ = w_->dialog();
        QVERIFY(dialog_);
        open_with_place(true);
        chart_ = qobject_cast<YearChartItem*>(item_named(dialog_->contentItem(), "chart"));
        QVERIFY(chart_);
    }

    // The chart puts each day at the offset in force on it, on whichever day it is drawn: London
    // drawn with January's options still has its summer an hour later.
    void a_zone_by_name_gives_each_day_its_own_offset() {
        const auto day_of = [&](std::optional<Zone> zone, std::size_t index) {
            YearChartModel model;
            model.set_place(calc_.get(), 51.5072, -0.1276, options_for_day(CalcSettings{}, 0), std::move(zone));
            model.show(*data_, ChartCalendar::gregorian, 2025, std::nullopt);
            return *model.chart().days.at(index).at(TimeId::zuhr);
        };
        const auto london = Zone::named("Europe/London");
        QVERIFY(london);
        QVERIFY(std::abs(day_of(london, 14) - day_of(std::nullopt, 14)) < 1e-6);         // 15 January
        QVERIFY(std::abs(day_of(london, 181) - day_of(std::nullopt, 181) - 60) < 1e-6);  // 1 July
    }

    void the_tab_draws_six_curves_of_the_year() {
        QCOMPARE(w_->tab(), 2);
        QVERIFY(chart_->isVisible());
        QCOMPARE(w_->chart()->chart().year, 2025);
        QCOMPARE(chart_->drawn_runs(), 6);
        QCOMPARE(chart_->drawn_points(), 6 * 365);
        // Zuhr's curve shows in its own colour on screen, where the geometry puts it.
        const ChartGeometry& g = chart_->geometry();
        const ChartPoint p = g.curves[2].runs[0][200];
        const QImage image = render();
        const qreal s = image.width() / qreal(dialog_->width());
        const QPointF at = chart_->mapToScene(QPointF(p.x, p.y)) * s;
        // The line is smoothed: its nearest pixel in a 3 x 3 neighbourhood carries the colour.
        const Rgba want = chart_style::kCurves[2];
        QColor seen;
        double best = 1e9;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(at.toPoint() + QPoint(dx, dy));
                const double d = std::abs(c.redF() - want.r) + std::abs(c.greenF() - want.g) +
                                 std::abs(c.blueF() - want.b);
                if (d < best) {
                    best = d;
                    seen = c;
                }
            }
        QVERIFY2(best < 0.2, qPrintable(seen.name()));
        QCOMPARE(item_named(dialog_->contentItem(), "Label")->property("text").toString(),
                 QString("2025 / 1446–1447"));
        // The window draws what the files draw of its geometry, on its own ground.
        testing::RecordingSurface window, file;
        chart_->draw(window);
        draw_chart(g, file);
        QVERIFY(!file.ops.empty());
        QCOMPARE(file.ops.front().colour, chart_style::kBackground);
        file.ops.erase(file.ops.begin());
        QVERIFY(window.ops == file.ops);
        QCOMPARE(window.layers, file.layers);
        grab("chart_tr");
    }

    void the_year_steps_and_the_hijri_mode_draws_the_hijri_year() {
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of("ileri"));
        render();
        QCOMPARE(w_->chart()->chart().year, 2026);
        QCOMPARE(chart_->drawn_points(), 6 * 365);
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of("geri"));
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of("hicri"));
        render();
        const YearChart& hijri = w_->chart()->chart();
        QCOMPARE(hijri.calendar, ChartCalendar::hijri);
        QCOMPARE(hijri.year, 1446);
        QCOMPARE(chart_->drawn_points(), 6 * int(hijri.days.size()));
        QVERIFY(hijri.days.size() == 354 || hijri.days.size() == 355);
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of("ikisi"));
        render();
    }

    void the_pointer_shows_the_days_times_and_its_fast() {
        const ChartGeometry& g = chart_->geometry();
        const std::size_t ramadan_day = 70;  // 12 March 2025, 12 Ramazan 1446
        const QPointF at = chart_->mapToScene(QPointF(g.day_centre(ramadan_day), g.plot.y + g.plot.h / 2));
        QTest::mouseMove(dialog_, at.toPoint());
        QTRY_COMPARE(w_->chart()->hover_day(), int(ramadan_day));
        const QString text = w_->chart()->hover_text();
        QVERIFY2(text.contains("12 Mart 2025") && text.contains("12 Ramazan 1446"), qPrintable(text));
        for (const char* name : {"İmsak", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı", "Oruç"})
            QVERIFY2(text.contains(QString::fromUtf8(name)), name);
        QVERIFY(item_named(dialog_->contentItem(), "chart_hover")->isVisible());
        // The hovered day's dashed line, between the ticks and the words.
        testing::RecordingSurface drawn;
        chart_->draw(drawn);
        const testing::Op& mark = drawn.ops.at(drawn.first_in("labels") - 1);
        QVERIFY(mark.dashed);
        QCOMPARE(mark.at.x, g.day_centre(ramadan_day));
        grab("chart_hover_tr");
        QTest::mouseMove(dialog_, QPoint(2, 2));
        QTRY_COMPARE(w_->chart()->hover_day(), -1);
    }

    void the_chart_speaks_the_interface_language() {
        w_->set_language("en");
        render();
        QCOMPARE(chart_->geometry().legend.front().label.text, std::string("Fajr (Imsak)"));
        QCOMPARE(chart_->drawn_runs(), 6);
        grab("chart_en");
        // German and Arabic from the window's catalogue: the legend, the axes and the months.
        const std::vector<std::array<std::string, 4>> cases{
            {"de", "Fadschr (Imsak)", "Datum", "Mär"}, {"ar", "الفجر (الإمساك)", "التاريخ", "مارس"}};
        for (const auto& [code, first, axis, march] : cases) {
            w_->set_language(QString::fromStdString(code));
            render();
            const ChartGeometry& g = chart_->geometry();
            QCOMPARE(g.legend.front().label.text, first);
            QCOMPARE(g.axis_date.text, axis);
            QCOMPARE(g.month_labels.at(2).text, march);
            grab(QString::fromStdString("chart_" + code));
        }
        w_->set_language("tr");
        render();
        QCOMPARE(chart_->geometry().legend.front().label.text, std::string("İmsak"));
    }

    // The Ramadan colour switched off takes the band and its legend entry off the chart.
    void switching_ramadan_off_takes_its_band_off_the_chart() {
        const auto in_legend = [&](const std::string& text) {
            for (const auto& e : chart_->geometry().legend)
                if (e.label.text == text) return true;
            return false;
        };
        render();
        QVERIFY(in_legend("Ramazan"));
        const int line = static_cast<int>(category_index("ramadan").value());
        w_->toggle_category(line, false);
        render();
        QVERIFY(!w_->chart()->ramadan_shown());
        QVERIFY(!in_legend("Ramazan"));
        grab("chart_ramadan_off");
        w_->toggle_category(line, true);
        render();
        QVERIFY(in_legend("Ramazan"));
    }

    void without_a_place_the_page_says_so() {
        w_->closing();
        open_with_place(false);
        QVERIFY(!chart_->isVisible());
        QQuickItem* message = item_named(dialog_->contentItem(), "chart_message");
        QVERIFY(message->isVisible());
        QCOMPARE(message->property("text").toString(), QString("Grafik için önce bir konum seçilmeli."));
    }
};

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
