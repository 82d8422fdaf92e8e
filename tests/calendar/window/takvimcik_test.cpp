// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calendar window driven through its controller, headless, on the shipped Umm al-Qura
// tables: setup and openings, navigation and selection, the date modes, titles, the month and
// year grids, the hover lines, the detail rows and the colour categories.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "calendar/islamic_events.hpp"
#include "calendar_window/calendar_names.hpp"
#include "calendar_window/takvimcik.hpp"
#include "common/data_dir.hpp"

using namespace orv;

// Checks the window's controller by calling the entry points the view would call and reading back
// the models that feed it. One converter with its tables serves the whole run, while init() gives
// each test function and each data row a new data layer and a new window. A case usually goes
// through open_at(), sets a mode or a tab, acts, and then reads cells, titles, detail entries or
// hover lines. Cells are mostly found by Gregorian date through cell_of(), because their index
// depends on the month, the mode and the week's end. The converter's day adjustment and the
// interface language outlive a case, so cases that change them put them back.
Q_DECLARE_METATYPE(orv::Record)

namespace {

// Has the same three keys as the "gregorian" part of a day record, so one comparison checks a
// whole date.
Record date(int y, int m, int d) { return Record{{"year", y}, {"month", m}, {"day", d}}; }

// The index of the enabled day cell that shows Gregorian y-m-d, or -1.
int cell_of(const CellModel& cells, int y, int m, int d) {
    // Works in Hijri mode too: there a cell's text is the Hijri day, but its record still carries
    // the Gregorian date that is compared here.
    for (int i = 0; i < cells.count(); ++i) {
        const Record& day = cells.cell(i).record();
        // The order of the tests matters: an empty cell has a null record, so the enabled flag and
        // the key are checked before the date is read.
        if (cells.cell(i).enabled && day.contains("gregorian") && day["gregorian"] == date(y, m, d)) return i;
    }
    // Callers that go on to index the grid with the result need a date of the month on show; -1 is
    // not a cell.
    return -1;
}

// Returns a list and not one index, so that comparing it with a single-element list proves two
// things at once: the right cell is pressed and no other one is.
QList<int> pressed_cells(const CellModel& cells) {
    QList<int> pressed;
    for (int i = 0; i < cells.count(); ++i)
        if (cells.cell(i).pressed) pressed.append(i);
    return pressed;
}

// Equals the length of the month on show, since the blank cells before the first day and after the
// last one are disabled.
int enabled_count(const CellModel& cells) {
    int n = 0;
    for (int i = 0; i < cells.count(); ++i) n += cells.cell(i).enabled ? 1 : 0;
    return n;
}

// Keeps the order and any repeats of the row, so cases can check both the sequence of titles and
// how often one occurs.
QStringList entry_titles(const EventLine& row) {
    QStringList titles;
    for (const auto& e : row.entries()) titles.append(e.title);
    return titles;
}

// QColor compares its 16-bit components exactly. Half of 65535 is stored as 32768, while "#808080"
// would be stored as 32896, so the grey has to be built from floats to compare equal.
const QColor kGrey = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
const QColor kRamadan("#E6BD32");

}  // namespace

// Holds the chain that a case runs on: the window is handed a plain pointer to the data layer, and
// the data layer one to the converter. The members are declared in that order, so that
// destruction, which runs backwards, takes the user of a pointer before its target.
class TakvimcikTest : public QObject {
    Q_OBJECT
    std::unique_ptr<HijriCalendar> conv_;
    std::unique_ptr<Takvim> data_;
    std::unique_ptr<Takvimcik> w_;
    // The window asks for this date through the source set in init(). The blue cell, "Bugün" and
    // the first keyboard move depend on it, so their expected dates hold on whatever day the tests
    // run.
    QDate today_{2025, 3, 30};  // 1 Şevval 1446, the Feast of Ramadan

    // A fresh window, set up for y-m-d with weeks from Monday to Sunday.
    void open_at(int y, int m, int d, int week_end = 7) {
        // setup() already fills the grids and the title; open_calendar() adds the open state.
        // Cases that don't need the window open call setup() alone.
        w_->setup(data_.get(), week_end, date(y, m, d));
        w_->open_calendar();
    }

private slots:
    // The tables are read once for all cases.
    void initTestCase() {
        conv_ = std::make_unique<HijriCalendar>(data_dir());
        // A failure here ends the run before any case starts, since Qt Test runs no test function
        // after a failed initTestCase().
        QVERIFY(conv_->load_ummalqura_jsons());
    }
    // Qt Test calls this before each test function and again before each data row, so a click, a
    // mode or a switched-off category from one row cannot reach the next.
    void init() {
        data_ = std::make_unique<Takvim>();
        data_->setup(conv_.get(), "ummalqura");
        w_ = std::make_unique<Takvimcik>();
        w_->set_today_source([this] { return today_; });
    }
    // The window goes first because it still holds the pointer to the data layer.
    void cleanup() {
        w_.reset();
        data_.reset();
    }

    // The first column is the day after the week's last one. With 5, Friday, as the end, the week
    // starts on Saturday, "Cmt", and finishes on "Cum"; values outside 1 to 7 move to the nearer
    // bound.
    void setup_clamps_the_week_end_day_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("first_column");
        QTest::addColumn<QString>("last_column");
        QTest::newRow("0 is Monday: weeks from Tuesday") << 0 << 1 << "Sal"
                                                         << "Pzt";
        QTest::newRow("9 is Sunday: weeks from Monday") << 9 << 7 << "Pzt"
                                                        << "Paz";
        QTest::newRow("Friday: weeks from Saturday") << 5 << 5 << "Cmt"
                                                     << "Cum";
    }
    void setup_clamps_the_week_end_day() {
        QFETCH(int, given);
        QFETCH(int, stored);
        QFETCH(QString, first_column);
        QFETCH(QString, last_column);
        open_at(2025, 3, 15, given);
        QCOMPARE(w_->week_end_day(), stored);
        // The data layer must receive the corrected value as well, because the column headings and
        // the placing of the days have to follow the same week.
        QCOMPARE(data_->week_end_day(), stored);
        QCOMPARE(w_->weekday_names().size(), 7);
        QCOMPARE(w_->weekday_names().front(), first_column);
        QCOMPARE(w_->weekday_names().back(), last_column);
        // 1 March 2025 is a Saturday: its column follows from the first one.
        const int first_cell = cell_of(*w_->month_cells(), 2025, 3, 1);
        QCOMPARE(w_->month_cells()->cell(first_cell).record()["weekday"].get<int>(), 5);
        // Weekdays count from 0 for Monday, so Saturday is 5 and the first column's weekday is the
        // stored end modulo 7. An end of 7 gives 5 - 0 = cell 5, an end of 1 gives 5 - 1 = cell 4,
        // and an end of 5 gives cell 0. Adding 7 before the last modulo keeps the result from
        // going negative.
        QCOMPARE(first_cell, (5 - stored % 7 + 7) % 7);
    }

    void nothing_is_pressed_before_the_first_click_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("both") << "both";
        QTest::newRow("gregorian") << "gregorian";
        QTest::newRow("hijri") << "hijri";
    }
    // Separates the selected day from the shown one: setup selects its date at once, but a cell is
    // pressed and the detail row filled only after the user has chosen a day. "both" needs no
    // call, as it is the mode a new window starts in.
    void nothing_is_pressed_before_the_first_click() {
        QFETCH(QString, mode);
        open_at(2025, 3, 15);
        if (mode == "hijri") w_->hicri();
        if (mode == "gregorian") w_->miladi();
        QVERIFY(pressed_cells(*w_->month_cells()).isEmpty());
        QVERIFY(w_->month_detail()->entries().isEmpty());
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 15));

        // Stepping before any click selects the first day, but shows nothing as selected.
        w_->ileri();
        QVERIFY(pressed_cells(*w_->month_cells()).isEmpty());
        QVERIFY(w_->month_detail()->entries().isEmpty());
    }

    void every_step_after_a_click_presses_the_first_day_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Record>("next_first");  // the Gregorian date of the next month's 1st
        QTest::addColumn<Record>("prev_first");  // and of the month before the clicked one
        QTest::newRow("gregorian") << "gregorian" << date(2025, 4, 1) << date(2025, 2, 1);
        // 15 March 2025 is 15 Ramazan 1446; 1 Şevval is 30 March, 1 Şaban 31 January.
        QTest::newRow("hijri") << "hijri" << date(2025, 3, 30) << date(2025, 1, 31);
    }
    // The counterpart of the case above: once a day has been clicked, each month step selects the
    // first day of the new month and shows it, counted in the calendar of the mode.
    void every_step_after_a_click_presses_the_first_day() {
        QFETCH(QString, mode);
        QFETCH(Record, next_first);
        QFETCH(Record, prev_first);
        open_at(2025, 3, 15);
        if (mode == "hijri") w_->hicri();
        if (mode == "gregorian") w_->miladi();
        const int clicked = cell_of(*w_->month_cells(), 2025, 3, 15);
        w_->day_clicked(clicked);
        // The click itself must press exactly the clicked cell; otherwise the checks after the
        // steps would prove nothing about the steps.
        QCOMPARE(pressed_cells(*w_->month_cells()), QList<int>{clicked});
        QVERIFY(entry_titles(*w_->month_detail()).contains("Ramazan"));
        // The view's delegates read the same entries through the row's list model.
        const EventEntries& model = *w_->month_detail()->entry_model();
        // The row offers its entries twice, as a list and as a model. Both must agree in number,
        // order, colour and title, or the view would show something other than what the cases
        // check.
        QCOMPARE(model.rowCount(), w_->month_detail()->entries().size());
        for (int i = 0; i < model.rowCount(); ++i) {
            const auto& e = w_->month_detail()->entries().at(i);
            QCOMPARE(model.data(model.index(i), EventEntries::ColourRole).value<QColor>(), e.colour);
            QCOMPARE(model.data(model.index(i), EventEntries::TitleRole).toString(), e.title);
        }

        w_->ileri();
        const auto& n = next_first;
        const int next = cell_of(*w_->month_cells(), n["year"], n["month"], n["day"]);
        // The index is used to read a cell just below, so a date that is not in the grid has to
        // stop the case here.
        QVERIFY(next >= 0);
        QCOMPARE(pressed_cells(*w_->month_cells()), QList<int>{next});
        const Record& first = w_->month_cells()->cell(next).record();
        // Row and record agree in number because the titles of these days differ. On a day whose
        // events share a title, such as 26 March 2025, the row is shorter than the record.
        QCOMPARE(w_->month_detail()->entries().size(), static_cast<qsizetype>(first["events"].size()));
        if (mode == "hijri") QCOMPARE(entry_titles(*w_->month_detail()).front(), QString("Ramazan Bayramı"));

        w_->geri();
        // Two steps back from the following month pass the clicked month and end on the one before
        // it: April, March, February, or Şevval, Ramazan, Şaban.
        w_->geri();
        const auto& p = prev_first;
        QCOMPARE(pressed_cells(*w_->month_cells()),
                 QList<int>{cell_of(*w_->month_cells(), p["year"], p["month"], p["day"])});
        QCOMPARE(w_->selected_day_data()["gregorian"], prev_first);
    }

    // Crosses the turn of the year both ways: from January 2025 back to December 2024, then two
    // steps on to February 2025. The year has to change together with the month each time.
    void navigation_wraps_the_year() {
        open_at(2025, 1, 10);
        w_->geri();
        QCOMPARE(w_->gregorian_year(), 2024);
        QCOMPARE(w_->gregorian_month(), 12);
        QCOMPARE(w_->title(), QString("Aralık 2024 • Cem.I–Cem.II 1446"));
        w_->ileri();
        w_->ileri();
        QCOMPARE(w_->gregorian_month(), 2);
        QCOMPARE(w_->gregorian_year(), 2025);
    }

    void the_date_mode_survives_a_new_opening() {
        open_at(2025, 3, 15);
        w_->hicri();
        w_->tabs(1);
        w_->month_clicked(0);  // Muharrem 1446 picked, not opened
        // Makes sure that a pick exists before closing, so that finding none after the new opening
        // shows that it was dropped.
        QVERIFY(!w_->selected_year_month().empty());
        w_->closing();
        QVERIFY(!w_->is_open());

        open_at(2025, 3, 15);
        // The mode is the user's preference and is kept; the view, the tab and the picked month
        // belong to one opening and start afresh.
        QCOMPARE(w_->date_mode(), Takvimcik::DateMode::Hijri);
        QVERIFY(w_->hicri_pressed() && !w_->miladi_pressed() && !w_->ikisi_pressed());
        QCOMPARE(w_->view_mode(), QString("month"));
        QCOMPARE(w_->tab(), 0);
        QVERIFY(w_->selected_year_month().empty());
        QCOMPARE(w_->title(), QString("Ramazan 1446"));
        QVERIFY(w_->is_open());
    }

    void a_29_day_hijri_month_has_29_cells() {
        open_at(2024, 7, 10);  // 4 Muharrem 1446, a month of 29 days
        w_->hicri();
        QCOMPARE(w_->title(), QString("Muharrem 1446"));
        const CellModel& cells = *w_->month_cells();
        QCOMPARE(enabled_count(cells), 29);
        // Advances on enabled cells only, so the texts must run from 1 to 29 without a gap,
        // wherever the blank cells lie.
        int expected = 1;
        for (int i = 0; i < cells.count(); ++i) {
            if (!cells.cell(i).enabled) continue;
            QCOMPARE(cells.cell(i).text, QString::number(expected++));
            QCOMPARE(cells.cell(i).secondary, QString());
            QVERIFY(!cells.cell(i).secondary_visible);
        }
        // 1 Muharrem 1446 is Sunday 7 July 2024: the last column of a week from Monday.
        QCOMPARE(cell_of(cells, 2024, 7, 7), 6);
    }

    void both_mode_shows_both_days() {
        open_at(2025, 3, 15);
        QCOMPARE(w_->title(), QString("Mart 2025 • Ramazan–Şevval 1446"));
        const CellModel& cells = *w_->month_cells();
        QCOMPARE(enabled_count(cells), 31);
        for (int i = 0; i < cells.count(); ++i) {
            const CalendarCell& c = cells.cell(i);
            if (!c.enabled) {
                // A blank cell must carry nothing at all, because the same cell objects are filled
                // again for the next month and a leftover text, record or dot would show there.
                QVERIFY(c.text.isEmpty() && !c.secondary_visible && c.record().is_null() && c.markers.isEmpty());
                continue;
            }
            QCOMPARE(c.text, QString::number(c.record()["gregorian"]["day"].get<int>()));
            QCOMPARE(c.secondary, QString::number(c.record()["hijri"]["day"].get<int>()));
            QVERIFY(c.secondary_visible);
        }
        QCOMPARE(cells.cell(cell_of(cells, 2025, 3, 1)).secondary, QString("1"));
        // The small number restarts inside the month: Ramazan 1446 ends on 29 March, 30 March is 1
        // Şevval, and so 31 March shows 2.
        QCOMPARE(cells.cell(cell_of(cells, 2025, 3, 31)).secondary, QString("2"));

        w_->miladi();
        // The reference taken before the mode change is still good here: the window refills its
        // cell model in place and does not replace it.
        for (int i = 0; i < cells.count(); ++i) QVERIFY(!cells.cell(i).secondary_visible);
        QCOMPARE(w_->title(), QString("Mart 2025"));
    }

    // Tab 0 is the month view and tab 1 the year view. The rows for 1900 lie outside the Hijri
    // tables: the month title then drops its Hijri part, while the year title says that there is
    // no Hijri date.
    void titles_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("tab");
        QTest::addColumn<Record>("at");
        QTest::addColumn<QString>("title");
        QTest::newRow("hijri year") << "hijri" << 1 << date(2025, 3, 15) << "1446 Hicri Yılı";
        QTest::newRow("gregorian year") << "gregorian" << 1 << date(2025, 3, 15) << "2025 Miladi Yılı";
        QTest::newRow("both year") << "both" << 1 << date(2025, 3, 15) << "2025 / 1446–1447";
        QTest::newRow("both year, one Hijri year missing")
            << "both" << 1 << date(1900, 3, 15) << "1900 / Hicri tarih yok";
        QTest::newRow("hijri month") << "hijri" << 0 << date(2025, 3, 15) << "Ramazan 1446";
        QTest::newRow("gregorian month") << "gregorian" << 0 << date(2025, 3, 15) << "Mart 2025";
        QTest::newRow("both month in one Hijri month")
            << "both" << 0 << date(2025, 2, 10) << "Şubat 2025 • Şaban 1446";
        QTest::newRow("both month outside the tables") << "both" << 0 << date(1900, 3, 15) << "Mart 1900";
    }
    void titles() {
        QFETCH(QString, mode);
        QFETCH(int, tab);
        QFETCH(Record, at);
        QFETCH(QString, title);
        // The window is not opened here: a title is ready from setup on and follows each change of
        // mode or tab.
        w_->setup(data_.get(), 7, at);
        if (mode == "hijri") w_->hicri();
        if (mode == "gregorian") w_->miladi();
        w_->tabs(tab);
        QCOMPARE(w_->title(), title);
    }

    void a_gregorian_month_touching_three_hijri_months() {
        open_at(2019, 8, 10);  // 1 August 2019 is 29 Zilkade 1440, 31 August 1 Muharrem 1441
        w_->tabs(1);
        QCOMPARE(w_->title(), QString("2019 / 1440–1441"));
        // Cells of the year view are numbered from 0, so 7 is August and 2 is March.
        const CalendarCell& august = w_->year_cells()->cell(7);
        QCOMPARE(august.text, QString("Ağustos"));
        // Just the first and the last Hijri month are named. Zilhicce, which fills 2 to 30 August,
        // lies between them and is left out.
        QCOMPARE(august.secondary, QString("Zilkade–Muharrem"));
        QVERIFY(august.secondary_visible);
        QCOMPARE(w_->year_cells()->cell(2).secondary, QString("Cem.II–Receb"));  // March 2019
        // The Feast of Sacrifice (10 Zilhicce = 11 August) gives the month its colour.
        QCOMPARE(august.text_color, QColor("#D94242"));
    }

    void todays_cell_is_blue_and_white_even_on_a_feast() {
        open_at(2025, 3, 30);
        const CellModel& cells = *w_->month_cells();
        const int at = cell_of(cells, 2025, 3, 30);
        QCOMPARE(at, 34);  // Saturday the 1st in column 5, then 29 days on
        QVERIFY(cells.cell(at).today);
        // Today's white takes precedence over the colour of the feast, whose category is still in
        // the record, as the next check shows.
        QCOMPARE(cells.cell(at).text_color, QColor(Qt::white));
        QCOMPARE(cells.cell(at).record()["main_category"], Record("eid_fitr"));
        for (int i = 0; i < cells.count(); ++i)
            if (i != at) QVERIFY(!cells.cell(i).today);

        w_->ileri();  // April 2025 ends at cell 30: cell 34 is empty
        QVERIFY(!cells.cell(at).enabled);
        QVERIFY(!cells.cell(at).today);
        // An invalid colour means that the cell sets none. Today's white has to be taken off when
        // the grid moves on, or it would stay on a cell without a day.
        QVERIFY(!cells.cell(at).text_color.isValid());
    }

    // The keyboard's moves: the chosen day by a day or a week, across the month's end, and
    // "Bugün" back to today's month from any view.
    void the_chosen_day_moves_by_days_and_weeks_and_bugun_goes_to_today() {
        open_at(2025, 1, 31);
        w_->move_day(1);  // nothing chosen yet: from today, 30 March 2025
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 31));
        // A move by keyboard counts as choosing a day, so the cell is pressed without a click.
        QCOMPARE(pressed_cells(*w_->month_cells()).size(), 1);
        w_->move_day(7);  // into April: the view follows
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 4, 7));
        QCOMPARE(w_->gregorian_month(), 4);
        // Eight days back from 7 April is 30 March, so the view has to return to the month before
        // as well.
        w_->move_day(-8);
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 30));
        QCOMPARE(w_->gregorian_month(), 3);

        w_->tabs(1);
        w_->ileri();  // 2026 in the year view
        w_->bugun();
        QCOMPARE(w_->view_mode(), QString("month"));
        QCOMPARE(w_->tab(), 0);
        QCOMPARE(w_->gregorian_month(), 3);
        QCOMPARE(w_->title(), QString("Mart 2025 • Ramazan–Şevval 1446"));
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 30));
        // "Bugün" also counts as choosing: today is not merely selected, it is shown pressed.
        QCOMPARE(pressed_cells(*w_->month_cells()).size(), 1);
    }

    // The dialog opens beside the widget, not over it; centred on it only where neither side has room.
    void the_dialog_opens_beside_the_widget_data() {
        // The dialog keeps 12 pixels from the widget: 100 + 360 + 12 = 472 on the right, 1200 - 12
        // - 600 = 588 on the left. Low on the screen its top moves up to 1080 - 700 = 380, so that
        // it fits. With no room on either side the centres meet: 500 + 450 - 300 = 650 across and
        // 100 + 450 - 350 = 200 down.
        QTest::addColumn<QRect>("app");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QPoint>("expected");
        // A 1920 x 1080 screen, a 600 x 700 dialog.
        QTest::newRow("room on the right") << QRect(100, 50, 360, 640) << false << QPoint(472, 50);
        QTest::newRow("right to left: the left") << QRect(1200, 50, 360, 640) << true << QPoint(588, 50);
        QTest::newRow("no room on the right") << QRect(1500, 50, 360, 640) << false << QPoint(888, 50);
        QTest::newRow("low on the screen") << QRect(100, 700, 360, 360) << false << QPoint(472, 380);
        QTest::newRow("no room either side") << QRect(500, 100, 900, 900) << false << QPoint(650, 200);
    }
    void the_dialog_opens_beside_the_widget() {
        QFETCH(QRect, app);
        QFETCH(bool, rtl);
        QFETCH(QPoint, expected);
        // The place is worked out from sizes alone, so the rule can be checked without a screen or
        // a window.
        QCOMPARE(dialog_position(app, QSize(600, 700), QRect(0, 0, 1920, 1080), rtl), expected);
    }

    // Two categories that give a day the same title (26 Ramazan: the Night of Qadr and the
    // nights of seeking it) list it once.
    void a_day_lists_each_title_once() {
        open_at(2025, 3, 15);
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 26));
        QStringList titles;
        for (const auto& e : w_->month_detail()->entries()) titles << e.title;
        QCOMPARE(titles.count("Kadir Gecesi"), 1);
        // The line break in the pattern counts the name where it ends a line, as a heading does,
        // and leaves out a mention within a sentence.
        QCOMPARE(w_->month_detail_tooltip().count("Kadir Gecesi\n"), 1);
    }

    void a_picked_month_opens_on_the_month_tab() {
        open_at(2025, 3, 15);
        w_->tabs(1);
        w_->month_clicked(5);  // June
        QCOMPARE(pressed_cells(*w_->year_cells()), QList<int>{5});
        QCOMPARE(w_->selected_year_month()["month"], Record(6));
        QVERIFY(!w_->year_detail()->entries().isEmpty());
        QCOMPARE(w_->gregorian_month(), 3);  // not opened yet

        w_->tabs(0);
        QCOMPARE(w_->view_mode(), QString("month"));
        QCOMPARE(w_->gregorian_month(), 6);
        // When the two Hijri months belong to different years, the title gives the later one: June
        // 2025 runs from Zilhicce 1446 into Muharrem 1447.
        QCOMPARE(w_->title(), QString("Haziran 2025 • Zilhicce–Muharrem 1447"));
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 6, 1));
        // Opening the month uses up the pick, so a later return to the month tab does not jump to
        // it again.
        QVERIFY(w_->selected_year_month().empty());
        // No day has been clicked since setup: the first day is the selection, not shown.
        QVERIFY(pressed_cells(*w_->month_cells()).isEmpty());

        // Without a pick, the month tab shows the month that was current.
        w_->tabs(1);
        w_->tabs(0);
        QCOMPARE(w_->gregorian_month(), 6);
    }

    // The same path as in the case above, but with a day clicked first. That choice outlasts the
    // change of tab and month, so the first of June is shown pressed.
    void a_picked_month_shows_pressed_after_a_click_on_a_day() {
        open_at(2025, 3, 15);
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 15));
        w_->tabs(1);
        w_->month_clicked(5);
        w_->tabs(0);
        QCOMPARE(pressed_cells(*w_->month_cells()), QList<int>{cell_of(*w_->month_cells(), 2025, 6, 1)});
    }

    void a_date_mode_change_keeps_the_selection() {
        open_at(2025, 3, 15);
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 20));  // 20 Ramazan 1446
        w_->hicri();
        QCOMPARE(w_->title(), QString("Ramazan 1446"));
        QVERIFY(w_->has_user_selected_day());
        QCOMPARE(w_->selected_day_data()["gregorian"], date(2025, 3, 20));
        // The cell is looked up again because a mode change rebuilds the grid, and a day may then
        // stand at another index.
        const int at = cell_of(*w_->month_cells(), 2025, 3, 20);
        QCOMPARE(pressed_cells(*w_->month_cells()), QList<int>{at});
        QCOMPARE(w_->month_cells()->cell(at).text, QString("20"));
        // The order is part of the check. 20 Ramazan carries "Kadir Gecesi" because the 21st night
        // begins at its sunset, and the weekday's own entry comes last.
        QCOMPARE(entry_titles(*w_->month_detail()), (QStringList{"Ramazan", "Kadir Gecesi", "Perşembe"}));

        w_->miladi();
        QCOMPARE(w_->title(), QString("Mart 2025"));
        QCOMPARE(pressed_cells(*w_->month_cells()), QList<int>{cell_of(*w_->month_cells(), 2025, 3, 20)});
    }

    // For a month the line of the view's own calendar names the month, and the other line gives
    // the range of days it covers. Cell 2 is March in a Gregorian year and cell 8 is Ramazan in a
    // Hijri one. The weekday stays empty, as a month has none.
    void hover_lines_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("cell");  // -1: the day cell of 1 March 2025
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("day") << "both" << 0 << -1
                             << QStringList{"Cumartesi", "Hicri: 1 Ramazan 1446", "Miladi: 1 Mart 2025"};
        QTest::newRow("month of a Gregorian year")
            << "gregorian" << 1 << 2
            << QStringList{"", "Hicri: 1 Ramazan 1446 – 2 Şevval 1446", "Miladi: Mart 2025"};
        QTest::newRow("month of a Hijri year")
            << "hijri" << 1 << 8
            << QStringList{"", "Hicri: Ramazan 1446", "Miladi: 1 Mart 2025 – 29 Mart 2025"};
    }
    void hover_lines() {
        QFETCH(QString, mode);
        QFETCH(int, tab);
        QFETCH(int, cell);
        QFETCH(QStringList, lines);
        open_at(2025, 3, 15);
        if (mode == "hijri") w_->hicri();
        if (mode == "gregorian") w_->miladi();
        w_->tabs(tab);
        if (tab == 0)
            w_->day_entered(cell_of(*w_->month_cells(), 2025, 3, 1));
        else
            w_->month_entered(cell);
        const CalendarHoverInfo& h = *w_->hover();
        QVERIFY(h.visible());
        QCOMPARE((QStringList{h.weekday_line(), h.hijri_line(), h.gregorian_line()}), lines);
        // A day names its observances; a month none.
        QCOMPARE(h.events_line(), tab == 0 ? QString("Ramazan") : QString());
        // The panel's lines: those that are not empty, in that order.
        QStringList shown = lines;
        // An empty QString equals a null one, so this also removes the "" that stands for the
        // weekday in the month rows.
        shown.removeAll(QString());
        if (tab == 0) shown.append("Ramazan");
        QCOMPARE(h.lines(), shown);
        w_->cell_left();
        QVERIFY(!h.visible());
    }

    void hover_hides_on_empty_cells_and_clicks() {
        open_at(2025, 3, 15);
        w_->day_entered(cell_of(*w_->month_cells(), 2025, 3, 1));
        QVERIFY(w_->hover()->visible());
        w_->day_entered(0);  // an empty cell before Saturday the 1st
        QVERIFY(!w_->hover()->visible());
        // Shows the hover again first, so that it is the click that hides it and not the empty
        // cell before.
        w_->day_entered(cell_of(*w_->month_cells(), 2025, 3, 2));
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 2));
        QVERIFY(!w_->hover()->visible());
    }

    void a_hijri_day_within_a_month_of_a_gregorian_year_hover() {
        // Within one Hijri month the first and last texts differ; equal ones would be shown once.
        open_at(2025, 2, 10);
        // 1 Şaban 1446 is 31 January 2025, so February starts on 2 Şaban and its 28th day is 29
        // Şaban.
        w_->tabs(1);
        w_->month_entered(1);  // February 2025: 2 Şaban - 30 Şaban 1446
        QCOMPARE(w_->hover()->hijri_line(), QString("Hicri: 2 Şaban 1446 – 29 Şaban 1446"));
    }

    void a_switched_off_category_loses_dots_and_colour_but_keeps_its_entries() {
        // The spy keeps a signal's arguments as QVariant, which for Record needs the type to be
        // known to Qt's meta-type system.
        qRegisterMetaType<Record>();
        open_at(2025, 3, 15);
        const CellModel& cells = *w_->month_cells();
        const int at = cell_of(cells, 2025, 3, 11);  // 11 Ramazan, a Tuesday: only the Ramadan event
        w_->day_clicked(at);
        QCOMPARE(cells.cell(at).markers, QList<QColor>{kRamadan});
        QCOMPARE(cells.cell(at).text_color, kRamadan);
        QCOMPARE(w_->month_detail()->entries().front().colour, kRamadan);

        QSignalSpy spy(w_.get(), &Takvimcik::color_settings_changed);
        w_->renkler();
        QVERIFY(w_->colour_popup_open());
        const CategorySettings& lines = *w_->categories();
        QCOMPARE(lines.count(), static_cast<int>(CATEGORY_TABLE.size()));
        QCOMPARE(lines.line(1).id, QString("ramadan"));
        QCOMPARE(lines.line(1).name, QString("Ramazan"));
        QCOMPARE(lines.line(1).colour, kRamadan);
        QVERIFY(lines.line(1).enabled);
        w_->toggle_category(1, false);

        QCOMPARE(spy.count(), 1);
        const Record settings = spy.front().front().value<Record>();
        // The signal carries the state of each category and not just the changed one, so a
        // receiver can store the record as it is. Its order follows the category table.
        QCOMPARE(settings.size(), CATEGORY_TABLE.size());
        QCOMPARE(settings["ramadan"], Record(false));
        QCOMPARE(settings["friday"], Record(true));
        QCOMPARE(settings.begin().key(), std::string("three_months_start"));

        // The open month is recoloured at once, without a step or a new setup. The row below keeps
        // its entry, greyed, because the switch governs colour and not content.
        QVERIFY(cells.cell(at).markers.isEmpty());
        QVERIFY(!cells.cell(at).text_color.isValid());
        QCOMPARE(entry_titles(*w_->month_detail()), QStringList{"Ramazan"});
        QCOMPARE(w_->month_detail()->entries().front().colour, kGrey);
        QVERIFY(w_->colour_popup_open());  // the popup stays open while the user toggles
        QVERIFY(!lines.line(1).enabled);

        // The popup opened again shows the present states; the next opening keeps them too.
        w_->close_colour_popup();
        w_->renkler();
        QVERIFY(!w_->categories()->line(1).enabled);
        w_->toggle_category(1, true);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.back().front().value<Record>()["ramadan"], Record(true));
        QCOMPARE(cells.cell(at).markers, QList<QColor>{kRamadan});
    }

    // The Hijri day adjustment: the month's cells move with it, and a line under the title says so.
    void the_hijri_day_adjustment_moves_the_month_and_is_said_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("month");  // the Hijri date of 1 March 2025 (1 Ramazan 1446 by the tables)
        QTest::addColumn<int>("day");
        // The month and day columns are the Hijri date expected for 1 March. One day ahead turns 1
        // Ramazan into 2 Ramazan; two days behind goes back over the month's start to 28 Şaban, as
        // Şaban has 29 days in that year.
        QTest::newRow("none") << 0 << QString() << 9 << 1;
        QTest::newRow("one ahead") << 1 << "Hicri tarih 1 gün ileri alındı" << 9 << 2;
        QTest::newRow("two behind") << -2 << "Hicri tarih 2 gün geri alındı" << 8 << 28;
    }
    void the_hijri_day_adjustment_moves_the_month_and_is_said() {
        QFETCH(int, days);
        QFETCH(QString, note);
        QFETCH(int, month);
        QFETCH(int, day);
        // Has to come before the opening, which converts the dates and fills the cells.
        conv_->set_day_adjustment(days);
        open_at(2025, 3, 15);
        QCOMPARE(w_->hicri_duzeltme_notu(), note);
        conv_->set_day_adjustment(0);  // the shared converter of the other cases
        // The cells keep the dates they were built with, so the shift can still be read after the
        // converter has been put back.
        const Record& first = w_->month_cells()->cell(cell_of(*w_->month_cells(), 2025, 3, 1)).record();
        QCOMPARE(first["hijri"]["month"].get<int>(), month);
        QCOMPARE(first["hijri"]["day"].get<int>(), day);
    }

    void stored_colour_settings_apply_at_setup() {
        // The settings are written through to the data layer, so the dots are gone at the first
        // drawing. A key that names no category does not get in the way of the others.
        w_->setup(data_.get(), 7, date(2025, 3, 15), Record{{"ramadan", false}, {"not_a_category", true}});
        QVERIFY(!data_->is_category_enabled("ramadan"));
        QVERIFY(!w_->categories()->line(1).enabled);
        QVERIFY(w_->month_cells()->cell(cell_of(*w_->month_cells(), 2025, 3, 11)).markers.isEmpty());
        // An empty record keeps the layer's states.
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        QVERIFY(!data_->is_category_enabled("ramadan"));
    }

    void a_month_lists_friday_once_and_every_qadr_day() {
        open_at(2025, 3, 15);
        w_->hicri();
        w_->tabs(1);
        // A month's row gathers the events of its days. The events of 29 fasting days become one
        // "Ramazan" and the Fridays one "Cuma", while the Qadr nights are kept one by one, as each
        // has its own night number.
        w_->month_clicked(8);  // Ramazan 1446: 29 days, Qadr events on days 19 to 28
        const QStringList titles = entry_titles(*w_->year_detail());
        QCOMPARE(titles.count("Kadir Gecesi"), 11);  // the ten nights it is sought in, and the 27th
        QCOMPARE(titles.count("Ramazan"), 1);
        QCOMPARE(titles.count("Cuma"), 1);
        QCOMPARE(titles.count("Eyyâmü'l-Bîd"), 1);
        QCOMPARE(titles.front(), QString("Ramazan"));
        QVERIFY(w_->year_detail()->tooltip().contains("Kaynak: Sahih al-Bukhari 2017"));

        // Every rebuild of the year view drops the pick and empties the row.
        w_->ileri();
        QVERIFY(w_->selected_year_month().empty());
        QVERIFY(w_->year_detail()->entries().isEmpty());
        QCOMPARE(w_->title(), QString("1447 Hicri Yılı"));
    }

    void detail_tooltips() {
        open_at(2025, 3, 15);
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 14));  // 14 Ramazan, a Friday
        QCOMPARE(entry_titles(*w_->month_detail()), (QStringList{"Ramazan", "Eyyâmü'l-Bîd", "Cuma"}));
        const QString label = w_->month_detail_tooltip();
        // The label puts a line with both dates and the weekday above the entries; the row's own
        // tooltip, checked below, starts directly with the first title.
        QVERIFY2(label.startsWith("14 Mart 2025 | 14 Ramazan 1446 | Cuma\n\nRamazan\n"), qPrintable(label));
        QVERIFY(label.contains("\nKaynak: Kur'an 2:183-185\n\nEyyâmü'l-Bîd\n"));
        const QString row = w_->month_detail()->tooltip();
        QVERIFY(row.startsWith("Ramazan\n"));
        // Blank lines stand between entries and not after the last one, so three entries have two.
        QCOMPARE(row.count("\n\n"), 2);
        QVERIFY(w_->month_detail()->html().contains("&nbsp;&nbsp;&nbsp;&nbsp; <img"));

        w_->ileri();
        // A new setup forgets the clicked day, and with it both tooltips, even though the window
        // object is the same.
        w_->setup(data_.get(), 7, date(2025, 3, 15));
        QVERIFY(w_->month_detail_tooltip().isEmpty());
        QVERIFY(w_->month_detail()->tooltip().isEmpty());
    }

    // The date line of the label names the Gregorian month in the language, as the hover does;
    // the Turkish line keeps its plain-letter month names ("Subat").
    void the_tooltips_date_line_is_in_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("line");
        QTest::newRow("tr") << "tr" << 2 << "14 Subat 2025 | 15 Şaban 1446 | Cuma";
        QTest::newRow("en") << "en" << 3 << "14 March 2025 | 14 Ramadan 1446 | Friday";
        QTest::newRow("en, August") << "en" << 8 << "14 August 2025 | 20 Safar 1447 | Thursday";
        QTest::newRow("de") << "de" << 3 << "14 März 2025 | 14 Ramadan 1446 | Freitag";
    }
    void the_tooltips_date_line_is_in_the_language() {
        QFETCH(QString, language);
        QFETCH(int, month);
        QFETCH(QString, line);
        open_at(2025, month, 15);
        w_->set_language(language);
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, month, 14));
        const QString label = w_->month_detail_tooltip();
        // Cuts the label at its first line break, so only the date line is compared and not the
        // text of the day's observances.
        QCOMPARE(label.left(label.indexOf(u'\n')), line);
        // The language is held outside this window: words_named(), called further below without a
        // window, follows it too. Cases that compare Turkish texts rely on its being set back.
        w_->set_language("tr");
    }

    void without_data_the_grids_are_disabled_with_a_message() {
        Takvim unready;  // no converter handed over
        w_->setup(&unready, 7, date(2025, 3, 15));
        // Without a converter not even the Gregorian grid is filled, as its day records come from
        // the data layer as well. The title then falls back to the plain numbers of month and
        // year.
        QCOMPARE(enabled_count(*w_->month_cells()), 0);
        QCOMPARE(w_->month_detail()->message(), QString("Takvim verisi bulunamadi."));
        QCOMPARE(w_->month_detail_tooltip(), QString("HijriCalendar nesnesi setup() ile aktarilmadi."));
        QCOMPARE(w_->title(), QString("3. ay / 2025"));
        w_->tabs(1);
        QCOMPARE(enabled_count(*w_->year_cells()), 0);
        QCOMPARE(w_->year_detail()->message(), QString("Yil verisi bulunamadi."));
        QCOMPARE(w_->year_detail_tooltip(), QString("HijriCalendar nesnesi setup() ile aktarilmadi."));
        // A click on a disabled month must not leave a pick, or the month tab would later try to
        // open it.
        w_->month_clicked(0);
        QVERIFY(w_->selected_year_month().empty());
        w_->hicri();  // a mode change works without the converter, the grids stay disabled
        // The Hijri year is 0 here because no date could be converted to give it a value.
        QCOMPARE(w_->title(), QString("0 Hicri Yılı"));
    }

    void the_english_catalogue_translates_the_window_texts() {
        open_at(2025, 3, 15);
        w_->set_language("en");
        w_->tabs(1);
        QCOMPARE(w_->title(), QString("2025 / 1446–1447"));
        w_->miladi();
        QCOMPARE(w_->title(), QString("Gregorian year 2025"));
        w_->month_entered(2);
        // The data layer's names too: months, weekdays, observances, colour categories.
        QCOMPARE(w_->hover()->hijri_line(), QString("Hijri: 1 Ramadan 1446 – 2 Shawwal 1446"));
        QVERIFY2(w_->weekday_names().contains("Mon"), qPrintable(w_->weekday_names().join(' ')));
        QCOMPARE(w_->categories()->line(1).name, QString("Ramadan"));
        QCOMPARE(w_->categories()->line(3).name, QString("Eid al-Fitr"));
        QVERIFY(!w_->right_to_left());
        w_->set_language("ar");
        // The month is entered again after the change of language, so that the hover lines are
        // built from the new names.
        w_->month_entered(2);
        QCOMPARE(w_->hover()->hijri_line(), QString("هجري: 1 رمضان 1446 – 2 شوال 1446"));
        QCOMPARE(w_->categories()->line(4).name, QString("عيد الأضحى"));
        // Of the languages tried here Arabic alone turns the layout round.
        QVERIFY(w_->right_to_left());
        w_->set_language("de");
        QCOMPARE(w_->title(), QString("Gregorianisches Jahr 2025"));
        w_->tabs(0);
        QVERIFY2(w_->weekday_names().contains("Mo"), qPrintable(w_->weekday_names().join(' ')));
        w_->tabs(1);
        w_->set_language("tr");
        QCOMPARE(w_->title(), QString("2025 Miladi Yılı"));
        QCOMPARE(w_->categories()->line(1).name, QString("Ramazan"));
        w_->tabs(0);
        QVERIFY(w_->weekday_names().contains("Pzt"));
    }

    // A Qadr night's description keeps its night's number in every language.
    void a_qadr_night_is_described_with_its_number() {
        open_at(2025, 3, 24);  // 24 Ramazan 1446: night 25 begins at its sunset
        w_->set_language("en");
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 3, 24));
        QVERIFY2(w_->month_detail_tooltip().contains("At sunset of this day night 25 of Ramadan begins."),
                 qPrintable(w_->month_detail_tooltip()));
        // Fixed words inside a text, such as the name of a source, are translated while the verse
        // numbers stay as they are.
        QCOMPARE(orv::calendar_window::words_named("Kur'an 2:183-185"), QString("Quran 2:183-185"));
        QCOMPARE(orv::calendar_window::words_named("Hicri tarih bulunamadi"), QString("No Hijri date found"));
        w_->set_language("tr");
        // Read again without a new click: the label of the chosen day has to follow the language
        // by itself.
        QVERIFY2(w_->month_detail_tooltip().contains("Bu takvim gününün günbatımında 25. Ramazan gecesi başlar."),
                 qPrintable(w_->month_detail_tooltip()));
    }

    void the_observances_read_in_the_language_of_the_window() {
        open_at(2025, 2, 13);  // 14 Şaban 1446, Berat Kandili
        w_->set_language("en");
        w_->day_clicked(cell_of(*w_->month_cells(), 2025, 2, 13));
        // The reference is taken once and read after both changes of language, so the names must
        // be renewed in place.
        const CategorySettings& lines = *w_->categories();
        QCOMPARE(lines.line(static_cast<int>(category_index("berat").value())).name,
                 QString("Laylat al-Bara'ah"));
        QCOMPARE(lines.line(static_cast<int>(category_index("qadr_nights").value())).name, QString("Seeking Laylat al-Qadr"));
        QStringList titles;
        for (const auto& e : w_->month_detail()->entries()) titles << e.title;
        QVERIFY2(titles.contains("Laylat al-Bara'ah"), qPrintable(titles.join(", ")));
        // 13 February is 14 Şaban, and a night belongs to the day that follows it; the text
        // therefore announces the night of the 15th.
        QVERIFY(w_->month_detail_tooltip().contains("This evening the night of 15 Sha'ban begins"));
        w_->set_language("tr");
        QCOMPARE(lines.line(static_cast<int>(category_index("berat").value())).name, QString("Berat Kandili"));
    }

    // The view may call these entry points before any data has been handed over. They must then do
    // nothing: the mode stays at its initial value, there is no title, and the colour popup has no
    // lines.
    void before_setup_nothing_changes() {
        w_->hicri();
        w_->ileri();
        QCOMPARE(w_->date_mode(), Takvimcik::DateMode::Both);
        QVERIFY(w_->title().isEmpty());
        w_->renkler();
        QCOMPARE(w_->categories()->count(), 0);
    }

    void hijri_steps_stop_at_the_start_of_the_tables() {
        open_at(1937, 3, 20);  // 7 Muharrem 1356, in the first month of the Umm al-Qura tables
        w_->hicri();
        w_->day_clicked(cell_of(*w_->month_cells(), 1937, 3, 20));
        w_->geri();  // Zilhicce 1355 cannot be converted: the selection and the view stay
        QCOMPARE(w_->hijri_year(), 1356);
        QCOMPARE(w_->hijri_month(), 1);
        QCOMPARE(w_->title(), QString("Muharrem 1356"));
        QCOMPARE(w_->selected_day_data()["gregorian"], date(1937, 3, 20));
        // A refused step must not leave the grid half cleared: the 29 days of Muharrem are still
        // there, and the step forward below still works from them.
        QCOMPARE(enabled_count(*w_->month_cells()), 29);
        w_->ileri();
        QCOMPARE(w_->title(), QString("Safer 1356"));
    }

    void the_dialog_opens_and_closes() {
        QVERIFY(!w_->is_open());
        open_at(2025, 3, 15);
        QVERIFY(w_->is_open());
        // The popup and the hover are both brought up first, so that closing has something to take
        // down; neither may still be showing at the next opening.
        w_->renkler();
        w_->day_entered(cell_of(*w_->month_cells(), 2025, 3, 1));
        w_->closing();
        QVERIFY(!w_->is_open());
        QVERIFY(!w_->colour_popup_open());
        QVERIFY(!w_->hover()->visible());
    }
};

// A core application is enough: the window is made without a QML engine and driven through its
// controller, and QColor is a plain value that needs no GUI application.
QTEST_GUILESS_MAIN(TakvimcikTest)
#include "takvimcik_test.moc"
