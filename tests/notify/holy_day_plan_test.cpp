// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The holy-day reminders: which observances of the calendar's day records are reminded of, and
// when, on the day before and on the day itself.
#include "notify/holy_day_plan.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "notify/notification_plan.hpp"

namespace orv {
namespace {

using ::testing::ElementsAre;

std::optional<CalendarDay> typed(const Checked<CalendarDay>& day) {
    return day ? std::optional(*day) : std::nullopt;
}

// The calendar's day, with the shipped Umm al-Qura tables.
std::optional<CalendarDay> day(int y, int m, int d) {
    static HijriCalendar converter;
    Takvim t;
    t.setup(&converter, "ummalqura");
    return typed(t.day(y, m, d));
}

constexpr double kIstanbul = 3;
constexpr int kNine = 9 * 60;

TEST(HolyDays, TheDayBeforeAndTheDayItselfAtTheChosenMinute) {
    // Berat Kandili 2024: Saturday 24 February (14 Şaban 1445).
    const DateRecord friday{2024, 2, 23}, saturday{2024, 2, 24};
    const std::int64_t nine_friday = unix_time_of(friday, kNine, kIstanbul);
    EXPECT_THAT(
        plan_holy_day_notices(day(2024, 2, 23), day(2024, 2, 24), friday, kIstanbul, kNine, nine_friday - 60),
        ElementsAre(HolyDayNotice{nine_friday, "berat", true}));
    const std::int64_t nine_saturday = unix_time_of(saturday, kNine, kIstanbul);
    EXPECT_THAT(
        plan_holy_day_notices(day(2024, 2, 24), day(2024, 2, 25), saturday, kIstanbul, kNine, nine_saturday),
        ElementsAre(HolyDayNotice{nine_saturday, "berat", false}));
    // Planned after the minute has passed: nothing, as with the day's other notifications.
    EXPECT_THAT(plan_holy_day_notices(day(2024, 2, 24), day(2024, 2, 25), saturday, kIstanbul, kNine,
                                      nine_saturday + 1),
                ElementsAre());
}

TEST(HolyDays, RamadanIsRemindedOfOnItsFirstDayOnlyAndTheBayramsOnTheirArefe) {
    EXPECT_THAT(reminded_observances(day(2024, 3, 11)), ElementsAre(kRamadanStart));  // 1 Ramazan 1445
    EXPECT_THAT(reminded_observances(day(2024, 3, 12)), ElementsAre());
    EXPECT_THAT(reminded_observances(day(2024, 4, 5)), ElementsAre("kadir"));  // 26 Ramazan
    EXPECT_THAT(reminded_observances(day(2024, 4, 9)), ElementsAre("arefe_ramadan"));
    EXPECT_THAT(reminded_observances(day(2024, 4, 10)), ElementsAre("eid_fitr"));
    EXPECT_THAT(reminded_observances(day(2024, 7, 7)), ElementsAre("hijri_new_year"));
    // 15 June 2024, 9 Zilhicce: its own arefe, and the bayram of tomorrow.
    const DateRecord arefe{2024, 6, 15};
    const std::int64_t at = unix_time_of(arefe, 20 * 60, kIstanbul);
    EXPECT_THAT(
        plan_holy_day_notices(day(2024, 6, 15), day(2024, 6, 16), arefe, kIstanbul, 20 * 60, at - 3600),
        ElementsAre(HolyDayNotice{at, "arafah", false}, HolyDayNotice{at, "eid_adha", true}));
}

// The calendar's day with the Hijri dates adjusted by `days`.
std::optional<CalendarDay> adjusted_day(int days, const DateRecord& d) {
    static HijriCalendar converter;
    converter.set_day_adjustment(days);
    Takvim t;
    t.setup(&converter, "ummalqura");
    return typed(t.day(d.year, d.month, d.day));
}

TEST(HolyDays, TheHijriDayAdjustmentMovesTheRemindersWithTheMonths) {
    // Ramazan 1445 begins on 11 March 2024 by the tables: a day earlier with +1, later with -1.
    struct Case {
        int days;
        DateRecord first;
    };
    for (const Case c : {Case{1, {2024, 3, 10}}, Case{-1, {2024, 3, 12}}, Case{2, {2024, 3, 9}}}) {
        const DateRecord eve = civil_from_days(days_from_civil(c.first) - 1);
        const std::int64_t at = unix_time_of(eve, kNine, kIstanbul);
        EXPECT_THAT(plan_holy_day_notices(adjusted_day(c.days, eve), adjusted_day(c.days, c.first), eve, kIstanbul,
                                          kNine, at - 60),
                    ElementsAre(HolyDayNotice{at, std::string(kRamadanStart), true}))
            << c.days;
        // The tables' own first day is no longer the first.
        EXPECT_THAT(reminded_observances(adjusted_day(c.days, {2024, 3, 11})), ElementsAre()) << c.days;
    }
    // Kadir Gecesi (26 Ramazan) a day earlier with +1.
    EXPECT_THAT(reminded_observances(adjusted_day(1, {2024, 4, 4})), ElementsAre("kadir"));
    EXPECT_THAT(reminded_observances(adjusted_day(1, {2024, 4, 5})), ElementsAre());
}

TEST(HolyDays, ADayWithoutEventsOrAnImpossibleMinutePlansNothing) {
    EXPECT_THAT(reminded_observances(CalendarDay{}), ElementsAre());
    EXPECT_THAT(reminded_observances(typed(Takvim().day(2024, 2, 24))), ElementsAre());  // no converter
    EXPECT_THAT(
        plan_holy_day_notices(day(2024, 2, 24), day(2024, 2, 25), {2024, 2, 24}, kIstanbul, 24 * 60, 0),
        ElementsAre());
}

TEST(ClockMinute, ReadsHoursAndMinutesAndWritesThemBack) {
    EXPECT_EQ(parse_clock_minute("00:00"), 0);
    EXPECT_EQ(parse_clock_minute("23:59"), 23 * 60 + 59);
    EXPECT_EQ(parse_clock_minute("7:30"), std::nullopt);
    EXPECT_EQ(clock_minute_text(9 * 60 + 5), "09:05");
    EXPECT_EQ(clock_minute_text(23 * 60 + 59), "23:59");
}

}  // namespace
}  // namespace orv
