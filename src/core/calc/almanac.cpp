// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "almanac.hpp"

#include <algorithm>
#include <cmath>

#include "angles.hpp"
#include "solar.hpp"
#include "common/last_value.hpp"

namespace orv {

namespace {

constexpr double kDefaultFajrAltitude = -19.0;
constexpr double kDefaultIshaAltitude = -17.0;
constexpr double kDefaultAsrFactor = 2.0;
constexpr double kNoTemkinLength = -1.0;  // "no length given"

// Temkin components, degrees: the same four terms as the other methods' temkin (see
// compute_temkin_minutes), here turned into seconds of time at 240 s per degree without the
// latitude's rate, and with the almanac's own dip of 1.76 degrees per square root of a kilometre.
constexpr double kRefractionDeg = 0.5667;
constexpr double kSunRadiusDeg = 0.2667;
constexpr double kParallaxDeg = 0.002443;
constexpr double kDipDegPerSqrtKm = 1.76;
constexpr double kSecondsOfTimePerDegree = 240.0;

// The sun at 12h UT of the date. A day's times ask for it six times over, so the last day's
// position is kept.
SolarPosition noon_sun(int y, int m, int d) {
    thread_local LastValue<3, SolarPosition> last;
    return last.get({double(y), double(m), double(d)},
                    [&] { return solar_position_from_jd(julian_day(y, m, d, 0.0) + 0.5); });
}

}  // namespace

double calc_temkin_seconds(double altitude_m) {
    const double dip = kDipDegPerSqrtKm * std::sqrt(std::max(altitude_m, 0.0) / 1000.0);
    const double temkin_deg = (kRefractionDeg + kSunRadiusDeg + dip) - kParallaxDeg;
    return temkin_deg * kSecondsOfTimePerDegree;
}

std::optional<AltitudeCrossing> time_for_solar_altitude2(int y, int m, int d, double lat, double lon,
                                                         double altitude_deg, double tz_hours) {
    const SolarPosition sun = noon_sun(y, m, d);
    const double noon_utc = 12.0 - sun.eqt_min / 60.0 - lon / 15.0;
    const auto H = hour_angle_deg_for_altitude(lat, sun.decl, altitude_deg);
    if (!H) return std::nullopt;
    const double rise_utc = noon_utc - *H / 15.0;
    const double set_utc = noon_utc + *H / 15.0;
    return AltitudeCrossing{std::fmod(rise_utc + tz_hours, 24.0), std::fmod(set_utc + tz_hours, 24.0),
                            std::fmod(noon_utc + tz_hours, 24.0), sun.decl};
}

Record to_record(const std::optional<AltitudeCrossing>& c) {
    if (!c) return Record::object();
    return Record{{"rise_local_h", c->rise_local_h},
                  {"set_local_h", c->set_local_h},
                  {"solar_noon_local_h", c->solar_noon_local_h},
                  {"decl", c->decl}};
}

std::optional<double> asr_time3(int y, int m, int d, double lat, double lon, double tz_hours,
                                double shadow_ratio, const WarningSink& warn) {
    const double decl = noon_sun(y, m, d).decl;
    const double altitude = deg::atan(1.0 / (shadow_ratio + deg::tan(std::fabs(lat - decl))));
    // In polar night the formula's altitude turns negative: the sun that never rises has no asr.
    const auto H =
        noon_altitude_deg(lat, decl) > 0 ? hour_angle_deg_for_altitude(lat, decl, altitude) : std::nullopt;
    if (!H) {
        warn("  HATA: Saat açısı hesaplanamadı");
        return std::nullopt;
    }
    // The noon of the horizon crossing; it exists on every day, whether or not the sun crosses.
    const double noon_utc = 12.0 - noon_sun(y, m, d).eqt_min / 60.0 - lon / 15.0;
    const double noon = std::fmod(noon_utc + tz_hours, 24.0);
    return std::fmod(noon + *H / 15.0, 24.0);
}

double to_min(double h) { return std::fmod(h, 24.0) * 60.0; }

DayTimes almanac_day(double lat, double lon, const DateRecord& date, double tz, const CalcOptions& opts,
                     std::optional<double> temkin_min, std::optional<std::string> temkin_mode,
                     double altitude_m, const WarningSink& warn) {
    const double fajr_alt = opts.fajr_angle.value_or(kDefaultFajrAltitude);
    const double isha_alt = opts.isha_angle.value_or(kDefaultIshaAltitude);
    const double asr_factor = opts.asr_shadow_ratio.value_or(kDefaultAsrFactor);
    const std::string mode = temkin_mode.value_or("standart");
    const double minutes = temkin_min.value_or(kNoTemkinLength);
    const int Y = date.year, M = date.month, D = date.day;

    double S = 0.0;
    if (mode == "manual" && minutes >= 0)
        S = minutes * 60.0;
    else if (mode != "none")
        S = calc_temkin_seconds(altitude_m);
    const double hT = S / 3600.0;

    const auto imsak = time_for_solar_altitude2(Y, M, D, lat, lon, fajr_alt, tz);
    const auto yatsi = time_for_solar_altitude2(Y, M, D, lat, lon, isha_alt, tz);
    const auto rise_set = time_for_solar_altitude2(Y, M, D, lat, lon, 0.0, tz);
    // The solar noon exists on every day, also when the sun does not cross the horizon: zuhr
    // and asr stand on it, so polar days and nights still get their zuhr (and asr where the
    // sun reaches its altitude).
    const double noon = std::fmod(12.0 - noon_sun(Y, M, D).eqt_min / 60.0 - lon / 15.0 + tz, 24.0);

    const TemkinFactors& factors =
        opts.temkin_factors ? *opts.temkin_factors : TemkinFactors::almanac_defaults();
    DayTimes day(MethodFamily::almanac);
    const auto shifted = [&](TimeId id, std::optional<double> hour) {
        day.set(id, hour ? std::optional<double>(to_min(*hour + factors.of(id) * hT)) : std::nullopt);
    };
    const auto rise = [](const auto& c) { return c ? std::optional<double>(c->rise_local_h) : std::nullopt; };
    const auto set = [](const auto& c) { return c ? std::optional<double>(c->set_local_h) : std::nullopt; };

    shifted(TimeId::fajr, rise(imsak));
    shifted(TimeId::shuruq, rise(rise_set));
    shifted(TimeId::zuhr, noon);
    shifted(TimeId::asr, asr_time3(Y, M, D, lat, lon, tz, asr_factor, warn));
    shifted(TimeId::maghrib, set(rise_set));
    shifted(TimeId::isha, set(yatsi));
    day.almanac = AlmanacDetails{S, fajr_alt, isha_alt, asr_factor, tz, mode, minutes};
    day.fajr_angle = fajr_alt;
    return day;
}

Record calculate_turktakvimi(double lat, double lon, const DateRecord& date, double tz,
                             std::optional<double> asr, std::optional<double> fajr,
                             std::optional<double> isha, const Record& opts, std::optional<double> temkin_min,
                             std::optional<std::string> temkin_mo, double altitude_m) {
    CalcOptions o = calc_options_from_record(opts);
    o.asr_shadow_ratio = asr;
    o.fajr_angle = fajr;
    o.isha_angle = isha;
    return to_times_record(almanac_day(lat, lon, date, tz, o, temkin_min, std::move(temkin_mo), altitude_m));
}

}  // namespace orv
