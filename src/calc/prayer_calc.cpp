/*
 * Calculates the full record of a day's times for a place. Options with a method_choice go to the
 * conventional or almanac calculation; the others take the hybrid path, where the latitude band
 * picks the fajr and isha angles, or portions of the night beyond the last band. The remaining
 * times derive from sunrise, sunset, noon and fajr, and temkin is applied only after that, so no
 * derived time is shifted twice. Where the highest band has no sunrise or sunset, polar_fallback
 * calls calculate again at lower latitudes, with a depth count that stops further nesting.
 */
#include "prayer_calc.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "almanac.hpp"
#include "angles.hpp"
#include "common/text.hpp"
#include "conventional.hpp"
#include "qibla.hpp"
#include "solar.hpp"
#include "times_record.hpp"

namespace orv {

namespace {

constexpr double kDayMin = 1440.0;
constexpr double kTemkinMaxMin = 60.0;

// Hybrid defaults.
constexpr double kDefaultFajrAngle = 19.0;
constexpr double kDefaultIshaAngle = 17.0;
constexpr double kDefaultAdim1 = 40.0;
constexpr double kDefaultAdim2 = 50.0;
constexpr double kDefaultAdim3 = 60.0;
constexpr double kDefaultAdim4 = 66.0;
// Handed to the conventional methods only; the hybrid bands end with adim4.
constexpr double kDefaultAdim5 = 48.5;
constexpr double kDefaultAsrShadow = 1.0;
// The linear run-out of band 3 ends at these depressions at its upper limit.
constexpr double kRunOutFajr = 12.0;
constexpr double kRunOutIsha = 11.0;
// Lowering of both angles for the atmosphere's effect on twilight.
constexpr double kAtmosphericDeg = 0.5;
// The sun's altitude at ishrak and at the afternoon kerahat, and at the end of the ishrak period.
constexpr double kIshrakAltDeg = 5.0;
constexpr double kDuhaAltDeg = 10.0;
// Sunrise altitude and the depression that ends the evening kerahat, ten degrees lower.
constexpr double kHorizonAltDeg = -0.833;
constexpr double kEveningKerahatAltDeg = -10.833;
// Zuhr is one minute after solar noon.
constexpr double kZuhrAfterNoonMin = 1.0;
// The polar fallback's walk towards the equator, and where it gives up.
constexpr double kFallbackStepDeg = 0.5;
// The walk takes no step that would end below this latitude, in either hemisphere.
constexpr double kFallbackMinLatDeg = 40.0;
// Entries of a full hybrid record: the times, their texts and the rest.
constexpr std::size_t kTimesRecordSize = 56;

// Temkin: sun's radius, refraction, dip per sqrt(metre) in arc seconds, parallax (degrees).
constexpr double kSunRadiusDeg = 0.266;
constexpr double kRefractionDeg = 0.566;
constexpr double kDipArcSecPerSqrtMetre = 106.92;
constexpr double kParallaxDeg = 0.0025;

// Picks the morning or evening crossing of an altitude; stays empty when the sun does not reach it
// that day.
std::optional<double> to_opt(const std::optional<AltitudeTimes>& t, bool rise) {
    if (!t) return std::nullopt;
    return rise ? t->rise : t->set;
}

Record number_or_null(std::optional<double> v) { return v ? Record(*v) : Record(nullptr); }

// Keeps an absent option apart from a number, so that the called method can fall back to its own
// value.
std::optional<double> optional_number(const Record& opts, std::string_view key) {
    if (!has_option(opts, key)) return std::nullopt;
    return option_number(opts, key, 0.0);
}

// The null stands for "no override" in calculate_method_times.
Record option_or_null(const Record& opts, std::string_view key) {
    const auto it = opts.find(key);
    return it == opts.end() ? Record(nullptr) : *it;
}

// The angles of the hybrid method for bands 1 to 4, or an error text.
struct HybridAngles {
    double fajr = 0, isha = 0;
    const char* error = nullptr;
};

}  // namespace

// Minutes the sun needs for its radius, refraction and horizon dip, less parallax. At sea level
// the sum is 0.8295 degrees: about 3.3 minutes at the equator and 6.6 at latitude 60, where a
// degree takes 8 minutes instead of 4. A negative elevation counts as 0. The result grows steeply
// near the poles, so the hybrid path limits it to 60 before use.
double compute_temkin_minutes(double lat, double elevation_m) {
    const double dip = std::sqrt(std::max(elevation_m, 0.0)) * kDipArcSecPerSqrtMetre / 3600.0;
    const double temkin_deg = (kSunRadiusDeg + kRefractionDeg + dip) - kParallaxDeg;
    const double minutes_per_deg = 4.0 / deg::cos(std::abs(lat));
    return temkin_deg * minutes_per_deg;
}

// Places fajr and isha a portion of the night before sunrise and after sunset. The angle mode
// takes degrees over 60, so 19 gives 19/60 of the night; a mode not named below keeps the one
// seventh.
Record night_fraction_times(double sunrise_min, double sunset_min, std::string_view mode,
                            std::string_view midnight_style, double fajr_angle, double isha_angle) {
    double fajr_portion = 1.0 / 7.0, isha_portion = 1.0 / 7.0;
    if (mode == "angle") {
        fajr_portion = fajr_angle / 60.0;
        isha_portion = isha_angle / 60.0;
    } else if (mode == "half") {
        fajr_portion = isha_portion = 0.5;
    } else if (mode == "third") {
        fajr_portion = isha_portion = 1.0 / 3.0;
    }
    if (midnight_style == "hesap") {
        // Sunrise normally belongs to the next day: sunrise 360 and sunset 1080 give sr 1800 and a
        // night of 720. A seventh is about 103, so fajr falls near 257 and isha near 1183. If
        // sunset comes after midnight, sunrise is already the later one and stays.
        const double sr = sunrise_min <= sunset_min ? sunrise_min + kDayMin : sunrise_min;
        const double night = sr - sunset_min;
        return {{"fajr_min", std::fmod(sr - night * fajr_portion, kDayMin)},
                {"isha_min", std::fmod(sunset_min + night * isha_portion, kDayMin)}};
    }
    // Sunset to midnight plus midnight to sunrise.
    const double ss24 = std::fmod(sunset_min + kDayMin, kDayMin);
    const double sr24 = std::fmod(sunrise_min + kDayMin, kDayMin);
    // For sunset 1080 and sunrise 360 this is 360 + 360 = 720, the same night as in the other
    // style.
    const double night = (kDayMin - ss24) + sr24;
    return {{"fajr_min", std::fmod(sunrise_min - night * fajr_portion + kDayMin, kDayMin)},
            {"isha_min", std::fmod(sunset_min + night * isha_portion, kDayMin)}};
}

Record midnight_method_times(double lat, double lon, const DateRecord& date, double timezone_offset_hours,
                             std::string_view mode, std::string_view midnight_style, double fajr_angle,
                             double isha_angle) {
    const SunTimes s = calculate_sun_times(lat, lon, date, timezone_offset_hours);
    // Without both ends of the night there is nothing to divide, so the caller gets an error
    // record without fajr_min or isha_min and must test for it before reading them.
    if (!s.sunrise_min || !s.sunset_min) return error_record(kErrMidnightPolar);
    return night_fraction_times(*s.sunrise_min, *s.sunset_min, mode, midnight_style, fajr_angle, isha_angle);
}

// The middle of the span from fajr to sunset: 300 and 1080 give 690. When fajr falls before
// midnight, as 1430 with sunset 1320, sunset counts as the next day's and the middle is 2095,
// which is 655 on the clock.
double dahve_kubra_min(double fajr_min, double sunset_min) {
    return fajr_min <= sunset_min ? (sunset_min + fajr_min) / 2
                                  : std::fmod((sunset_min + fajr_min + kDayMin) / 2, kDayMin);
}

// Lays night and day out on an unbroken line before dividing, and folds only the results. Maghrib
// 1080 and fajr 300 make a night of 660 up to 1740, so its middle is 1410 and its last third
// starts at 1520, which is 80. The day is 780 minutes long, with its thirds at 300, 560 and 820.
Record night_and_day_parts(double maghrib_min, double fajr_min) {
    const double m = maghrib_min;
    const double f = fajr_min <= m ? fajr_min + kDayMin : fajr_min;
    const double night = f - m;
    // The day's thirds run from fajr, not sunrise, to maghrib.
    const double f0 = fajr_min;
    // Maghrib must come after fajr on the line; a sunset past midnight is therefore moved to the
    // next day.
    const double e = m <= f0 ? m + kDayMin : m;
    const double day = e - f0;
    return {{"nisfu_leyl_min", std::fmod((m + f) / 2, kDayMin)},
            {"teheccud_start_min", std::fmod(f - night / 3, kDayMin)},
            {"seher_start_min", std::fmod(f - night / 6, kDayMin)},
            {"night_first_third_start_min", std::fmod(m, kDayMin)},
            {"night_second_third_start_min", std::fmod(m + night / 3, kDayMin)},
            {"night_last_third_start_min", std::fmod(m + 2 * night / 3, kDayMin)},
            {"day_morning_third_start_min", std::fmod(f0, kDayMin)},
            {"day_noon_third_start_min", std::fmod(f0 + day / 3, kDayMin)},
            {"day_evening_third_start_min", std::fmod(f0 + 2 * day / 3, kDayMin)}};
}

Record PrayerCalc::calculate_all_times_for(double lat, double lon, const DateRecord& date,
                                           const Record& opts) const {
    // Static, so that the reference passed on stays valid; options that are not an object count as
    // empty.
    static const Record kNoOptions = Record::object();
    return calculate(lat, lon, date, opts.is_object() ? opts : kNoOptions, 0);
}

Record PrayerCalc::calculate(double lat, double lon, const DateRecord& date, const Record& opts,
                             int fallback_depth) const {
    const double a = std::abs(lat);
    const int month = date.month;
    const double tz = option_number(opts, "timezone_offset_hours", 0.0);
    const double altitude_m = option_number(opts, "altitude_m", 0.0);
    // A given length takes precedence over the one derived from latitude and altitude.
    const double temkin_len = has_option(opts, "temkin_min") ? option_number(opts, "temkin_min", 0.0)
                                                             : compute_temkin_minutes(lat, altitude_m);

    // Dispatch to the conventional and almanac methods.
    if (has_option(opts, "method_choice")) {
        const std::string method = option_text(opts, "method_choice", "");
        const auto asr = optional_number(opts, "asr_shadow_ratio");
        Record r;
        if (method == "turktakvim") {
            r = calculate_turktakvimi(lat, lon, date, tz, asr, optional_number(opts, "fajr_angle"),
                                      optional_number(opts, "isha_angle"), opts, temkin_len,
                                      option_text(opts, "temkin_mode", "standard"), altitude_m);
        } else {
            r = calculate_method_times(method, lat, lon, date, tz, asr, option_or_null(opts, "fajr_angle"),
                                       option_or_null(opts, "isha_angle"), opts, temkin_len,
                                       option_number(opts, "adim5", kDefaultAdim5));
        }
        // An error record goes back as it came, without a qibla entry.
        if (!is_error(r)) r["qibla_azimuth_deg"] = qibla_azimuth_deg(lat, lon);
        return r;
    }

    const double F = option_number(opts, "fajr_angle", kDefaultFajrAngle);
    const double I = option_number(opts, "isha_angle", kDefaultIshaAngle);
    const double adim1 = option_number(opts, "adim1", kDefaultAdim1);
    const double adim2 = option_number(opts, "adim2", kDefaultAdim2);
    const double adim3 = option_number(opts, "adim3", kDefaultAdim3);
    const double adim4 = option_number(opts, "adim4", kDefaultAdim4);
    const std::string midnight_mode = option_text(opts, "midnight_mode", "one_seventh");
    const std::string midnight_style = option_text(opts, "midnight_style", "hesap");
    const bool band5 = a > adim4;

    // The fajr and isha depressions of bands 1 to 4.
    std::optional<double> fajr, isha;
    // The tests build on one another. With the defaults, latitudes below 40 use the fixed angles,
    // those below 50 the blend, those up to and including 60 the table, and those up to and
    // including 66 the nearest latitude. If adim1 equals adim2 the blend is never entered, so its
    // division cannot meet a zero width.
    if (a < adim1) {
        fajr = F;
        isha = I;
    } else if (a < adim2) {
        const auto cf = lookup_csv_angle(lat, month, "fajr");
        const auto ci = lookup_csv_angle(lat, month, "isha");
        // One missing table value is enough to keep both fixed angles, so the pair never mixes two
        // sources.
        if (!cf || !ci) {
            fajr = F;
            isha = I;
        } else {
            // Smoothstep from the fixed angles into the table's.
            const double t = std::clamp((a - adim1) / (adim2 - adim1), 0.0, 1.0);
            // The weight is flat at both ends, so the angles join the neighbouring bands without a
            // kink. At 42.5 degrees t is 0.25 and w about 0.156; a fixed 19 and a table value of
            // 16 give about 18.5.
            const double w = t * t * (3 - 2 * t);
            fajr = F + (*cf - F) * w;
            isha = I + (*ci - I) * w;
        }
    } else if (a <= adim3) {
        const auto cf = lookup_csv_angle(lat, month, "fajr");
        const auto ci = lookup_csv_angle(lat, month, "isha");
        // The linear run-out starts from the table's angles too, so it has nothing to run out
        // from where the table is silent: both modes report the missing table value.
        if (!cf || !ci) return error_record(kErrBand3Csv);
        if (option_text(opts, "mid_angle_mode", "csv") == "csv") {
            fajr = cf;
            isha = ci;
        } else {
            // Halfway through the band, at 55 with the default limits, a table value of 15 for
            // fajr becomes 13.5, half of the way to 12.
            const double t = std::clamp((a - adim2) / (adim3 - adim2), 0.0, 1.0);
            fajr = *cf + (kRunOutFajr - *cf) * t;
            isha = *ci + (kRunOutIsha - *ci) * t;
        }
    } else if (!band5) {
        const std::string mod = option_text(opts, "nearest_mod", "dinamik");
        fajr = nearest_latitude_method(lat, month, "fajr", mod);
        isha = nearest_latitude_method(lat, month, "isha", mod);
        if (!fajr || !isha) return error_record(kErrBand4Nearest);
    }
    // Band 5 has set no angles, and changing an empty optional would be undefined behaviour.
    if (!band5) {
        if (option_bool(opts, "apply_bias_cor", true)) {
            *fajr += adaptive_region_bias(lat, month, "fajr");
            *isha += adaptive_region_bias(lat, month, "isha");
        }
        // An absent key means no lowering, although CalcSettings starts with it switched on.
        if (option_bool(opts, "apply_atmospheric", false)) {
            *fajr -= kAtmosphericDeg;
            *isha -= kAtmosphericDeg;
        }
    }

    // Base times.
    const SunTimes s = calculate_sun_times(lat, lon, date, tz);
    Record r = {{"meta", {{"lat", lat}, {"lon", lon}, {"date", to_record(date)}}}};
    r.get_ref<Record::object_t&>().reserve(kTimesRecordSize);
    r["sunrise_min"] = number_or_null(s.sunrise_min);
    r["sunset_min"] = number_or_null(s.sunset_min);
    r["solar_noon_min"] = s.solar_noon_min;
    r["delta"] = s.delta;

    // Fajr and isha.
    double fajr_min = 0, isha_min = 0;
    if (!band5) {
        // The solver expects altitudes, so the depressions are negated.
        const auto tf = time_for_solar_altitude(lat, lon, date, -*fajr, tz);
        const auto ti = time_for_solar_altitude(lat, lon, date, -*isha, tz);
        // Both angles have to be reached; if the sun misses one, the time found for the other is
        // dropped too.
        if (tf && ti) {
            fajr_min = tf->rise;
            isha_min = ti->set;
        } else if (s.sunrise_min && s.sunset_min) {
            // The sun misses one of the angles: both times become portions of the night.
            const Record m =
                midnight_method_times(lat, lon, date, tz, midnight_mode, midnight_style, *fajr, *isha);
            // The night method cannot report an error here: it repeats the sun calculation above
            // with the same arguments, and that gave both sunrise and sunset.
            fajr_min = m["fajr_min"].get<double>();
            isha_min = m["isha_min"].get<double>();
        } else {
            return error_record(kErrPolarDay);
        }
    } else {
        // The plain option angles serve here, as this band has no adjusted ones; they count only
        // in the angle mode.
        const Record m = midnight_method_times(lat, lon, date, tz, midnight_mode, midnight_style, F, I);
        // The record begun above is abandoned, and the whole day comes from another latitude.
        if (is_error(m)) return polar_fallback(lat, lon, date, opts, fallback_depth);
        fajr_min = m["fajr_min"].get<double>();
        isha_min = m["isha_min"].get<double>();
    }
    r["fajr_min"] = fajr_min;
    r["isha_min"] = isha_min;

    // Derived times, from the unshifted values.
    r["tulu_min"] = r["sunrise_min"];
    // One solution serves two entries, its rise for ishrak and its set for the afternoon kerahat.
    const auto five_deg = time_for_solar_altitude(lat, lon, date, kIshrakAltDeg, tz);
    r["ishrak_min"] = number_or_null(to_opt(five_deg, true));
    r["duha_min"] = number_or_null(to_opt(time_for_solar_altitude(lat, lon, date, kDuhaAltDeg, tz), true));
    r["dahve_min"] = s.sunset_min ? Record(dahve_kubra_min(fajr_min, *s.sunset_min)) : Record(nullptr);
    r["zeval_min"] = s.solar_noon_min;
    r["zuhr_min"] = s.solar_noon_min + kZuhrAfterNoonMin;
    r["asr_min"] = number_or_null(
        asr_time(lat, lon, date, option_number(opts, "asr_shadow_ratio", kDefaultAsrShadow), tz));
    r["ikindi_ker_min"] = number_or_null(to_opt(five_deg, false));
    r["maghrib_min"] = r["sunset_min"];

    if (!s.sunset_min) {
        // Of the night and day parts only this key is written, as null; the others stay absent, so
        // readers must expect missing keys.
        r["nisfu_leyl_min"] = nullptr;
    } else {
        const double m = *s.sunset_min;
        const Record parts = night_and_day_parts(m, fajr_min);
        for (const auto& [key, value] : parts.items()) {
            r[key] = value;
            // The evening kerahat is added right after this one part; for the other keys the copy
            // is all there is to do.
            if (key != "seher_start_min") continue;
            // Maghrib plus the time the sun needs, by the simple declination, to sink ten degrees.
            const double d = declination_deg(_day_of_year(date.year, date.month, date.day));
            const auto h0 = hour_angle_deg_for_altitude(lat, d, kHorizonAltDeg);
            const auto h1 = hour_angle_deg_for_altitude(lat, d, kEveningKerahatAltDeg);
            // The sun turns one degree in 4 minutes, so hour angles of 91 and 101 degrees lie 40
            // minutes apart. The key is left out if either altitude is not reached.
            if (h0 && h1) r["aksam_kerahat_min"] = std::fmod(m + std::abs(4 * *h1 - 4 * *h0), kDayMin);
        }
    }
    r["qibla_azimuth_deg"] = qibla_azimuth_deg(lat, lon);

    // Temkin, then the day's range and the texts.
    if (option_text(opts, "temkin_mode", "standard") != "none")
        apply_temkin(r, temkin_factor_table(opts, default_temkin_factors()),
                     std::clamp(temkin_len, 0.0, kTemkinMaxMin));
    // Has to follow the shift, which can carry a time across midnight, and precede the texts.
    normalise_minutes(r);
    add_hhmm_texts(r);
    // Null in band 5, where no angle was chosen.
    r["fajr_angle"] = number_or_null(fajr);
    return r;
}

Record PrayerCalc::polar_fallback(double lat, double lon, const DateRecord& date, const Record& opts,
                                  int fallback_depth) const {
    // A fallback latitude in polar night itself would ask for the same fallback again.
    if (fallback_depth > 0) return error_record(kErrFallbackPolar);
    // Fajr alone guides the search; whether the whole day can be calculated there shows only in
    // the attempts below.
    const auto found = find_dynamic_nearest_latitude(lat, date.month, "fajr", true);
    if (!found) return error_record(kErrNoFallback);

    Record nested_opts = opts;
    // A temkin length that is not given is thus worked out for sea level at the substitute
    // latitude.
    nested_opts["altitude_m"] = 0.0;
    // The highest usable latitude of the table may lie in polar night too, or have no sunset in
    // midsummer: step towards the equator until the calculation there succeeds.
    const double step = lat < 0 ? -kFallbackStepDeg : kFallbackStepDeg;
    double L = *found;
    // The bands are chosen afresh for L, so the nested call may use table or nearest angles. The
    // raised depth turns another polar result into an error instead of a deeper call.
    Record r = calculate(L, lon, date, nested_opts, fallback_depth + 1);
    // The next latitude is tested before it is taken: from 65.5 the walk tries 65.0, 64.5 and so
    // on, with 40.0 as the last. In the south the step is negative, so subtracting it also leads
    // to the equator.
    while (is_error(r) && std::abs(L - step) >= kFallbackMinLatDeg) {
        L -= step;
        r = calculate(L, lon, date, nested_opts, fallback_depth + 1);
    }
    if (is_error(r))
        return error_record("Fallback at lat " + number_text(L) +
                            " failed: " + r["error"].get<std::string>());

    // The nested record holds the direction from L; the user needs the one from the real place.
    r["qibla_azimuth_deg"] = qibla_azimuth_deg(lat, lon);
    r["_fallback_used"] = true;
    r["_fallback_lat"] = L;
    // The nested call stored L as the latitude in meta, so the requested place is kept beside it.
    r["meta"]["original_lat"] = lat;
    r["meta"]["original_lon"] = lon;
    return r;
}

}  // namespace orv
