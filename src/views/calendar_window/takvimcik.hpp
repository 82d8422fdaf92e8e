// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Takvimcik: the calendar window's controller. The dialog "Takvim" shows one month as a grid of
// 42 day cells (tab `Ay`) or one year as 12 month cells (tab `Yıl`), with dates in the Hijri
// calendar, the Gregorian calendar or both (the date mode, kept from one opening to the next).
// Cells carry marker dots for their observances and the colour of the most important one; a
// click on a day selects it and lists its observances in the detail row under the grid, a click
// on a month lists the month's observances and opens that month once the user turns to `Ay`.
//
// The owner creates it once, subscribes to `color_settings_changed`, and for each opening calls
// `setup` and then `open_calendar`. Everything it shows comes from the data layer handed to
// `setup`, whose converter and method it also uses for its own conversions. Without an engine
// it runs headless: the state and the models are the same, only no window is made.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar_window/calendar_hover_info.hpp"
#include "calendar_window/category_settings.hpp"
#include "calendar_window/cell_model.hpp"
#include "calendar_window/event_line.hpp"
#include "calendar_window/year_chart_model.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

class QQmlEngine;

namespace orv {

class LanguageService;

class Takvim;

// Where the calendar dialog of `dialog`'s size opens for the widget at `app` on a screen with
// the available area `screen`: beside the widget, on the side where the text ends (the right,
// or the left right to left) when there is room there, else on the other side, else centred on
// the widget; always wholly on the screen where it fits.
QPoint dialog_position(const QRect& app, const QSize& dialog, const QRect& screen, bool right_to_left);

class Takvimcik : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar window is made by its controller.")
    // WindowDialog is shown.
    Q_PROPERTY(bool open READ is_open NOTIFY openChanged FINAL)
    // The page of `tabs`: 0 `Ay` (the month view), 1 `Yıl` (the year view), 2 `Grafik` (the year's
    // times as curves: the Gregorian year, or the Hijri year in the Hijri mode).
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)
    // The title label `Label` above the grid.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString Label READ title NOTIFY titleChanged FINAL)
    // The line under the title while the Hijri dates are adjusted ("Hicri tarih 1 gün ileri
    // alındı"); empty without an adjustment.
    Q_PROPERTY(QString hicri_duzeltme_notu READ hicri_duzeltme_notu NOTIFY titleChanged FINAL)
    // The views' date mode; the buttons hicri, miladi and ikisi show it as a radio group:
    // exactly the active mode's button is pressed.
    Q_PROPERTY(DateMode date_mode READ date_mode NOTIFY date_modeChanged FINAL)
    Q_PROPERTY(bool hicri_pressed READ hicri_pressed NOTIFY date_modeChanged FINAL)
    Q_PROPERTY(bool miladi_pressed READ miladi_pressed NOTIFY date_modeChanged FINAL)
    Q_PROPERTY(bool ikisi_pressed READ ikisi_pressed NOTIFY date_modeChanged FINAL)
    // The seven weekday header labels (short names, in column order).
    Q_PROPERTY(QStringList weekday_names READ weekday_names NOTIFY weekday_namesChanged FINAL)
    Q_PROPERTY(orv::CellModel* month_cells READ month_cells CONSTANT FINAL)
    Q_PROPERTY(orv::CellModel* year_cells READ year_cells CONSTANT FINAL)
    // The detail rows (EventLine) of the two pages, and the tooltip texts of their labels
    // `tek_satir_aciklama`.
    Q_PROPERTY(orv::EventLine* month_detail READ month_detail CONSTANT FINAL)
    Q_PROPERTY(orv::EventLine* year_detail READ year_detail CONSTANT FINAL)
    Q_PROPERTY(QString month_detail_tooltip READ month_detail_tooltip NOTIFY detail_tooltipsChanged FINAL)
    Q_PROPERTY(QString year_detail_tooltip READ year_detail_tooltip NOTIFY detail_tooltipsChanged FINAL)
    Q_PROPERTY(orv::CalendarHoverInfo* hover READ hover CONSTANT FINAL)
    // The colour-category popup: its lines and whether it is open.
    Q_PROPERTY(orv::CategorySettings* categories READ categories CONSTANT FINAL)
    Q_PROPERTY(bool colour_popup_open READ colour_popup_open NOTIFY colour_popup_openChanged FINAL)
    // The chart page's year; its owner hands it the place (YearChartModel::set_place).
    Q_PROPERTY(orv::YearChartModel* chart READ chart CONSTANT FINAL)
    // The platform's key sequences of the dialog's standard keys: close, the previous and the
    // next page.
    Q_PROPERTY(QVariantList cancel_keys READ cancel_keys CONSTANT FINAL)
    Q_PROPERTY(QVariantList previous_page_keys READ previous_page_keys CONSTANT FINAL)
    Q_PROPERTY(QVariantList next_page_keys READ next_page_keys CONSTANT FINAL)
    // The language is written right to left: the window is laid out mirrored.
    Q_PROPERTY(bool right_to_left READ right_to_left NOTIFY right_to_leftChanged FINAL)

public:
    // What the month and year views count by: the Hijri months, the Gregorian ones, or the
    // Gregorian months with the Hijri dates beside them.
    enum class DateMode { Hijri, Gregorian, Both };
    Q_ENUM(DateMode)

    static constexpr int kDayCells = 42;
    static constexpr int kMonthCells = 12;

    // With an engine, the dialog is built from the QML module Orvanta.Calendar and centred on
    // `app_window` at each opening (null: the engine's first window). Without one, nothing is shown.
    explicit Takvimcik(QQmlEngine* engine = nullptr, QWindow* app_window = nullptr,
                       QObject* parent = nullptr);
    ~Takvimcik() override;

    // Prepares an opening: the data layer (kept, not owned), the last day of the week (1 = Monday
    // ... 7 = Sunday, clamped), the date to show (none: the computer's local date) and the stored
    // colour settings (category id -> bool; empty keeps the layer's). The view returns to the
    // month of that date with nothing selected by the user; the date mode stays.
    void setup(Takvim* data_layer, int week_last_day, std::optional<DateRecord> current_date,
               const Record& color_settings = Record::object());
    // The same with the date as a record {year, month, day}; anything else means the local date.
    void setup(Takvim* data_layer, int week_last_day, const Record& current_date = Record::object(),
               const Record& color_settings = Record::object());

    // Opens the dialog centred on the application's window; when it is open already, only the
    // view that `setup` prepared shows.
    Q_INVOKABLE void open_calendar();

    // Switches the language through the language service; the window's texts follow every switch.
    void set_language(const QString& code);
    // The language service the screens share (not owned; null: an own one).
    void set_language_service(LanguageService* service);
    bool right_to_left() const;

    // The computer's local date, for the today highlight and a `setup` without a date.
    void set_today_source(std::function<QDate()> today) { today_ = std::move(today); }

    // ---- state, for the owner and the tests ----
    Takvim* calendar_data() const { return data_; }
    QString view_mode() const {
        return QString::fromLatin1(view_mode_.data(), static_cast<qsizetype>(view_mode_.size()));
    }
    int gregorian_year() const { return gregorian_year_; }
    int gregorian_month() const { return gregorian_month_; }
    int hijri_year() const { return hijri_year_; }
    int hijri_month() const { return hijri_month_; }
    int week_end_day() const { return week_end_day_; }
    const std::optional<CalendarDay>& selected_day() const { return selected_day_; }
    const std::optional<CalendarMonth>& picked_month() const { return selected_year_month_; }
    // Their records, {} for none.
    Record selected_day_data() const { return selected_day_ ? to_record(*selected_day_) : Record::object(); }
    bool has_user_selected_day() const { return has_user_selected_day_; }
    Record selected_year_month() const {
        return selected_year_month_ ? to_record(*selected_year_month_) : Record::object();
    }
    QQuickWindow* dialog() const { return window_; }
    const ColourSquares& detail_color_textures() const { return *squares_; }

    // ---- property readers ----
    bool is_open() const { return open_; }
    int tab() const { return tab_; }
    QString title() const { return title_; }
    QString hicri_duzeltme_notu() const;
    DateMode date_mode() const { return date_mode_; }
    bool hicri_pressed() const { return date_mode_ == DateMode::Hijri; }
    bool miladi_pressed() const { return date_mode_ == DateMode::Gregorian; }
    bool ikisi_pressed() const { return date_mode_ == DateMode::Both; }
    QStringList weekday_names() const { return weekday_names_; }
    CellModel* month_cells() const { return month_cells_; }
    CellModel* year_cells() const { return year_cells_; }
    EventLine* month_detail() const { return month_detail_; }
    EventLine* year_detail() const { return year_detail_; }
    QString month_detail_tooltip() const { return month_detail_tooltip_; }
    QString year_detail_tooltip() const { return year_detail_tooltip_; }
    CalendarHoverInfo* hover() const { return hover_; }
    CategorySettings* categories() const { return categories_; }
    bool colour_popup_open() const { return colour_popup_open_; }
    YearChartModel* chart() const { return chart_; }
    static QVariantList cancel_keys();
    static QVariantList previous_page_keys();
    static QVariantList next_page_keys();

public slots:
    // The date-mode buttons.
    void hicri() { change_date_mode(DateMode::Hijri); }
    void miladi() { change_date_mode(DateMode::Gregorian); }
    void ikisi() { change_date_mode(DateMode::Both); }
    // The navigation buttons: one month (month view) or one year (year view) back or on.
    void geri() { navigate(-1); }
    void ileri() { navigate(+1); }
    // "Bugün": the month view of today, today chosen.
    void bugun();
    // The keyboard in the month view: the chosen day (today while none is) moved by `days`, the
    // view following it into the next or previous month.
    void move_day(int days);
    // The user switched the tab.
    void tabs(int index);
    // A day cell (0..41) or month cell (0..11) was clicked, or the pointer entered or left one.
    void day_clicked(int cell);
    void month_clicked(int cell);
    void day_entered(int cell);
    void month_entered(int cell);
    void cell_left() { hover_->hide(); }
    // The colour-category popup: `renkler` opens it, "Kapat" (or a click outside) closes it, and
    // each check box reports its new state.
    void renkler();
    void close_colour_popup();
    void toggle_category(int line, bool enabled);
    // The dialog closed, by the user or the system.
    void closing();

signals:
    void right_to_leftChanged();
    // After every switch of a colour category: the states of all thirteen categories.
    void color_settings_changed(const orv::Record& settings);

    void openChanged();
    void tabChanged();
    void titleChanged();
    void date_modeChanged();
    void weekday_namesChanged();
    void detail_tooltipsChanged();
    void colour_popup_openChanged();

private:
    static constexpr std::string_view kMonth = "month";
    static constexpr std::string_view kYear = "year";
    static constexpr std::string_view kChart = "chart";

    void change_date_mode(DateMode mode);
    void navigate(int step);
    // The month view of the Gregorian day, the day chosen; false when the data layer has no such day.
    bool go_to_day(int year, int month, int day);
    DateRecord anchor_date() const;
    void hijri_reference_update();
    void select_first_day_of_view();
    void open_picked_month();
    void refresh();

    Checked<CalendarMonth> current_month() const;
    QString month_title(const Checked<CalendarMonth>& month) const;
    QString year_title() const;
    void build_month_view(const Checked<CalendarMonth>& month);
    void build_year_view(const Checked<CalendarYear>& year);
    void build_chart_view();
    CalendarCell day_cell(const CalendarDay* day) const;
    CalendarCell month_cell(const Checked<CalendarMonth>& month) const;
    bool in_displayed_month(const CalendarDay& day) const;
    bool is_today(const CalendarDay& day) const;

    void clear_detail_row(EventLine* row, const QString& message = {});
    void show_day_events(EventLine* row, const CalendarDay& day);
    void show_month_events(EventLine* row, const CalendarMonth& month);
    EventLine::Entry event_entry(const Observance& event) const;
    void build_category_settings();

    void set_title(const QString& title);
    void set_tab(int index);
    void set_weekday_names(const QStringList& names);
    void set_detail_tooltips(const QString& month, const QString& year);
    void set_colour_popup_open(bool open);
    void set_open(bool open);
    void show_dialog();

    // The converter's date for the window's method; none without a converter or a date.
    std::optional<ConvertedDate> convert_to_hijri(int year, int month, int day) const;
    std::optional<ConvertedDate> convert_to_gregorian(int year, int month, int day) const;

    Takvim* data_ = nullptr;
    std::string_view view_mode_ = kMonth;
    DateMode date_mode_ = DateMode::Both;
    int gregorian_year_ = 0;
    int gregorian_month_ = 1;
    int hijri_year_ = 0;
    int hijri_month_ = 1;
    int week_end_day_ = 5;
    std::optional<CalendarDay> selected_day_;
    bool has_user_selected_day_ = false;
    // The month cell the user picked in the year view.
    std::optional<CalendarMonth> selected_year_month_;

    bool open_ = false;
    int tab_ = 0;
    QString title_;
    QStringList weekday_names_;
    QString month_detail_tooltip_, year_detail_tooltip_;
    bool colour_popup_open_ = false;

    std::shared_ptr<ColourSquares> squares_;
    CellModel* month_cells_;
    CellModel* year_cells_;
    EventLine* month_detail_;
    EventLine* year_detail_;
    CalendarHoverInfo* hover_;
    CategorySettings* categories_;
    YearChartModel* chart_;

    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
    QQmlEngine* engine_ = nullptr;
    bool built_with_engine_ = false;
    QPointer<QWindow> app_window_;
    QPointer<QQuickWindow> window_;
    LanguageService* language_ = nullptr;
    void language_applied(const QString& code);
};

}  // namespace orv
