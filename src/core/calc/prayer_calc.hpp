// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator's entry point for one day's times. Without a method choice it runs the hybrid
// method: latitude bands take the fajr and isha depressions from fixed angles near the equator,
// blend them into the measured angle table, use the table itself, a nearest usable table
// latitude, and beyond the last band fractions of the night; polar days and nights are computed
// at a fallback latitude that follows the sun's declination. With a method choice it hands the day to the conventional methods or
// to the almanac method.
#include <filesystem>
#include <optional>
#include <string_view>

#include "angle_table.hpp"
#include "calc_settings.hpp"
#include "city_directory.hpp"
#include "common/date.hpp"
#include "common/record.hpp"
#include "day_times.hpp"
#include "official.hpp"
#include "prayer_data.hpp"
#include "warning_sink.hpp"

namespace orv {

// The error texts of the hybrid method. The degree figures are fixed; they do not follow the
// band settings.
inline constexpr const char* kErrBand3Csv = "CSV data not available for chosen lat/month (50–60°).";
inline constexpr const char* kErrBand4Nearest = "Nearest-latitude CSV lookup failed (60–66°).";
inline constexpr const char* kErrPolarDay =
    "Kutup günü (güneş batmıyor). Fecr ve Yatsı vakitleri bu metodlarla hesaplanamaz.";
// A fallback latitude that has no sunrise or sunset itself would ask for a fallback again; the
// nested calculation stops there with this text, wrapped as "Fallback at lat L failed: ...".
inline constexpr const char* kErrFallbackPolar = "No sunrise or sunset at the fallback latitude either.";
inline constexpr const char* kErrMidnightPolar = "sunrise/sunset undefined (polar situation)";

class PrayerCalc {
public:
    // `warn` takes the calculator's warnings (an empty angle table, an asr the sun never reaches).
    explicit PrayerCalc(WarningSink warn = console_warnings());

    // Reads the shipped angle table and city directory from the data directory, or from the
    // given files: what went wrong (prayer_data.hpp).
    LoadReport read_data();
    LoadReport read_data(const std::filesystem::path& csv_path, const std::filesystem::path& json_path);
    // Their load result records {csv: read, json: parsed, errors: [texts in order]}.
    Record load_data() { return to_record(read_data()); }
    Record load_data(const std::filesystem::path& csv_path, const std::filesystem::path& json_path) {
        return to_record(read_data(csv_path, json_path));
    }
    // The angle table alone, which is all that the hybrid method needs (no `json`).
    LoadReport load_angle_table();

    const AngleTable& angle_table() const { return angles_; }
    AngleTable& angle_table() { return angles_; }
    // The Hijri calendar that decides Ramadan for the Umm al-Qura timetable; without one, or
    // where it cannot tell, the arithmetic Hijri calendar decides.
    void set_hijri_month_of(HijriMonthOf month_of) { hijri_month_of_ = std::move(month_of); }

    const CityDirectory& city_directory() const { return cities_; }
    CityDirectory& city_directory() { return cities_; }

    // One day's times for a place (degrees, north and east positive), a civil date and the
    // options, or the error that the method reports. Times are minute-of-day values in [0, 1440)
    // (the almanac method's in (-1440, 1440)).
    DayResult day_times(double lat, double lon, const DateRecord& date, const CalcOptions& opts) const;

    // The same through the CalcOptions record (every key optional): the TimesRecord, or {error}.
    Record calculate_all_times_for(double lat, double lon, const DateRecord& date,
                                   const Record& opts = Record::object()) const;

private:
    struct BandAngles;
    // The band's angles for a date: the table's months blended by day (month_blend).
    BandAngles band_angles(double lat, const DateRecord& date, const CalcOptions& o) const;
    BandAngles month_band_angles(double lat, int month, const CalcOptions& o) const;
    BandAngles compute_band_angles(double lat, int month, const CalcOptions& o) const;
    // `fallback_depth` counts the polar fallbacks around this calculation.
    DayResult hybrid_day(double lat, double lon, const DateRecord& date, const CalcOptions& o,
                         int fallback_depth) const;
    DayResult polar_fallback(double lat, double lon, const DateRecord& date, const CalcOptions& o,
                             double fallback_lat, int fallback_depth) const;

    WarningSink warn_;
    HijriMonthOf hijri_month_of_;
    AngleTable angles_;
    CityDirectory cities_;
};

// Fajr and isha as portions of the night.
struct NightTimes {
    double fajr_min = 0;  // in [0, 1440)
    double isha_min = 0;
};

// The night-fraction rule for a sunrise and a sunset minute-of-day. `mode`: angle (angle / 60 of
// the night), half, third, anything else a seventh. The "hesap" style measures the night from
// sunset to the next sunrise; the mid-night-based one adds the time from sunset to midnight and
// the time from midnight to sunrise.
NightTimes night_fraction_times(double sunrise_min, double sunset_min, MidnightMode mode, MidnightStyle style,
                                double fajr_angle, double isha_angle);
// The same for a place and date; empty when the sun does not rise or set.
std::optional<NightTimes> night_fraction_day(double lat, double lon, const DateRecord& date,
                                             double timezone_offset_hours, MidnightMode mode,
                                             MidnightStyle style, double fajr_angle, double isha_angle);

// The record form: {fajr_min, isha_min} in [0, 1440), or {error: "sunrise/sunset undefined
// (polar situation)"}. Texts as in the CalcOptions record.
Record midnight_method_times(double lat, double lon, const DateRecord& date,
                             double timezone_offset_hours = 0.0, std::string_view mode = "one_seventh",
                             std::string_view midnight_style = "geceYarisi", double fajr_angle = 19.0,
                             double isha_angle = 17.0);

// The latitude at which the hybrid method computes a day of the last band: the place's own
// while its sun rises and sets with a degree to spare at noon and at midnight (declination
// `delta_deg`), else the highest latitude of its hemisphere where it does. It moves with the
// declination, so the day's times move as the sun does there.
double polar_fallback_latitude(double lat, double delta_deg);

// Dahve-i kübra: the midpoint between fajr and sunset, minute-of-day.
double dahve_kubra_min(double fajr_min, double sunset_min);

// The night from maghrib to fajr and the day from fajr to maghrib, minute-of-day.
struct NightAndDay {
    double nisfu_leyl = 0;      // mid-night
    double teheccud_start = 0;  // start of the last third of the night
    double seher_start = 0;     // start of the last sixth
    double night_first_third = 0, night_second_third = 0, night_last_third = 0;
    double day_morning_third = 0, day_noon_third = 0, day_evening_third = 0;
};
NightAndDay night_and_day_parts(double maghrib_min, double fajr_min);

// The temkin length in minutes: the sun's radius, refraction and the horizon's dip at
// `elevation_m` metres, less the parallax, in degrees, at 4 / cos(lat) minutes per degree.
// Unbounded towards the poles; the methods clamp it to 0..60 when they apply it.
double compute_temkin_minutes(double lat, double elevation_m);

}  // namespace orv
