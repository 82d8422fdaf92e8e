// Right answers where the literal formulas go wrong: days without sunset or sunrise, daylight
// across clock midnight, the sun opposite the qibla, and a whole year in the Arctic.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/almanac.hpp"
#include "calc/conventional.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/qibla.hpp"
#include "calc/solar.hpp"
#include "common/date.hpp"

namespace orv {
namespace {

double num(const Record& r, const char* key) { return r.at(key).get<double>(); }

TEST(ConventionalWithoutSunset, NightOfARoundingStepIsNoNight) {
    // The sun does not set at 67.5 N on 21 June: fajr and isha stay at sunrise and maghrib
    // instead of landing half a day away.
    const Record r = calculate_method_times("MWL", 67.5, -138, {2024, 6, 21}, 1, std::nullopt, nullptr,
                                            nullptr, {{"midnight_mode", "half"}}, 0, 48.5);
    EXPECT_NEAR(num(r, "fajr_min"), num(r, "tulu_min"), 1e-6);
    EXPECT_NEAR(num(r, "isha_min"), num(r, "maghrib_min"), 1e-6);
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
class ArcticYear : public ::testing::TestWithParam<std::pair<double, double>> {
protected:
    static void SetUpTestSuite() {
        calc_ = new PrayerCalc;
        calc_->load_data();
    }
    static void TearDownTestSuite() { delete calc_; }
    static PrayerCalc* calc_;
};
PrayerCalc* ArcticYear::calc_ = nullptr;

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

}  // namespace
}  // namespace orv
