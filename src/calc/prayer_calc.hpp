#pragma once
// The calculator's entry point for one day's times. Without a method choice it runs the hybrid
// method: latitude bands take the fajr and isha depressions from fixed angles near the equator,
// blend them into the measured angle table, use the table itself, a nearest usable table
// latitude, and beyond the last band fractions of the night; polar days and nights are computed
// at a fallback latitude. With a method choice it hands the day to the conventional methods or
// to the almanac method.
#include <string_view>

#include "common/date.hpp"
#include "common/record.hpp"
#include "prayer_data.hpp"

namespace orv {

// The error texts of the hybrid method. The degree figures are fixed; they do not follow the
// band settings.
inline constexpr const char* kErrBand3Csv = "CSV data not available for chosen lat/month (50–60°).";
inline constexpr const char* kErrBand4Nearest = "Nearest-latitude CSV lookup failed (60–66°).";
inline constexpr const char* kErrPolarDay =
    "Kutup günü (güneş batmıyor). Fecr ve Yatsı vakitleri bu metodlarla hesaplanamaz.";
inline constexpr const char* kErrNoFallback = "No valid fallback latitude found.";
// A fallback latitude that has no sunrise or sunset itself would ask for a fallback again; the
// nested calculation stops there with this text, and the fallback steps half a degree towards
// the equator (not below 40) until the sun rises and sets. Only when no latitude serves does the
// result carry it, wrapped as "Fallback at lat L failed: ...".
inline constexpr const char* kErrFallbackPolar = "No sunrise or sunset at the fallback latitude either.";
inline constexpr const char* kErrMidnightPolar = "sunrise/sunset undefined (polar situation)";

class PrayerCalc : public PrayerData {
public:
    // One day's TimesRecord for a place (degrees, north and east positive), a civil date and a
    // CalcOptions record (every key optional), or {error: text}. Times are minute-of-day values
    // in [0, 1440) with their "_hhmm" texts; see the hybrid defaults in the source.
    Record calculate_all_times_for(double lat, double lon, const DateRecord& date,
                                   const Record& opts = Record::object()) const;

private:
    // `fallback_depth` counts the polar fallbacks around this calculation.
    Record calculate(double lat, double lon, const DateRecord& date, const Record& opts,
                     int fallback_depth) const;
    Record polar_fallback(double lat, double lon, const DateRecord& date, const Record& opts,
                          int fallback_depth) const;
};

// Fajr and isha as portions of the night: {fajr_min, isha_min} in [0, 1440), or
// {error: "sunrise/sunset undefined (polar situation)"}. `mode`: "angle" (angle / 60 of the
// night), "half", "third", anything else a seventh. `midnight_style` "hesap" measures the night
// from sunset to the next sunrise; any other style adds the time from sunset to midnight and
// the time from midnight to sunrise.
Record midnight_method_times(double lat, double lon, const DateRecord& date,
                             double timezone_offset_hours = 0.0, std::string_view mode = "one_seventh",
                             std::string_view midnight_style = "geceYarisi", double fajr_angle = 19.0,
                             double isha_angle = 17.0);

// The night-fraction rule itself, for a sunrise and a sunset minute-of-day.
Record night_fraction_times(double sunrise_min, double sunset_min, std::string_view mode,
                            std::string_view midnight_style, double fajr_angle, double isha_angle);

// Dahve-i kübra: the midpoint between fajr and sunset, minute-of-day.
double dahve_kubra_min(double fajr_min, double sunset_min);

// The night from maghrib to fajr and the day from fajr to maghrib, minute-of-day:
// {nisfu_leyl_min (mid-night), teheccud_start_min (last third), seher_start_min (last sixth),
//  night_first/second/last_third_start_min, day_morning/noon/evening_third_start_min}.
Record night_and_day_parts(double maghrib_min, double fajr_min);

// The temkin length in minutes: the sun's radius, refraction and the horizon's dip at
// `elevation_m` metres, less the parallax, in degrees, at 4 / cos(lat) minutes per degree.
// Unbounded towards the poles; the methods clamp it to 0..60 when they apply it.
double compute_temkin_minutes(double lat, double elevation_m);

}  // namespace orv
