// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_screen_model.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <array>
#include <cmath>

#include "calendar/calendar_names.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar_window/calendar_names.hpp"
#include "common/clock_format.hpp"
#include "common/text.hpp"
#include "shell/period_tracker.hpp"
#include "shell/polar_day.hpp"
#include "shell/sky.hpp"

namespace orv {

namespace {

// "İkindi 17:12 · 00:12 kaldı": the next time, its clock time and the time left.
QString next_line(const UpcomingPeriod& next, const QString& remaining) {
    return QCoreApplication::translate("orv::ControlOR", "%1 %2 · %3 kaldı")
        .arg(QCoreApplication::translate("Period", std::string(next.entry.name).c_str()),
             QString::fromStdString(shown_time(next.entry.minute)), remaining);
}

// "Öğle 13:16 · 12 dk önce": the period in force, the time its adhan was called and the minutes
// since; "Öğle 13:16 · az önce" in its first minute.
QString since_line(const RecentPeriod& recent) {
    const QString name = QCoreApplication::translate("Period", recent.entry.name);
    const QString time = QString::fromStdString(shown_time(recent.entry.minute));
    if (recent.minutes_since < 1)
        return QCoreApplication::translate("orv::ControlOR", "%1 %2 · az önce").arg(name, time);
    return QCoreApplication::translate("orv::ControlOR", "%1 %2 · %n dk önce", "", recent.minutes_since)
        .arg(name, time);
}

QString translated(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

QString whole(std::int64_t n) { return QString::fromStdString(number_text(static_cast<double>(n))); }

// Month and weekday names through the calendar's own catalogue, which the calendar window uses too.
QString month_of(const ConvertedDate& date) { return calendar_window::named(date.month_name); }

// The weekday's name, 0 = Sunday (the calendar's table starts on Monday).
QString weekday_name(int weekday) {
    return calendar_window::named(WEEKDAY_NAMES[static_cast<std::size_t>((weekday + 6) % 7)]);
}

QColor to_qcolor(const Rgba& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }

}  // namespace

// ---------------------------------------------------------------- MiniStrip

void MiniStrip::set_Saat(const QString& v) {
    if (v == saat_) return;
    saat_ = v;
    emit SaatChanged();
}
void MiniStrip::set_Vakit(const QString& v) {
    if (v == vakit_) return;
    vakit_ = v;
    emit VakitChanged();
}
void MiniStrip::set_Vakit2(const QString& v) {
    if (v == vakit2_) return;
    vakit2_ = v;
    emit Vakit2Changed();
}
void MiniStrip::set_KalanVakit(const QString& v) {
    if (v == kalan_) return;
    kalan_ = v;
    emit KalanVakitChanged();
}
void MiniStrip::set_GecenVakit(const QString& v) {
    if (v == gecen_) return;
    gecen_ = v;
    emit GecenVakitChanged();
}
void MiniStrip::set_tarih(const QString& v) {
    if (v == tarih_) return;
    tarih_ = v;
    emit tarihChanged();
}
void MiniStrip::set_tarih_visible(bool on) {
    if (on == tarih_visible_) return;
    tarih_visible_ = on;
    emit tarih_visibleChanged();
}

// ---------------------------------------------------------------- MainScreenModel

MainScreenModel::MainScreenModel(const std::filesystem::path& data_directory, QObject* parent)
    : QObject(parent),
      minik_(new MiniStrip(this)),
      dial_(new DayDial(data_directory, this)),
      dunya_(new Dunya(this)),
      tablo_(new AllTimesModel(this)) {
    the_sun2(12 * 60);  // a daylight sky until the first day
}

void MainScreenModel::show_day(const PublishedDay& day, const QString& place, const QString& method,
                               HijriCalendar& converter, std::string_view calendar_method,
                               const std::array<bool, 3>& sections) {
    day_ = day;
    set_label(konum_, place, &MainScreenModel::konumChanged);
    render_polar_line();
    set_label(yontem_, method, &MainScreenModel::yontemChanged);
    rebuild_table(sections);
    const DateRecord& d = day.date;
    hijri_ = converted_date(converter.hijri_of(d.year, d.month, d.day, calendar_method));
    gregorian_ = hijri_ ? converted_date(converter.gregorian_of(static_cast<int>(hijri_->year), hijri_->month,
                                                                hijri_->day, calendar_method))
                        : std::nullopt;
    dates_converted_ = true;
    render_date_labels();
    dial_->vakit_ciz(day.times, sections);
    dunya_->dunya_cevir(day.lat, day.lon);
}

void MainScreenModel::rebuild_table(const std::array<bool, 3>& sections) {
    if (!day_) return;
    const auto nearest = nearest_names_ ? nearest_names_(day_->nearest) : day_->nearest;
    table_.tum_vakitleri_yaz(day_->date, nearest, day_->lat, day_->lon, day_->times, day_->qibla, day_->sun,
                             sections);
    tablo_->set_rows(table_.rows());
}

void MainScreenModel::retranslate(bool weekday_line) {
    weekday_line_ = weekday_line;
    // The method's name, from what the day was calculated with.
    if (day_)
        set_label(yontem_, method_title(day_->options.method_choice.value_or(Method::hybrid)),
                  &MainScreenModel::yontemChanged);
    if (dates_converted_) render_date_labels();
    render_polar_line();
}

void MainScreenModel::set_weekday_line(bool on) {
    if (on == weekday_line_) return;
    weekday_line_ = on;
    if (dates_converted_) render_date_labels();
}

void MainScreenModel::render_polar_line() {
    if (!day_) return;
    set_label(kutup_, polar_line(day_->times, language_), &MainScreenModel::kutupChanged);
}

void MainScreenModel::render_date_labels() {
    const int weekday = day_ ? day_->weekday : 0;
    const QString day_name = weekday_name(weekday);
    if (!hijri_ || !gregorian_) {
        // The converter has nothing for this date (tables missing or out of range).
        set_label(hicri_, QStringLiteral("—"), &MainScreenModel::HicriChanged);
        set_label(miladi_, QStringLiteral("—"), &MainScreenModel::MiladiChanged);
        minik_->set_tarih(QStringLiteral("—"));
        return;
    }
    const QString hd = whole(hijri_->day), hm = month_of(*hijri_), hy = whole(hijri_->year);
    const QString gd = whole(gregorian_->day), gm = month_of(*gregorian_), gy = whole(gregorian_->year);
    set_label(hicri_, hd + ' ' + hm + '\n' + hy, &MainScreenModel::HicriChanged);
    // Without the weekday line the main screen's Gregorian date leaves the weekday out.
    set_label(miladi_, gd + ' ' + gm + '\n' + gy + (weekday_line_ ? '\n' + day_name : QString()),
              &MainScreenModel::MiladiChanged);
    minik_->set_tarih(hd + ' ' + hm + ' ' + hy + '\n' + gd + ' ' + gm + ' ' + gy + " - " + day_name);
}

void MainScreenModel::show_moment(const DayTimes& day, double fajr, double isha, int hour, int minute,
                                  int second) {
    const int x = hour * 60 + minute;
    // The sun hand's rotation and tint are the dial's.
    dial_->the_sun(fajr, isha, x, day);
    the_sun2(x);
    the_time(hour, minute);
    the_vakit(day, x + second / 60.0);
}

void MainScreenModel::the_sun2(double x) {
    Rgba c = dial_->sky().sample(x / 1440.0);
    Rgba t = background_tint(x);
    // Without sunrise or sunset the sky of the lower latitude the times come from would show a
    // day or a night that the place does not have: it keeps to the place's own dusk or daylight.
    constexpr double kPolarBlend = 0.75;
    constexpr double kMidnightMinute = 0, kNoonMinute = 720;
    if (const PolarDay polar = day_ ? polar_day(day_->times) : PolarDay::none; polar != PolarDay::none) {
        const double own_minute = polar == PolarDay::polar_night ? kMidnightMinute : kNoonMinute;
        const auto blend = [](const Rgba& from, const Rgba& to) {
            return Rgba{from.r + (to.r - from.r) * kPolarBlend, from.g + (to.g - from.g) * kPolarBlend,
                        from.b + (to.b - from.b) * kPolarBlend, from.a};
        };
        c = blend(c, dial_->sky().sample(own_minute / 1440.0));
        t = blend(t, background_tint(own_minute));
    }
    const QColor top = to_qcolor(c);
    const QColor bottom = to_qcolor(lighten(c, 0.65));
    const QColor tint = to_qcolor(t);
    if (top == sun_top_ && bottom == sun_bottom_ && tint == bg_) return;
    sun_top_ = top;
    sun_bottom_ = bottom;
    bg_ = tint;
    // The gradient's middle, where the text sits, decides: white text where it reads better than
    // black, by the contrast ratio of relative luminances (sRGB).
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double mid_luminance = 0.2126 * linear((top.redF() + bottom.redF()) / 2) +
                                 0.7152 * linear((top.greenF() + bottom.greenF()) / 2) +
                                 0.0722 * linear((top.blueF() + bottom.blueF()) / 2);
    constexpr double kFlare = 0.05;  // the contrast ratio's allowance for ambient light
    sun_dark_ = (1.0 + kFlare) / (mid_luminance + kFlare) >= (mid_luminance + kFlare) / kFlare;
    emit skyChanged();
}

void MainScreenModel::the_time(int hour, int minute) {
    const QString text = QString::fromStdString(clock_text(hour, minute, shown_clock()));
    if (mini_) {
        minik_->set_Saat(text);
    } else {
        set_label(saat_, text, &MainScreenModel::SaatChanged);
    }
}

void MainScreenModel::the_vakit(const DayTimes& day, double xx) {
    const PeriodTable main = as_shown(main_periods(day));
    const Record v1 = the_vakit_x(main, xx);
    const Record v2 = the_vakit_x(as_shown(special_periods(day)), xx);
    const Record v3 = the_vakit_x(as_shown(thirds_periods(day)), xx);
    const std::optional<UpcomingPeriod> next = upcoming_period(main, xx);
    const std::optional<RecentPeriod> recent = recent_adhan_period(main, xx);
    const QString since = recent ? since_line(*recent) : QString();

    const QString main_name = v1.is_string() ? QString::fromStdString(v1.get<std::string>()) : QString();
    if (!old_vakit1_.isEmpty() && main_name != old_vakit1_) emit attention_requested();

    const auto period = [](const Record& v) { return translated("Period", v.get<std::string>()); };
    const std::optional<QString> vakit = v1.is_string() ? std::optional(period(v1)) : std::nullopt;
    std::optional<QString> vakit2;
    if (v2.is_string())
        vakit2 = is_main_period_name(v2.get<std::string>()) ? QString() : '(' + period(v2) + ')';
    const QString remaining = next ? QString::fromStdString(time_left_text(next->seconds_left)) : QString();
    std::optional<TimeId> in_force;
    for (const auto& entry : main)
        if (v1.is_string() && v1.get<std::string>() == entry.name) in_force = entry.id;
    tablo_->set_marks(in_force, next ? std::optional(next->entry.id) : std::nullopt);

    if (mini_) {
        if (vakit) minik_->set_Vakit(*vakit);
        if (vakit2) minik_->set_Vakit2(*vakit2);
        // The strip names the next time too, with the time left only ("Akşam · 00:36"): the
        // strip's line has no room for more at the smallest text size.
        if (next)
            minik_->set_KalanVakit(QCoreApplication::translate("Period", std::string(next->entry.name).c_str()) +
                                   QStringLiteral(" · ") + remaining);
        minik_->set_GecenVakit(since);
    } else {
        if (vakit) set_label(vakit_, *vakit, &MainScreenModel::VakitChanged);
        if (vakit2) set_label(vakit2_, *vakit2, &MainScreenModel::Vakit2Changed);
        set_label(vakit3_, v3.is_string() ? '(' + period(v3) + ')' : QString(), &MainScreenModel::Vakit3Changed);
        if (next) set_label(kalan_, next_line(*next, remaining), &MainScreenModel::KalanVakitChanged);
        set_label(gecen_, since, &MainScreenModel::GecenVakitChanged);
    }
    old_vakit1_ = main_name;
}

void MainScreenModel::set_label(QString& field, const QString& value, void (MainScreenModel::*changed)()) {
    if (field == value) return;
    field = value;
    emit(this->*changed)();
}

}  // namespace orv
