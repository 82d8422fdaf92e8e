// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/period_tracker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

// A day with isha before midnight; fajr 12.7 minutes after 05:00.
DayTimes day() {
    DayTimes d;
    d.set(TimeId::fajr, 312.7);
    d.set(TimeId::shuruq, 400.0);
    d.set(TimeId::ishraq, 445.0);
    d.set(TimeId::zawal, 730.0);
    d.set(TimeId::zuhr, 736.0);
    d.set(TimeId::asr, 900.0);
    d.set(TimeId::maghrib, 1050.0);
    d.set(TimeId::isha, 1140.0);
    return d;
}

struct Case {
    double xx;
    const char* period;
    const char* left;  // "HH:MM" until the next entry
};

class MainPeriod : public testing::TestWithParam<Case> {};

TEST_P(MainPeriod, IsThePreviousEntryAndCountsDownToTheNext) {
    const PeriodTable t = main_periods(day());
    const Case c = GetParam();
    EXPECT_EQ(the_vakit_x(t, c.xx), c.period);
    const Record left = the_vakit_x(t, c.xx, true);
    EXPECT_EQ(left["hour"].get<std::string>() + ":" + left["minute"].get<std::string>(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MainPeriod,
    testing::Values(Case{300, "Yatsı", "00:13"},    // 12.7 minutes to fajr, rounded; fajr not yet in force
                    Case{312, "Yatsı", "00:01"},    // 0.7 rounds up
                    Case{313, "İmsak", "01:27"},     // from 05:13 on
                    Case{60, "Yatsı", "04:13"},     // after midnight: yesterday's isha, towards fajr
                    Case{0, "Yatsı", "05:13"},      // midnight itself
                    Case{1140, "Yatsı", "10:13"},   // a period begins at its own minute
                    Case{1439, "Yatsı", "05:14"}),  // wraps to tomorrow's fajr
    [](const auto& p) { return "xx" + std::to_string(static_cast<int>(p.param.xx)); });

TEST(PeriodTracker, TheFirstOfEqualTimesWins) {
    const PeriodTable t = main_periods(day().with(TimeId::zuhr, 730.0));  // zeval and zuhr on one minute
    for (const double xx : {730.0, 731.0, 899.0}) EXPECT_EQ(the_vakit_x(t, xx), "Zeval") << xx;
}

TEST(PeriodTracker, AnEmptyTableHasNoPeriodAndNoTimeLeft) {
    EXPECT_TRUE(the_vakit_x({}, 500).is_null());
    EXPECT_TRUE(the_vakit_x({}, 500, true).is_null());
    // One entry: always in force, a full day to its next occurrence.
    const PeriodTable one{{TimeId::fajr, "İmsak", 300}};
    EXPECT_EQ(the_vakit_x(one, 299), "İmsak");
    EXPECT_EQ(the_vakit_x(one, 300, true)["hour"], "24");
}

TEST(PeriodTracker, TablesTakeOnlyTimesWithAMinuteInTheirOrder) {
    DayTimes d = day();
    d.set(TimeId::asr_karahat, std::nullopt);  // undetermined that day
    d.set(TimeId::sahar_start, 250.0);
    const DayTimes before = d;
    const PeriodTable special = special_periods(d);
    std::vector<std::string> names;
    for (const auto& e : special) names.emplace_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"İmsak", "Güneş", "Kuşluk", "Zeval", "Öğle", "İkindi", "Akşam",
                                               "Yatsı", "Seher"}));
    EXPECT_EQ(special.back().id, TimeId::sahar_start);
    EXPECT_TRUE(thirds_periods(d).empty());
    EXPECT_TRUE(is_main_period_name("Öğle"));
    EXPECT_FALSE(is_main_period_name("Seher"));
    // Reading a day leaves it as it was.
    EXPECT_EQ(to_times_record(d), to_times_record(before));
}

TEST(PeriodTracker, ThirdsRunFromTheDaysToTheNights) {
    DayTimes d;
    for (const auto& [id, m] : {std::pair{TimeId::night_first_third, 1050.0},
                                {TimeId::day_morning_third, 312.7},
                                {TimeId::day_noon_third, 558.5},
                                {TimeId::day_evening_third, 804.2},
                                {TimeId::night_second_third, 1137.6},
                                {TimeId::night_last_third, 1225.1}})
        d.set(id, m);
    const PeriodTable thirds = thirds_periods(d);
    ASSERT_EQ(thirds.size(), 6u);
    EXPECT_STREQ(thirds.front().name, "Gün İlk Üçte Bir");
    EXPECT_STREQ(thirds.back().name, "Gece Son Üçte Bir");
    EXPECT_EQ(the_vakit_x(thirds, 1200), "Gece İkinci Üçte Bir");
    EXPECT_EQ(the_vakit_x(thirds, 100), "Gece Son Üçte Bir");  // the night runs on past midnight
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(UpcomingPeriod, NamesTheNextEntryAndTheSecondsUntilItAcrossMidnight) {
    const PeriodTable t = as_shown({{TimeId::fajr, "İmsak", 312.7}, {TimeId::isha, "Yatsı", 1140.2}});
    EXPECT_EQ(t[0].minute, 313.0);  // the minute the screen shows
    EXPECT_EQ(t[1].minute, 1140.0);
    const auto before = upcoming_period(t, 312.5);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->entry.id, TimeId::fajr);
    EXPECT_DOUBLE_EQ(before->seconds_left, 30.0);
    const auto night = upcoming_period(t, 1200);
    ASSERT_TRUE(night);
    EXPECT_EQ(night->entry.id, TimeId::fajr);
    EXPECT_EQ(night->entry.minute, 313.0);  // the start as a minute of the day, not 1753
    EXPECT_DOUBLE_EQ(night->seconds_left, (240 + 313) * 60.0);
    // At the second of the start, the next entry is the one after.
    EXPECT_EQ(upcoming_period(t, 313)->entry.id, TimeId::isha);
    EXPECT_FALSE(upcoming_period({}, 500));
}

TEST(UpcomingPeriod, TimeLeftRoundsUpToWholeMinutes) {
    EXPECT_EQ(time_left_text(1), "00:01");
    EXPECT_EQ(time_left_text(60), "00:01");
    EXPECT_EQ(time_left_text(61), "00:02");
    EXPECT_EQ(time_left_text(120.0000001), "00:02");
    EXPECT_EQ(time_left_text(553 * 60), "09:13");
    EXPECT_EQ(time_left_text(0), "00:00");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The half hour after an adhan: the period in force, when it began with one less than 30 minutes
// ago, and the whole minutes since.
struct RecentCase {
    double now;
    std::optional<TimeId> period;  // none: nothing to show
    int minutes = 0;
};

class RecentAdhan : public testing::TestWithParam<RecentCase> {};

TEST_P(RecentAdhan, NamesThePeriodForItsFirstHalfHour) {
    const PeriodTable t = as_shown(main_periods(day()));  // fajr shown at 05:13
    const RecentCase c = GetParam();
    const auto recent = recent_adhan_period(t, c.now);
    ASSERT_EQ(recent.has_value(), c.period.has_value()) << c.now;
    if (!recent) return;
    EXPECT_EQ(recent->entry.id, *c.period);
    EXPECT_EQ(recent->minutes_since, c.minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RecentAdhan,
    testing::Values(RecentCase{736, TimeId::zuhr, 0},             // the adhan's own minute
                    RecentCase{748.9, TimeId::zuhr, 12},          // 12 minutes and some seconds
                    RecentCase{765.99, TimeId::zuhr, 29},         // the last second of the half hour
                    RecentCase{766, std::nullopt},                // 30 minutes on: no more
                    RecentCase{735.5, std::nullopt},              // zeval, before the adhan: no adhan of its own
                    RecentCase{313, TimeId::fajr, 0},             // imsak at the minute the screen shows
                    RecentCase{410, std::nullopt},                // sunrise began 10 minutes ago: no adhan
                    RecentCase{1141, TimeId::isha, 1},            // isha
                    RecentCase{1050 + 29.5, TimeId::maghrib, 29},  // maghrib
                    RecentCase{10, std::nullopt}),                // long after isha, across midnight
    [](const auto& p) { return "at" + std::to_string(static_cast<int>(p.param.now * 100)); });

TEST(RecentAdhan, IshaAfterMidnightAndAnEmptyTable) {
    // An isha at 23:50 is still the period 20 minutes later, past midnight, with its own minute.
    DayTimes d;
    d.set(TimeId::zuhr, 780.0);
    d.set(TimeId::isha, 1430.0);
    const PeriodTable t = main_periods(d);
    const auto recent = recent_adhan_period(t, 10);
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->entry.id, TimeId::isha);
    EXPECT_EQ(recent->entry.minute, 1430.0);
    EXPECT_EQ(recent->minutes_since, 20);
    EXPECT_FALSE(recent_adhan_period({}, 500));
}

}  // namespace
}  // namespace orv
