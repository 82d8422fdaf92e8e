// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A day's times: the hybrid method's bands, bias, temkin, derived times and polar fallback,
// and the dispatch to the other methods.
#include "calc/prayer_calc.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "calc/calc_settings.hpp"
#include "calc/qibla.hpp"
#include "calc/solar.hpp"
#include "common/text.hpp"

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A table with every half degree from `from` to `to` (both hemispheres) for one month, each row's
// angles and midnight altitude given by `row(lat)`.
struct FixtureRow {
    // The third value goes unchanged into the midnight_alt_deg column, so callers give it in
    // thousandths of a degree: -30000 is a midnight sun 30 degrees below the horizon, 2000 one
    // that stays 2 degrees above it.
    double fajr, isha, midnight_alt_thousandths;
};
// The rows pass through the calculator's own reader as CSV text, so the tests built on this helper
// need no data file. A table from 20 to 80 has 121 latitudes for each hemisphere, 242 rows, all of
// the one month given.
PrayerCalc calc_with(int month, double from, double to, const std::function<FixtureRow(double)>& row) {
    std::ostringstream csv;
    csv << "lat,month,fajr,isha,midnight_alt_deg\n";
    for (double sign : {-1.0, 1.0})
        for (double a = from; a <= to + 1e-9; a += 0.5) {
            // The callback gets the signed latitude; one whose angles should be the same in both
            // hemispheres has to take the absolute value itself.
            const FixtureRow r = row(sign * a);
            csv << sign * a << ',' << month << ',' << r.fajr << ',' << r.isha << ','
                << r.midnight_alt_thousandths << '\n';
        }
    PrayerCalc c;
    c.angle_table().read_angle_table(csv.str());
    return c;
}

// Constant table angles 16 and 15, dark enough everywhere, no bias.
PrayerCalc flat_march() {
    // Rows exist for March alone, so a day in another month fails in the bands that need the
    // table. The error tests below rely on that.
    return calc_with(3, 20, 80, [](double) { return FixtureRow{16, 15, -30000}; });
}

// Tables with rows for March alone are enough for this day: the tests expect full days from them,
// with no neighbouring month.
constexpr DateRecord kMarch15{2024, 3, 15};
// The two solstice days put the declination near +23.44 and -23.44 degrees, where the midnight sun
// and the polar night reach furthest from the poles.
constexpr DateRecord kJune21{2024, 6, 21};
constexpr DateRecord kDec21{2024, 12, 21};

// With bias, atmosphere and temkin off, the angle in the result is the band's own and can be
// compared exactly. Left out, the bias would apply by default. Entries in `extra` are laid on
// last, so they can switch any of the three on again.
Record plain_opts(Record extra = Record::object()) {
    Record o = {{"apply_bias_cor", false}, {"apply_atmospheric", false}, {"temkin_mode", "none"}};
    for (auto& [k, v] : extra.items()) o[k] = v;
    return o;
}

// A merge patch goes into nested records key by key, and a null in `extra` deletes the key instead
// of storing null. To pass a real null or replace a nested record whole, use plain_opts(), which
// assigns each key.
Record merged(Record base, const Record& extra) {
    base.merge_patch(extra);
    return base;
}

// An absent key or a null value throws here, so a missing time fails the test instead of being
// read as zero.
double num(const Record& r, const char* key) { return r.at(key).get<double>(); }

// --- bands ---------------------------------------------------------------------------------------

struct BandCase {
    double lat;
    const char* mid_angle_mode;
    std::optional<double> fajr_angle;  // null: band 5
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BandCase; otherwise a failing case may be shown as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.lat << " " << c.mid_angle_mode; }

// The parameterised cases are registered as DefaultLimits/Bands, which is why the plain TESTs
// further down can use the suite name Bands without sharing this fixture.
class Bands : public ::testing::TestWithParam<BandCase> {};

// The table says 16 at every latitude and the fixed angle is 19, so the result tells its source:
// 19 is the fixed angle, 16 the table, a value between them the blend, one below 16 the linear
// run-out, and null the night fractions.
TEST_P(Bands, AngleSourceFollowsTheLatitudeLimits) {
    const auto calc = flat_march();
    const auto& c = GetParam();
    const Record r = calc.calculate_all_times_for(c.lat, 20.0, kMarch15,
                                                  plain_opts({{"mid_angle_mode", c.mid_angle_mode}}));
    // The error record has no angle, so the test stops here with the error's text before num() can
    // throw.
    ASSERT_FALSE(r.contains("error")) << r.dump();
    if (c.fajr_angle) {
        EXPECT_NEAR(num(r, "fajr_angle"), *c.fajr_angle, 1e-12);
    } else {
        EXPECT_TRUE(r.at("fajr_angle").is_null());
    }
}

// The limits at work are 40, 50, 60 and 66. Cases on a limit and just beside it fix which band
// owns it: 66.0 still reads the table, 66.01 has no angle. In linear mode the angle falls from the
// table's value at 50 to 12 at 60, so at 55 it is 16 + (12 - 16) x 5 / 10 = 14.
INSTANTIATE_TEST_SUITE_P(DefaultLimits, Bands,
                         ::testing::Values(BandCase{39.99, "csv", 19.0},  // band 1: the fixed angle
                                           BandCase{40.0, "csv", 19.0},   // band 2 starts with w = 0
                                           BandCase{45.0, "csv",
                                                    17.5},  // t = 0.5, w = 0.5: 19 + (16 - 19) / 2
                                           BandCase{-45.0, "csv", 17.5},    // the south by |lat|
                                           BandCase{50.0, "csv", 16.0},     // band 3: the table
                                           BandCase{55.0, "linear", 14.0},  // half way from 16 to 12
                                           BandCase{60.0, "csv", 16.0},     // band 3 includes its upper limit
                                           BandCase{60.0, "linear", 12.0},  // the run-out's end
                                           BandCase{66.0, "csv", 16.0},     // band 4, nearest usable latitude
                                           BandCase{66.01, "csv", std::nullopt}));  // band 5: night fractions

TEST(Bands, LinearRunOutOfTheIshaAngleShowsInTheTimes) {
    // isha 15 at 55 runs out to 13; compare with a csv run at 13 fixed in the table.
    const auto runout = flat_march().calculate_all_times_for(55.0, 20.0, kMarch15,
                                                             plain_opts({{"mid_angle_mode", "linear"}}));
    // A table with 14 and 13 everywhere, read in the default mode, hands these angles on unchanged
    // at 55 degrees. They are the run-out's half-way values: fajr from 16 towards 12, isha from 15
    // towards 11. Equal angles must then give equal times.
    const auto fixed13 = calc_with(3, 20, 80, [](double) {
                             return FixtureRow{14, 13, -30000};
                         }).calculate_all_times_for(55.0, 20.0, kMarch15, plain_opts());
    EXPECT_NEAR(num(runout, "isha_min"), num(fixed13, "isha_min"), 1e-9);
    EXPECT_NEAR(num(runout, "fajr_min"), num(fixed13, "fajr_min"), 1e-9);
}

TEST(Bands, ErrorTextsKeepTheirDegreeFiguresWhateverTheLimits) {
    // The table has no row for June.
    const auto calc = flat_march();
    // With the limits at 10, 20, 30 and 35, latitude 25 falls into band 3 and 33 into band 4. The
    // table covers both latitudes, so the missing month is what makes the lookups fail.
    const Record moved = plain_opts({{"adim1", 10}, {"adim2", 20}, {"adim3", 30}, {"adim4", 35}});
    EXPECT_EQ(calc.calculate_all_times_for(25, 20, kJune21, moved), (Record{{"error", kErrBand3Csv}}));
    // The linear run-out starts from the table's angle, so it fails with the same text as the csv
    // mode.
    EXPECT_EQ(calc.calculate_all_times_for(25, 20, kJune21, merged(moved, {{"mid_angle_mode", "linear"}})),
              (Record{{"error", kErrBand3Csv}}));
    EXPECT_EQ(calc.calculate_all_times_for(33, 20, kJune21, moved), (Record{{"error", kErrBand4Nearest}}));
    // The checks above compare with the constants and would follow an edit of them; these two
    // literals hold the wording itself.
    EXPECT_EQ(std::string(kErrBand3Csv), "CSV data not available for chosen lat/month (50–60°).");
    EXPECT_EQ(std::string(kErrBand4Nearest), "Nearest-latitude CSV lookup failed (60–66°).");
}

TEST(Bands, BiasAppliesInBandOneAndAtmosphereLowersBothButNotBandFive) {
    // 17, 18, 20 around 30 degrees: a bias of +0.5.
    const auto calc = calc_with(3, 20, 80, [](double lat) {
        // calc_with() passes negative latitudes too, so the absolute value gives the south the
        // same steps. Half degrees are exact in binary, which makes the test for exactly 30 below
        // reliable.
        const double a = std::abs(lat);
        return FixtureRow{a < 30 ? 17.0 : a > 30 ? 20.0 : 18.0, 15, -30000};
    });
    const auto with = [&](bool bias, bool atmos, double lat) {
        return calc.calculate_all_times_for(
            lat, 0, kMarch15,
            {{"apply_bias_cor", bias}, {"apply_atmospheric", atmos}, {"temkin_mode", "none"}});
    };
    // The neighbours' mean is (17 + 20) / 2 = 18.5, half a degree above the row's 18, and band 1
    // adds that to its fixed 19. The atmosphere takes half a degree off. Both together give 19.0,
    // the same as neither, so the two cases with a single switch on are needed to tell the effects
    // apart.
    EXPECT_NEAR(num(with(true, false, 30), "fajr_angle"), 19.5, 1e-12);
    EXPECT_NEAR(num(with(true, true, 30), "fajr_angle"), 19.0, 1e-12);
    EXPECT_NEAR(num(with(false, true, 30), "fajr_angle"), 18.5, 1e-12);
    EXPECT_NEAR(num(with(false, false, 30), "fajr_angle"), 19.0, 1e-12);
    // At 70 degrees the day is built from fractions of the night, so neither switch has an angle
    // to change.
    EXPECT_TRUE(with(true, true, 70).at("fajr_angle").is_null());
    // The default options apply the bias but not the atmosphere.
    EXPECT_NEAR(num(calc.calculate_all_times_for(30, 0, kMarch15), "fajr_angle"), 19.5, 1e-12);
}


TEST(Bands, TheLastBandsAnglesAreKeptOnlyForTheSameTableAndOptions) {
    // Day after day at one place the band is looked up once; another table, a reread table or
    // other options at the same place and month must still get their own angles.
    auto a = calc_with(3, 20, 80, [](double) { return FixtureRow{16, 15, -30000}; });
    // The same place, month and options as for `a`, but other angles: a stored band that did not
    // take the table into account would give 16 here too.
    const auto b = calc_with(3, 20, 80, [](double) { return FixtureRow{14, 13, -30000}; });
    const auto angle = [](const PrayerCalc& c, const Record& o = plain_opts()) {
        return num(c.calculate_all_times_for(55.0, 20.0, kMarch15, o), "fajr_angle");
    };
    // Asking a, then b, then a again shows that neither calculator's angles leak into the other,
    // whichever was used last.
    EXPECT_DOUBLE_EQ(angle(a), 16.0);
    EXPECT_DOUBLE_EQ(angle(b), 14.0);
    EXPECT_DOUBLE_EQ(angle(a), 16.0);
    EXPECT_DOUBLE_EQ(angle(a, plain_opts({{"mid_angle_mode", "linear"}})), 14.0);  // half way to 12
    // The mode is the same as in the call before and just the upper limit really moves, from 60 to
    // 56, so the result must follow the limits as well: 16 - 4 x 5 / 6 is about 12.67 instead of
    // 14.
    EXPECT_DOUBLE_EQ(angle(a, plain_opts({{"adim2", 50}, {"adim3", 56}, {"mid_angle_mode", "linear"}})),
                     16.0 + (12.0 - 16.0) * (55.0 - 50.0) / (56.0 - 50.0));
    // The earlier rows of `a` say 16 throughout, so an answer of 19 can come from this newly read
    // row alone.
    a.angle_table().read_angle_table("lat,month,fajr,isha,midnight_alt_deg\n55,3,19,17,-30000\n");
    EXPECT_DOUBLE_EQ(angle(a), 19.0);
}
// A damaged row of the table gives no angle where the day would read it: an error that names
// the file, never the angle of the rows around it (nor the other month of a blend); elsewhere,
// and for the other methods, the days are as before.
TEST(Bands, ADamagedTableRowIsAnErrorWhereverItWouldBeRead) {
    const auto table = [](int month) {
        std::ostringstream csv;
        csv << "lat,month,fajr,isha,midnight_alt_deg\n";
        for (double a = 20; a <= 80; a += 0.5) csv << a << ',' << month << ",16,15,-30000\n";
        return csv.str();
    };
    // Declared before the calculator, whose callback keeps a reference to it, so that it is
    // destroyed after the calculator.
    std::vector<std::string> said;
    PrayerCalc calc([&](std::string_view line) { said.emplace_back(line); });
    // The April rows are appended without their header line, by cutting the text after its first
    // newline. The second argument is the path that the damage text quotes.
    calc.angle_table().read_angle_table(table(3) + table(4).substr(table(4).find('\n') + 1), "/data/angles.csv");
    // A control: the same place and day work before the damage, so the error expected later comes
    // from the damaged row.
    const Record sound = calc.calculate_all_times_for(55.2, 20.0, kMarch15);
    ASSERT_FALSE(sound.contains("error")) << sound.dump();
    const Record far = calc.calculate_all_times_for(45.0, 20.0, kMarch15);
    // One angle in each row is impossible, the fajr at 55 in March and the isha at 63 in April,
    // and that is enough to spoil the row. The read brings just these two rows, yet the days at 45
    // and 54.4 must still come out, so the rows read before stay in force.
    calc.angle_table().read_angle_table("lat,month,fajr,isha,midnight_alt_deg\n55,3,-95,15,-30000\n"
                                        "63,4,16,-95,-30000\n",
                                        "/data/angles.csv");
    // The whole record is compared, so a damaged day must carry the error alone, with no times
    // beside it.
    const Record damaged{{"error", calc.angle_table().damage_text()}};
    EXPECT_THAT(calc.angle_table().damage_text(), ::testing::StartsWith("the angle table /data/angles.csv is a damaged data file"));
    // Two damaged rows make one message, not one for each row, and it is counted before any day is
    // calculated from the damaged table.
    EXPECT_EQ(said.size(), 1u);
    EXPECT_EQ(calc.calculate_all_times_for(55.2, 20.0, kMarch15), damaged);  // band 3
    EXPECT_EQ(calc.calculate_all_times_for(45.0, 20.0, kMarch15), far);       // far away
    EXPECT_EQ(calc.calculate_all_times_for(54.4, 20.0, kMarch15), damaged);  // its bias reads 54.9
    // Without the bias nothing half a degree away is read, so the damaged row at 55 does not touch
    // a day at 54.4.
    EXPECT_FALSE(calc.calculate_all_times_for(54.4, 20.0, kMarch15, plain_opts()).contains("error"));
    EXPECT_EQ(calc.calculate_all_times_for(63.2, 20.0, {2024, 4, 15}, plain_opts()), damaged);  // band 4: 63
    EXPECT_EQ(calc.calculate_all_times_for(63.2, 20.0, {2024, 4, 2}), damaged);   // the blend's later month
    EXPECT_FALSE(calc.calculate_all_times_for(55.2, 20.0, kMarch15, {{"method_choice", "MWL"}}).contains("error"));
}

// --- temkin ----------------------------------------------------------------------------------------

TEST(TemkinLength, FromTheSunRefractionAndDip) {
    // At sea level there is no dip of the horizon, so this is the part from the sun and refraction
    // alone, at the equator, where it is shortest.
    EXPECT_NEAR(compute_temkin_minutes(0, 0), 3.318, 1e-12);
    EXPECT_NEAR(compute_temkin_minutes(41, 100), 5.97, 0.01);
    EXPECT_NEAR(compute_temkin_minutes(-41, 100), compute_temkin_minutes(41, 100), 1e-12);
    // A place below sea level counts as one at sea level; it does not shorten the temkin.
    EXPECT_EQ(compute_temkin_minutes(30, -50), compute_temkin_minutes(30, 0));
    // The function itself sets no upper limit: towards the pole the length runs away, because the
    // cosine of 90 degrees is about 6e-17 in double arithmetic.
    EXPECT_GT(compute_temkin_minutes(90, 0), 1e6);
}

class Temkin : public ::testing::Test {
protected:
    // Latitude 30 lies in band 1, so the angle is the fixed one with its bias. The bias stays on
    // in the days compared, and cancels out in their difference.
    Record day(Record extra) const {
        return calc_.calculate_all_times_for(30, 20, kMarch15, merged({{"timezone_offset_hours", 1}}, extra));
    }
    // Both times are minutes of a day and may lie on either side of midnight. The remainder brings
    // the difference into -720 to 720: from 1437 to 2 is -1435 as a plain subtraction and 5 here.
    static double shift(const Record& a, const Record& b, const char* key) {
        return std::remainder(num(a, key) - num(b, key), 1440.0);
    }
    PrayerCalc calc_ = flat_march();
};

TEST_F(Temkin, DefaultFactorsWithFiveMinutes) {
    const Record base = day({{"temkin_mode", "none"}});
    const Record t5 = day({{"temkin_min", 5}});
    // Each shift is the time's factor multiplied by the 5 minutes: -1 for fajr gives -5, and 2 for
    // zuhr gives 10. The times listed with 0 have no factor and must stay where the sun puts them.
    const std::pair<const char*, double> expected[] = {{"fajr_min", -5},
                                                       {"ishrak_min", 5},
                                                       {"tulu_min", -5},
                                                       {"zeval_min", -5},
                                                       {"zuhr_min", 10},
                                                       {"asr_min", 5},
                                                       {"ikindi_ker_min", -5},
                                                       {"maghrib_min", 5},
                                                       {"isha_min", 5},
                                                       {"duha_min", 0},
                                                       {"sunrise_min", 0},
                                                       {"sunset_min", 0},
                                                       {"solar_noon_min", 0},
                                                       {"nisfu_leyl_min", 0},
                                                       {"teheccud_start_min", 0},
                                                       {"dahve_min", 0},
                                                       {"day_noon_third_start_min", 0}};
    for (const auto& [key, minutes] : expected) EXPECT_NEAR(shift(t5, base, key), minutes, 1e-9) << key;
    // Relative to the unshifted base times.
    EXPECT_NEAR(num(t5, "tulu_min"), num(t5, "sunrise_min") - 5, 1e-9);
    EXPECT_NEAR(num(t5, "zeval_min"), num(t5, "solar_noon_min") - 5, 1e-9);
    // The 11 minutes are the 10 of the temkin, 2 x 5, and one more that zuhr keeps after solar
    // noon even without temkin; that is why the shift from the base day above is 10 and not 11.
    EXPECT_NEAR(num(t5, "zuhr_min"), num(t5, "solar_noon_min") + 11, 1e-9);
    EXPECT_NEAR(num(t5, "maghrib_min"), num(t5, "sunset_min") + 5, 1e-9);
}

TEST_F(Temkin, LengthIsClampedAndTheModeNoneShiftsNothing) {
    const Record base = day({{"temkin_mode", "none"}});
    // Isha has the factor 1, so its shift reads as the length in use: 75 is cut to 60 and -3 is
    // raised to 0.
    EXPECT_NEAR(shift(day({{"temkin_min", 75}}), base, "isha_min"), 60, 1e-9);
    EXPECT_NEAR(shift(day({{"temkin_min", -3}}), base, "isha_min"), 0, 1e-9);
    const Record none =
        day({{"temkin_min", 5}, {"temkin_mode", "none"}, {"temkin_factors", {{"fajr_min", -2}}}});
    // The mode none wins over a length and factors given with it. Comparing the texts checks the
    // order of the keys along with the values.
    EXPECT_EQ(none.dump(), base.dump());
    // Without temkin_min the length comes from the latitude and altitude.
    EXPECT_NEAR(shift(day({{"altitude_m", 100}}), base, "isha_min"), compute_temkin_minutes(30, 100), 1e-9);
}

TEST_F(Temkin, AFactorTableReplacesTheDefaultsWhole) {
    const Record base = day({{"temkin_mode", "none"}});
    // The one factor given yields -2 x 5 = -10. A time left out of the table has no shift at all;
    // it does not fall back to its default factor.
    const Record partial = day({{"temkin_min", 5}, {"temkin_factors", {{"fajr_min", -2}}}});
    EXPECT_NEAR(shift(partial, base, "fajr_min"), -10, 1e-9);
    for (const char* key : {"isha_min", "zuhr_min", "tulu_min", "maghrib_min"})
        EXPECT_NEAR(shift(partial, base, key), 0, 1e-9) << key;
}

// --- derived times and night fractions -------------------------------------------------------------

TEST(DerivedTimes, NightAndDayPartsAcrossMidnight) {
    // Sunset comes first here, then sunrise. The night from 1200 to 300 lasts 540 minutes: its
    // half ends at 1200 + 270 = 1470, which is 30 after midnight, two thirds at 1560 or 120, five
    // sixths at 1650 or 210. The day of 900 minutes is cut into thirds of 300, starting at
    // sunrise.
    const NightAndDay p = night_and_day_parts(1200, 300);
    EXPECT_EQ(p.nisfu_leyl, 30.0);
    EXPECT_EQ(p.teheccud_start, 120.0);
    EXPECT_EQ(p.seher_start, 210.0);
    EXPECT_EQ(p.night_first_third, 1200.0);
    EXPECT_EQ(p.night_second_third, 1380.0);
    EXPECT_EQ(p.night_last_third, 120.0);
    EXPECT_EQ(p.day_morning_third, 300.0);
    EXPECT_EQ(p.day_noon_third, 600.0);
    EXPECT_EQ(p.day_evening_third, 900.0);
    // The order of arguments is the reverse of night_and_day_parts(): the start of the day first,
    // then its end.
    EXPECT_EQ(dahve_kubra_min(300, 1200), 750.0);
    // An end before the start belongs to the next day: (1300 + 1200 + 1440) / 2 = 1970, which
    // wraps to 530.
    EXPECT_EQ(dahve_kubra_min(1300, 1200), 530.0);
}

struct NightCase {
    double sunrise, sunset;
    MidnightMode mode;
    MidnightStyle style;
    double fajr, isha;
};
void PrintTo(const NightCase& c, std::ostream* os) {
    *os << static_cast<int>(c.mode) << "/" << static_cast<int>(c.style) << " " << c.sunset;
}

class NightFractions : public ::testing::TestWithParam<NightCase> {};

TEST_P(NightFractions, PortionsOfTheNight) {
    const auto& c = GetParam();
    // The angles 19 and 17 matter in the angle mode alone, where they take 19/60 and 17/60 of the
    // night; the other modes ignore them.
    const NightTimes r = night_fraction_times(c.sunrise, c.sunset, c.mode, c.style, 19, 17);
    EXPECT_NEAR(r.fajr_min, c.fajr, 1e-9);
    EXPECT_NEAR(r.isha_min, c.isha, 1e-9);
}

// A night from 1300 to 200 is 140 + 200 = 340 minutes. With sunset at 1450 the whole-night style
// counts 300 + 1440 - 1450 = 290, so both halves meet at 300 - 145 = 155. The other style counts a
// full day more, 1730, and its third of about 576.7 puts fajr at 1163.3 after wrapping and isha at
// 586.7.
INSTANTIATE_TEST_SUITE_P(Cases, NightFractions,
                         ::testing::Values(
                             // N = 340: a seventh is 48.571...
                             NightCase{200, 1300, MidnightMode::one_seventh, MidnightStyle::whole_night,
                                       200 - 340.0 / 7, 1300 + 340.0 / 7},
                             NightCase{200, 1300, MidnightMode::other, MidnightStyle::whole_night, 200 - 340.0 / 7,
                                       1300 + 340.0 / 7},
                             NightCase{200, 1300, MidnightMode::angle, MidnightStyle::whole_night,
                                       200 - 340.0 * 19 / 60, std::fmod(1300 + 340.0 * 17 / 60, 1440)},
                             // Sunset past midnight: "hesap" measures 290 minutes, the other style 1730.
                             NightCase{300, 1450, MidnightMode::half, MidnightStyle::whole_night, 155, 155},
                             NightCase{300, 1450, MidnightMode::third, MidnightStyle::split_at_midnight,
                                       300 - 1730.0 / 3 + 1440, std::fmod(1450 + 1730.0 / 3, 1440)}));

TEST(MidnightMethod, PolarDayHasNoNight) {
    EXPECT_EQ(midnight_method_times(78, 15, kJune21),
              (Record{{"error", "sunrise/sunset undefined (polar situation)"}}));
    const Record ok = midnight_method_times(41, 29, kJune21, 3, "half", "hesap");
    // An error record has one entry, so a size of 2 also shows that the night was found.
    EXPECT_EQ(ok.size(), 2u);
}

TEST(DerivedTimes, WinterHighLatitudeMissesFiveDegrees) {
    // At 67.5 N near the winter solstice the sun rises but never reaches 5 degrees.
    const auto calc = calc_with(12, 20, 80, [](double) { return FixtureRow{12, 11, -30000}; });
    // At 66 degrees, the last latitude of band 4, the noon sun stands about 90 - 66 - 23.44 = 0.56
    // degrees high: enough for a sunrise and a sunset, far too low for the two times that need 5
    // degrees.
    const Record r =
        calc.calculate_all_times_for(66.0, 25, kDec21, plain_opts({{"timezone_offset_hours", 2}}));
    ASSERT_FALSE(r.contains("error")) << r.dump();
    // A time that does not occur keeps its key, with null as the number and a dash as the text, so
    // a reader of the record can count on finding both.
    EXPECT_TRUE(r.at("ishrak_min").is_null());
    EXPECT_TRUE(r.at("ikindi_ker_min").is_null());
    EXPECT_EQ(r.at("ishrak_min_hhmm"), "—");
    EXPECT_EQ(r.at("ikindi_ker_min_hhmm"), "—");
}

TEST(Record, KeysInTheOrderOfTheCalculation) {
    const Record r = flat_march().calculate_all_times_for(30, 20, kMarch15);
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    // The order matters beyond the comparison: the first three entries are the sun's own times,
    // which the expected list places before "delta", and the rest is inserted after it from the
    // fourth entry on.
    const std::vector<std::string> times = {"sunrise_min",
                                            "sunset_min",
                                            "solar_noon_min",
                                            "fajr_min",
                                            "isha_min",
                                            "tulu_min",
                                            "ishrak_min",
                                            "duha_min",
                                            "dahve_min",
                                            "zeval_min",
                                            "zuhr_min",
                                            "asr_min",
                                            "ikindi_ker_min",
                                            "maghrib_min",
                                            "nisfu_leyl_min",
                                            "teheccud_start_min",
                                            "seher_start_min",
                                            "aksam_kerahat_min",
                                            "night_first_third_start_min",
                                            "night_second_third_start_min",
                                            "night_last_third_start_min",
                                            "day_morning_third_start_min",
                                            "day_noon_third_start_min",
                                            "day_evening_third_start_min"};
    std::vector<std::string> expected = {"meta", "sunrise_min", "sunset_min", "solar_noon_min", "delta"};
    expected.insert(expected.end(), times.begin() + 3, times.end());
    expected.push_back("qibla_azimuth_deg");
    for (const auto& t : times) expected.push_back(t + "_hhmm");
    expected.push_back("fajr_angle");
    EXPECT_THAT(keys, ElementsAreArray(expected));
    // The range is half open, so midnight is 0 and not 1440. num() throws on null, so this loop
    // also shows that no time is missing on an ordinary day.
    for (const auto& t : times) {
        EXPECT_GE(num(r, t.c_str()), 0.0) << t;
        EXPECT_LT(num(r, t.c_str()), 1440.0) << t;
    }
    EXPECT_EQ(r["meta"],
              (Record{{"lat", 30.0}, {"lon", 20.0}, {"date", {{"year", 2024}, {"month", 3}, {"day", 15}}}}));
}

TEST(Record, IstanbulMidsummerWithTheShippedTable) {
    PrayerCalc calc;
    ASSERT_TRUE(calc.load_data()["csv"].get<bool>());
    const Record r = calc.calculate_all_times_for(41.0082, 28.9784, kJune21, {{"timezone_offset_hours", 3}});
    // The three sun times support each other: half way between 05:32 and 20:40 is 13:06.
    EXPECT_EQ(r["sunrise_min_hhmm"], "05:32");
    EXPECT_EQ(r["sunset_min_hhmm"], "20:40");
    EXPECT_EQ(r["solar_noon_min_hhmm"], "13:06");
    EXPECT_NEAR(num(r, "qibla_azimuth_deg"), 151.62, 0.01);
    // Latitude 41.0 is a tenth of the way into the blend from 40 to 50, so the angle mixes the
    // fixed 19 with the shipped table. The bounds are wide because the exact value depends on that
    // data.
    EXPECT_GT(num(r, "fajr_angle"), 15.0);
    EXPECT_LT(num(r, "fajr_angle"), 19.5);
}

// --- polar fallback --------------------------------------------------------------------------------

TEST(PolarFallback, ComputesWhereTheSunStillRisesAndSets) {
    // 75 N on 21 June: the sun does not set. The day is computed at the latitude where it still
    // sinks a degree below the horizon at midnight, with the last band's night fractions.
    const auto calc = calc_with(6, 40, 80, [](double) { return FixtureRow{10, 9, -12000.0}; });
    const Record r = calc.calculate_all_times_for(75, 20, kJune21, plain_opts({{"altitude_m", 500}}));
    ASSERT_FALSE(r.contains("error")) << r.dump();
    const double L = num(r, "_fallback_lat");
    EXPECT_EQ(r["_fallback_used"], true);
    EXPECT_DOUBLE_EQ(L, polar_fallback_latitude(75, num(r, "delta")));
    // 90 - 0.833 - 1 - the declination of 21 June (23.44)
    EXPECT_NEAR(L, 64.73, 0.01);
    // The record describes the latitude it was computed for; the place that was asked for is kept
    // in the two original_ entries.
    EXPECT_EQ(r["meta"]["lat"], L);
    EXPECT_EQ(r["meta"]["original_lat"], 75.0);
    EXPECT_EQ(r["meta"]["original_lon"], 20.0);
    // The direction has to be that of the real place, so it is the one result not taken from the
    // fallback latitude.
    EXPECT_DOUBLE_EQ(num(r, "qibla_azimuth_deg"), qibla_azimuth_deg(75, 20));
    // The calculation at L at sea level with the last band's rule, but for the qibla and the
    // markers; no table angle, as at the place itself.
    const Record there =
        calc.calculate_all_times_for(L, 20, kJune21, plain_opts({{"altitude_m", 0.0}, {"adim4", 60}}));
    EXPECT_EQ(r["fajr_min"], there["fajr_min"]);
    EXPECT_EQ(r["isha_min"], there["isha_min"]);
    // L, near 64.7, would lie in band 4 and get a table angle under the default limits. The null
    // shows that the night fractions were used, as they are in `there`, where adim4 is lowered to
    // 60.
    EXPECT_TRUE(r["fajr_angle"].is_null());
    const SunTimes sun = calculate_sun_times(L, 20, kJune21);
    EXPECT_TRUE(sun.sunrise_min && sun.sunset_min);
}

TEST(PolarFallback, TheLatitudeFollowsTheDeclination) {
    struct Case {
        double lat, delta, expected;
    };
    // The sun rises and sets when its centre is 0.833 degrees below the horizon, so the limits are
    // 90 - 0.833 = 89.167 for the midnight and 90.833 for the noon, less one degree of margin and
    // the declination. Near declination 0 they are 88.167 and 89.833. The smaller has to apply on
    // both sides of the equinox; choosing by the sign of the declination would jump by 1.666
    // degrees and break the continuity check below.
    for (const Case c : {
             Case{75, 23.44, 89.167 - 1 - 23.44},    // midnight sun: the midnight a degree below
             Case{75, -23.44, 90.833 - 1 - 23.44},   // polar night: the noon a degree above
             Case{-75, 23.44, -(90.833 - 1 - 23.44)},  // the south in its winter
             Case{69.65, -10, 69.65},                // the sun rises and sets there: the place
             Case{90, 0, 89.167 - 1},                // the pole at the equinox
         })
        EXPECT_NEAR(polar_fallback_latitude(c.lat, c.delta), c.expected, 1e-9) << c.lat << " " << c.delta;
    // Continuous through the equinox, where the limit passes from the noon to the midnight.
    EXPECT_NEAR(polar_fallback_latitude(90, 1e-6), polar_fallback_latitude(90, -1e-6), 1e-5);
}

TEST(PolarFallback, NeedsNoTableRow) {
    // The last band computes with fractions of the night, so a table that is never dark enough
    // still gives a polar day.
    const auto calc = calc_with(6, 40, 80, [](double) { return FixtureRow{10, 9, 2000}; });
    const Record r = calc.calculate_all_times_for(75, 20, kJune21);
    ASSERT_FALSE(r.contains("error")) << r.dump();
    EXPECT_EQ(r["_fallback_used"], true);
}

TEST(PolarFallback, InPolarNightTheSunRisesAtTheFallbackLatitude) {
    PrayerCalc calc;
    ASSERT_TRUE(calc.load_data()["csv"].get<bool>());
    const Record r = calc.calculate_all_times_for(75, 20, kDec21, {{"timezone_offset_hours", 1}});
    ASSERT_FALSE(r.contains("error")) << r.dump();
    const double L = num(r, "_fallback_lat");
    EXPECT_EQ(r["meta"]["lat"], L);
    EXPECT_NEAR(L, 90.833 - 1 - 23.44, 0.01);
    EXPECT_TRUE(calculate_sun_times(L, 20, kDec21, 1).sunrise_min.has_value());
    // At L the noon sun is one degree above the height at which it rises. Moving 1.5 degrees
    // polewards uses that margin up and half a degree more, so the sunrise is gone.
    EXPECT_FALSE(calculate_sun_times(L + 1.5, 20, kDec21, 1).sunrise_min.has_value());
}

TEST(PolarDay, AnAngleOutOfReachWithoutSunsetIsAnError) {
    // 64 is band 4; with the limit moved up, 72 in June is band 4 too and has no sunset.
    const auto calc = calc_with(6, 40, 80, [](double) { return FixtureRow{10, 9, -12000}; });
    // At midnight the sun is still 72 + 23.44 - 90 = 5.44 degrees up, so it reaches neither the
    // table's angle nor the horizon. Band 4 then reports an error; the fallback latitude belongs
    // to the last band.
    EXPECT_EQ(calc.calculate_all_times_for(72, 20, kJune21, plain_opts({{"adim4", 75}})),
              (Record{{"error", kErrPolarDay}}));
}

// --- dispatch --------------------------------------------------------------------------------------

TEST(Dispatch, MethodChoiceHandsTheDayOnAndAddsTheQibla) {
    const auto calc = flat_march();
    const Record diyanet = calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", "Diyanet"}});
    EXPECT_EQ(diyanet["fajr_angle"], 18);
    // The qibla is appended after the method's own record is complete, so it must be the last key.
    EXPECT_EQ(std::prev(diyanet.end()).key(), "qibla_azimuth_deg");
    EXPECT_DOUBLE_EQ(num(diyanet, "qibla_azimuth_deg"), qibla_azimuth_deg(41, 29));
    EXPECT_FALSE(diyanet.contains("meta"));

    // Unknown and wrong-case names get the MWL row.
    const Record mwl = calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", "MWL"}});
    // An unrecognised name is no error here: it gives a full day by another method's angles. The
    // settings reader is stricter and refuses such a name.
    EXPECT_EQ(calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", "diyanet"}}), mwl);
    EXPECT_EQ(calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", "Nonesuch"}}), mwl);

    const Record almanac = calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", "turktakvim"}});
    EXPECT_TRUE(almanac.contains("temkin_seconds"));
    EXPECT_TRUE(almanac.contains("qibla_azimuth_deg"));

    // A null method choice is the hybrid method.
    EXPECT_EQ(calc.calculate_all_times_for(41, 29, kMarch15, {{"method_choice", nullptr}}),
              calc.calculate_all_times_for(41, 29, kMarch15));
}

// --- the options of the daily calculation ------------------------------------------------------------

std::vector<std::string> keys_of(const Record& r) {
    std::vector<std::string> keys;
    for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(CalcOptions, TheDailyCycleSendsTheHybridKeysOrTheMethodAndAdim5) {
    const std::vector<std::string> hybrid_keys = {"mid_angle_mode", "apply_atmospheric",
                                                  "apply_bias_cor", "adim1",
                                                  "adim2",          "adim3",
                                                  "adim4",          "nearest_mod",
                                                  "midnight_style", "fajr_angle",
                                                  "isha_angle",     "asr_shadow_ratio"};
    CalcSettings s;
    const Record hybrid = to_record(options_for_day(s, 5.5));
    // A default CalcSettings means the hybrid method and no fixed temkin length, so neither
    // method_choice nor temkin_min appears among these shared keys.
    std::vector<std::string> expected = {"timezone_offset_hours", "altitude_m", "temkin_mode",
                                         "temkin_factors", "midnight_mode"};
    expected.insert(expected.end(), hybrid_keys.begin(), hybrid_keys.end());
    EXPECT_THAT(keys_of(hybrid), ElementsAreArray(expected));
    EXPECT_EQ(hybrid["timezone_offset_hours"], 5.5);
    EXPECT_EQ(hybrid["temkin_mode"], "standart");
    EXPECT_EQ(hybrid["temkin_factors"], TemkinFactors::hybrid_defaults().to_record());

    s.method_choice = Method::Diyanet;
    s.temkin_mode = TemkinMode::manual;
    s.temkin_min = 7;
    const Record diyanet = to_record(options_for_day(s, 3));
    EXPECT_EQ(diyanet["method_choice"], "Diyanet");
    EXPECT_EQ(diyanet["adim5"], 48.5);
    EXPECT_EQ(diyanet["temkin_min"], 7);
    // The keys that steer the bands mean nothing to a conventional method and are left out
    // altogether, not sent as null.
    for (const auto& k : hybrid_keys) EXPECT_FALSE(diyanet.contains(k)) << k;
}

TEST(CalcOptions, ARecordReadsIntoTheSameDayAsItsTypedForm) {
    // The typed options and their record give the same day, for the hybrid method and for one
    // conventional method: the record interface is the typed one at its edge.
    PrayerCalc calc;
    // The hybrid day at 41 degrees reads the table, so without it the comparison would be between
    // two error records.
    ASSERT_EQ(calc.load_angle_table().csv, true);
    for (const Method m : {Method::hybrid, Method::Karachi, Method::turktakvim}) {
        CalcSettings s;
        s.method_choice = m;
        const CalcOptions o = options_for_day(s, 3);
        EXPECT_EQ(to_times_record(calc.day_times(41, 29, kMarch15, o)),
                  calc.calculate_all_times_for(41, 29, kMarch15, to_record(o)))
            << method_name(m);
    }
}

TEST(CalcOptions, ARecordsTextsAndNumbersReadAsTheCalculatorReadsThem) {
    // Values of the wrong type are converted here: the text "18.5" becomes a number, true becomes
    // 1 and an empty text false. The settings schema does not do this and turns such values down.
    const CalcOptions o =
        calc_options_from_record(Record{{"temkin_mode", "standard"},
                                        {"midnight_mode", "weekly"},
                                        {"midnight_style", "geceYarisi"},
                                        {"mid_angle_mode", "linear"},
                                        {"nearest_mod", 3},
                                        {"method_choice", "mwl"},
                                        {"fajr_angle", "18.5"},
                                        {"isha_angle", nullptr},
                                        {"adim1", true},
                                        {"apply_bias_cor", ""},
                                        {"temkin_factors", {{"fajr_min", -2}, {"delta", 5}}}});
    EXPECT_EQ(o.temkin_mode, TemkinMode::standard);
    // The spelling is kept beside the enum, since "standart" and "standard" name the same mode and
    // the enum alone could not give back the one received.
    EXPECT_EQ(o.temkin_mode_text, "standard");
    EXPECT_EQ(o.midnight_mode,
              MidnightMode::other);  // one seventh in the hybrid method, a half in the others
    EXPECT_EQ(o.midnight_style, MidnightStyle::split_at_midnight);
    EXPECT_EQ(o.mid_angle_mode, MidAngleMode::linear);
    EXPECT_EQ(o.nearest_mod, NearestMode::dynamic);  // any other value: the dynamic search
    EXPECT_EQ(o.method_choice, Method::MWL);         // names match exactly; others get the MWL angles
    EXPECT_EQ(o.fajr_angle, 18.5);
    EXPECT_EQ(o.isha_angle, std::nullopt);  // null is absent
    EXPECT_EQ(o.adim1, 1.0);
    EXPECT_EQ(o.apply_bias_cor, false);
    ASSERT_TRUE(o.temkin_factors.has_value());
    // "delta" is a key of the day's record but not a time, so its factor is dropped while the one
    // for fajr stays.
    EXPECT_EQ(o.temkin_factors->to_record(), (Record{{"fajr_min", -2}}));  // only times of the day
    // An absent method stays absent, unlike an unknown name, which becomes MWL.
    EXPECT_FALSE(calc_options_from_record(Record::object()).method_choice.has_value());
}

// --- the settings schema -------------------------------------------------------------------------------

TEST(CalcSettingsSchema, EveryStoredSpellingReadsAndWritesBack) {
    // The texts a settings file holds today, and the one each writes back.
    struct Case {
        const char* key;
        Record stored;
        Record written;
    };
    // Most spellings come back as they were read; "hybrid" is the exception, since the hybrid
    // method is stored as an empty text.
    for (const auto& c :
         {Case{"method_choice", "", ""}, Case{"method_choice", "hybrid", ""},
          Case{"method_choice", "Diyanet", "Diyanet"}, Case{"method_choice", "turktakvim", "turktakvim"},
          Case{"temkin_mode", "standart", "standart"}, Case{"temkin_mode", "none", "none"},
          Case{"temkin_mode", "manual", "manual"}, Case{"midnight_mode", "third", "third"},
          Case{"midnight_style", "geceYarisi", "geceYarisi"}, Case{"mid_angle_mode", "linear", "linear"},
          Case{"nearest_mod", "cografi", "cografi"}, Case{"asr_shadow_ratio", 1.33, 1.33},
          Case{"temkin_min", 7.5, 7.5},
          Case{"factor", Record{{"zuhr_min", 3}, {"fajr_min", -2.5}},
               Record{{"zuhr_min", 3}, {"fajr_min", -2.5}}}}) {
        const auto keys = calc_setting_keys();
        const auto row = std::find_if(keys.begin(), keys.end(), [&](const CalcSettingKey& k) {
            // Going through string_view compares the characters; two plain char pointers would
            // compare as addresses.
            return std::string_view(k.key) == c.key;
        });
        // The search may end without a match, so the test has to stop here before `row` is
        // dereferenced.
        ASSERT_NE(row, keys.end()) << c.key;
        CalcSettings s;
        EXPECT_TRUE(row->read(s, c.stored)) << c.key << " " << c.stored;
        EXPECT_EQ(row->store(s), c.written) << c.key;
    }
}

TEST(CalcSettingsSchema, AWrongTypeOrUnknownSpellingKeepsTheField) {
    const auto keys = calc_setting_keys();
    const auto read = [&](std::string_view key, const Record& v, CalcSettings& s) {
        for (const auto& k : keys)
            if (key == k.key) return k.read(s, v);
        // False also stands for a key that the schema does not have, so the keys used below must
        // be spelt exactly as in the schema for their checks to mean anything.
        return false;
    };
    CalcSettings s;
    EXPECT_FALSE(read("midnight_mode", "weekly", s));
    EXPECT_FALSE(read("method_choice", "mwl", s));
    EXPECT_FALSE(read("apply_atmospheric", 1, s));
    EXPECT_FALSE(read("fajr_angle", "18", s));
    EXPECT_FALSE(read("factor", Record{{"fajr_min", "x"}}, s));
    // All the refused reads went into the same object, so one comparison with a fresh one shows
    // that none of them left anything behind, not even part of the factor record.
    EXPECT_EQ(s, CalcSettings{});
}

TEST(CalcSettingsSchema, KeysInTheSettingsFilesOrder) {
    std::vector<std::string> names;
    for (const auto& k : calc_setting_keys()) names.push_back(k.key);
    EXPECT_THAT(names, ElementsAre("altitude_m", "method_choice", "adim5", "mid_angle_mode",
                                   "apply_atmospheric", "apply_bias_cor", "adim1", "adim2", "adim3", "adim4",
                                   "nearest_mod", "midnight_style", "asr_shadow_ratio", "temkin_mode",
                                   "temkin_min", "fajr_angle", "isha_angle", "factor", "midnight_mode"));
    // The fresh file's factor record: nine whole numbers in this order.
    EXPECT_EQ(TemkinFactors::hybrid_defaults().to_record().dump(),
              R"({"fajr_min":-1,"ishrak_min":1,"tulu_min":-1,"zeval_min":-1,"zuhr_min":2,"asr_min":1,)"
              R"("ikindi_ker_min":-1,"maghrib_min":1,"isha_min":1})");
}

// --- the catalogue of the day's times ----------------------------------------------------------------

TEST(TimeCatalogue, EveryTimeOnceAndItsKeyFindsIt) {
    std::set<std::string_view> keys;
    std::set<TimeId> ids;
    for (const auto& t : time_catalogue()) {
        // The insertion reports false for a key that is already there, which is how a duplicate
        // shows up.
        EXPECT_TRUE(keys.insert(t.key).second) << t.key;
        EXPECT_TRUE(ids.insert(t.id).second) << t.key;
        EXPECT_EQ(time_of_key(t.key), t.id);
        // Comparing addresses shows that time_info() hands out the catalogue's own entry and not a
        // copy with equal contents.
        EXPECT_EQ(&time_info(t.id), &t);
    }
    // Every id was shown to be new above, so reaching the full count means that no entry is
    // missing or doubled.
    EXPECT_EQ(ids.size(), kTimeCount);
    EXPECT_EQ(time_of_key("fajr_min_hhmm"), std::nullopt);
    EXPECT_EQ(time_of_key("delta"), std::nullopt);
}

TEST(TimeCatalogue, HybridRecordHoldsExactlyTheCataloguesComputedTimes) {
    // Every "_min" key of a full hybrid day is a time of the catalogue, and the record's texts follow
    // its times: the record is built from the typed day alone.
    PrayerCalc calc;
    ASSERT_EQ(calc.load_angle_table().csv, true);
    const Record r = calc.calculate_all_times_for(41, 29, kMarch15, Record{{"timezone_offset_hours", 2}});
    std::size_t times = 0;
    for (const auto& [key, value] : r.items()) {
        // The "_min_hhmm" texts, "delta" and the angle do not end in "_min", so the loop sees the
        // numeric times alone.
        if (!key.ends_with("_min")) continue;
        ++times;
        ASSERT_TRUE(time_of_key(key).has_value()) << key;
        EXPECT_EQ(r.at(key + "_hhmm"), minutes_to_hhmm(value.get<double>())) << key;
    }
    EXPECT_EQ(times, kTimeCount - 1);  // all but the qibla time, which the daily cycle adds
}

}  // namespace
}  // namespace orv
