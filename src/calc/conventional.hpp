#pragma once
// The conventional methods: nine named sets of fixed twilight angles, evaluated with the short
// solar series at the running zuhr estimate in two passes. Beyond the latitude `adim5` fajr and
// isha become portions of the night.
#include <optional>
#include <string>
#include <string_view>

#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

// A copy of the method's parameter row {fajr, isha, maghrib, isha_interval, asr_factor}.
// Names match exactly, letter case included; any other name gets the "MWL" row.
Record get_method_params(std::string_view method);

// Clock hours in [0, 24) of one pass.
struct WorkingTimes {
    double fajr = 0, sunrise = 0, zuhr = 12.0, asr = 0, sunset = 0, maghrib = 0, isha = 0;
};

// One pass: the sun of the short series at JDate + zuhr / 24 gives every time of the pass.
WorkingTimes compute_times(const WorkingTimes& times, double JDate, double lat, double lon,
                           const Record& params, double tz);

// Hours from noon at which the sun stands `angle` degrees below the horizon (a negative angle
// is an altitude above it). The cosine is clamped, so the result always exists: 12 hours where
// the sun never sinks that far, 0 where it never rises that high.
double time_diff(double angle, double lat, double decl);

// Hours from noon to the asr of shadow length factor `factor`.
double asr_time2(double factor, double lat, double decl);

// Minutes of a clock hour in [0, 24).
double hour_minute_to_min(double hours, double tz);

// The day's TimesRecord {fajr_min, tulu_min, zuhr_min, asr_min, maghrib_min, isha_min, their
// _hhmm texts, fajr_angle}. `asr`, `fajr`, `isha` override the row when given; `temkin_min` is
// the temkin length in minutes (clamped to 0..60 here); `opts` supplies midnight_mode,
// temkin_mode ("none" when absent) and temkin_factors.
Record calculate_method_times(std::string_view method, double lat, double lon, const DateRecord& date,
                              double tz, std::optional<double> asr, const Record& fajr, const Record& isha,
                              const Record& opts, double temkin_min, double adim5);

}  // namespace orv
