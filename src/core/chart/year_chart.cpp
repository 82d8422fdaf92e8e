// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year_chart.hpp"

#include <string_view>

#include "calc/prayer_calc.hpp"
#include "calendar/takvim.hpp"

namespace orv {

namespace {

constexpr int kRamadan = 9;

// Weekly observances would put a tick on every Monday, Thursday and Friday; Ramadan has its own
// band.
bool ticked(std::string_view category) {
    return category != "monday" && category != "thursday" && category != "friday" && category != "ramadan";
}

void add_observances(ChartDay& day, const std::vector<Observance>& visible_events) {
    int best = -1;
    for (const Observance& e : visible_events) {
        if (!ticked(e.category)) continue;
        if (!day.tick_titles.empty()) day.tick_titles += ", ";
        day.tick_titles += e.title;
        if (e.priority > best) {
            best = e.priority;
            day.tick = parse_hex_colour(e.color);
        }
    }
}

}  // namespace

std::optional<double> fast_length_minutes(const DayTimes& day) {
    const auto fajr = day.at(TimeId::fajr);
    const auto maghrib = day.at(TimeId::maghrib);
    if (!fajr || !maghrib) return std::nullopt;
    double length = *maghrib - *fajr;
    if (length < 0) length += 1440.0;  // a fajr that the clock puts before midnight of the eve
    return length;
}

std::vector<std::pair<std::size_t, std::size_t>> YearChart::ramadan_spans() const {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (!days[i].ramadan) continue;
        if (!spans.empty() && spans.back().second + 1 == i)
            spans.back().second = i;
        else
            spans.emplace_back(i, i);
    }
    return spans;
}

YearChart build_year_chart(const PrayerCalc& calc, const Takvim& calendar, const ChartRequest& request) {
    YearChart chart;
    chart.calendar = request.calendar;
    chart.year = request.year;
    const Checked<CalendarYear> year = request.calendar == ChartCalendar::hijri
                                           ? Checked<CalendarYear>(calendar.hijri_year(request.year))
                                           : calendar.year(request.year);
    if (!year) {
        chart.error = year.error();
        return chart;
    }
    // A Hijri month beyond the conversion tables, or a day of it without dates: the year cannot be
    // drawn whole.
    const auto cannot_draw = [&chart](const std::string& error) {
        chart.error = error;
        chart.days.clear();
        chart.months.clear();
        return chart;
    };
    chart.days.reserve(366);
    for (const Checked<CalendarMonth>& month : year->months) {
        if (!month) return cannot_draw(month.error());
        chart.months.push_back({chart.days.size(), month->month});
        for (const CalendarDay& d : month->days) {
            if (!d.error.empty()) return cannot_draw(d.error);
            ChartDay day;
            day.date = d.gregorian;
            if (d.hijri) {
                day.hijri_year = static_cast<int>(d.hijri->year);
                day.hijri_month = d.hijri->month;
                day.hijri_day = d.hijri->day;
            }
            DayResult r = request.zone ? day_times_in_zone(calc, request.lat, request.lon, day.date, request.options,
                                                           *request.zone)
                                       : calc.day_times(request.lat, request.lon, day.date, request.options);
            if (r.ok())
                day.times = std::move(r.day());
            else
                day.error = r.error();
            day.ramadan = day.hijri_month == kRamadan;
            if (day.ramadan && day.times) day.fast_minutes = fast_length_minutes(*day.times);
            add_observances(day, d.visible);
            if (request.today && *request.today == day.date) chart.today = chart.days.size();
            chart.days.push_back(std::move(day));
        }
    }
    return chart;
}

}  // namespace orv
