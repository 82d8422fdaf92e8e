// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The qibla direction, the clock time at which the sun stands in it, and the sun's position at a
// given moment.
#include <optional>
#include <string>

#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

// The Kaaba, degrees.
inline constexpr double kKaabaLat = 21.422487;
inline constexpr double kKaabaLon = 39.826206;

// Initial great-circle bearing from (lat, lon) to the Kaaba, degrees clockwise from north in [0, 360).
double qibla_azimuth_deg(double lat, double lon);

// The sun's azimuth, degrees clockwise from north in [0, 360), for a declination and an hour
// angle (degrees, zero at local solar noon, negative before it).
double solar_azimuth_deg(double lat, double decl, double hour_angle_deg);

// The clock time of a day at which the sun, above the horizon, stands in the qibla direction.
struct QiblaTime {
    double time_min = 0;  // minute of the local day, [0, 1440)
    double azimuth_deg = 0;  // the qibla direction, clockwise from north
    double equation_of_time_min = 0;
    double solar_offset_min = 0;  // local clock minus local solar time, minutes

    // "HH:MM" with the minutes cut, not rounded.
    std::string hhmm() const;
};

// The first minute of the local day at which the sun, above the horizon, crosses the qibla
// direction (a one-minute scan, interpolated within the minute); nullopt when it does not.
std::optional<QiblaTime> qibla_time_for_day(double lat, double lon, const DateRecord& date,
                                            double timezone_offset_hours);

// QiblaTimeRecord: {qibla_time_min, qibla_time_hhmm, qibla_azimuth_deg, equation_of_time_min,
// solar_offset_min}, or {error: kQiblaTimeNotFound} for no crossing.
Record to_record(const std::optional<QiblaTime>& qibla);

// The QiblaTimeRecord of a day: to_record(qibla_time_for_day(...)).
Record find_qibla_time_for_day(double lat, double lon, const DateRecord& date, double timezone_offset_hours);

inline constexpr const char* kQiblaTimeNotFound = "Kıble saati bulunamadı (kutupsal/gece olabilir).";

// The sun's position at a moment.
struct SunNow {
    double decl_deg = 0;
    double eqt_min = 0;
    double hour_angle_deg = 0;  // negative before solar noon, not wrapped
    double altitude_deg = 0;
    double azimuth_deg = 0;  // clockwise from north
    double local_solar_time_h = 0;
};

// The sun's position at a local clock time (whole hour, minute, second).
SunNow sun_now(double lat, double lon, double tz_hours, const DateRecord& date, int hour, int minute, int second);

// SunNowRecord: {decl_deg, eqt_min, hour_angle_deg, altitude_deg, azimuth_deg, local_solar_time}.
Record to_record(const SunNow& sun);

// The SunNowRecord of a moment: to_record(sun_now(...)).
Record solar_altitude_now(double lat, double lon, double tz_hours, const DateRecord& date, int hour,
                          int minute, int second);

}  // namespace orv
