/*
 * Works out a day's times for a named method from its row of twilight angles. The row, with any
 * overrides written into it, goes through two passes of compute_times, the second starting from
 * the noon that the first found. The clock hours then become minutes, and from the latitude adim5
 * on portions of the night replace fajr and isha. Temkin, the folding into the day and the texts
 * follow in that order, each working on the minutes left by the step before.
 */
#include "conventional.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "angles.hpp"
#include "solar.hpp"
#include "times_record.hpp"

namespace orv {

namespace {

// A night shorter than this, or this close to a whole day, is a rounding step, not a night.
constexpr double kNoNightMin = 1e-6;

// Refraction and the sun's semi-diameter at sunrise and sunset.
constexpr double kHorizonDepressionDeg = 0.833;
constexpr double kMaxTemkinMinutes = 60.0;
constexpr double kMinutesPerDay = 1440.0;

// The first row doubles as the answer for an unknown name, so MWL has to stay in front. The rows
// are built once, on the first call.
const std::array<std::pair<const char*, Record>, 9>& method_rows() {
    static const std::array<std::pair<const char*, Record>, 9> rows{{
        {"MWL",
         {{"fajr", 18.0}, {"isha", 17.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1}}},
        {"ISNA",
         {{"fajr", 15.0}, {"isha", 15.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1}}},
        {"Egypt",
         {{"fajr", 19.5}, {"isha", 17.5}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1}}},
        {"UmmalQura",
         {{"fajr", 18.5},
          {"isha", "90 min"},
          {"maghrib", "0 min"},
          {"isha_interval", 90},
          {"asr_factor", 1}}},
        {"Karachi",
         {{"fajr", 18.0}, {"isha", 18.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 2}}},
        {"France",
         {{"fajr", 12.0}, {"isha", 12.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1}}},
        {"Russia",
         {{"fajr", 16.0}, {"isha", 15.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1}}},
        {"Diyanet",
         {{"fajr", 18}, {"isha", 17.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 2}}},
        {"MABIMS",
         {{"fajr", 20.0}, {"isha", 18.0}, {"maghrib", "0 min"}, {"isha_interval", 0}, {"asr_factor", 1.33}}},
    }};
    return rows;
}

// A missing or textual value counts as 0. The isha of UmmalQura, "90 min", reads as 0 here, which
// does no harm because its isha_interval decides instead.
double number_of(const Record& params, const char* key) {
    const auto it = params.find(key);
    return it != params.end() && it->is_number() ? it->get<double>() : 0.0;
}

// The minutes that a "<n> min" text adds to sunset; 0 for any other form.
double maghrib_offset_hours(const Record& maghrib) {
    if (!maghrib.is_string()) return 0.0;
    const auto& text = maghrib.get_ref<const std::string&>();
    if (text.find("min") == std::string::npos) return 0.0;
    // Takes the number before the first space, so "90 min" gives 90 / 60 = 1.5 hours.
    return std::strtod(text.substr(0, text.find(' ')).c_str(), nullptr) / 60.0;
}

// The portion of the night that replaces the angles beyond adim5.
double night_portion(const std::string& mode, double night) {
    if (mode == "one_seventh") return night / 7.0;
    if (mode == "third") return night / 3.0;
    return night / 2.0;  // "half" and every other text
}

}  // namespace

Record get_method_params(std::string_view method) {
    for (const auto& [name, row] : method_rows())
        if (method == name) return row;
    return method_rows().front().second;
}

double time_diff(double angle, double lat, double decl) {
    const double term =
        (-deg::sin(angle) - deg::sin(decl) * deg::sin(lat)) / (deg::cos(decl) * deg::cos(lat));
    return deg::acos(std::clamp(term, -1.0, 1.0)) / 15.0;
}

double asr_time2(double factor, double lat, double decl) {
    // The arc tangent gives the sun's altitude at asr, negated because time_diff counts
    // depressions. With factor 1 and the sun passing overhead at noon (lat equal to decl) it is
    // atan(1), an altitude of 45 degrees.
    const double a = -deg::atan(1.0 / (factor + deg::tan(std::fabs(lat - decl))));
    return time_diff(a, lat, decl);
}

// The hours already carry the zone, so tz cancels out. 13.5 hours become 810 minutes.
double hour_minute_to_min(double hours, double tz) { return std::fmod(hours + tz - tz, 24.0) * 60.0; }

WorkingTimes compute_times(const WorkingTimes& times, double JDate, double lat, double lon,
                           const Record& params, double tz) {
    // Only zuhr is read from the incoming times; it sets the moment at which the sun is taken for
    // the whole pass.
    const SunPositionShort sun = sun_position(JDate + times.zuhr / 24.0);
    const double decl = sun.decl;
    // Each 15 degrees of longitude shift noon by an hour: at 30 degrees east with tz 2 the two
    // cancel, leaving 12 minus the equation of time.
    const double noon = fix_hour(12.0 - sun.EqT - lon / 15.0 + tz);
    const double horizon = time_diff(kHorizonDepressionDeg, lat, decl);

    WorkingTimes out;
    out.fajr = noon - time_diff(number_of(params, "fajr"), lat, decl);
    out.sunrise = noon - horizon;
    out.zuhr = noon;
    out.asr = noon + asr_time2(number_of(params, "asr_factor"), lat, decl);
    out.sunset = noon + horizon;
    out.maghrib = out.sunset + maghrib_offset_hours(params.value("maghrib", Record()));
    // A positive interval wins over the isha angle: 90 puts isha 1.5 hours after maghrib.
    const double interval = number_of(params, "isha_interval");
    out.isha =
        interval > 0 ? out.maghrib + interval / 60.0 : noon + time_diff(number_of(params, "isha"), lat, decl);

    // The wrap comes last, since sums such as noon plus an angle's hours may pass 24 or fall below
    // 0; 24.5 becomes 0.5.
    for (double* h : {&out.fajr, &out.sunrise, &out.zuhr, &out.asr, &out.sunset, &out.maghrib, &out.isha})
        *h = fix_hour(*h);
    return out;
}

Record calculate_method_times(std::string_view method, double lat, double lon, const DateRecord& date,
                              double tz, std::optional<double> asr, const Record& fajr, const Record& isha,
                              const Record& opts, double temkin_min, double adim5) {
    // A copy of the row, so the overrides below leave the shared table as it is.
    Record params = get_method_params(method);
    if (!fajr.is_null()) params["fajr"] = fajr;
    if (!isha.is_null()) params["isha"] = isha;
    if (asr) params["asr_factor"] = *asr;

    // The Julian day of local mean midnight.
    const double JDate = julian_date(date.year, date.month, date.day) - lon / (15.0 * 24.0);
    WorkingTimes t;
    t = compute_times(t, JDate, lat, lon, params, tz);
    // The first pass assumed zuhr at 12.0; this one takes the sun at the noon just found.
    t = compute_times(t, JDate, lat, lon, params, tz);

    Record rec{
        {"fajr_min", hour_minute_to_min(t.fajr, tz)},       {"tulu_min", hour_minute_to_min(t.sunrise, tz)},
        {"zuhr_min", hour_minute_to_min(t.zuhr, tz)},       {"asr_min", hour_minute_to_min(t.asr, tz)},
        {"maghrib_min", hour_minute_to_min(t.maghrib, tz)}, {"isha_min", hour_minute_to_min(t.isha, tz)}};

    if (std::fabs(lat) >= adim5) {
        const double tulu = rec["tulu_min"].get<double>();
        const double maghrib = rec["maghrib_min"].get<double>();
        double night = std::fmod(tulu - maghrib + kMinutesPerDay, kMinutesPerDay);
        // Without a sunset sunrise and maghrib coincide but for a rounding step, which fmod would
        // turn into a night of a whole day: such a night is none.
        if (night < kNoNightMin || night > kMinutesPerDay - kNoNightMin) night = 0.0;
        const double portion = night_portion(option_text(opts, "midnight_mode", "half"), night);
        // With sunrise at 480 and maghrib at 960 the night is 960 minutes; a seventh is about 137,
        // giving fajr near 343 and isha near 1097. The added day keeps fmod from returning a
        // negative time.
        rec["fajr_min"] = std::fmod(tulu - portion + kMinutesPerDay, kMinutesPerDay);
        rec["isha_min"] = std::fmod(maghrib + portion, kMinutesPerDay);
    }

    // An absent mode means no temkin here, whereas the hybrid method applies it by default.
    if (option_text(opts, "temkin_mode", "none") != "none") {
        const double T = std::clamp(temkin_min, 0.0, kMaxTemkinMinutes);
        apply_temkin(rec, temkin_factor_table(opts, default_temkin_factors()), T);
    }
    normalise_minutes(rec);
    add_hhmm_texts(rec);
    rec["fajr_angle"] = params["fajr"];
    return rec;
}

}  // namespace orv
