// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar dialog's QML against its controller: the named widgets exist and show the
// controller's state, clicks and the pointer reach the controller, the popup switches a category.
// With ORV_SCREENSHOT_DIR set, it leaves PNG grabs of the month view in each date mode, the year
// view, the hover panel and the colour popup.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "calendar_window/takvimcik.hpp"
#include "common/data_dir.hpp"

using namespace orv;

namespace {

Record date(int y, int m, int d) { return Record{{"year", y}, {"month", m}, {"day", d}}; }

// Every item under `root` (itself included) named `name`, in the order of the item tree.
QList<QQuickItem*> items_named(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == name) found.append(item);
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(root);
    return found;
}

QQuickItem* item_named(QQuickItem* root, const QString& name) {
    const auto all = items_named(root, name);
    return all.isEmpty() ? nullptr : all.front();
}

QString cell_name(int i) { return i == 0 ? QStringLiteral("Button") : QStringLiteral("Button%1").arg(i + 1); }

QPoint centre_of(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

}  // namespace

class CalendarViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<HijriCalendar> conv_;
    std::unique_ptr<Takvim> data_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<Takvimcik> w_;
    QQuickWindow* dialog_ = nullptr;
    QQuickItem* month_grid_ = nullptr;
    QQuickItem* year_grid_ = nullptr;

    void settle() {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }

    void grab(const QString& name) {
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        settle();
        QVERIFY(dialog_->grabWindow().save(QDir(dir).filePath(name + ".png")));
    }

    void click(QQuickItem* item) {
        QTest::mouseClick(dialog_, Qt::LeftButton, Qt::NoModifier, centre_of(item));
    }

    QQuickItem* day_cell(int i) { return item_named(month_grid_, cell_name(i)); }

private slots:
    void initTestCase() {
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"}))
            QFontDatabase::addApplicationFont(fonts.filePath(f));
        conv_ = std::make_unique<HijriCalendar>(data_dir());
        data_ = std::make_unique<Takvim>();
        data_->setup(conv_.get(), "ummalqura");
        engine_ = std::make_unique<QQmlEngine>();
        w_ = std::make_unique<Takvimcik>(engine_.get());
        w_->set_today_source([] { return QDate(2025, 3, 30); });
        dialog_ = w_->dialog();
        QVERIFY(dialog_);
        QCOMPARE(dialog_->objectName(), QString("WindowDialog"));
        QCOMPARE(dialog_->title(), QString("Takvim"));
        QVERIFY(!dialog_->isVisible());

        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_));
        settle();
        for (QQuickItem* grid : items_named(dialog_->contentItem(), "GridContainer")) {
            if (item_named(grid, cell_name(41)))
                month_grid_ = grid;
            else if (item_named(grid, cell_name(11)))
                year_grid_ = grid;
        }
        QVERIFY(month_grid_ && year_grid_);
    }

    void the_named_widgets_show_the_controller() {
        QCOMPARE(item_named(dialog_->contentItem(), "Label")->property("text").toString(),
                 QString("Mart 2025 • Ramazan–Şevval 1446"));
        for (int i = 0; i < 7; ++i) {
            const QString name = i == 0 ? QString("Label") : QString("Label%1").arg(i + 1);
            QQuickItem* header = item_named(month_grid_, name);
            QVERIFY2(header, qPrintable(name));
            QCOMPARE(header->property("text").toString(), w_->weekday_names().at(i));
        }
        for (int i = 0; i < Takvimcik::kDayCells; ++i) {
            QQuickItem* cell = day_cell(i);
            QVERIFY2(cell, qPrintable(cell_name(i)));
            QVERIFY(item_named(cell, "Label"));
            QVERIFY(item_named(cell, "Markers"));
            QCOMPARE(cell->property("cellText").toString(), w_->month_cells()->cell(i).text);
        }
        for (const char* name : {"tabs", "geri", "ileri", "hicri", "miladi", "ikisi", "renkler", "v",
                                 "tek_satir_aciklama", "CalendarHoverInfo"})
            QVERIFY2(item_named(dialog_->contentItem(), name), name);
        QVERIFY(item_named(dialog_->contentItem(), "ikisi")->property("active").toBool());
        QVERIFY(!item_named(dialog_->contentItem(), "hicri")->property("active").toBool());

        // 1 March 2025 (cell 5) shows its Hijri day in the corner and the Ramadan dot.
        QQuickItem* first = day_cell(5);
        QCOMPARE(first->property("cellText").toString(), QString("1"));
        QCOMPARE(item_named(first, "Label")->property("text").toString(), QString("1"));
        QVERIFY(item_named(first, "Label")->isVisible());
        QCOMPARE(item_named(first, "Markers")->property("colours").toList().size(), 1);
        grab("calendar-month-both");
    }

    void a_click_selects_a_day_and_the_pointer_shows_its_dates() {
        QQuickItem* cell = day_cell(5 + 19);  // 20 March 2025
        QTest::mouseMove(dialog_, centre_of(cell));
        settle();
        QQuickItem* hover = item_named(dialog_->contentItem(), "CalendarHoverInfo");
        QTRY_VERIFY(hover->isVisible());
        QCOMPARE(w_->hover()->gregorian_line(), QString("Miladi: 20 Mart 2025"));
        grab("calendar-hover");

        click(cell);
        settle();
        QVERIFY(!hover->isVisible());
        QVERIFY(w_->has_user_selected_day());
        QVERIFY(cell->property("pressed").toBool());
        QCOMPARE(w_->month_detail()->entries().size(), 3);
        const auto squares = items_named(item_named(dialog_->contentItem(), "tek_satir_aciklama"), "square");
        QCOMPARE(squares.size(), 3);
        QCOMPARE(squares.front()->property("color").value<QColor>(), QColor("#E6BD32"));  // Ramazan
        QCOMPARE(squares.at(1)->property("color").value<QColor>(), QColor("#F07827"));    // Kadir Gecesi
        QTest::mouseMove(dialog_, QPoint(2, 2));
        settle();
        grab("calendar-month-both-selected");
    }

    void the_mode_buttons_switch_the_view() {
        click(item_named(dialog_->contentItem(), "hicri"));
        settle();
        QCOMPARE(w_->date_mode(), Takvimcik::DateMode::Hijri);
        QVERIFY(item_named(dialog_->contentItem(), "hicri")->property("active").toBool());
        QVERIFY(!item_named(dialog_->contentItem(), "ikisi")->property("active").toBool());
        QCOMPARE(item_named(dialog_->contentItem(), "Label")->property("text").toString(),
                 QString("Ramazan 1446"));
        grab("calendar-month-hijri");

        click(item_named(dialog_->contentItem(), "miladi"));
        settle();
        QCOMPARE(w_->date_mode(), Takvimcik::DateMode::Gregorian);
        QVERIFY(!item_named(day_cell(5), "Label")->isVisible());
        grab("calendar-month-gregorian");

        click(item_named(dialog_->contentItem(), "ileri"));
        settle();
        QCOMPARE(w_->title(), QString("Nisan 2025"));
        click(item_named(dialog_->contentItem(), "geri"));
        settle();
        click(item_named(dialog_->contentItem(), "ikisi"));
        settle();
    }

    // The hover panel stands beside the cell under the pointer, never over it, and inside the
    // window; a day's panel names its observances.
    void the_hover_panel_leaves_the_cell_in_view() {
        QQuickItem* panel = item_named(dialog_->contentItem(), "CalendarHoverInfo");
        QQuickItem* root = item_named(dialog_->contentItem(), "root");
        const auto scene_rect = [](QQuickItem* item) {
            return QRectF(item->mapToScene(QPointF(0, 0)), item->mapToScene(QPointF(item->width(), item->height())));
        };
        for (const int i : {0, 5, 20, 24, 38, 41}) {
            QQuickItem* cell = day_cell(i);
            QTest::mouseMove(dialog_, centre_of(cell));
            settle();
            if (!w_->hover()->visible()) continue;  // a cell of another month
            QTRY_VERIFY(panel->isVisible());
            const QRectF p = scene_rect(panel), c = scene_rect(cell), r = scene_rect(root);
            QVERIFY2(!p.intersects(c), qPrintable(QString("cell %1 is under the panel").arg(i)));
            QVERIFY2(r.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p), qPrintable(QString("cell %1: the panel leaves the window").arg(i)));
        }
        QTest::mouseMove(dialog_, centre_of(day_cell(5 + 19)));  // 20 March 2025, in Ramadan
        settle();
        QTRY_VERIFY(panel->isVisible());
        QVERIFY2(w_->hover()->events_line().contains("Ramazan"), qPrintable(w_->hover()->events_line()));
        bool named = false;
        for (QQuickItem* line : items_named(panel, "hover_line"))
            named = named || line->property("text").toString() == w_->hover()->events_line();
        QVERIFY(named);
        QTest::mouseMove(dialog_, QPoint(1, 1));
        settle();
    }

    // Every line of the hover panel stays inside the panel, clear of its edges and rounded
    // corners, in each language, over every cell of the month and the year grids, at the
    // smallest, the usual and a wide window size.
    void the_hover_text_stays_inside_its_panel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        const QSize smallest(420, 546), usual(600, 780), wide(1400, 700);
        for (const char* language : {"tr", "en", "de", "ar"})
            for (const auto& [name, size] : {std::pair{"smallest", smallest}, {"usual", usual}, {"wide", wide}})
                QTest::newRow(qPrintable(QString("%1, %2").arg(language, name))) << QString(language) << size;
    }
    void the_hover_text_stays_inside_its_panel() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const QSize before = dialog_->size();
        w_->set_language(language);
        dialog_->resize(size);
        settle();
        QQuickItem* panel = item_named(dialog_->contentItem(), "CalendarHoverInfo");
        QVERIFY(panel);
        const auto check = [&](const QString& where) {
            settle();
            QVERIFY2(panel->isVisible(), qPrintable(where));
            for (QQuickItem* line : items_named(panel, "hover_line")) {
                const QString text = line->property("text").toString();
                // The text is centred in its line: it overflows both sides alike when too wide.
                const qreal width = line->property("contentWidth").toReal();
                const qreal left = line->mapToItem(panel, QPointF(0, 0)).x() + (line->width() - width) / 2;
                const qreal clear = panel->property("padding").toReal();
                QVERIFY2(clear > 0 && left >= clear - 0.5 && left + width <= panel->width() - clear + 0.5,
                         qPrintable(where + ": '" + text + "' runs over the panel's edges"));
                QVERIFY2(line->property("contentHeight").toReal() <= line->height() + 0.5,
                         qPrintable(where + ": '" + text + "' is taller than its line"));
            }
        };
        for (int i = 0; i < Takvimcik::kDayCells; ++i) {
            w_->day_entered(i);
            if (w_->hover()->visible()) check(QString("day cell %1").arg(i));
        }
        w_->tabs(1);
        for (const auto mode : {&Takvimcik::miladi, &Takvimcik::hicri}) {
            (w_.get()->*mode)();
            for (int i = 0; i < Takvimcik::kMonthCells; ++i) {
                w_->month_entered(i);
                if (w_->hover()->visible()) check(QString("month cell %1").arg(i));
            }
        }
        grab("calendar-hover-" + language + "-" + QString::number(size.width()));
        w_->hover()->hide();
        w_->ikisi();
        w_->tabs(0);
        w_->set_language("tr");
        dialog_->resize(before);
        settle();
    }

    void the_year_tab_and_a_month_pick() {
        click(item_named(dialog_->contentItem(), "Yıl"));
        settle();
        QCOMPARE(w_->view_mode(), QString("year"));
        QVERIFY(year_grid_->isVisible());
        QCOMPARE(item_named(year_grid_, cell_name(2))->property("cellText").toString(), QString("Mart"));
        click(item_named(year_grid_, cell_name(2)));
        settle();
        QCOMPARE(w_->selected_year_month()["month"], Record(3));
        QTest::mouseMove(dialog_, QPoint(2, 2));
        grab("calendar-year-both");

        click(item_named(dialog_->contentItem(), "hicri"));
        settle();
        grab("calendar-year-hijri");
        click(item_named(dialog_->contentItem(), "ikisi"));
        click(item_named(dialog_->contentItem(), "Ay"));
        settle();
        QCOMPARE(w_->view_mode(), QString("month"));
    }

    void the_colour_popup_switches_a_category() {
        QSignalSpy spy(w_.get(), &Takvimcik::color_settings_changed);
        click(item_named(dialog_->contentItem(), "renkler"));
        settle();
        QVERIFY(w_->colour_popup_open());
        QQuickItem* overlay = dialog_->contentItem();
        QTRY_VERIFY(item_named(overlay, "settings_box"));
        QQuickItem* ramadan = nullptr;
        QTRY_VERIFY((ramadan = item_named(overlay, "category_ramadan")));
        QTRY_VERIFY(ramadan->isVisible() && ramadan->width() > 0);
        QVERIFY(ramadan->property("checked").toBool());
        grab("calendar-colours");

        click(ramadan);
        settle();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!data_->is_category_enabled("ramadan"));
        QVERIFY(!ramadan->property("checked").toBool());

        click(item_named(overlay, "Kapat"));
        settle();
        QVERIFY(!w_->colour_popup_open());
        QVERIFY(item_named(day_cell(5 + 10), "Markers")->property("colours").toList().isEmpty());
        grab("calendar-month-ramadan-off");
        w_->renkler();
        w_->toggle_category(1, true);
        w_->close_colour_popup();
    }

    void a_new_opening_while_open_returns_to_the_date_in_place() {
        w_->ileri();
        w_->ileri();
        const QPoint at = dialog_->position() + QPoint(17, 11);
        dialog_->setPosition(at);
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        settle();
        QCOMPARE(w_->title(), QString("Mart 2025 • Ramazan–Şevval 1446"));
        QCOMPARE(dialog_->position(), at);
    }

    // The keyboard alone: the arrows move the chosen day, Home and the "Bugün" button go to
    // today, Tab reaches the buttons and Space presses them, the standard keys step and close.
    void the_keyboard_moves_through_the_days_and_the_buttons() {
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        dialog_->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog_));
        settle();
        QTest::keyClick(dialog_, Qt::Key_Right);  // from today, 30 March
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 31));
        QTest::keyClick(dialog_, Qt::Key_Down);
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 4, 7));
        QCOMPARE(w_->gregorian_month(), 4);
        QTest::keyClick(dialog_, Qt::Key_Up);
        QTest::keyClick(dialog_, Qt::Key_Left);
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 30));
        w_->ileri();
        QTest::keyClick(dialog_, Qt::Key_Home);
        QCOMPARE(w_->gregorian_month(), 3);
        w_->ileri();
        click(item_named(dialog_->contentItem(), "bugun"));
        QCOMPARE(w_->gregorian_month(), 3);

        // Tab to the year tab's button and press it with Space.
        QQuickItem* year = item_named(dialog_->contentItem(), "Yıl");
        for (int i = 0; i < 12 && !year->hasActiveFocus(); ++i) QTest::keyClick(dialog_, Qt::Key_Tab);
        QVERIFY(year->hasActiveFocus());
        QTest::keyClick(dialog_, Qt::Key_Space);
        QTRY_COMPARE(w_->tab(), 1);
        w_->tabs(0);

        // The platform's standard keys, which the controller hands the view: Page Down and Page
        // Up step a month, Escape closes the dialog.
        QVERIFY(Takvimcik::cancel_keys().contains(QStringLiteral("Esc")));
        QTest::keyClick(dialog_, Qt::Key_PageDown);
        QCOMPARE(w_->gregorian_month(), 4);
        QTest::keyClick(dialog_, Qt::Key_PageUp);
        QTest::keyClick(dialog_, Qt::Key_PageUp);
        QCOMPARE(w_->gregorian_month(), 2);
        QTest::keyClick(dialog_, Qt::Key_Escape);
        settle();
        QVERIFY(!w_->is_open());
        QVERIFY(!dialog_->isVisible());
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        settle();
    }

    void closing_hides_the_dialog() {
        dialog_->close();
        settle();
        QVERIFY(!w_->is_open());
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        QVERIFY(dialog_->isVisible());
        QCOMPARE(w_->date_mode(), Takvimcik::DateMode::Both);
    }

    // The application's engine goes before the main screen and its calendar window.
    void the_window_goes_with_its_engine() {
        QPointer<QQuickWindow> dialog(dialog_);
        engine_.reset();
        QVERIFY(dialog.isNull());
        QVERIFY(!w_->is_open());
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        w_->open_calendar();
        QVERIFY(!w_->is_open());
        QCOMPARE(w_->title(), QString("Mart 2025 • Ramazan–Şevval 1446"));
    }

    void cleanupTestCase() { w_.reset(); }
};

QTEST_MAIN(CalendarViewTest)
#include "calendar_view_test.moc"
