// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qibla.hpp"

#include <cmath>

#include "angles.hpp"
#include "common/text.hpp"
#include "solar.hpp"

namespace orv {

namespace {
int sign_of(double x) { return (x > 0) - (x < 0); }
}  // namespace

double qibla_azimuth_deg(double lat, double lon) {
    const double dlon = kKaabaLon - lon;
    const double y = deg::sin(dlon) * deg::cos(kKaabaLat);
    const double x =
        deg::cos(lat) * deg::sin(kKaabaLat) - deg::sin(lat) * deg::cos(kKaabaLat) * deg::cos(dlon);
    return std::fmod(deg::atan2(y, x) + 360.0, 360.0);
}


double solar_azimuth_deg(double lat, double decl, double H) {
    const double from_south =
        deg::atan2(deg::sin(H), deg::cos(H) * deg::sin(lat) - deg::tan(decl) * deg::cos(lat));
    return std::fmod(from_south + 540.0, 360.0);
}

std::string QiblaTime::hhmm() const {
    const int hh = static_cast<int>(time_min / 60.0);
    const int mm = static_cast<int>(std::fmod(time_min, 60.0));
    return two_digits(hh) + ":" + two_digits(mm);
}

std::optional<QiblaTime> qibla_time_for_day(double lat, double lon, const DateRecord& date, double tz) {
    const int n = _day_of_year(date.year, date.month, date.day);
    const double delta = declination_deg(n);
    const double q = qibla_azimuth_deg(lat, lon);
    const double eot = equation_of_time_min(n);
    const double solar_offset_min = 4 * (15 * tz - lon) - eot;

    // Loop invariants of the altitude formula.
    const double sin_part = deg::sin(lat) * deg::sin(delta);
    const double cos_part = deg::cos(lat) * deg::cos(delta);

    bool have_prev = false;
    double prev = 0;
    int prev_t = 0;
    std::optional<double> found;
    for (int t = 0; t < 1440; ++t) {
        const double H = 15.0 * (t - 720 - solar_offset_min) / 60.0;
        const double altitude = deg::asin(sin_part + cos_part * deg::cos(H));
        if (altitude <= 0) {
            // The sun is down: a change of sign across the night is no crossing.
            have_prev = false;
            continue;
        }
        const double az = solar_azimuth_deg(lat, delta, H);
        const double diff = std::fmod(az - q + 540.0, 360.0) - 180.0;
        // A jump between about +180 and -180 is the sun passing the direction opposite the
        // qibla; facing the sun then means facing away from it.
        if (have_prev && sign_of(diff) != sign_of(prev) && std::fabs(prev) + std::fabs(diff) < 180.0) {
            found = prev_t + std::fabs(prev) / (std::fabs(prev) + std::fabs(diff));
            break;
        }
        have_prev = true;
        prev = diff;
        prev_t = t;
    }
    if (!found) return std::nullopt;
    return QiblaTime{std::fmod(*found + 1440.0, 1440.0), q, eot, solar_offset_min};
}

Record to_record(const std::optional<QiblaTime>& qibla) {
    if (!qibla) return Record{{"error", kQiblaTimeNotFound}};
    return Record{{"qibla_time_min", qibla->time_min},
                  {"qibla_time_hhmm", qibla->hhmm()},
                  {"qibla_azimuth_deg", qibla->azimuth_deg},
                  {"equation_of_time_min", qibla->equation_of_time_min},
                  {"solar_offset_min", qibla->solar_offset_min}};
}

Record find_qibla_time_for_day(double lat, double lon, const DateRecord& date, double tz) {
    return to_record(qibla_time_for_day(lat, lon, date, tz));
}

SunNow sun_now(double lat, double lon, double tz, const DateRecord& date, int hour, int minute, int second) {
    const double local = hour + minute / 60.0 + second / 3600.0;
    const double utc = local - tz;
    const double jd = julian_day(date.year, date.month, date.day, utc);
    const SolarPosition sun = solar_position_from_jd(jd);

    const double correction = sun.eqt_min + 4 * lon - 60 * tz;
    const double local_solar_time = local + correction / 60.0;
    const double H = 15.0 * (local_solar_time - 12.0);
    const double altitude =
        deg::asin(deg::sin(lat) * deg::sin(sun.decl) + deg::cos(lat) * deg::cos(sun.decl) * deg::cos(H));
    double cos_az =
        (deg::sin(sun.decl) - deg::sin(lat) * deg::sin(altitude)) / (deg::cos(lat) * deg::cos(altitude));
    cos_az = std::fmin(1.0, std::fmax(-1.0, cos_az));
    double azimuth = deg::acos(cos_az);
    if (H > 0) azimuth = 360.0 - azimuth;  // afternoon: the sun is west of the meridian

    return SunNow{sun.decl, sun.eqt_min, H, altitude, azimuth, local_solar_time};
}

Record to_record(const SunNow& s) {
    return Record{{"decl_deg", s.decl_deg},         {"eqt_min", s.eqt_min},
                  {"hour_angle_deg", s.hour_angle_deg}, {"altitude_deg", s.altitude_deg},
                  {"azimuth_deg", s.azimuth_deg},   {"local_solar_time", s.local_solar_time_h}};
}

Record solar_altitude_now(double lat, double lon, double tz, const DateRecord& date, int hour, int minute,
                          int second) {
    return to_record(sun_now(lat, lon, tz, date, hour, minute, second));
}

}  // namespace orv
