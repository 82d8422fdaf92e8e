// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From one day to the next a time moves as the sun moves: a few minutes at the latitudes of
// Europe's cities, more only where the sun itself hurries, at the edges of the polar day and
// night. No angle row that changes on the 1st of a month, no fallback latitude that switches
// overnight. And on every day the six times come in their order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "calc/calc_settings.hpp"
#include "calc/prayer_calc.hpp"
#include "common/date.hpp"
#include "shipped_data.hpp"

namespace orv {
namespace {

constexpr TimeId kSix[] = {TimeId::fajr, TimeId::shuruq, TimeId::zuhr, TimeId::asr, TimeId::maghrib, TimeId::isha};

struct Place {
    const char* name;
    double lat, lon, tz;
    // The largest day-to-day change the sun makes in the six times there, minutes: at most 3
    // or 4 at the cities, where twilight's times change fastest in spring and autumn; in the
    // Arctic and Antarctic up to about 15, the sunrise of the days on which the sun returns.
    double sun_step_min;
    Method method = Method::hybrid;
};

class YearRound : public WithShippedData<Place> {};

double forward_gap(double from, double to) { return std::fmod(to - from + 1440.0, 1440.0); }

TEST_P(YearRound, NoTimeJumpsOvernightAndTheTimesKeepTheirOrder) {
    const Place& p = GetParam();
    CalcSettings settings;
    settings.method_choice = p.method;
    const CalcOptions opts = options_for_day(settings, p.tz);
    const std::int64_t first = days_from_civil({2026, 1, 1});
    std::array<std::optional<double>, std::size(kSix)> before{};
    for (int i = 0; i <= 365; ++i) {
        const DateRecord date = civil_from_days(first + i);
        const DayResult r = calc_->day_times(p.lat, p.lon, date, opts);
        ASSERT_TRUE(r.ok()) << iso_date_text(date) << ": " << r.error();
        double round = 0;
        std::optional<double> prev;
        for (std::size_t k = 0; k < std::size(kSix); ++k) {
            const auto m = r.day().at(kSix[k]);
            ASSERT_TRUE(m) << iso_date_text(date) << " " << time_info(kSix[k]).key;
            if (before[k]) {
                const double step = std::abs(std::remainder(*m - *before[k], 1440.0));
                EXPECT_LE(step, p.sun_step_min) << iso_date_text(date) << " " << time_info(kSix[k]).key;
            }
            before[k] = m;
            if (prev) round += forward_gap(*prev, *m);
            prev = m;
        }
        round += forward_gap(*prev, *r.day().at(kSix[0]));
        EXPECT_NEAR(round, 1440.0, 1e-6) << iso_date_text(date) << ": the six times out of order";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, YearRound,
                         ::testing::Values(Place{"London", 51.5074, -0.1278, 0, 5},
                                           Place{"Berlin", 52.52, 13.405, 1, 5},
                                           Place{"Hamburg", 53.5507, 9.993, 1, 5},
                                           Place{"Oslo", 59.9139, 10.7522, 1, 5},
                                           Place{"Tromso", 69.6492, 18.9553, 1, 20},
                                           Place{"Longyearbyen", 78.2232, 15.6267, 1, 20},
                                           Place{"McMurdoStation", -77.846, 166.676, 12, 20}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Diyanet's timetable beyond 45 degrees, and the conventional and the committee's methods with
// their high-latitude rules.
INSTANTIATE_TEST_SUITE_P(Methods, YearRound,
                         ::testing::Values(Place{"DiyanetHamburg", 53.5507, 9.993, 1, 5, Method::DiyanetOfficial},
                                           Place{"DiyanetOslo", 59.9139, 10.7522, 1, 5, Method::DiyanetOfficial},
                                           Place{"MwlOslo", 59.9139, 10.7522, 1, 5, Method::MWL},
                                           Place{"MoonsightingOslo", 59.9139, 10.7522, 1, 5,
                                                 Method::MoonsightingCommittee}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MonthBlend, TheRowsStandForThe15thAndBlendByDay) {
    struct Case {
        DateRecord date;
        int earlier, later;
        double later_weight;
    };
    for (const Case c : {
             Case{{2026, 1, 15}, 1, 2, 0.0},           // on a row's day: that row alone
             Case{{2026, 1, 14}, 12, 1, 30.0 / 31},    // across the year's end, from 15 December
             Case{{2026, 1, 1}, 12, 1, 17.0 / 31},
             Case{{2026, 12, 31}, 12, 1, 16.0 / 31},
             Case{{2024, 2, 29}, 2, 3, 14.0 / 29},     // a leap year's February
             Case{{2026, 6, 21}, 6, 7, 6.0 / 30},
         }) {
        const MonthBlend b = month_blend(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(b.earlier, c.earlier) << iso_date_text(c.date);
        EXPECT_EQ(b.later, c.later) << iso_date_text(c.date);
        EXPECT_DOUBLE_EQ(b.later_weight, c.later_weight) << iso_date_text(c.date);
    }
}

TEST(MonthBlend, TheHybridAnglesOfADayLieBetweenTheTwoRows) {
    // At 55 N (band 3, the table's own angles) 1 August takes 14/31 of August's row.
    PrayerCalc calc;
    ASSERT_TRUE(calc.load_data()["csv"].get<bool>());
    const double lat = 55.0;
    const auto july = calc.angle_table().lookup_csv_angle(lat, 7, Twilight::fajr);
    const auto august = calc.angle_table().lookup_csv_angle(lat, 8, Twilight::fajr);
    const auto bias = [&](int month) { return calc.angle_table().adaptive_region_bias(lat, month, Twilight::fajr); };
    ASSERT_TRUE(july && august);
    const double w = 17.0 / 31;  // 15 July to 1 August
    CalcOptions o = options_for_day(CalcSettings{}, 1);
    o.apply_atmospheric = false;
    const DayResult r = calc.day_times(lat, 10, {2026, 8, 1}, o);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_TRUE(r.day().fajr_angle);
    EXPECT_NEAR(*r.day().fajr_angle, (*july + bias(7)) * (1 - w) + (*august + bias(8)) * w, 1e-9);
}

TEST(DayOrder, ATimeALittleBeforeTheOneItFollowsIsRaisedToIt) {
    struct Case {
        const char* what;
        std::array<double, 6> given, kept;  // fajr, sunrise, zuhr, asr, maghrib, isha
    };
    for (const Case& c : {
             Case{"asr before zuhr on a short polar day", {438, 656, 720, 712, 781, 967}, {438, 656, 720, 720, 781, 967}},
             Case{"an ordinary day", {300, 380, 780, 990, 1230, 1310}, {300, 380, 780, 990, 1230, 1310}},
             // The sun rises a minute before clock midnight and sets just after it: hours apart
             // on the clock is no disorder.
             Case{"the edge of the midnight sun", {1431, 1439, 720, 997, 5, 12}, {1431, 1439, 720, 997, 5, 12}},
         }) {
        DayTimes day(MethodFamily::conventional);
        for (std::size_t i = 0; i < std::size(kSix); ++i) day.set(kSix[i], c.given[i]);
        keep_in_day_order(day);
        for (std::size_t i = 0; i < std::size(kSix); ++i)
            EXPECT_EQ(day.at(kSix[i]), c.kept[i]) << c.what << " " << time_info(kSix[i]).key;
    }
}

}  // namespace
}  // namespace orv
