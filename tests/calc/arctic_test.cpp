// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Right answers where the literal formulas go wrong: days without sunset or sunrise, daylight
// across clock midnight, the sun opposite the qibla, and a whole year in the Arctic.
#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "calc/almanac.hpp"
#include "calc/calc_settings.hpp"
#include "calc/conventional.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/qibla.hpp"
#include "calc/solar.hpp"
#include "common/date.hpp"
#include "shipped_data.hpp"

namespace orv {
namespace {

double num(const Record& r, const char* key) { return r.at(key).get<double>(); }

TEST(ConventionalWithoutSunset, FajrAndIshaMeetAtTheSunsLowest) {
    // The sun does not set at 67.5 N on 21 June: no sunrise and no maghrib ("—"); the night is
    // none, so fajr and isha both stand at the sun's lowest, half a day from zuhr, instead of
    // landing anywhere else.
    const Record r = calculate_method_times("MWL", 67.5, -138, {2024, 6, 21}, 1, std::nullopt, nullptr,
                                            nullptr, {{"midnight_mode", "half"}}, 0, 48.5);
    EXPECT_TRUE(r["tulu_min"].is_null());
    EXPECT_TRUE(r["maghrib_min"].is_null());
    EXPECT_NEAR(num(r, "fajr_min"), num(r, "isha_min"), 1e-6);
    EXPECT_NEAR(std::fmod(num(r, "fajr_min") - num(r, "zuhr_min") + 1440, 1440), 720, 1e-6);
}

TEST(QiblaTime, DarkMinutesBreakTheComparison) {
    // Daylight spans clock midnight at 180 E: the change of sign across the night is no crossing.
    const DateRecord day{2024, 6, 21};
    const Record r = find_qibla_time_for_day(41, 180, day, 0);
    if (!r.contains("error")) {
        const double m = num(r, "qibla_time_min");
        const Record sun =
            solar_altitude_now(41, 180, 0, day, static_cast<int>(m / 60), static_cast<int>(m) % 60, 0);
        EXPECT_GT(num(sun, "altitude_deg"), 0.0) << r.dump();
    } else {
        EXPECT_EQ(r["error"], kQiblaTimeNotFound);
    }
}

TEST(QiblaTime, TheSunOppositeTheQiblaIsNoQiblaTime) {
    // In Yemen in December the sun stays in the southern sky and passes the direction opposite
    // the north-north-west qibla around 10:30; it never stands in the qibla itself.
    EXPECT_EQ(find_qibla_time_for_day(15, 44, {2024, 12, 21}, 3), (Record{{"error", kQiblaTimeNotFound}}));
    EXPECT_EQ(find_qibla_time_for_day(12.8, 45.0, {2024, 12, 21}, 3),
              (Record{{"error", kQiblaTimeNotFound}}));
    // A real crossing is still found: Cape Town, qibla to the north-north-east, in June.
    const Record cape = find_qibla_time_for_day(-33.9, 18.4, {2024, 6, 21}, 2);
    ASSERT_FALSE(cape.contains("error"));
    EXPECT_NEAR(num(cape, "qibla_time_min"), 679.0, 1.0);
}

TEST(AsrInPolarNight, IsAbsent) {
    const DateRecord dec21{2024, 12, 21};
    EXPECT_EQ(asr_time(78.2, 15.6, dec21, 1.0, 1), std::nullopt);
    EXPECT_EQ(asr_time3(2024, 12, 21, 78.2, 15.6, 1, 2.0), std::nullopt);
    // The sun still rises at 60 N, and asr comes before sunset.
    const auto asr60 = asr_time(60, 25, dec21, 1.0, 2);
    ASSERT_TRUE(asr60.has_value());
    EXPECT_LT(*asr60, *calculate_sun_times(60, 25, dec21, 2).sunset_min);
    const Record almanac = calculate_turktakvimi(78.2, 15.6, dec21, 1, std::nullopt, std::nullopt,
                                                 std::nullopt, {}, std::nullopt, "none", 0);
    EXPECT_TRUE(almanac["asr_min"].is_null());
    EXPECT_EQ(almanac["asr_min_hhmm"], "—");
}

// Every day of a year in the far north has its times, by the default settings.
class ArcticYear : public WithShippedData<std::pair<double, double>> {};

TEST_P(ArcticYear, NeverAnError) {
    const auto [lat, lon] = GetParam();
    const std::int64_t first = days_from_civil({2025, 1, 1});
    for (int i = 0; i < 365; ++i) {
        const DateRecord date = civil_from_days(first + i);
        const Record r = calc_->calculate_all_times_for(lat, lon, date, {{"timezone_offset_hours", 1}});
        ASSERT_FALSE(r.contains("error")) << iso_date_text(date) << ": " << r.dump();
        for (const char* key : {"fajr_min", "zuhr_min", "isha_min"})
            ASSERT_TRUE(r[key].is_number()) << iso_date_text(date) << " " << key;
        for (const char* key : {"sunrise_min", "maghrib_min"})
            ASSERT_TRUE(r[key].is_number() || r[key].is_null()) << iso_date_text(date) << " " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, ArcticYear,
                         ::testing::Values(std::pair{69.65, 18.96},  // Tromsø
                                           std::pair{78.2, 15.6}));  // Longyearbyen

// A polar day or night, by the settings of a fresh installation: every time of the day comes
// from the latitude that the day names as its fallback (the one the screens' polar line names),
// exactly as an ordinary day there; a time is missing only where the sun at that latitude never
// reaches its altitude; and the day's times go round the clock once, in their order.
struct PolarCase {
    const char* name;
    double lat, lon, tz;
    DateRecord date;
    bool adapted;              // the day is computed at a fallback latitude
    std::set<TimeId> no_time;  // the times that the (adapted) day does not have
};

class PolarDays : public WithShippedData<PolarCase> {};

TEST_P(PolarDays, EveryTimeComesFromTheNamedLatitude) {
    const PolarCase& c = GetParam();
    const CalcOptions opts = options_for_day(CalcSettings{}, c.tz);
    const DayResult r = calc_->day_times(c.lat, c.lon, c.date, opts);
    ASSERT_TRUE(r.ok()) << r.error();
    const DayTimes& day = r.day();
    ASSERT_EQ(day.fallback.has_value(), c.adapted);

    // The latitude the times come from, and the day computed there as an ordinary day.
    const double at = c.adapted ? day.fallback->lat : c.lat;
    EXPECT_EQ(day.lat, at);
    CalcOptions sea_level = opts;
    if (c.adapted) {
        // At sea level, and with the last band's rule, which the fallback latitude keeps even
        // where it lies below the band's start.
        sea_level.altitude_m = 0.0;
        sea_level.adim4 = 60.0;
    }
    const DayResult there = calc_->day_times(at, c.lon, c.date, sea_level);
    ASSERT_TRUE(there.ok()) << there.error();
    EXPECT_FALSE(there.day().fallback.has_value());
    EXPECT_TRUE(calculate_sun_times(at, c.lon, c.date, c.tz).sunrise_min.has_value());
    EXPECT_TRUE(calculate_sun_times(at, c.lon, c.date, c.tz).sunset_min.has_value());

    for (const auto& t : time_catalogue()) {
        if (t.id == TimeId::qibla_time) continue;
        EXPECT_EQ(day.has(t.id), there.day().has(t.id)) << t.key;
        EXPECT_EQ(day.at(t.id), there.day().at(t.id)) << t.key;  // bit for bit
        if (!day.has(t.id)) continue;
        EXPECT_EQ(!day.at(t.id).has_value(), c.no_time.count(t.id) == 1) << c.name << " " << t.key;
        EXPECT_EQ(day.text(t.id) == "—", c.no_time.count(t.id) == 1) << c.name << " " << t.key;
    }
    EXPECT_EQ(day.qibla_azimuth_deg, qibla_azimuth_deg(c.lat, c.lon));

    // Fajr to the next fajr, each time after the one before it, once round the clock.
    const TimeId order[] = {TimeId::fajr,    TimeId::shuruq, TimeId::ishraq,    TimeId::duha,
                            TimeId::zawal,   TimeId::zuhr, TimeId::asr,       TimeId::asr_karahat,
                            TimeId::maghrib, TimeId::isha, TimeId::midnight};
    std::vector<double> times;
    for (const TimeId id : order)
        if (const auto m = day.at(id)) times.push_back(*m);
    double round = 0;
    for (std::size_t i = 0; i < times.size(); ++i)
        round += std::fmod(times[(i + 1) % times.size()] - times[i] + 1440.0, 1440.0);
    EXPECT_NEAR(round, 1440.0, 1e-6) << c.name;
}

// In polar night the adapted day is the latitude at which the sun stands a degree above the
// horizon at noon: it never climbs to the 5 degrees of ishrak and the afternoon kerahat, nor to
// the 10 of the end of ishrak. Those times stay empty, as on an ordinary winter day that far
// north; asr, just after noon, begins with zuhr.
const std::set<TimeId> kSunBelowFive = {TimeId::ishraq, TimeId::duha, TimeId::asr_karahat};

INSTANTIATE_TEST_SUITE_P(
    Places, PolarDays,
    ::testing::Values(PolarCase{"TromsoDecember", 69.6492, 18.9553, 1, {2024, 12, 21}, true, kSunBelowFive},
                      PolarCase{"TromsoJune", 69.6492, 18.9553, 2, {2024, 6, 21}, true, {}},
                      PolarCase{"SvalbardDecember", 78.22, 15.65, 1, {2024, 12, 21}, true, kSunBelowFive},
                      PolarCase{"SvalbardJune", 78.22, 15.65, 2, {2024, 6, 21}, true, {}},
                      PolarCase{"AntarcticJanuary", -69.0, 39.6, 3, {2025, 1, 5}, true, {}},
                      PolarCase{"IstanbulJune", 41.0082, 28.9784, 3, {2024, 6, 21}, false, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(OrdinaryDay, IsUnchangedByThePolarRules) {
    // Istanbul at midsummer, to the last bit as the golden timetable of the command line has it
    // (the angle table's June row blended with a fifth of its July row).
    PrayerCalc calc;
    ASSERT_TRUE(calc.load_data()["csv"].get<bool>());
    const DayResult r = calc.day_times(41.0082, 28.9784, {2024, 6, 21}, options_for_day(CalcSettings{}, 3));
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.day().fallback.has_value());
    EXPECT_EQ(r.day().at(TimeId::fajr), 195.7806198977728);
    EXPECT_EQ(r.day().at(TimeId::ishraq), 372.1305908255008);
    EXPECT_EQ(r.day().at(TimeId::asr), 1031.192574332416);
    EXPECT_EQ(r.day().at(TimeId::isha), 1356.752014798828);
}

}  // namespace
}  // namespace orv
