// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zone service against the offsets the world keeps: places with and without summer time, a
// half-hour change, a summer time suspended in Ramadan, and the days the clocks change.
#include <cctype>
#include "zone/zone.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

std::int64_t utc(int y, int mo, int d, int h, int mi) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60;
}

struct OffsetCase {
    const char* zone;
    DateRecord date;
    double hours;  // in force at the date's local noon
};

class OffsetOnDate : public ::testing::TestWithParam<OffsetCase> {};

// Each offset as the zone's rules give it for that date (IANA time zone database, through ICU).
TEST_P(OffsetOnDate, IsTheOffsetInForce) {
    const OffsetCase& c = GetParam();
    const auto zone = Zone::named(c.zone);
    ASSERT_TRUE(zone) << c.zone;
    EXPECT_DOUBLE_EQ(zone->offset_hours_on(c.date), c.hours) << c.zone << " " << iso_date_text(c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Places, OffsetOnDate,
    ::testing::Values(OffsetCase{"Europe/Berlin", {2025, 1, 15}, 1}, OffsetCase{"Europe/Berlin", {2025, 3, 29}, 1},
                      OffsetCase{"Europe/Berlin", {2025, 3, 30}, 2}, OffsetCase{"Europe/Berlin", {2025, 7, 1}, 2},
                      OffsetCase{"Europe/Berlin", {2025, 10, 26}, 1}, OffsetCase{"Europe/London", {2025, 7, 1}, 1},
                      OffsetCase{"Europe/London", {2025, 12, 1}, 0}, OffsetCase{"America/New_York", {2025, 7, 1}, -4},
                      OffsetCase{"America/New_York", {2025, 1, 1}, -5}, OffsetCase{"Australia/Sydney", {2025, 1, 1}, 11},
                      OffsetCase{"Australia/Sydney", {2025, 7, 1}, 10},
                      // No summer time since 2022.
                      OffsetCase{"Asia/Tehran", {2025, 7, 1}, 3.5}, OffsetCase{"Asia/Tehran", {2021, 7, 1}, 4.5},
                      // Summer time suspended in Ramadan 1446 (March 2025).
                      OffsetCase{"Africa/Casablanca", {2025, 3, 10}, 0}, OffsetCase{"Africa/Casablanca", {2025, 5, 1}, 1},
                      // A half-hour change.
                      OffsetCase{"Australia/Lord_Howe", {2025, 1, 1}, 11}, OffsetCase{"Australia/Lord_Howe", {2025, 7, 1}, 10.5},
                      OffsetCase{"Europe/Istanbul", {2025, 1, 1}, 3}, OffsetCase{"Europe/Istanbul", {2025, 7, 1}, 3}));

TEST(Zone, TheInstantADayBegins) {
    const auto berlin = Zone::named("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->local_midnight({2025, 7, 1}), utc(2025, 6, 30, 22, 0));
    EXPECT_EQ(berlin->local_midnight({2025, 1, 1}), utc(2024, 12, 31, 23, 0));
    // Santiago de Chile's clocks jumped from 24:00 to 01:00 on 7 September 2024: that date begins
    // with the jump, an hour after the midnight of -4.
    const auto santiago = Zone::named("America/Santiago");
    ASSERT_TRUE(santiago);
    EXPECT_EQ(santiago->local_midnight({2024, 9, 8}), utc(2024, 9, 8, 4, 0));
    EXPECT_EQ(Zone::fixed(5.75).local_midnight({2024, 2, 29}), utc(2024, 2, 28, 18, 15));
}

TEST(Zone, NamesAndFixedOffsets) {
    EXPECT_FALSE(Zone::named("Europe/Atlantis"));
    EXPECT_FALSE(Zone::named(""));
    EXPECT_EQ(Zone::named("Europe/Berlin")->name(), "Europe/Berlin");
    EXPECT_EQ(Zone::fixed(5.75).name(), "UTC+05:45");
    EXPECT_EQ(Zone::fixed(-3.5).name(), "UTC-03:30");
    EXPECT_TRUE(Zone::fixed(3).is_fixed());
    EXPECT_DOUBLE_EQ(Zone::fixed(-3.5).offset_hours_at(utc(2025, 7, 1, 0, 0)), -3.5);
}

// Each time takes the offset of its own instant on its own clock day: on the day summer time
// begins, an imsak before the change keeps the winter offset; the night after a day (teheccüd
// and seher past midnight) takes the offset of that night, also on the day before a change. A
// day whose times all stand at one offset is left as it is.
struct InForceCase {
    const char* what;
    DateRecord date;
    double day_offset;
    TimeId id;
    double minute;  // as calculated at day_offset
    double shown;
};
class ShownInForce : public ::testing::TestWithParam<InForceCase> {};

TEST_P(ShownInForce, AtTheOffsetOfItsInstant) {
    const InForceCase& c = GetParam();
    const auto berlin = Zone::named("Europe/Berlin");
    ASSERT_TRUE(berlin);
    DayTimes day;
    day.set(TimeId::zuhr, 13 * 60.0);
    day.set(c.id, c.minute);
    day.set(TimeId::asr, std::nullopt);
    show_at_offsets_in_force(day, c.date, c.day_offset, *berlin);
    EXPECT_DOUBLE_EQ(*day.at(c.id), c.shown) << c.what;
    EXPECT_FALSE(day.at(TimeId::asr));
    EXPECT_DOUBLE_EQ(*day.at(TimeId::zuhr), 13 * 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    Berlin, ShownInForce,
    ::testing::Values(
        // 30 March 2025: 02:00 becomes 03:00 (01:00 UTC); the day is at its noon's +2.
        InForceCase{"an imsak before the spring change", {2025, 3, 30}, 2, TimeId::fajr, 2.5 * 60, 1.5 * 60},
        InForceCase{"an imsak after it", {2025, 3, 30}, 2, TimeId::fajr, 5 * 60.0, 5 * 60.0},
        InForceCase{"the night after, already summer", {2025, 3, 30}, 2, TimeId::tahajjud_start, 60.0, 60.0},
        // 29 March: the day at +1, its seher at 03:00 +1 is 02:00 UTC on the 30th, summer by then.
        InForceCase{"seher of the night of the spring change", {2025, 3, 29}, 1, TimeId::sahar_start, 3 * 60.0,
                    4 * 60.0},
        // 25 October: the day at +2; 03:00 becomes 02:00 at 01:00 UTC on the 26th.
        InForceCase{"teheccüd before the autumn change", {2025, 10, 25}, 2, TimeId::tahajjud_start, 2.5 * 60,
                    2.5 * 60},
        InForceCase{"seher after it", {2025, 10, 25}, 2, TimeId::sahar_start, 4 * 60.0, 3 * 60.0},
        InForceCase{"an isha past midnight after it", {2025, 10, 25}, 2, TimeId::isha, 3.5 * 60, 2.5 * 60},
        InForceCase{"a day in July", {2025, 7, 1}, 2, TimeId::fajr, 3 * 60.0, 3 * 60.0}),
    [](const auto& test) {
        std::string name = test.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Zone, AFixedZoneMovesNoTime) {
    DayTimes day;
    day.set(TimeId::fajr, 3 * 60.0);
    EXPECT_FALSE(show_at_offsets_in_force(day, {2025, 3, 30}, 2, Zone::fixed(2)));
    EXPECT_FALSE(show_at_offsets_in_force(day, {2025, 7, 1}, 2, *Zone::named("Europe/Berlin")));
}

}  // namespace
}  // namespace orv
