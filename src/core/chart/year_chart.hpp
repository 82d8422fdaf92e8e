// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart's model: one entry per civil day of a Gregorian year, or of a Hijri year from
// 1 Muharrem to the last day before the next 1 Muharrem, each with that day's times, its Hijri
// date, whether it is a day of Ramadan (and the fast's length from fajr to maghrib) and the
// observances that the calendar marks on it. Pure: no Qt.
//
// A day whose method reports no value for a time (polar day or night, an asr the sun never
// reaches) has no value there: the chart leaves a gap, never a guessed point.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zone/zone.hpp"
#include "calc/calc_settings.hpp"
#include "calc/day_times.hpp"
#include "calc/time_catalogue.hpp"
#include "common/colour.hpp"
#include "common/date.hpp"

namespace orv {

class PrayerCalc;
class Takvim;

// The six times that the chart draws as curves, in legend order.
inline constexpr std::array<TimeId, 6> kChartTimes{TimeId::fajr, TimeId::shuruq,    TimeId::zuhr,
                                                   TimeId::asr,  TimeId::maghrib, TimeId::isha};

enum class ChartCalendar { gregorian, hijri };

struct ChartDay {
    DateRecord date;
    int hijri_year = 0, hijri_month = 0, hijri_day = 0;  // 0 when the conversion failed
    std::optional<DayTimes> times;                       // empty when the method failed
    std::string error;                                   // the method's error text then
    bool ramadan = false;
    std::optional<double> fast_minutes;  // fajr to maghrib, minutes, on a day of Ramadan
    std::optional<Rgba> tick;            // the colour of the day's most important observance
    std::string tick_titles;             // the observances' titles, joined by ", "

    // The minute-of-day of a time, empty when the day has none.
    std::optional<double> at(TimeId id) const { return times ? times->at(id) : std::nullopt; }
};

// The first day (index into `days`) of each month of the year's calendar.
struct ChartMonth {
    std::size_t first_day;
    int month;  // 1..12 of the chart's calendar
};

struct YearChart {
    ChartCalendar calendar = ChartCalendar::gregorian;
    int year = 0;
    std::vector<ChartDay> days;
    std::vector<ChartMonth> months;
    std::optional<std::size_t> today;  // the index of today when it falls in the year
    std::string error;                 // why the year could not be laid out (no Hijri data); days empty then

    // The runs of consecutive Ramadan days, as [first, last] indices.
    std::vector<std::pair<std::size_t, std::size_t>> ramadan_spans() const;
};

struct ChartRequest {
    double lat = 0, lon = 0;  // degrees, north and east positive
    CalcOptions options;      // the day's options, the time zone included
    // A zone by name: each day at the offset in force on it (in place of the options' offset).
    std::optional<Zone> zone;
    ChartCalendar calendar = ChartCalendar::gregorian;
    int year = 0;                     // Gregorian, or Hijri in the Hijri calendar
    std::optional<DateRecord> today;  // marked when it falls in the year
};

// Lays out and computes the year. The calendar data layer gives the Hijri dates and the
// observances (those of the categories it has switched on, the weekly ones left out: they would
// mark every week); the calculator computes each day.
YearChart build_year_chart(const PrayerCalc& calc, const Takvim& calendar, const ChartRequest& request);

// The length of the fast, fajr to maghrib in minutes, when the day has both.
std::optional<double> fast_length_minutes(const DayTimes& day);

}  // namespace orv
