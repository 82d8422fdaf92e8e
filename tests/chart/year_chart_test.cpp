// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The year chart's model and geometry: a year of days per curve, gaps where the method has no
// time, today's marker, the Ramadan span and its fasts, the breaks at midnight and the night's
// shading.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "calc/prayer_calc.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/year_chart.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"

using namespace orv;

namespace {

struct Shipped {
    PrayerCalc calc{[](std::string_view) {}};
    HijriCalendar converter{data_dir(), [](const std::string&) {}};
    Takvim calendar;
    Shipped() {
        calc.load_angle_table();
        calendar.setup(&converter, "ummalqura");
    }
};

Shipped& shipped() {
    static Shipped s;
    return s;
}

CalcOptions options(double tz, Method method) {
    CalcSettings s;
    s.method_choice = method;
    return options_for_day(s, tz);
}

YearChart year(double lat, double lon, double tz, int y, ChartCalendar kind = ChartCalendar::gregorian,
               std::optional<DateRecord> today = std::nullopt, Method method = Method::hybrid) {
    ChartRequest r;
    r.lat = lat;
    r.lon = lon;
    r.options = options(tz, method);
    r.calendar = kind;
    r.year = y;
    r.today = today;
    return build_year_chart(shipped().calc, shipped().calendar, r);
}

ChartFrame frame() {
    ChartFrame f;
    f.width = 1000;
    f.height = 600;
    return f;
}

constexpr double kIstanbulLat = 41.0082, kIstanbulLon = 28.9784;

}  // namespace

TEST(YearChart, AGregorianYearHasADayPerDateAndEveryCurveAPointPerDay) {
    for (const auto& [y, days] : {std::pair{2025, 365u}, std::pair{2024, 366u}}) {
        const YearChart chart = year(kIstanbulLat, kIstanbulLon, 3, y);
        ASSERT_EQ(chart.days.size(), days) << y;
        EXPECT_EQ(chart.days.front().date, (DateRecord{y, 1, 1}));
        EXPECT_EQ(chart.days.back().date, (DateRecord{y, 12, 31}));
        ASSERT_EQ(chart.months.size(), 12u);
        EXPECT_EQ(chart.months[2].first_day, y == 2024 ? 60u : 59u);  // 1 March
        const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
        for (const auto& c : g.curves) {
            EXPECT_EQ(c.runs.size(), 1u) << time_info(c.id).key;
            EXPECT_EQ(c.point_count(), days) << time_info(c.id).key;
        }
    }
}

TEST(YearChart, TheCurvesAreTheSixTimesOfTheDayInTheirOrderOnTheClock) {
    const YearChart chart = year(kIstanbulLat, kIstanbulLon, 3, 2025);
    const ChartDay& june = chart.days[171];  // 21 June
    ASSERT_EQ(june.date, (DateRecord{2025, 6, 21}));
    double previous = -1;
    for (const TimeId id : kChartTimes) {
        ASSERT_TRUE(june.at(id)) << time_info(id).key;
        EXPECT_GT(*june.at(id), previous) << time_info(id).key;
        previous = *june.at(id);
    }
    // Up is later: a later time lies higher on the plot.
    const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
    const double fajr_y = g.curves[0].runs[0][171].y, isha_y = g.curves[5].runs[0][171].y;
    EXPECT_GT(fajr_y, isha_y);
    EXPECT_NEAR(g.curves[2].runs[0][171].y, g.plot.y + g.plot.h * (1 - *june.at(TimeId::zuhr) / 1440), 1e-9);
}

TEST(YearChart, AHijriYearRunsFromMuharremToZilhicce) {
    const YearChart chart = year(kIstanbulLat, kIstanbulLon, 3, 1446, ChartCalendar::hijri);
    ASSERT_TRUE(chart.error.empty()) << chart.error;
    ASSERT_GE(chart.days.size(), 354u);
    ASSERT_LE(chart.days.size(), 355u);
    EXPECT_EQ(chart.days.front().date, (DateRecord{2024, 7, 7}));  // 1 Muharrem 1446 (Umm al-Qura)
    EXPECT_EQ(chart.days.front().hijri_day, 1);
    EXPECT_EQ(chart.days.back().hijri_month, 12);
    ASSERT_EQ(chart.months.size(), 12u);
    EXPECT_EQ(chart.months[8].month, 9);
    EXPECT_EQ(chart.days[chart.months[8].first_day].hijri_day, 1);
}

// Past the tables' last year a Hijri year cannot be drawn whole: none of it is, with the
// calendar's reason; a Gregorian year's days carry their Hijri dates from the same calendar.
TEST(YearChart, AHijriYearBeyondTheTablesIsNotDrawnAndSaysWhy) {
    const YearChart beyond = year(kIstanbulLat, kIstanbulLon, 3, 1600, ChartCalendar::hijri);
    EXPECT_EQ(beyond.error, "Bu Hicri tarih donusturucunun veri araliginda bulunamadi.");
    EXPECT_TRUE(beyond.days.empty());
    EXPECT_TRUE(beyond.months.empty());

    const YearChart chart = year(kIstanbulLat, kIstanbulLon, 3, 2024);
    ASSERT_TRUE(chart.error.empty()) << chart.error;
    const auto it = std::find_if(chart.days.begin(), chart.days.end(),
                                 [](const ChartDay& d) { return d.date == DateRecord{2024, 3, 11}; });
    ASSERT_NE(it, chart.days.end());
    EXPECT_EQ(std::tuple(it->hijri_year, it->hijri_month, it->hijri_day), std::tuple(1445, 9, 1));
    const Record day = shipped().calendar.get_day_data(2024, 3, 11);
    EXPECT_EQ(it->hijri_day, day["hijri"]["day"].get<int>());
}

TEST(YearChart, RamadanIsOneSpanWithEachDaysFastFromFajrToMaghrib) {
    const YearChart chart = year(kIstanbulLat, kIstanbulLon, 3, 2025);
    const auto spans = chart.ramadan_spans();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(chart.days[spans[0].first].date, (DateRecord{2025, 3, 1}));  // 1 Ramazan 1446
    EXPECT_EQ(spans[0].second - spans[0].first + 1, 29u);
    for (std::size_t i = 0; i < chart.days.size(); ++i) {
        const ChartDay& d = chart.days[i];
        if (!d.ramadan) {
            EXPECT_FALSE(d.fast_minutes) << iso_date_text(d.date);
            continue;
        }
        ASSERT_TRUE(d.fast_minutes);
        EXPECT_DOUBLE_EQ(*d.fast_minutes, *d.at(TimeId::maghrib) - *d.at(TimeId::fajr));
        EXPECT_GT(*d.fast_minutes, 12.5 * 60);  // İstanbul in March: 12 h 50 min to 14 h 20 min
        EXPECT_LT(*d.fast_minutes, 14.5 * 60);
    }
    // The ticks leave out the weekly days and Ramadan itself: the Qadr night and the eid are there.
    EXPECT_TRUE(chart.days[spans[0].second + 1].tick);  // 1 Şevval, the eid
    EXPECT_FALSE(chart.days[5].tick_titles.find("Cuma") != std::string::npos);
    const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
    ASSERT_EQ(g.ramadan.size(), 1u);
    EXPECT_NEAR(g.ramadan[0].w, g.plot.w * 29 / 365, 1e-9);
}

TEST(YearChart, FastLengthCountsAFajrBeforeMidnightOfTheEve) {
    DayTimes d;
    d.set(TimeId::fajr, 1420);
    d.set(TimeId::maghrib, 1400);
    EXPECT_DOUBLE_EQ(*fast_length_minutes(d), 1420.0);
    d.set(TimeId::maghrib, std::nullopt);
    EXPECT_FALSE(fast_length_minutes(d));
}

TEST(YearChart, TodayIsMarkedOnlyInItsYear) {
    const YearChart chart =
        year(kIstanbulLat, kIstanbulLon, 3, 2025, ChartCalendar::gregorian, DateRecord{2025, 3, 4});
    ASSERT_TRUE(chart.today);
    EXPECT_EQ(*chart.today, 62u);
    const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
    ASSERT_TRUE(g.today_x);
    EXPECT_DOUBLE_EQ(*g.today_x, g.day_centre(62));
    EXPECT_EQ(g.day_at(*g.today_x), 62u);
    const YearChart other =
        year(kIstanbulLat, kIstanbulLon, 3, 2024, ChartCalendar::gregorian, DateRecord{2025, 3, 4});
    EXPECT_FALSE(other.today);
    EXPECT_FALSE(chart_geometry(other, ChartLanguage::tr, frame()).today_x);
}

// Where a method gives no time, the curve has a gap: never a point of another day or a guessed
// one. Longyearbyen, 78.22° N: the hybrid method computes the polar day and night at a fallback
// latitude, but a conventional method keeps the place's own sun, which neither rises in the
// polar night nor sets in the polar day.
// In a zone by name each day of the year is at the offset in force on it: London's July at +1, its
// January at 0, as the fixed offsets give them.
TEST(YearChart, AZoneByNameGivesEachDayItsOwnOffset) {
    ChartRequest r;
    r.lat = 51.5074;
    r.lon = -0.1278;
    r.options = options(0, Method::hybrid);
    r.zone = Zone::named("Europe/London");
    ASSERT_TRUE(r.zone);
    r.year = 2025;
    const YearChart zoned = build_year_chart(shipped().calc, shipped().calendar, r);
    const YearChart winter = year(51.5074, -0.1278, 0, 2025);
    const YearChart summer = year(51.5074, -0.1278, 1, 2025);
    ASSERT_EQ(zoned.days.size(), 365u);
    const auto fajr = [](const YearChart& y, std::size_t i) { return y.days[i].times->at(TimeId::fajr); };
    EXPECT_EQ(fajr(zoned, 14), fajr(winter, 14));    // 15 January
    EXPECT_EQ(fajr(zoned, 181), fajr(summer, 181));  // 1 July
    EXPECT_EQ(fajr(zoned, 334), fajr(winter, 334));  // 1 December
}

TEST(YearChart, PolarDaysLeaveGapsAt78North) {
    {
        const YearChart chart = year(78.22, 15.65, 1, 2025, ChartCalendar::gregorian, std::nullopt, Method::MWL);
        ASSERT_EQ(chart.days.size(), 365u);
        const ChartGeometry g = chart_geometry(chart, ChartLanguage::en, frame());
        bool some_gap = false;
        for (const auto& c : g.curves) {
            std::size_t with_value = 0;
            for (const auto& d : chart.days) with_value += d.at(c.id).has_value();
            EXPECT_EQ(c.point_count(), with_value) << time_info(c.id).key;
            some_gap = some_gap || with_value < chart.days.size();
            // Every point stands over a day that has the time.
            for (const auto& run : c.runs)
                for (const auto& p : run) {
                    const auto day = g.day_at(p.x);
                    ASSERT_TRUE(day);
                    EXPECT_TRUE(chart.days[*day].at(c.id)) << time_info(c.id).key << " day " << *day;
                }
        }
        EXPECT_TRUE(some_gap);
    }
}

TEST(ChartGeometry, ATimeCrossingMidnightBreaksItsCurve) {
    YearChart chart;
    chart.year = 2025;
    for (const double fajr : {1430.0, 1436.0, 2.0, 8.0}) {
        ChartDay d;
        DayTimes& t = d.times.emplace();
        t.set(TimeId::fajr, fajr);
        t.set(TimeId::isha, fajr > 720 ? 1420.0 : 1425.0);
        chart.days.push_back(d);
    }
    const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
    ASSERT_EQ(g.curves[0].runs.size(), 2u);
    EXPECT_EQ(g.curves[0].runs[0].size(), 2u);
    EXPECT_EQ(g.curves[0].runs[1].size(), 2u);
    EXPECT_TRUE(g.curves[1].runs.empty());  // no sunrise at all
}

TEST(ChartGeometry, TheNightRunsFromIshaOverMidnightToFajr) {
    YearChart chart;
    chart.year = 2025;
    const auto day = [](double isha, double fajr) {
        ChartDay d;
        DayTimes& t = d.times.emplace();
        t.set(TimeId::isha, isha);
        t.set(TimeId::fajr, fajr);
        return d;
    };
    // Two evenings with isha before midnight, two with it after, one day without fajr.
    chart.days = {day(1300, 300), day(1310, 290), day(20, 100), day(25, 95), day(1300, 300)};
    chart.days[4].times->set(TimeId::fajr, std::nullopt);
    const ChartGeometry g = chart_geometry(chart, ChartLanguage::tr, frame());
    // Before midnight: a band from 00:00 up to fajr and one from isha up to 24:00; after it, one
    // band from isha up to fajr; none over the day without fajr.
    ASSERT_EQ(g.night.size(), 3u);
    const double bottom = g.plot.y + g.plot.h, top = g.plot.y;
    EXPECT_DOUBLE_EQ(g.night[0].front().y, bottom);
    EXPECT_DOUBLE_EQ(g.night[1].back().y, top);
    for (const auto& p : g.night[2]) {
        EXPECT_LT(p.y, bottom - g.plot.h * 19 / 1440);
        EXPECT_GT(p.y, bottom - g.plot.h * 101 / 1440);
        EXPECT_LT(p.x, g.day_centre(3) + 1e-9 + g.plot.w / 10);
    }
}
