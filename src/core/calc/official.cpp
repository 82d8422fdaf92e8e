// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "official.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "angles.hpp"
#include "solar.hpp"

namespace orv {

namespace {

// Sources of the parameters (retrieved 2026-12-30):
//  [A] the authorities' presets as the open prayer-time libraries document them: batoulapps/adhan-js
//      METHODS.md and docs.rs/salah, enum Method (angles, intervals, the Dubai offsets, the
//      Moonsighting Committee's 55° rule, the Umm al-Qura Ramadan interval of 90 + 30 minutes);
//  [D] Diyanet İşleri Başkanlığı: imsak at 18° since 1983 with no temkin on imsak and yatsı
//      (fazilettakvimi.com, "Sıkça sorulan sorular"); the sunrise, öğle, ikindi and akşam minutes
//      as the published İstanbul tables show them (tests/calc/official_test.cpp);
//  [J] JAKIM (Malaysia): subuh at 18° since the 116th meeting of the National Fatwa Council
//      (Malay Mail, 2019-11-28); times rounded up to the minute;
//  [T] Institute of Geophysics, University of Tehran: fajr 17.7°, isha 14°, maghrib at 4.5° and
//      the Jafari midnight between sunset and fajr (praytimes.org table, pub.dev pray_times);
//  [S] Moonsighting Committee Worldwide (Khalid Shaukat): the seasonal twilight model below.
//  [M] Umm al-Qura calendar, Ramadan 1440 timetable of Makkah (almowaten.net, reprinted by
//      sauress.com/almowaten/2321304): isha 90 minutes after maghrib on every day of Ramadan too;
//  [W] JAKIM e-Solat's published days of zone WLY01 (Kuala Lumpur, Putrajaya) and MUIS's yearly
//      timetable on data.gov.sg, fitted at the zone's centre (tests/calc/official_test.cpp);
//  [C] Moonsighting Committee Worldwide, "How do we calculate our prayers' time", contributed by
//      moonsighting.com (msofg.org): zuhr 5 minutes after the zenith, maghrib 3 minutes after
//      the theoretical sunset.
// The rows of MUIS, Kemenag, Kuwait and Qatar are [A] with the offsets and rounding of the
// authorities' published tables.
using R = TwilightRule;
constexpr double kHorizon = 0.833;  // refraction 34' and the sun's semi-diameter 16'
// [D]: Diyanet's tables are reproduced best by one sun a day at 0h UT (Meeus's low-precision
// formulas) and each time rounded to the nearest minute after a shift of 1.2 seconds: 98 % of
// the fields of İstanbul's and Ankara's 2025 tables equal, all within a minute
// (tests/calc/diyanet_table_test.cpp).
constexpr double kDiyanetRoundingShiftMin = 1.2 / 60.0;
// [E]: beyond 45° Diyanet publishes tables of its own under decision 2009/61 of its High Board of
// Religious Affairs ("45. Enlemin Ötesinde Namaz Vakitleri", kurul.diyanet.gov.tr, Karar-Mutalaa-
// Cevap/4093, retrieved 2027-01-02). Its winter tables are imsak at 18° and yatsı at 16°
// (Hamburg's 2026 table, October to March, to the minute: tests/calc/diyanet_table_test.cpp).
// Its summer formula is not published in a form we could read; the shares below are fitted to
// Hamburg's 2026 table (imsak and yatsı within about 4 minutes from mid-April to late August) and
// take over where they give a smaller depression than the angle.
constexpr BeyondLatitudeRule kDiyanetBeyond45{45.0, 18.0, 16.0, 0.665, 0.615};

constexpr TwilightParams angle(double a) { return {R::angle, a, 0, 0}; }
constexpr TwilightParams interval(double minutes, double ramadan_minutes = 0) {
    return {R::interval, 0, minutes, ramadan_minutes};
}
// The seasonal lengths, bounded by the sun at 18 degrees.
constexpr TwilightParams seasonal() { return {R::seasonal, 18, 0, 0}; }

// clang-format off
constexpr std::array<OfficialMethod, 10> kOfficial{{
    // [D]
    {Method::DiyanetOfficial, "Diyanet İşleri Başkanlığı", "TR", angle(18), angle(17), kHorizon,
     {0, -7, 5, 4, 7, 0}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_sunrise, 0,
     SunModel::once_a_day, kDiyanetRoundingShiftMin, kDiyanetBeyond45},
    // [A], [M]: the published Ramadan table keeps the 90 minutes (the 120 that some presets use in
    // Ramadan is not in the calendar's own table)
    {Method::UmmalQuraOfficial, "Umm al-Qura, Makkah", "SA", angle(18.5), interval(90), kHorizon,
     {}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [J], [A], [W]: JAKIM publishes for a zone the latest time of its reference points (the
    // westernmost point for maghrib); the fixed minutes are the ones that bring the zone's
    // centre to the published WLY01 minute, rounded up (fajr +1.5, zuhr +2.5, asr +1,
    // maghrib +1.5, isha +1; sunrise, the end of fajr, 1 minute earlier)
    {Method::JAKIM, "JAKIM e-Solat", "MY BN", angle(18), angle(18), kHorizon,
     {1.5, -1, 2.5, 1, 1.5, 1}, 1.0, MinuteRounding::up, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [A], [W]: the single table of Singapore lies half a minute after the island's centre on
    // every time (a reference point some 0.12 degrees further west), rounded up
    {Method::MUIS, "Majlis Ugama Islam Singapura (MUIS)", "SG", angle(20), angle(18), kHorizon,
     {0.5, 0.5, 1.5, 0.5, 0.5, 0.5}, 1.0, MinuteRounding::up, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [A]
    {Method::Kemenag, "Kementerian Agama (Kemenag)", "ID", angle(20), angle(18), kHorizon,
     {2, -4, 3, 2, 2, 2}, 1.0, MinuteRounding::up, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [A]: 18.2° for both, 3 minutes for sunrise (earlier), dhuhr, asr and maghrib
    {Method::Dubai, "General Authority of Islamic Affairs and Endowments (Awqaf), UAE", "AE", angle(18.2),
     angle(18.2), kHorizon, {0, -3, 3, 3, 3, 0}, 1.0, MinuteRounding::nearest,
     NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [A]
    {Method::Kuwait, "Ministry of Awqaf and Islamic Affairs, Kuwait", "KW", angle(18), angle(17.5), kHorizon,
     {}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [A]: the Umm al-Qura interval with an 18° fajr
    {Method::Qatar, "Ministry of Endowments and Islamic Affairs (Awqaf), Qatar", "QA", angle(18), interval(90),
     kHorizon, {}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_sunrise, 0, SunModel::each_moment, 0, {}},
    // [T], [A]
    {Method::Tehran, "Institute of Geophysics, University of Tehran", "IR", angle(17.7), angle(14), 4.5,
     {}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_fajr, 0, SunModel::each_moment, 0, {}},
    // [S], [A], [C]
    {Method::MoonsightingCommittee, "Moonsighting Committee Worldwide", "GB US CA", seasonal(), seasonal(),
     kHorizon, {0, 0, 5, 0, 3, 0}, 1.0, MinuteRounding::nearest, NightMidpoint::sunset_to_sunrise, 55, SunModel::each_moment, 0, {}},
}};
// clang-format on

constexpr double kMinutesPerDay = 1440.0;
constexpr int kRamadan = 9;

// ---- the sun of each time ----

// The sun of a day: at the moment of each time, or once at 0h UT for all of them.
class DaySun {
public:
    DaySun(SunModel model, double jd0)
        : jd0_(jd0), once_(model == SunModel::once_a_day), fixed_(once_ ? solar_position_geometric(jd0) : SolarPosition{}) {}
    // The sun `ut_min` minutes after 0h UT of the day.
    SolarPosition at(double ut_min) const {
        return once_ ? fixed_ : solar_position_from_jd(jd0_ + ut_min / kMinutesPerDay);
    }
    // With one sun a day the first guess is already the answer.
    int refinements() const { return once_ ? 0 : kRefinements; }

    // Each time at the sun of its own moment: a first guess, then three refinements, which bring
    // it to well under a second.
    static constexpr int kRefinements = 3;

private:
    double jd0_;
    bool once_;
    SolarPosition fixed_;
};

// Minutes after 0h UT of the sun's transit for the day at that moment's equation of time.
double transit_ut(double lon, const SolarPosition& sun) { return 720.0 - 4.0 * lon - sun.eqt_min; }

double solar_noon_ut(const DaySun& sun, double lon) {
    double t = 720.0 - 4.0 * lon;
    for (int i = 0; i < std::max(1, sun.refinements()); ++i) t = transit_ut(lon, sun.at(t));
    return t;
}

// The moment (minutes after 0h UT) at which the sun stands at the altitude that `altitude_of`
// gives for the declination, before noon (`morning`) or after; empty when it does not reach it.
template <class AltitudeOf>
std::optional<double> crossing_ut(const DaySun& day_sun, double lat, double lon, double noon_ut, bool morning,
                                  AltitudeOf altitude_of) {
    double t = noon_ut;
    for (int i = 0; i <= day_sun.refinements(); ++i) {
        const SolarPosition sun = day_sun.at(t);
        const auto h = hour_angle_deg_for_altitude(lat, sun.decl, altitude_of(sun.decl));
        if (!h) return std::nullopt;
        const double half_day = minutes_from_hour_angle(*h);
        t = transit_ut(lon, sun) + (morning ? -half_day : half_day);
    }
    return t;
}

std::optional<double> depression_ut(const DaySun& sun, double lat, double lon, double noon_ut, bool morning,
                                    double depression_deg) {
    return crossing_ut(sun, lat, lon, noon_ut, morning, [depression_deg](double) { return -depression_deg; });
}

// ---- twilight angles ----

struct TwilightAngles {
    double fajr, isha;  // degrees below the horizon
};

// The depressions of fajr and isha in force at a latitude on a day of declination `decl`.
TwilightAngles twilight_angles(const OfficialMethod& m, double lat, double decl) {
    const BeyondLatitudeRule& b = m.beyond;
    if (b.beyond_lat <= 0 || std::abs(lat) <= b.beyond_lat) return {m.fajr.angle, m.isha.angle};
    // The sun's depression at lower culmination; at or below 0 under the midnight sun, where no
    // depression is reached and the seventh of the night takes over.
    const double midnight_depression = 90.0 - std::abs(lat + decl);
    const auto capped = [midnight_depression](double angle_deg, double share) {
        return share > 0 ? std::min(angle_deg, share * midnight_depression) : angle_deg;
    };
    return {capped(b.fajr_angle, b.fajr_share), capped(b.isha_angle, b.isha_share)};
}

// ---- the seasonal twilight model ----

// Twilight lengths at the model's four anchor days, 75 + slope / 55 x |lat| minutes: the winter
// solstice, 91, 137 and 183 (the summer solstice) days after it. Moonsighting Committee
// Worldwide, Khalid Shaukat, "Fajr and Isha" (moonsighting.com), as the angle table's generator
// (tools/make_angle_table.py) uses them; isha with the "general" shafaq. Between 55 and 65
// degrees the same lines go on and are compared with a seventh of the night (makkahcalendar.org,
// "Prayer Times Introduction", page 3, section IV.2, retrieved 2027-01-02); beyond 65 they stay
// at 65. Checked against the committee's published Oslo day, 1 January 2016
// (tests/calc/official_test.cpp).
constexpr double kModelSlopeLat = 55.0;
constexpr double kModelLatLimit = 65.0;
constexpr std::array<double, 4> kFajrSlopes{28.65, 19.44, 32.74, 48.10};
constexpr std::array<double, 4> kIshaSlopes{25.60, 2.050, -9.21, 6.14};

int days_since_winter_solstice(double lat, const DateRecord& date) {
    const int month = lat >= 0 ? 12 : 6;
    const std::int64_t today = days_from_civil(date);
    std::int64_t solstice = days_from_civil(DateRecord{date.year, month, 21});
    if (solstice > today) solstice = days_from_civil(DateRecord{date.year - 1, month, 21});
    return static_cast<int>(today - solstice);
}

double seasonal_minutes(const std::array<double, 4>& slopes, double lat, const DateRecord& date) {
    const double p = std::min(std::abs(lat), kModelLatLimit);
    std::array<double, 4> at{};
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = 75.0 + slopes[i] / kModelSlopeLat * p;
    const auto [a, b, c, d] = at;
    const int n = days_since_winter_solstice(lat, date);
    // Piecewise linear through the year: a, b, c, d at the solstice, then back through c and b.
    if (n < 91) return a + (b - a) / 91.0 * n;
    if (n < 137) return b + (c - b) / 46.0 * (n - 91);
    if (n < 183) return c + (d - c) / 46.0 * (n - 137);
    if (n < 229) return d + (c - d) / 46.0 * (n - 183);
    if (n < 275) return c + (b - c) / 46.0 * (n - 229);
    return b + (a - b) / 91.0 * (n - 275);
}

// ---- the arithmetic Hijri calendar ----

constexpr double kIslamicEpochJd = 1948439.5;

double islamic_to_jd(int year, int month, int day) {
    return day + std::ceil(29.5 * (month - 1)) + (year - 1) * 354.0 + std::floor((3.0 + 11.0 * year) / 30.0) +
           kIslamicEpochJd - 1.0;
}

double wrap_day(double m) { return m - kMinutesPerDay * std::floor(m / kMinutesPerDay); }

}  // namespace

std::span<const OfficialMethod> official_methods() { return kOfficial; }

const OfficialMethod* official_method(Method m) {
    for (const auto& row : kOfficial)
        if (row.method == m) return &row;
    return nullptr;
}

int tabular_hijri_month(const DateRecord& date) {
    const double jd = to_julian(date.year, date.month, date.day);
    const int year = static_cast<int>(std::floor((30.0 * (jd - kIslamicEpochJd) + 10646.0) / 10631.0));
    const double month = std::ceil((jd - (29.0 + islamic_to_jd(year, 1, 1))) / 29.5) + 1.0;
    return static_cast<int>(std::clamp(month, 1.0, 12.0));
}

double seasonal_fajr_minutes(double lat, const DateRecord& date) {
    return seasonal_minutes(kFajrSlopes, lat, date);
}
double seasonal_isha_minutes(double lat, const DateRecord& date) {
    return seasonal_minutes(kIshaSlopes, lat, date);
}

DayTimes official_day(const OfficialMethod& m, double lat, double lon, const DateRecord& date, double tz,
                      std::optional<double> asr_shadow_ratio, std::optional<int> hijri_month) {
    const double jd0 = to_julian(date.year, date.month, date.day);
    const double zone_min = tz * 60.0;
    const DaySun sun(m.sun, jd0);
    const double noon_ut = solar_noon_ut(sun, lon);
    const auto local = [zone_min](std::optional<double> ut) {
        return ut ? std::optional<double>(*ut + zone_min) : std::nullopt;
    };

    const auto sunrise = local(depression_ut(sun, lat, lon, noon_ut, true, kHorizon));
    const auto sunset = local(depression_ut(sun, lat, lon, noon_ut, false, kHorizon));
    const auto maghrib = m.maghrib_depression_deg == kHorizon
                             ? sunset
                             : local(depression_ut(sun, lat, lon, noon_ut, false, m.maghrib_depression_deg));
    const double noon_local = noon_ut + zone_min;
    const double noon_decl = sun.at(noon_ut).decl;
    const double shadow = asr_shadow_ratio.value_or(m.asr_shadow);
    // No asr where the sun stays below the horizon at noon: its shadow formula would still give
    // an altitude, a negative one.
    std::optional<double> asr;
    if (noon_altitude_deg(lat, noon_decl) > 0)
        asr = local(crossing_ut(sun, lat, lon, noon_ut, false, [lat, shadow](double decl) {
            return asr_altitude_deg(lat, decl, shadow);
        }));

    const TwilightAngles angles = twilight_angles(m, lat, noon_decl);

    // The night from sunset to the next sunrise, for the seventh-of-the-night rule. Where the sun
    // neither rises nor sets the night is the whole day, sunrise and sunset meeting at noon, or
    // under the midnight sun none, at the sun's lowest: the limits where the nights before and
    // after end, so that the times go on from them.
    double rise_at = noon_local, set_at = noon_local, night = kMinutesPerDay;
    if (sunrise && sunset) {
        rise_at = *sunrise;
        set_at = *sunset;
        night = *sunrise + kMinutesPerDay - *sunset;
    } else if (noon_altitude_deg(lat, noon_decl) > -kHorizon) {
        rise_at = noon_local - kMinutesPerDay / 2;
        set_at = noon_local + kMinutesPerDay / 2;
        night = 0;
    }
    const double seventh = night / 7.0;
    const bool seventh_rule = m.night_seventh_beyond_lat > 0 && std::abs(lat) > m.night_seventh_beyond_lat;

    // Fajr: the angle, or the seasonal length before sunrise; a seventh of the night before
    // sunrise where the sun does not sink so far, and beyond the method's latitude limit.
    std::optional<double> fajr;
    if (m.fajr.rule == TwilightRule::seasonal) {
        // The later of the seasonal length and the sun at 18 degrees; beyond the method's
        // latitude limit the later of that and a seventh of the night.
        double before = seasonal_fajr_minutes(lat, date);
        if (const auto at_angle = local(depression_ut(sun, lat, lon, noon_ut, true, m.fajr.angle)))
            before = std::min(before, rise_at - *at_angle);
        if (seventh_rule) before = std::min(before, seventh);
        fajr = rise_at - before;
    } else if (!seventh_rule && m.fajr.rule == TwilightRule::angle && angles.fajr > kHorizon) {
        fajr = local(depression_ut(sun, lat, lon, noon_ut, true, angles.fajr));
    }
    if (!fajr) fajr = rise_at - seventh;

    std::optional<double> isha;
    if (m.isha.rule == TwilightRule::interval) {
        const bool ramadan = hijri_month.value_or(tabular_hijri_month(date)) == kRamadan;
        const double length =
            ramadan && m.isha.ramadan_interval_min > 0 ? m.isha.ramadan_interval_min : m.isha.interval_min;
        if (maghrib) isha = *maghrib + m.offsets.maghrib + length;
    } else {
        if (m.isha.rule == TwilightRule::seasonal) {
            // The earlier of the seasonal length and the sun at 18 degrees, and of a seventh of
            // the night beyond the limit.
            double after = seasonal_isha_minutes(lat, date);
            if (const auto at_angle = local(depression_ut(sun, lat, lon, noon_ut, false, m.isha.angle)))
                after = std::min(after, *at_angle - set_at);
            if (seventh_rule) after = std::min(after, seventh);
            isha = set_at + after;
        } else if (!seventh_rule && m.isha.rule == TwilightRule::angle && angles.isha > kHorizon) {
            isha = local(depression_ut(sun, lat, lon, noon_ut, false, angles.isha));
        }
        if (!isha) isha = set_at + seventh;
    }

    std::optional<double> midpoint;
    if (sunset) {
        const auto morning = m.midpoint == NightMidpoint::sunset_to_fajr ? fajr : sunrise;
        if (morning) midpoint = (*sunset + *morning + kMinutesPerDay) / 2.0;
    }

    const auto shifted = [&m](std::optional<double> t, double offset) {
        return t ? std::optional<double>(wrap_day(*t + offset + m.rounding_shift_min)) : std::nullopt;
    };
    DayTimes day(MethodFamily::official);
    day.set(TimeId::fajr, shifted(fajr, m.offsets.fajr));
    day.set(TimeId::shuruq, shifted(sunrise, m.offsets.sunrise));
    day.set(TimeId::zuhr, shifted(noon_ut + zone_min, m.offsets.zuhr));
    day.set(TimeId::asr, shifted(asr, m.offsets.asr));
    day.set(TimeId::maghrib, shifted(maghrib, m.offsets.maghrib));
    day.set(TimeId::isha, shifted(isha, m.offsets.isha));
    day.set(TimeId::midnight, shifted(midpoint, 0.0));
    keep_in_day_order(day);
    if (m.fajr.rule == TwilightRule::angle) day.fajr_angle = angles.fajr;
    day.rounding = m.rounding;
    return day;
}

}  // namespace orv
