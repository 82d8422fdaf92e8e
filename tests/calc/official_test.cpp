// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The authorities' own timetables, against the minutes that the authorities publish.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "calc/official.hpp"
#include "calc/prayer_calc.hpp"
#include "common/text.hpp"
#include "official_fixtures.hpp"

namespace orv {
namespace {

using fixtures::kPublished;
using fixtures::kTehran2023;
using fixtures::PublishedDay;

constexpr TimeId kFields[] = {TimeId::fajr, TimeId::shuruq,    TimeId::zuhr,
                              TimeId::asr,  TimeId::maghrib, TimeId::isha};

int minute_of(const std::string& hhmm) {
    return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

DayTimes official(const PublishedDay& d) {
    CalcOptions o;
    o.method_choice = d.method;
    o.timezone_offset_hours = d.tz;
    const DayResult r = PrayerCalc().day_times(d.lat, d.lon, d.date, o);
    EXPECT_TRUE(r.ok());
    return r.day();
}

class PublishedTimetable : public ::testing::TestWithParam<PublishedDay> {};

TEST_P(PublishedTimetable, EveryFieldIsWithinAMinuteOfThePublishedOne) {
    const PublishedDay& d = GetParam();
    const DayTimes day = official(d);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (*d.hhmm[i] == '\0') continue;
        const std::string shown = day.text(kFields[i]);
        const int diff = minute_of(shown) - minute_of(d.hhmm[i]);
        EXPECT_LE(std::abs(diff), 1) << time_info(kFields[i]).key << ": shown " << shown << ", published "
                                     << d.hhmm[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Authorities, PublishedTimetable, ::testing::ValuesIn(kPublished));

TEST(OfficialTimetable, TehransMiddleOfTheNightLiesBetweenSunsetAndFajr) {
    const DayTimes day = official({kTehran2023, Method::Tehran, 35.6892, 51.3890, 3.5, {2023, 3, 7}, {}});
    EXPECT_EQ(day.text(TimeId::midnight), "23:34");  // as the source publishes it
    // Maghrib at 4.5 degrees comes some twenty minutes after sunset (18:04 in the source).
    EXPECT_EQ(day.text(TimeId::maghrib), "18:23");
}

TEST(OfficialTimetable, IgnoresTemkinAltitudeAndTheHybridCorrections) {
    CalcOptions plain;
    plain.method_choice = Method::DiyanetOfficial;
    plain.timezone_offset_hours = 3;
    CalcOptions loaded = plain;
    loaded.temkin_mode = TemkinMode::manual;
    loaded.temkin_min = 30;
    loaded.altitude_m = 2000;
    loaded.apply_atmospheric = true;
    loaded.apply_bias_cor = true;
    const PrayerCalc calc;
    const DayTimes a = calc.day_times(39.92, 32.85, {2025, 6, 21}, plain).day();
    const DayTimes b = calc.day_times(39.92, 32.85, {2025, 6, 21}, loaded).day();
    for (const TimeId id : kFields) EXPECT_EQ(a.at(id), b.at(id)) << time_info(id).key;
}

TEST(OfficialTimetable, AnExplicitHanafiShadowMovesOnlyAsr) {
    CalcOptions o;
    o.method_choice = Method::DiyanetOfficial;
    o.timezone_offset_hours = 3;
    const PrayerCalc calc;
    const DayTimes shafii = calc.day_times(41.0082, 28.9784, {2025, 3, 1}, o).day();
    o.asr_shadow_ratio = 2.0;
    const DayTimes hanafi = calc.day_times(41.0082, 28.9784, {2025, 3, 1}, o).day();
    // Diyanet's asr-ı sani for İstanbul on that day is about 49 minutes after the asr-ı evvel.
    EXPECT_GT(*hanafi.at(TimeId::asr) - *shafii.at(TimeId::asr), 40.0);
    EXPECT_EQ(hanafi.at(TimeId::zuhr), shafii.at(TimeId::zuhr));
    EXPECT_EQ(hanafi.at(TimeId::isha), shafii.at(TimeId::isha));
}

TEST(OfficialTimetable, TheStoredSettingsPassTheShadowButNoTemkin) {
    CalcSettings s;
    s.method_choice = Method::JAKIM;
    s.asr_shadow_ratio = 2.0;
    const CalcOptions o = options_for_day(s, 8.0);
    EXPECT_EQ(o.asr_shadow_ratio, 2.0);
    // The conventional methods keep their own shadow factor, as before.
    s.method_choice = Method::Diyanet;
    EXPECT_FALSE(options_for_day(s, 3.0).asr_shadow_ratio.has_value());
}

// The Umm al-Qura calendar's own Ramadan table keeps isha 90 minutes after maghrib (the
// fixture's Ramadan 1440 days); a row with a Ramadan length of its own uses it in the Hijri
// month of Ramadan of the calendar that the caller trusts.
TEST(OfficialTimetable, UmmalQuraIshaStaysNinetyMinutesInRamadan) {
    CalcOptions o;
    o.method_choice = Method::UmmalQuraOfficial;
    o.timezone_offset_hours = 3;
    const PrayerCalc calc;
    // 2025-03-10 is 10 Ramadan 1446, 2025-04-10 is 12 Shawwal.
    for (const DateRecord date : {DateRecord{2025, 3, 10}, DateRecord{2025, 4, 10}}) {
        const DayTimes day = calc.day_times(21.4225, 39.8262, date, o).day();
        EXPECT_NEAR(*day.at(TimeId::isha) - *day.at(TimeId::maghrib), 90.0, 1e-9) << iso_date_text(date);
    }
}

TEST(OfficialTimetable, ARamadanIntervalFollowsTheTrustedCalendar) {
    OfficialMethod row = *official_method(Method::Qatar);
    row.isha.ramadan_interval_min = 120;
    const auto gap = [&row](const DateRecord& date, std::optional<int> month) {
        const DayTimes day = official_day(row, 25.2854, 51.5310, date, 3, std::nullopt, month);
        return *day.at(TimeId::isha) - *day.at(TimeId::maghrib);
    };
    EXPECT_NEAR(gap({2025, 3, 10}, std::nullopt), 120.0, 1e-9);  // the tabular month: Ramadan
    EXPECT_NEAR(gap({2025, 4, 10}, std::nullopt), 90.0, 1e-9);   // Shawwal
    EXPECT_NEAR(gap({2025, 3, 10}, 8), 90.0, 1e-9);              // the trusted calendar says Sha'ban
}

TEST(OfficialTimetable, TabularHijriMonthsAtKnownDates) {
    EXPECT_EQ(tabular_hijri_month({2025, 3, 10}), 9);   // 10 Ramadan 1446
    EXPECT_EQ(tabular_hijri_month({2024, 7, 10}), 1);   // 4 Muharram 1446
    EXPECT_EQ(tabular_hijri_month({2024, 7, 1}), 12);   // Dhu al-Hijjah 1445
    EXPECT_EQ(tabular_hijri_month({2026, 12, 30}), 7);  // Rajab 1448
}

TEST(OfficialTimetable, RoundsUpWhereTheAuthorityDoes) {
    DayTimes day(MethodFamily::official);
    day.set(TimeId::fajr, 5 * 60 + 43.1);
    day.set(TimeId::zuhr, 13 * 60 + 7.0);
    day.set(TimeId::isha, 1439.6);
    day.rounding = MinuteRounding::up;
    EXPECT_EQ(day.text(TimeId::fajr), "05:44");
    EXPECT_EQ(day.text(TimeId::zuhr), "13:07");  // a whole minute stays
    EXPECT_EQ(day.text(TimeId::isha), "00:00");
    EXPECT_EQ(day.shown_at(TimeId::isha), 0.0);
    day.rounding = MinuteRounding::nearest;
    EXPECT_EQ(day.text(TimeId::fajr), "05:43");
    // The exact minutes stay in the record; the texts are the published ones.
    day.rounding = MinuteRounding::up;
    const Record r = to_times_record(day);
    EXPECT_DOUBLE_EQ(r["fajr_min"].get<double>(), 5 * 60 + 43.1);
    EXPECT_EQ(r["fajr_min_hhmm"], "05:44");
    EXPECT_EQ(r["rounding"], "up");
}

TEST(OfficialTimetable, MoonsightingCommitteeFollowsTheSeasonsAndASeventhBeyond55) {
    // The model's anchors at 51.5 N: fajr 75 + 28.65 / 55 x 51.5 minutes at the winter solstice.
    EXPECT_NEAR(seasonal_fajr_minutes(51.5, {2025, 12, 21}), 75 + 28.65 / 55 * 51.5, 1e-9);
    EXPECT_NEAR(seasonal_isha_minutes(51.5, {2026, 6, 22}), 75 + 6.14 / 55 * 51.5, 1e-9);  // day 183
    // The southern hemisphere counts from 21 June.
    EXPECT_NEAR(seasonal_fajr_minutes(-33.9, {2025, 6, 21}), 75 + 28.65 / 55 * 33.9, 1e-9);

    CalcOptions o;
    o.method_choice = Method::MoonsightingCommittee;
    o.timezone_offset_hours = 1;
    const PrayerCalc calc;
    const DayTimes london = calc.day_times(51.5074, -0.1278, {2025, 6, 21}, o).day();
    const DayTimes edinburgh_north = calc.day_times(57.5, -4.2, {2025, 6, 21}, o).day();
    ASSERT_TRUE(london.at(TimeId::fajr) && edinburgh_north.at(TimeId::fajr));
    const double night =
        *edinburgh_north.at(TimeId::shuruq) + 1440 - (*edinburgh_north.at(TimeId::maghrib) - 3.0);
    EXPECT_NEAR(*edinburgh_north.at(TimeId::shuruq) - *edinburgh_north.at(TimeId::fajr), night / 7, 1e-6);
}

TEST(OfficialTimetable, MoonsightingCommitteesOsloDay) {
    // Moonsighting Committee Worldwide (moonsighting.com), its published timetable for Oslo
    // (59.9139 N, 10.7522 E, UTC+1) on 1 January 2016, asr Hanafi: 07:34, 09:19, 12:25, 13:36,
    // 15:25, 17:02, as reported to this project with the request for the committee's rule; the
    // committee's page itself was not among the stored copies searched on 2027-01-02. Beyond 55
    // degrees fajr and isha are the seasonal lengths at 59.9 degrees, 105 and 100 minutes, not a
    // seventh of the night (154).
    CalcOptions o;
    o.method_choice = Method::MoonsightingCommittee;
    o.timezone_offset_hours = 1;
    o.asr_shadow_ratio = 2;
    const DayResult r = PrayerCalc().day_times(59.9139, 10.7522, {2016, 1, 1}, o);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.day().text(TimeId::fajr), "07:34");
    EXPECT_EQ(r.day().text(TimeId::shuruq), "09:19");
    EXPECT_EQ(r.day().text(TimeId::zuhr), "12:25");
    EXPECT_LE(std::abs(minute_of(r.day().text(TimeId::asr)) - minute_of("13:36")), 1);
    EXPECT_EQ(r.day().text(TimeId::maghrib), "15:25");
    EXPECT_EQ(r.day().text(TimeId::isha), "17:02");
}

// In the polar night the sun neither rises nor reaches an asr shadow ("—"), and fajr and isha
// stay on their sides of noon; under the midnight sun they meet at the sun's lowest.
TEST(OfficialTimetable, PolarNightAndMidnightSunKeepTheDaysOrder) {
    for (const OfficialMethod& m : official_methods()) {
        CalcOptions o;
        o.method_choice = m.method;
        o.timezone_offset_hours = 1;
        const PrayerCalc calc;
        const DayTimes night = calc.day_times(69.6492, 18.9553, {2026, 12, 21}, o).day();
        EXPECT_EQ(night.text(TimeId::shuruq), "—") << m.authority;
        EXPECT_EQ(night.text(TimeId::asr), "—") << m.authority;
        // (Tehran's maghrib, the sun at 4.5 degrees below the horizon, still comes after noon.)
        if (m.maghrib_depression_deg < 1) {
            EXPECT_EQ(night.text(TimeId::maghrib), "—") << m.authority;
        }
        const auto zuhr = night.at(TimeId::zuhr);
        ASSERT_TRUE(zuhr);
        if (const auto fajr = night.at(TimeId::fajr)) {
            EXPECT_LT(*fajr, *zuhr) << m.authority;
        }
        if (const auto isha = night.at(TimeId::isha)) {
            EXPECT_GT(*isha, *zuhr) << m.authority;
        }

        // Midsummer: fajr at the sun's lowest, half a day before zuhr (across clock midnight).
        const DayTimes day = calc.day_times(69.6492, 18.9553, {2026, 6, 21}, o).day();
        const auto fajr = day.at(TimeId::fajr), asr = day.at(TimeId::asr);
        ASSERT_TRUE(fajr && asr) << m.authority;
        EXPECT_NEAR(std::fmod(*day.at(TimeId::zuhr) - *fajr + 1440, 1440), 720 + m.offsets.zuhr - m.offsets.fajr, 1)
            << m.authority;
        EXPECT_GT(*asr, *day.at(TimeId::zuhr)) << m.authority;
    }
}

// Where the sun does not sink to an angle the methods fall back to a seventh of the night, and
// nowhere between 60 S and 60 N does a time go missing or the day fail.
TEST(OfficialTimetable, EveryMethodGivesEveryTimeUpTo60Degrees) {
    const PrayerCalc calc;
    for (const OfficialMethod& m : official_methods()) {
        CalcOptions o;
        o.method_choice = m.method;
        o.timezone_offset_hours = 0;
        for (const double lat : {-60.0, -45.0, 0.0, 30.0, 55.5, 60.0})
            for (const DateRecord date : {DateRecord{2025, 6, 21}, DateRecord{2025, 12, 21}}) {
                const DayResult r = calc.day_times(lat, 0.0, date, o);
                ASSERT_TRUE(r.ok());
                for (const TimeId id : kFields)
                    EXPECT_TRUE(r.day().at(id).has_value())
                        << method_name(m.method) << " " << lat << " " << iso_date_text(date) << " "
                        << time_info(id).key;
            }
    }
}

}  // namespace
}  // namespace orv
