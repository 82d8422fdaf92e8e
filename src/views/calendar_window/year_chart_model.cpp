// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/year_chart_model.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "calc/prayer_calc.hpp"
#include "calc/time_catalogue.hpp"
#include "calendar_window/calendar_names.hpp"
#include "calendar/takvim.hpp"
#include "common/clock_format.hpp"
#include "common/text.hpp"

namespace orv {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

YearChartModel::YearChartModel(QObject* parent) : QObject(parent) {
    message_ = tr("Grafik için önce bir konum seçilmeli.");
}

void YearChartModel::set_place(const PrayerCalc* calc, double lat, double lon, const CalcOptions& options,
                               std::optional<Zone> zone) {
    calc_ = calc;
    zone_ = std::move(zone);
    lat_ = lat;
    lon_ = lon;
    options_ = options;
    built_.reset();
    words_.clock = shown_clock();  // the screens' clock as it is at this opening
}

void YearChartModel::show(const Takvim& calendar, ChartCalendar kind, int year,
                          std::optional<DateRecord> today) {
    const Key key{kind, year, today};
    if (built_ && *built_ == key) return;
    if (!calc_) {
        chart_ = YearChart{};
        message_ = tr("Grafik için önce bir konum seçilmeli.");
        built_.reset();
        publish();
        return;
    }
    ChartRequest request;
    request.lat = lat_;
    request.lon = lon_;
    request.options = options_;
    request.zone = zone_;
    request.calendar = kind;
    request.year = year;
    request.today = today;
    chart_ = build_year_chart(*calc_, calendar, request);
    built_ = key;
    message_ = chart_.days.empty() ? tr("Bu yıl için takvim verisi yok.") : QString();
    publish();
}

namespace {

// The chart's words, translated in this context; the curves' names are the all-times table's.
constexpr const char* kWordsContext = "YearChart";
constexpr const char* kGregorianShort[13] = {
    "", QT_TRANSLATE_NOOP("YearChart", "Oca"), QT_TRANSLATE_NOOP("YearChart", "Şub"),
    QT_TRANSLATE_NOOP("YearChart", "Mar"), QT_TRANSLATE_NOOP("YearChart", "Nis"),
    QT_TRANSLATE_NOOP("YearChart", "May"), QT_TRANSLATE_NOOP("YearChart", "Haz"),
    QT_TRANSLATE_NOOP("YearChart", "Tem"), QT_TRANSLATE_NOOP("YearChart", "Ağu"),
    QT_TRANSLATE_NOOP("YearChart", "Eyl"), QT_TRANSLATE_NOOP("YearChart", "Eki"),
    QT_TRANSLATE_NOOP("YearChart", "Kas"), QT_TRANSLATE_NOOP("YearChart", "Ara")};
constexpr const char* kHijriShort[13] = {
    "", QT_TRANSLATE_NOOP("YearChart", "Muh"), QT_TRANSLATE_NOOP("YearChart", "Saf"),
    QT_TRANSLATE_NOOP("YearChart", "Reb.I"), QT_TRANSLATE_NOOP("YearChart", "Reb.II"),
    QT_TRANSLATE_NOOP("YearChart", "Cem.I"), QT_TRANSLATE_NOOP("YearChart", "Cem.II"),
    QT_TRANSLATE_NOOP("YearChart", "Rec"), QT_TRANSLATE_NOOP("YearChart", "Şab"),
    QT_TRANSLATE_NOOP("YearChart", "Ram"), QT_TRANSLATE_NOOP("YearChart", "Şev"),
    QT_TRANSLATE_NOOP("YearChart", "Zlk"), QT_TRANSLATE_NOOP("YearChart", "Zlh")};

std::string word(const char* turkish) {
    return QCoreApplication::translate(kWordsContext, turkish).toStdString();
}

// The names of the times that the chart draws or its hover lists, as the all-times table names
// them; the window's own catalogue has them, so that the window speaks the language on its own.
[[maybe_unused]] constexpr const char* kTimeNames[] = {
    QT_TRANSLATE_NOOP("YearChart", "İmsak"),  QT_TRANSLATE_NOOP("YearChart", "Güneş"),
    QT_TRANSLATE_NOOP("YearChart", "Kuşluk"), QT_TRANSLATE_NOOP("YearChart", "Zeval"),
    QT_TRANSLATE_NOOP("YearChart", "Öğle"),   QT_TRANSLATE_NOOP("YearChart", "İkindi"),
    QT_TRANSLATE_NOOP("YearChart", "Akşam"),  QT_TRANSLATE_NOOP("YearChart", "Yatsı")};

QString time_name(const TimeInfo& info) {
    return QCoreApplication::translate(kWordsContext, std::string(info.name).c_str());
}

ChartWords translated_words() {
    ChartWords w;
    for (std::size_t c = 0; c < kChartTimes.size(); ++c) w.times[c] = time_name(time_info(kChartTimes[c])).toStdString();
    w.night = word(QT_TRANSLATE_NOOP("YearChart", "Gece (yatsı–imsak)"));
    w.ramadan = word(QT_TRANSLATE_NOOP("YearChart", "Ramazan"));
    w.observance = word(QT_TRANSLATE_NOOP("YearChart", "Dini gün"));
    w.axis_date = word(QT_TRANSLATE_NOOP("YearChart", "Tarih"));
    w.axis_time = word(QT_TRANSLATE_NOOP("YearChart", "Saat"));
    for (std::size_t m = 0; m < 13; ++m) {
        w.gregorian_months[m] = m ? word(kGregorianShort[m]) : std::string();
        w.hijri_months[m] = m ? word(kHijriShort[m]) : std::string();
    }
    w.clock = shown_clock();
    return w;
}

}  // namespace

void YearChartModel::set_ramadan_shown(bool on) {
    if (on == ramadan_shown_) return;
    ramadan_shown_ = on;
    words_ = translated_words();
    if (!ramadan_shown_) words_.ramadan.clear();
    publish();
}

void YearChartModel::set_language(const QString& code) {
    language_ = chart_language(code.toStdString());
    words_ = translated_words();
    if (!ramadan_shown_) words_.ramadan.clear();
    if (!calc_)
        message_ = tr("Grafik için önce bir konum seçilmeli.");
    else if (built_ && chart_.days.empty())
        message_ = tr("Bu yıl için takvim verisi yok.");
    publish();
}

void YearChartModel::publish() {
    emit changed();
    hover(-1);
}

void YearChartModel::hover(int day) {
    const bool inside = day >= 0 && static_cast<std::size_t>(day) < chart_.days.size();
    const int next = inside ? day : -1;
    if (next == hover_day_ && (next >= 0 || hover_text_.isEmpty())) return;
    hover_day_ = next;
    hover_text_ = inside ? day_text(chart_.days[static_cast<std::size_t>(day)]) : QString();
    emit hoverChanged();
}

QString YearChartModel::day_text(const ChartDay& day) const {
    // The date's month names through the calendar window's names, in any interface language.
    QString s = QStringLiteral("<b>") +
                calendar_window::words_named(chart_day_text(day, ChartLanguage::tr)).toHtmlEscaped() +
                QStringLiteral("</b>");
    if (!day.times) return s + QStringLiteral("<br>") + qs(day.error).toHtmlEscaped();
    s += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    const auto row = [&](const QString& name, const QString& value) {
        s += QStringLiteral("<tr><td>") + name.toHtmlEscaped() +
             QStringLiteral("</td><td width=\"12\"></td><td>") + value + QStringLiteral("</td></tr>");
    };
    for (const auto& info : time_catalogue()) {
        if (!(info.groups & kMainPeriod) || !day.times->has(info.id)) continue;
        row(time_name(info), qs(shown_time(day.times->at(info.id))));
    }
    if (day.fast_minutes) {
        const long total = std::lround(*day.fast_minutes);
        //: the fast's length: %1 hours, %2 minutes
        row(tr("Oruç"), tr("%1 sa %2 dk").arg(total / 60).arg(total % 60));
    }
    s += QStringLiteral("</table>");
    if (!day.tick_titles.empty()) {
        // The observances' titles, each from the catalogue of the observances' texts.
        QStringList titles;
        for (const QString& title : qs(day.tick_titles).split(QStringLiteral(", ")))
            titles << QCoreApplication::translate("Observance", title.toStdString().c_str());
        s += titles.join(QStringLiteral(", ")).toHtmlEscaped();
    }
    return s;
}

}  // namespace orv
