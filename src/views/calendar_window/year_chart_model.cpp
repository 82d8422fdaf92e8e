#include "calendar_window/year_chart_model.hpp"

#include "calc/prayer_calc.hpp"
#include "calendar/takvim.hpp"
#include "common/text.hpp"

namespace orv {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

YearChartModel::YearChartModel(QObject* parent) : QObject(parent) {
    message_ = tr("Grafik için önce bir konum seçilmeli.");
}

void YearChartModel::set_place(const PrayerCalc* calc, double lat, double lon, const CalcOptions& options) {
    calc_ = calc;
    lat_ = lat;
    lon_ = lon;
    options_ = options;
    built_.reset();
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
    request.calendar = kind;
    request.year = year;
    request.today = today;
    chart_ = build_year_chart(*calc_, calendar, request);
    built_ = key;
    message_ = chart_.days.empty() ? tr("Bu yıl için takvim verisi yok.") : QString();
    publish();
}

void YearChartModel::set_language(const QString& code) {
    language_ = chart_language(code.toStdString());
    if (!calc_)
        message_ = tr("Grafik için önce bir konum seçilmeli.");
    else if (built_ && chart_.days.empty())
        message_ = tr("Bu yıl için takvim verisi yok.");
    publish();
}

void YearChartModel::publish() {
    ++revision_;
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
    const ChartTexts& t = chart_texts(language_);
    QString s =
        QStringLiteral("<b>") + qs(chart_day_text(day, language_)).toHtmlEscaped() + QStringLiteral("</b>");
    if (!day.times) return s + QStringLiteral("<br>") + qs(day.error).toHtmlEscaped();
    s += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    const auto row = [&](std::string_view name, const QString& value) {
        s += QStringLiteral("<tr><td>") + qs(name).toHtmlEscaped() +
             QStringLiteral("</td><td width=\"12\"></td><td>") + value + QStringLiteral("</td></tr>");
    };
    for (const auto& info : time_catalogue()) {
        if (!(info.groups & kMainPeriod) || !day.times->has(info.id)) continue;
        row(language_ == ChartLanguage::en ? info.name_en : info.name,
            qs(minutes_to_hhmm(day.times->at(info.id))));
    }
    if (day.fast_minutes) row(t.fast, qs(duration_text(*day.fast_minutes, language_)));
    s += QStringLiteral("</table>");
    if (!day.tick_titles.empty()) s += qs(day.tick_titles).toHtmlEscaped();
    return s;
}

}  // namespace orv
