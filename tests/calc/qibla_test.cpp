// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/qibla.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <cmath>

#include "common/text.hpp"

namespace orv {
namespace {

// Checks qibla bearing, solar azimuth, daily qibla time and current sun position against fixed
// numbers in degrees, minutes and hours. Parameterized suites feed place and hour tables through
// one assertion, while the plain tests cover ranges, wrapping, text format and the case with no
// result. Times are tested at two levels: typed values, and the keyed records built from them,
// whose key order counts too. Most cases share Istanbul at UTC+3 on 21 June 2024, so their numbers
// can be checked against each other.
struct DirectionCase {
    const char* place;
    double lat, lon, azimuth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DirectionCase; without it a failure prints the parameter as raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.place; }

class QiblaDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(QiblaDirection, IsTheInitialGreatCircleBearing) {
    const auto& c = GetParam();
    EXPECT_NEAR(qibla_azimuth_deg(c.lat, c.lon), c.azimuth, 0.01) << c.place;
}

INSTANTIATE_TEST_SUITE_P(Places, QiblaDirection,
                         ::testing::Values(DirectionCase{"Istanbul", 41.0082, 28.9784, 151.62},
                                           DirectionCase{"London", 51.5, -0.12, 118.99},
                                           DirectionCase{"Johannesburg", -26.2, 28.04, 14.60}));

TEST(QiblaDirection, StaysInTheCircleWestOfMecca) {
    const double a = qibla_azimuth_deg(21.422487, 0.0);  // due west of the Kaaba: roughly east
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 360.0);
    // On the same latitude the great circle starts out north of due east, at about 82.5 rather
    // than 90.
    EXPECT_NEAR(a, 80.0, 12.0);
    // East of Mecca the signed bearing is about -78, so it has to come back as about 282.
    EXPECT_NEAR(qibla_azimuth_deg(21.422487, 100.0), 280.0, 12.0);
}

TEST(SolarAzimuth, CountsClockwiseFromNorth) {
    // The arguments are latitude, declination and hour angle, in degrees. The noon sun stands
    // south here because 41 is greater than 23.44.
    EXPECT_NEAR(solar_azimuth_deg(41.0, 23.44, 0.0), 180.0, 1e-9);  // noon: due south
    const double morning = solar_azimuth_deg(41.0, 0.0, -90.0);
    const double evening = solar_azimuth_deg(41.0, 0.0, 90.0);
    EXPECT_NEAR(morning, 90.0, 1e-9);   // equinox six hours before noon: due east
    EXPECT_NEAR(evening, 270.0, 1e-9);  // and due west after
}

TEST(QiblaTime, IstanbulOnTheJuneSolstice) {
    const Record r = find_qibla_time_for_day(41.0082, 28.9784, {2024, 6, 21}, 3.0);
    // Stops the test here, since an error record has none of the keys read below.
    ASSERT_FALSE(r.contains("error")) << r.dump();
    std::vector<std::string> keys;
    for (const auto& [k, v] : r.items()) keys.push_back(k);
    // The comparison is ordered: sorted keys would start with equation_of_time_min and fail.
    EXPECT_EQ(keys, (std::vector<std::string>{"qibla_time_min", "qibla_time_hhmm", "qibla_azimuth_deg",
                                              "equation_of_time_min", "solar_offset_min"}));
    EXPECT_NEAR(r["qibla_time_min"].get<double>(), 746.04, 0.01);
    EXPECT_EQ(r["qibla_time_hhmm"], "12:26");
    EXPECT_NEAR(r["qibla_azimuth_deg"].get<double>(), 151.62, 0.01);
    EXPECT_NEAR(r["equation_of_time_min"].get<double>(), -1.657, 0.001);
    // The zone part is 60 * 3 - 4 * 28.9784 = 64.086 minutes; subtracting the equation of time,
    // -1.657, gives 65.744. Solar noon is thus near 13:05.7, and the qibla time of 12:26 falls
    // before it, with the sun still east of south.
    EXPECT_NEAR(r["solar_offset_min"].get<double>(), 65.744, 0.001);
}

TEST(QiblaTime, TextCutsTheMinutesInsteadOfRounding) {
    // Scan the year for a time whose fraction rounds up, and check that its text cuts it.
    bool checked = false;
    for (int day = 1; day <= 28 && !checked; ++day) {
        const Record r = find_qibla_time_for_day(41.0082, 28.9784, {2024, 3, day}, 3.0);
        const double m = r["qibla_time_min"].get<double>();
        // Below one half, cutting and rounding give the same text, so such a day proves nothing.
        if (m - std::floor(m) < 0.5) continue;
        const int whole = static_cast<int>(m);
        EXPECT_EQ(r["qibla_time_hhmm"], two_digits(whole / 60) + ":" + two_digits(whole % 60)) << m;
        checked = true;
    }
    // Fails if no day had a usable fraction, so the loop can't pass without comparing anything.
    EXPECT_TRUE(checked);
}

TEST(QiblaTime, PolarNightGivesTheErrorRecord) {
    // The noon altitude is about 90 - 69.6 - 23.44 = -3.04 degrees, so the sun stays below the
    // horizon all day.
    EXPECT_EQ(qibla_time_for_day(69.6, 18.9, {2024, 12, 21}, 1.0), std::nullopt);
    const Record r = find_qibla_time_for_day(69.6, 18.9, {2024, 12, 21}, 1.0);
    EXPECT_EQ(r, (Record{{"error", "Kıble saati bulunamadı (kutupsal/gece olabilir)."}}));
}

// The program passes the typed values; the records of the command line are built from them.
TEST(QiblaTime, TheRecordCarriesTheTypedValue) {
    const auto q = qibla_time_for_day(41.0082, 28.9784, {2024, 6, 21}, 3.0);
    ASSERT_TRUE(q);
    // The doubles are compared exactly, so the record must hold them unrounded.
    EXPECT_EQ(to_record(q), (Record{{"qibla_time_min", q->time_min},
                                    {"qibla_time_hhmm", "12:26"},
                                    {"qibla_azimuth_deg", q->azimuth_deg},
                                    {"equation_of_time_min", q->equation_of_time_min},
                                    {"solar_offset_min", q->solar_offset_min}}));
    EXPECT_EQ(QiblaTime{59.999}.hhmm(), "00:59");
    // Rounding would give 24:00, which is not a time of this day.
    EXPECT_EQ(QiblaTime{1439.99}.hhmm(), "23:59");
}

TEST(SunNow, TheRecordCarriesTheTypedValue) {
    const SunNow s = sun_now(41.0082, 28.9784, 3.0, {2024, 6, 21}, 13, 6, 0);
    EXPECT_EQ(to_record(s), (Record{{"decl_deg", s.decl_deg},
                                    {"eqt_min", s.eqt_min},
                                    {"hour_angle_deg", s.hour_angle_deg},
                                    {"altitude_deg", s.altitude_deg},
                                    {"azimuth_deg", s.azimuth_deg},
                                    {"local_solar_time", s.local_solar_time_h}}));
    // Close to the noon maximum, 90 - 41.01 + 23.44 = 72.43.
    EXPECT_NEAR(s.altitude_deg, 72.43, 0.01);
}

TEST(QiblaTime, IsAlwaysInsideTheDay) {
    // Far from the zone's meridian the crossing may wrap; it is still reported within 0..1440.
    for (double tz : {-12.0, 0.0, 14.0}) {
        // At zone -12, solar noon comes to about 720 - 720 - 400 = -400 minutes, well outside the
        // day before wrapping.
        const Record r = find_qibla_time_for_day(30.0, 100.0, {2024, 6, 21}, tz);
        if (r.contains("error")) continue;
        const double m = r["qibla_time_min"].get<double>();
        EXPECT_GE(m, 0.0);
        EXPECT_LT(m, 1440.0);
    }
}

struct SunNowCase {
    int hour;
    double azimuth;
};

void PrintTo(const SunNowCase& c, std::ostream* os) { *os << c.hour << ":00"; }

class SunNowAt : public ::testing::TestWithParam<SunNowCase> {};

TEST_P(SunNowAt, IstanbulAzimuthThroughTheDay) {
    const Record r = solar_altitude_now(41.0082, 28.9784, 3.0, {2024, 6, 21}, GetParam().hour, 0, 0);
    EXPECT_NEAR(r["azimuth_deg"].get<double>(), GetParam().azimuth, 0.1);
}

// Not symmetric about 180, because solar noon is near 13:06: 9:00 lies 246 minutes before it and
// 17:00 only 234 after.
INSTANTIATE_TEST_SUITE_P(Hours, SunNowAt, ::testing::Values(SunNowCase{9, 89.1}, SunNowCase{17, 268.9}));

TEST(SunNow, IstanbulAtSolarNoon) {
    const Record r = solar_altitude_now(41.0082, 28.9784, 3.0, {2024, 6, 21}, 13, 6, 0);
    std::vector<std::string> keys;
    for (const auto& [k, v] : r.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"decl_deg", "eqt_min", "hour_angle_deg", "altitude_deg",
                                              "azimuth_deg", "local_solar_time"}));
    EXPECT_NEAR(r["altitude_deg"].get<double>(), 72.43, 0.01);
    // With the sun this high, azimuth moves about 0.75 degrees a minute, so even a small time
    // error breaks this tolerance.
    EXPECT_NEAR(r["azimuth_deg"].get<double>(), 180.0, 0.1);
    EXPECT_NEAR(r["local_solar_time"].get<double>(), 12.0, 0.01);
}

TEST(SunNow, UtcBeforeMidnightUsesThePreviousDay) {
    // 01:00 at +3 is 22:00 UTC of the day before; the hour angle is not wrapped.
    const Record r = solar_altitude_now(41.0082, 28.9784, 3.0, {2024, 6, 21}, 1, 0, 0);
    // The angle is about -181.4; wrapped into -180..180 it would be +178.6 and fail.
    EXPECT_LT(r["hour_angle_deg"].get<double>(), -150.0);
    EXPECT_LT(r["altitude_deg"].get<double>(), 0.0);
    const double azimuth = r["azimuth_deg"].get<double>();
    EXPECT_GE(azimuth, 0.0);
    // Exactly 360 is accepted here, unlike the qibla bearing, which must stay below it.
    EXPECT_LE(azimuth, 360.0);
}

}  // namespace
}  // namespace orv
