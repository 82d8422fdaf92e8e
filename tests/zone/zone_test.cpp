// The zone service against the offsets the world keeps: places with and without summer time, a
// half-hour change, a summer time suspended in Ramadan, and the days the clocks change.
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

// On the day summer time begins, a time before the change keeps the winter offset and one after
// it takes the summer one; a day without a change is left as it is.
TEST(Zone, OnAChangeDayEachTimeTakesTheOffsetOfItsInstant) {
    const auto berlin = Zone::named("Europe/Berlin");
    ASSERT_TRUE(berlin);
    DayTimes day;
    day.set(TimeId::teheccud_start, 60.0);  // 01:00 at +2 is 23:00 UTC: still +1 then, so 00:00
    day.set(TimeId::fajr, 5 * 60.0);        // 05:00 at +2, after the change at 01:00 UTC
    day.set(TimeId::asr, std::nullopt);
    EXPECT_TRUE(show_at_offsets_in_force(day, {2025, 3, 30}, 2, *berlin));
    EXPECT_DOUBLE_EQ(*day.at(TimeId::teheccud_start), 0.0);
    EXPECT_DOUBLE_EQ(*day.at(TimeId::fajr), 5 * 60.0);
    EXPECT_FALSE(day.at(TimeId::asr));
    DayTimes july;
    july.set(TimeId::fajr, 3 * 60.0);
    EXPECT_FALSE(show_at_offsets_in_force(july, {2025, 7, 1}, 2, *berlin));
    EXPECT_FALSE(show_at_offsets_in_force(july, {2025, 3, 30}, 2, Zone::fixed(2)));
}

}  // namespace
}  // namespace orv
