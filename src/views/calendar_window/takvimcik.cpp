// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/takvimcik.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <array>
#include <set>

#include "language/language_service.hpp"
#include "calendar/calendar_names.hpp"
#include "calendar/takvim.hpp"
#include "calendar_window/calendar_names.hpp"
#include "calendar_window/calendar_texts.hpp"

// Written by the QML type registrar for the module Orvanta.Calendar (the chart page's item and
// model). Referring to it keeps the registration in every binary that opens the window.
void qml_register_types_Orvanta_Calendar();

namespace orv {

using namespace calendar_window;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The Gregorian month names of the detail label's date line, as the Turkish tooltips write them;
// another language names the month as the rest of the window does.
constexpr std::array<const char*, 13> kTooltipMonthNames{"",      "Ocak",    "Subat",  "Mart",    "Nisan",
                                                         "Mayis", "Haziran", "Temmuz", "Agustos", "Eylul",
                                                         "Ekim",  "Kasim",   "Aralik"};

// The grey of an entry whose category is switched off.
const QColor kSwitchedOffGrey = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);

// The day of a checked result, none for a failure.
std::optional<CalendarDay> day_or_none(Checked<CalendarDay> day) {
    return day ? std::optional(std::move(day.value())) : std::nullopt;
}

// The observance texts of the data layer are Turkish; the catalogue has them in the "Observance"
// context.
QString observance_text(const std::string& turkish) {
    return QCoreApplication::translate("Observance", turkish.c_str());
}

QString event_title(const Observance& event) { return observance_text(std::string(event.title)); }

// A Qadr night's description is made of two texts with the night's number in the first.
QString event_description(const Observance& event) {
    if (event.target_night_day)
        return observance_text(std::string(kQadrDescriptionOpening)).arg(*event.target_night_day) + u' ' +
               observance_text(std::string(kQadrDescriptionSearch));
    return event.description.empty() ? QString() : observance_text(event.description);
}

// An entry's tooltip: the title, then the description and the source when they are not "".
QString event_tooltip(const Observance& event) {
    QString tip = event_title(event);
    if (const QString d = event_description(event); !d.isEmpty()) tip += u'\n' + d;
    if (!event.source.empty()) tip += u'\n' + Takvimcik::tr("Kaynak: ") + words_named(std::string(event.source));
    return tip;
}

}  // namespace

Takvimcik::Takvimcik(QQmlEngine* engine, QWindow* app_window, QObject* parent)
    : QObject(parent),
      squares_(std::make_shared<ColourSquares>()),
      month_cells_(new CellModel(kDayCells, this)),
      year_cells_(new CellModel(kMonthCells, this)),
      month_detail_(new EventLine(squares_, this)),
      year_detail_(new EventLine(squares_, this)),
      hover_(new CalendarHoverInfo(this)),
      categories_(new CategorySettings(this)),
      chart_(new YearChartModel(this)),
      engine_(engine),
      built_with_engine_(engine != nullptr),
      app_window_(app_window) {
    clear_detail_row(month_detail_);
    clear_detail_row(year_detail_);
    set_language_service(nullptr);
    if (!engine_) return;
    volatile auto registration = &qml_register_types_Orvanta_Calendar;
    Q_UNUSED(registration);

    // One provider per engine serves the squares; a later window of the same engine takes it over.
    if (auto* provider = dynamic_cast<ColourSquareProvider*>(engine_->imageProvider(kImageProviderId)))
        provider->set_squares(squares_);
    else
        engine_->addImageProvider(kImageProviderId, new ColourSquareProvider(squares_));

    if (!app_window_)
        if (auto* app_engine = qobject_cast<QQmlApplicationEngine*>(engine_))
            for (QObject* root : app_engine->rootObjects())
                if (auto* w = qobject_cast<QWindow*>(root)) {
                    app_window_ = w;
                    break;
                }

    // The module's resources sit under qrc:/qt/qml, which Qt 6.4 does not search by itself.
    if (!engine_->importPathList().contains(QStringLiteral("qrc:/qt/qml")))
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine_, QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Calendar/CalendarWindow.qml")),
                            QQmlComponent::PreferSynchronous);
    QObject* made = nullptr;
    if (component.isReady())
        made = component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(this)}});
    window_ = qobject_cast<QQuickWindow*>(made);
    if (!window_) {
        qWarning("The calendar window could not be built: %s", qPrintable(component.errorString()));
        delete made;
        return;
    }
    window_->setTransientParent(app_window_);
    // The window's bindings live in the engine: it goes with it, and nothing is shown after that.
    connect(engine_, &QObject::destroyed, this, [this] {
        if (window_) {
            window_->disconnect(this);
            delete window_.data();
        }
        engine_ = nullptr;
        open_ = false;
    });
    // A close by the user or the system hides the window; that is the dialog's closing.
    connect(window_, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible && open_) closing();
    });
}

Takvimcik::~Takvimcik() {
    if (window_) {
        window_->disconnect(this);  // its hiding while it is destroyed is no closing of ours
        delete window_.data();
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void Takvimcik::setup(Takvim* data_layer, int week_last_day, const Record& current_date,
                      const Record& color_settings) {
    std::optional<DateRecord> date;
    if (is_full_date(current_date))
        date = DateRecord{whole(current_date, "year"), whole(current_date, "month"), whole(current_date, "day")};
    setup(data_layer, week_last_day, date, color_settings);
}

void Takvimcik::setup(Takvim* data_layer, int week_last_day, std::optional<DateRecord> current_date,
                      const Record& color_settings) {
    data_ = data_layer;
    has_user_selected_day_ = false;
    selected_year_month_.reset();

    week_end_day_ = std::clamp(week_last_day, 1, 7);
    if (data_) data_->set_week_end_day(week_end_day_);

    if (data_ && color_settings.is_object() && !color_settings.empty())
        data_->set_color_settings(color_settings);

    int year = 0, month = 0, day = 0;
    if (current_date) {
        year = current_date->year;
        month = current_date->month;
        day = current_date->day;
    } else {
        const QDate today = today_();
        year = today.year();
        month = today.month();
        day = today.day();
    }
    gregorian_year_ = year;
    gregorian_month_ = month;
    selected_day_ = data_ ? day_or_none(data_->day(year, month, day)) : std::nullopt;

    hijri_reference_update();

    view_mode_ = kMonth;
    set_tab(0);

    emit date_modeChanged();
    refresh();
    build_category_settings();
}

void Takvimcik::open_calendar() {
    if (built_with_engine_ && !window_) return;  // the dialog was destroyed
    if (open_) {
        if (window_) window_->raise();
        return;
    }
    hover_->hide();
    set_colour_popup_open(false);
    set_open(true);
    show_dialog();
}

namespace {

QVariantList key_texts(QKeySequence::StandardKey key) {
    QVariantList texts;
    for (const QKeySequence& sequence : QKeySequence::keyBindings(key))
        texts.append(sequence.toString(QKeySequence::PortableText));
    return texts;
}

}  // namespace

QVariantList Takvimcik::cancel_keys() { return key_texts(QKeySequence::Cancel); }
QVariantList Takvimcik::previous_page_keys() { return key_texts(QKeySequence::MoveToPreviousPage); }
QVariantList Takvimcik::next_page_keys() { return key_texts(QKeySequence::MoveToNextPage); }

QPoint dialog_position(const QRect& app, const QSize& dialog, const QRect& screen, bool right_to_left) {
    constexpr int kGap = 12;  // between the widget and the dialog
    QRect r(QPoint(), dialog);
    const bool room_right = app.right() + kGap + dialog.width() <= screen.right();
    const bool room_left = app.left() - kGap - dialog.width() >= screen.left();
    if (room_right && (!right_to_left || !room_left))
        r.moveTopLeft({app.right() + 1 + kGap, app.top()});
    else if (room_left)
        r.moveTopRight({app.left() - 1 - kGap, app.top()});
    else
        r.moveCenter(app.center());
    r.moveLeft(std::clamp(r.left(), screen.left(), std::max(screen.left(), screen.right() - r.width() + 1)));
    r.moveTop(std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() - r.height() + 1)));
    return r.topLeft();
}

void Takvimcik::show_dialog() {
    if (!window_) return;
    // Beside the widget, so that both stay in sight; centred on it where neither side has room.
    if (app_window_) {
        const QScreen* screen = app_window_->screen();
        const QRect avail = screen ? screen->availableGeometry() : QRect(app_window_->geometry());
        window_->setPosition(dialog_position(app_window_->geometry(), window_->size(), avail, right_to_left()));
    }
    window_->show();
    window_->raise();
    window_->requestActivate();
}

void Takvimcik::closing() {
    hover_->hide();
    set_colour_popup_open(false);
    set_open(false);
    if (window_ && window_->isVisible()) window_->hide();
}

void Takvimcik::set_language(const QString& code) { language_->set_language(code); }

void Takvimcik::set_language_service(LanguageService* service) {
    const bool replaced = language_ != nullptr;
    language_ = LanguageService::attach(language_, service, this, &Takvimcik::language_applied);
    if (engine_) language_->set_engine(engine_);
    // The window was built in the previous service's language and direction.
    if (replaced) language_applied(language_->language());
}

bool Takvimcik::right_to_left() const { return language_->right_to_left(); }

void Takvimcik::language_applied(const QString& code) {
    chart_->set_language(code);
    emit right_to_leftChanged();
    refresh();
    build_category_settings();
}

// ---------------------------------------------------------------------------------------------
// Dates

std::optional<ConvertedDate> Takvimcik::convert_to_hijri(int year, int month, int day) const {
    if (!data_ || !data_->converter()) return std::nullopt;
    return converted_date(data_->converter()->hijri_of(year, month, day, data_->method()));
}

std::optional<ConvertedDate> Takvimcik::convert_to_gregorian(int year, int month, int day) const {
    if (!data_ || !data_->converter()) return std::nullopt;
    return converted_date(data_->converter()->gregorian_of(year, month, day, data_->method()));
}

DateRecord Takvimcik::anchor_date() const {
    if (selected_day_) return selected_day_->gregorian;
    if (date_mode_ == DateMode::Hijri)
        if (const auto g = convert_to_gregorian(hijri_year_, hijri_month_, 1))
            return {static_cast<int>(g->year), g->month, g->day};
    return {gregorian_year_, gregorian_month_, 1};
}

void Takvimcik::hijri_reference_update() {
    const DateRecord anchor = anchor_date();
    if (const auto h = convert_to_hijri(anchor.year, anchor.month, anchor.day)) {
        hijri_year_ = static_cast<int>(h->year);
        hijri_month_ = h->month;
    }
}

void Takvimcik::change_date_mode(DateMode mode) {
    if (!data_ || mode == date_mode_) return;
    const DateRecord anchor = anchor_date();  // still under the old mode
    date_mode_ = mode;
    gregorian_year_ = anchor.year;
    gregorian_month_ = anchor.month;
    if (const auto h = convert_to_hijri(gregorian_year_, gregorian_month_, anchor.day)) {
        hijri_year_ = static_cast<int>(h->year);
        hijri_month_ = h->month;
    }
    selected_year_month_.reset();
    emit date_modeChanged();
    refresh();
}

void Takvimcik::navigate(int step) {
    selected_year_month_.reset();
    if (view_mode_ == kYear || view_mode_ == kChart) {
        (date_mode_ == DateMode::Hijri ? hijri_year_ : gregorian_year_) += step;
    } else {
        int& year = date_mode_ == DateMode::Hijri ? hijri_year_ : gregorian_year_;
        int& month = date_mode_ == DateMode::Hijri ? hijri_month_ : gregorian_month_;
        month += step;
        if (month < 1) {
            month = 12;
            --year;
        } else if (month > 12) {
            month = 1;
            ++year;
        }
    }
    select_first_day_of_view();
    refresh();
}

bool Takvimcik::go_to_day(int year, int month, int day) {
    hover_->hide();
    if (!data_) return false;
    auto d = data_->day(year, month, day);
    if (!d) return false;
    selected_day_ = std::move(d.value());
    has_user_selected_day_ = true;
    gregorian_year_ = year;
    gregorian_month_ = month;
    if (selected_day_->hijri) {
        hijri_year_ = static_cast<int>(selected_day_->hijri->year);
        hijri_month_ = selected_day_->hijri->month;
    }
    selected_year_month_.reset();
    if (view_mode_ != kMonth) {
        view_mode_ = kMonth;
        set_tab(0);
    }
    refresh();
    return true;
}

void Takvimcik::bugun() {
    const QDate today = today_();
    go_to_day(today.year(), today.month(), today.day());
}

void Takvimcik::move_day(int days) {
    QDate from = today_();
    if (has_user_selected_day_ && selected_day_) {
        const DateRecord& g = selected_day_->gregorian;
        from = QDate(g.year, g.month, g.day);
    }
    const QDate to = from.addDays(days);
    if (to.isValid()) go_to_day(to.year(), to.month(), to.day());
}

void Takvimcik::select_first_day_of_view() {
    if (data_) {
        if (date_mode_ == DateMode::Hijri) {
            // Beyond the method's range the selection stays, and the reference update below brings
            // the view back to its month.
            if (const auto g = convert_to_gregorian(hijri_year_, hijri_month_, 1))
                selected_day_ = day_or_none(data_->day(static_cast<int>(g->year), g->month, g->day));
        } else {
            selected_day_ = day_or_none(data_->day(gregorian_year_, gregorian_month_, 1));
        }
    }
    hijri_reference_update();
}

void Takvimcik::tabs(int index) {
    hover_->hide();
    set_tab(index == 1 || index == 2 ? index : 0);
    view_mode_ = tab_ == 0 ? kMonth : tab_ == 1 ? kYear : kChart;
    if (view_mode_ == kMonth && selected_year_month_)
        open_picked_month();
    else
        refresh();
}

void Takvimcik::open_picked_month() {
    const int year = selected_year_month_->year, month = selected_year_month_->month;
    if (date_mode_ == DateMode::Hijri) {
        hijri_year_ = year;
        hijri_month_ = month;
        const auto g = convert_to_gregorian(hijri_year_, hijri_month_, 1);
        if (data_ && g) selected_day_ = day_or_none(data_->day(static_cast<int>(g->year), g->month, g->day));
    } else {
        gregorian_year_ = year;
        gregorian_month_ = month;
        if (data_) selected_day_ = day_or_none(data_->day(gregorian_year_, gregorian_month_, 1));
    }
    selected_year_month_.reset();
    refresh();
}

// ---------------------------------------------------------------------------------------------
// The views

void Takvimcik::refresh() {
    if (!data_) return;
    data_->set_week_end_day(week_end_day_);
    if (view_mode_ == kMonth) {
        const auto month = current_month();
        set_title(month_title(month));
        build_month_view(month);
    } else if (view_mode_ == kChart) {
        set_title(year_title());
        build_chart_view();
    } else {
        set_title(year_title());
        build_year_view(date_mode_ == DateMode::Hijri ? Checked<CalendarYear>(data_->hijri_year(hijri_year_))
                                                      : data_->year(gregorian_year_));
    }
}

Checked<CalendarMonth> Takvimcik::current_month() const {
    if (!data_) return Checked<CalendarMonth>::failure({});
    return date_mode_ == DateMode::Hijri ? data_->hijri_month(hijri_year_, hijri_month_)
                                         : data_->month(gregorian_year_, gregorian_month_);
}

QString Takvimcik::month_title(const Checked<CalendarMonth>& month) const {
    if (date_mode_ == DateMode::Hijri) {
        if (!month) return tr("%1. Hicri ay / %2").arg(hijri_month_).arg(hijri_year_);
        return named(month->month_name) + u' ' + QString::number(hijri_year_);
    }
    if (!month) return tr("%1. ay / %2").arg(gregorian_month_).arg(gregorian_year_);
    QString title = named(month->month_name) + u' ' + QString::number(gregorian_year_);
    if (date_mode_ == DateMode::Both && !month->days.empty())
        if (const std::string range = hijri_range_text(month->days); !range.empty())
            title += QStringLiteral(" • ") + words_named(range);
    return title;
}

QString Takvimcik::hicri_duzeltme_notu() const {
    const int days = data_ && data_->converter() ? data_->converter()->day_adjustment() : 0;
    if (days > 0) return tr("Hicri tarih %n gün ileri alındı", "", days);
    if (days < 0) return tr("Hicri tarih %n gün geri alındı", "", -days);
    return {};
}

QString Takvimcik::year_title() const {
    if (date_mode_ == DateMode::Hijri) return tr("%1 Hicri Yılı").arg(hijri_year_);
    if (date_mode_ == DateMode::Gregorian) return tr("%1 Miladi Yılı").arg(gregorian_year_);
    const auto first = convert_to_hijri(gregorian_year_, 1, 1);
    const auto last = convert_to_hijri(gregorian_year_, 12, 31);
    if (!first || !last) return tr("%1 / Hicri tarih yok").arg(gregorian_year_);
    return QString::number(gregorian_year_) + QStringLiteral(" / ") + QString::number(first->year) +
           QStringLiteral("–") + QString::number(last->year);
}

void Takvimcik::build_chart_view() {
    const QDate today = today_();
    const bool hijri = date_mode_ == DateMode::Hijri;
    chart_->set_ramadan_shown(data_->is_category_enabled("ramadan"));
    chart_->show(*data_, hijri ? ChartCalendar::hijri : ChartCalendar::gregorian,
                 hijri ? hijri_year_ : gregorian_year_, DateRecord{today.year(), today.month(), today.day()});
}

bool Takvimcik::is_today(const CalendarDay& day) const {
    const QDate today = today_();
    return day.error.empty() && day.gregorian == DateRecord{today.year(), today.month(), today.day()};
}

CalendarCell Takvimcik::day_cell(const CalendarDay* day) const {
    if (!day || !day->error.empty()) return CalendarCell::cleared();
    CalendarCell cell;
    cell.enabled = true;
    if (date_mode_ == DateMode::Hijri) {
        const int n = day->calendar_day ? *day->calendar_day : day->hijri ? day->hijri->day : 0;
        cell.text = QString::number(n);
    } else {
        cell.text = QString::number(day->gregorian.day);
    }
    if (date_mode_ == DateMode::Both && day->hijri) cell.secondary = QString::number(day->hijri->day);
    cell.secondary_visible = date_mode_ == DateMode::Both && !cell.secondary.isEmpty();
    cell.pressed = has_user_selected_day_ && selected_day_ && selected_day_->gregorian == day->gregorian;
    cell.markers = marker_colours(day->markers());
    cell.today = is_today(*day);
    // Today reads white on its blue, whatever observance it carries.
    const Observance* main = day->main_event();
    cell.text_color = cell.today ? QColor(Qt::white)
                                 : to_qcolor(main ? parse_hex_colour(main->color) : std::nullopt);
    cell.data = *day;
    return cell;
}

CalendarCell Takvimcik::month_cell(const Checked<CalendarMonth>& month) const {
    CalendarCell cell;
    if (!month) return cell;
    cell.data = *month;
    const std::vector<CalendarDay>& days = month->days;
    if (days.empty()) return cell;
    cell.enabled = true;
    const std::string name(month->month_name);
    // A Hijri month is named whole where the cell has room for it ("Rebiülevvel"), shortened where
    // it has not ("Reb.I"): the view chooses.
    cell.text = named(name);
    if (date_mode_ == DateMode::Hijri && short_hijri_month(name) != name) cell.short_text = named(short_hijri_month(name));
    if (date_mode_ == DateMode::Both) cell.secondary = words_named(month_hijri_names_text(days));
    cell.secondary_visible = date_mode_ == DateMode::Both && !cell.secondary.isEmpty();
    cell.markers = marker_colours(month_markers(days));
    cell.text_color = to_qcolor(month_main_colour(days));
    return cell;
}

bool Takvimcik::in_displayed_month(const CalendarDay& day) const {
    if (date_mode_ == DateMode::Hijri)
        return day.hijri && day.hijri->year == hijri_year_ && day.hijri->month == hijri_month_;
    return day.gregorian.year == gregorian_year_ && day.gregorian.month == gregorian_month_;
}

void Takvimcik::build_month_view(const Checked<CalendarMonth>& month) {
    if (!month) {
        for (int i = 0; i < kDayCells; ++i) month_cells_->set_cell(i, CalendarCell::cleared());
        clear_detail_row(month_detail_, tr("Takvim verisi bulunamadi."));
        set_detail_tooltips(qs(month.error()), year_detail_tooltip_);
        return;
    }
    QStringList names;
    for (const std::string_view name : month->weekday_names()) names.append(named(short_weekday(name)));
    set_weekday_names(names);

    int i = 0;
    for (const auto& week : month->weeks())
        for (const CalendarDay* day : week)
            if (i < kDayCells) month_cells_->set_cell(i++, day_cell(day));
    for (; i < kDayCells; ++i) month_cells_->set_cell(i, CalendarCell::cleared());

    if (!has_user_selected_day_ || !selected_day_ || !in_displayed_month(*selected_day_))
        clear_detail_row(month_detail_);
    else
        show_day_events(month_detail_, *selected_day_);
}

void Takvimcik::build_year_view(const Checked<CalendarYear>& year) {
    selected_year_month_.reset();
    if (!year) {
        for (int i = 0; i < kMonthCells; ++i) year_cells_->set_cell(i, CalendarCell::cleared());
        clear_detail_row(year_detail_, tr("Yil verisi bulunamadi."));
        set_detail_tooltips(month_detail_tooltip_, qs(year.error()));
        return;
    }
    const auto& months = year->months;
    for (int i = 0; i < kMonthCells; ++i)
        year_cells_->set_cell(i, i < static_cast<int>(months.size()) ? month_cell(months[static_cast<std::size_t>(i)])
                                                                    : CalendarCell::cleared());
    clear_detail_row(year_detail_);
}

// ---------------------------------------------------------------------------------------------
// Clicks and the pointer

void Takvimcik::day_clicked(int index) {
    hover_->hide();
    if (index < 0 || index >= kDayCells) return;
    const auto* day = std::get_if<CalendarDay>(&month_cells_->cell(index).data);
    if (!day) return;
    selected_day_ = *day;
    has_user_selected_day_ = true;
    gregorian_year_ = day->gregorian.year;
    gregorian_month_ = day->gregorian.month;
    if (day->hijri) {
        hijri_year_ = static_cast<int>(day->hijri->year);
        hijri_month_ = day->hijri->month;
    }
    selected_year_month_.reset();
    if (data_) {
        data_->set_week_end_day(week_end_day_);
        build_month_view(current_month());
    }
}

void Takvimcik::month_clicked(int index) {
    hover_->hide();
    if (index < 0 || index >= kMonthCells || !year_cells_->cell(index).enabled) return;
    const auto* picked = std::get_if<CalendarMonth>(&year_cells_->cell(index).data);
    if (!picked) return;
    selected_year_month_ = *picked;
    for (int i = 0; i < kMonthCells; ++i) {
        year_cells_->set_pressed(i, i == index);
        if (const auto* m = std::get_if<CalendarMonth>(&year_cells_->cell(i).data))
            year_cells_->set_text_color(i, to_qcolor(month_main_colour(m->days)));
    }
    show_month_events(year_detail_, *selected_year_month_);
}

void Takvimcik::day_entered(int index) {
    if (index < 0 || index >= kDayCells) return;
    const auto* day = std::get_if<CalendarDay>(&month_cells_->cell(index).data);
    if (!day) {
        hover_->hide();
        return;
    }
    // The observances switched on, each title once, as the day's detail row lists them.
    QStringList titles;
    for (const Observance& event : day->visible)
        if (const QString title = event_title(event); !titles.contains(title)) titles << title;
    hover_->show(named(day->weekday_name()), tr("Hicri: ") + words_named(day->hijri_text()),
                 tr("Miladi: ") + words_named(day->gregorian_text()), titles.join(QStringLiteral(" · ")));
}

void Takvimcik::month_entered(int index) {
    if (index < 0 || index >= kMonthCells) return;
    const auto* month = std::get_if<CalendarMonth>(&year_cells_->cell(index).data);
    if (!month || month->days.empty()) {
        hover_->hide();
        return;
    }
    const CalendarDay& first = month->days.front();
    const CalendarDay& last = month->days.back();
    const QString month_year = named(month->month_name) + u' ' + QString::number(month->year);
    if (month->type == CalendarType::hijri) {
        hover_->show(QString(), tr("Hicri: ") + month_year,
                     tr("Miladi: ") + words_named(first.gregorian_text()) + QStringLiteral(" – ") +
                         words_named(last.gregorian_text()));
    } else {
        QString hijri = tr("Hicri: ") + words_named(first.hijri_text());
        if (first.hijri_text() != last.hijri_text()) hijri += QStringLiteral(" – ") + words_named(last.hijri_text());
        hover_->show(QString(), hijri, tr("Miladi: ") + month_year);
    }
}

// ---------------------------------------------------------------------------------------------
// Detail rows

void Takvimcik::clear_detail_row(EventLine* row, const QString& message) {
    row->clear(message);
    if (row == month_detail_)
        set_detail_tooltips(QString(), year_detail_tooltip_);
    else
        set_detail_tooltips(month_detail_tooltip_, QString());
}

EventLine::Entry Takvimcik::event_entry(const Observance& event) const {
    QColor colour = to_qcolor(parse_hex_colour(event.color), QColor(Qt::white));
    if (data_ && !data_->is_category_enabled(event.category)) colour = kSwitchedOffGrey;
    return {colour, event_title(event), event_tooltip(event)};
}

void Takvimcik::show_day_events(EventLine* row, const CalendarDay& day) {
    // Two categories may give a day the same title (26 Ramazan: the Night of Qadr and the nights
    // of seeking it): the day lists it once, the first category's.
    std::vector<const Observance*> events;
    QStringList titles;
    for (const Observance& event : day.events) {
        const QString title = event_title(event);
        if (titles.contains(title)) continue;
        titles << title;
        events.push_back(&event);
    }
    QList<EventLine::Entry> entries;
    for (const Observance* event : events) entries.append(event_entry(*event));
    row->set_entries(std::move(entries));
    if (row != month_detail_) return;
    // The month page's label: the day's date line, then every event in full.
    const DateRecord& g = day.gregorian;
    QString month_name;
    if (g.month >= 1 && g.month <= 12)
        month_name = language_->language() == QLatin1String("tr")
                         ? QString::fromLatin1(kTooltipMonthNames[static_cast<std::size_t>(g.month)])
                         : named(GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(g.month)]);
    QString tip = QString::number(g.day) + u' ' + month_name + u' ' + QString::number(g.year) +
                  QStringLiteral(" | ") + words_named(day.hijri_text()) + QStringLiteral(" | ") +
                  named(day.weekday_name());
    for (const Observance* event : events)
        tip += QStringLiteral("\n\n") + event_title(*event) + u'\n' + event_description(*event) + u'\n' +
               tr("Kaynak: ") + words_named(std::string(event->source));
    set_detail_tooltips(tip, year_detail_tooltip_);
}

void Takvimcik::show_month_events(EventLine* row, const CalendarMonth& month) {
    QList<EventLine::Entry> entries;
    std::set<std::string_view> taken;
    for (const CalendarDay& day : month.days)
        for (const Observance& event : day.events) {
            // Every Qadr night is a night of its own; any other observance is listed once.
            if (event.category != "qadr_nights" && !taken.insert(event.category).second) continue;
            entries.append(event_entry(event));
        }
    row->set_entries(std::move(entries));
    if (row == year_detail_) set_detail_tooltips(month_detail_tooltip_, QString());
}

// ---------------------------------------------------------------------------------------------
// Colour categories

void Takvimcik::build_category_settings() {
    if (!data_) return;
    std::vector<CategorySettings::Line> lines;
    for (const CategoryRow& row : CATEGORY_TABLE) {
        const std::string id(row.id);
        lines.push_back({qs(id), observance_text(std::string(row.name)),
                         to_qcolor(parse_hex_colour(row.color), QColor(Qt::white)), data_->is_category_enabled(id)});
    }
    categories_->rebuild(std::move(lines));
}

void Takvimcik::renkler() {
    build_category_settings();
    set_colour_popup_open(true);
}

void Takvimcik::close_colour_popup() { set_colour_popup_open(false); }

void Takvimcik::toggle_category(int line, bool enabled) {
    if (!data_ || line < 0 || line >= categories_->count()) return;
    data_->set_category_enabled(categories_->line(line).id.toStdString(), enabled);
    categories_->set_enabled(line, enabled);
    refresh();
    emit color_settings_changed(data_->get_color_settings());
}

// ---------------------------------------------------------------------------------------------
// Property setters

void Takvimcik::set_title(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit titleChanged();
}

void Takvimcik::set_tab(int index) {
    if (index == tab_) return;
    tab_ = index;
    emit tabChanged();
}

void Takvimcik::set_weekday_names(const QStringList& names) {
    if (names == weekday_names_) return;
    weekday_names_ = names;
    emit weekday_namesChanged();
}

void Takvimcik::set_detail_tooltips(const QString& month, const QString& year) {
    if (month == month_detail_tooltip_ && year == year_detail_tooltip_) return;
    month_detail_tooltip_ = month;
    year_detail_tooltip_ = year;
    emit detail_tooltipsChanged();
}

void Takvimcik::set_colour_popup_open(bool open) {
    if (open == colour_popup_open_) return;
    colour_popup_open_ = open;
    emit colour_popup_openChanged();
}

void Takvimcik::set_open(bool open) {
    if (open == open_) return;
    open_ = open;
    emit openChanged();
}

}  // namespace orv
