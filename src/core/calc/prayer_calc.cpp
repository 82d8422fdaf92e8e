// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prayer_calc.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "almanac.hpp"
#include "angles.hpp"
#include "common/data_dir.hpp"
#include "common/text.hpp"
#include "conventional.hpp"
#include "prayer_data.hpp"
#include "qibla.hpp"
#include "solar.hpp"
#include "temkin.hpp"
#include "common/last_value.hpp"

namespace orv {

namespace {

constexpr double kDayMin = 1440.0;

// Hybrid defaults for keys the options do not carry.
constexpr double kDefaultFajrAngle = 19.0;
constexpr double kDefaultIshaAngle = 17.0;
constexpr double kDefaultAdim1 = 40.0;
constexpr double kDefaultAdim2 = 50.0;
constexpr double kDefaultAdim3 = 60.0;
constexpr double kDefaultAdim4 = 66.0;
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
// The polar fallback's latitude keeps the sun's noon this far above the horizon and its midnight
// this far below: a day and a night of at least two hours or so.
constexpr double kFallbackMarginDeg = 1.0;

// Temkin: sun's radius, refraction, dip per sqrt(metre) in arc seconds, parallax (degrees). The
// length is the time the sun takes to cross the sun's semi-diameter (16'), the horizontal
// refraction (34') and the dip of the horizon seen from the place's height, less the sun's
// horizontal parallax (8.8"), at the latitude's rate of 4 / cos(latitude) minutes per degree. The
// dip, 106.92" per square root of a metre (1.78'), is close to the refracted dip of the horizon
// that the Nautical Almanac tabulates, 0.97' per square root of a foot or 1.76' per square root of
// a metre (Starpath School of Navigation, Seattle, glossary "Dip", retrieved 2027-01-03); the
// upper limb at the horizon under 34' of refraction is the U.S. Naval Observatory's definition of
// sunrise and sunset (Astronomical Applications Department, Washington, "Rise, Set, and Twilight
// Definitions", retrieved 2027-01-03 from its copy at i4weather.net/sunterms.html).
constexpr double kSunRadiusDeg = 0.266;
constexpr double kRefractionDeg = 0.566;
constexpr double kDipArcSecPerSqrtMetre = 106.92;
constexpr double kParallaxDeg = 0.0025;

// The qibla direction of the place: a timetable asks for the same place day after day.
double place_qibla_deg(double lat, double lon) {
    thread_local LastValue<2, double> last;
    return last.get({lat, lon}, [&] { return qibla_azimuth_deg(lat, lon); });
}

// The temkin length of the last place, as place_qibla_deg keeps its azimuth.
double place_temkin_minutes(double lat, double altitude_m) {
    thread_local LastValue<2, double> last;
    return last.get({lat, altitude_m}, [&] { return compute_temkin_minutes(lat, altitude_m); });
}

// The sines of the fixed altitudes above, which every day shares.
const double kSinIshrakAlt = deg::sin(kIshrakAltDeg);
const double kSinDuhaAlt = deg::sin(kDuhaAltDeg);
const double kSinHorizonAlt = deg::sin(kHorizonAltDeg);
const double kSinEveningKerahatAlt = deg::sin(kEveningKerahatAltDeg);

// hour_angle_deg_for_altitude at the day's latitude for the declination `sin_d`, `cos_d` and an
// altitude given by its sine.
std::optional<double> hour_angle_of_sine(const SolarDay& sd, double sin_d, double cos_d, double sin_alt) {
    const double cosH = (sin_alt - sd.sin_lat * sin_d) / (sd.cos_lat * cos_d);
    if (!(cosH >= -1 && cosH <= 1)) return std::nullopt;  // also a 0/0 at the poles
    return deg::acos(cosH);
}

std::optional<double> rise_of(const std::optional<AltitudeTimes>& t) {
    return t ? std::optional<double>(t->rise) : std::nullopt;
}
std::optional<double> set_of(const std::optional<AltitudeTimes>& t) {
    return t ? std::optional<double>(t->set) : std::nullopt;
}

}  // namespace

double compute_temkin_minutes(double lat, double elevation_m) {
    const double dip = std::sqrt(std::max(elevation_m, 0.0)) * kDipArcSecPerSqrtMetre / 3600.0;
    const double temkin_deg = (kSunRadiusDeg + kRefractionDeg + dip) - kParallaxDeg;
    const double minutes_per_deg = 4.0 / deg::cos(std::abs(lat));
    return temkin_deg * minutes_per_deg;
}

NightTimes night_fraction_times(double sunrise_min, double sunset_min, MidnightMode mode, MidnightStyle style,
                                double fajr_angle, double isha_angle) {
    double fajr_portion = 1.0 / 7.0, isha_portion = 1.0 / 7.0;
    if (mode == MidnightMode::angle) {
        fajr_portion = fajr_angle / 60.0;
        isha_portion = isha_angle / 60.0;
    } else if (mode == MidnightMode::half) {
        fajr_portion = isha_portion = 0.5;
    } else if (mode == MidnightMode::third) {
        fajr_portion = isha_portion = 1.0 / 3.0;
    }
    if (style == MidnightStyle::whole_night) {
        const double sr = sunrise_min <= sunset_min ? sunrise_min + kDayMin : sunrise_min;
        const double night = sr - sunset_min;
        return {wrap_fmod(sr - night * fajr_portion, kDayMin),
                wrap_fmod(sunset_min + night * isha_portion, kDayMin)};
    }
    // Sunset to midnight plus midnight to sunrise.
    const double ss24 = wrap_fmod(sunset_min + kDayMin, kDayMin);
    const double sr24 = wrap_fmod(sunrise_min + kDayMin, kDayMin);
    const double night = (kDayMin - ss24) + sr24;
    return {wrap_fmod(sunrise_min - night * fajr_portion + kDayMin, kDayMin),
            wrap_fmod(sunset_min + night * isha_portion, kDayMin)};
}

std::optional<NightTimes> night_fraction_day(double lat, double lon, const DateRecord& date,
                                             double timezone_offset_hours, MidnightMode mode,
                                             MidnightStyle style, double fajr_angle, double isha_angle) {
    const SunTimes s = calculate_sun_times(lat, lon, date, timezone_offset_hours);
    if (!s.sunrise_min || !s.sunset_min) return std::nullopt;
    return night_fraction_times(*s.sunrise_min, *s.sunset_min, mode, style, fajr_angle, isha_angle);
}

Record midnight_method_times(double lat, double lon, const DateRecord& date, double timezone_offset_hours,
                             std::string_view mode, std::string_view midnight_style, double fajr_angle,
                             double isha_angle) {
    const MidnightMode m = parse_spelling(midnight_mode_spellings(), mode).value_or(MidnightMode::other);
    const MidnightStyle style =
        parse_spelling(midnight_style_spellings(), midnight_style).value_or(MidnightStyle::split_at_midnight);
    const auto t =
        night_fraction_day(lat, lon, date, timezone_offset_hours, m, style, fajr_angle, isha_angle);
    if (!t) return Record{{"error", kErrMidnightPolar}};
    return Record{{"fajr_min", t->fajr_min}, {"isha_min", t->isha_min}};
}

double dahve_kubra_min(double fajr_min, double sunset_min) {
    return fajr_min <= sunset_min ? (sunset_min + fajr_min) / 2
                                  : wrap_fmod((sunset_min + fajr_min + kDayMin) / 2, kDayMin);
}

NightAndDay night_and_day_parts(double maghrib_min, double fajr_min) {
    const double m = maghrib_min;
    const double f = fajr_min <= m ? fajr_min + kDayMin : fajr_min;
    const double night = f - m;
    // The day's thirds run from fajr, not sunrise, to maghrib.
    const double f0 = fajr_min;
    const double e = m <= f0 ? m + kDayMin : m;
    const double day = e - f0;
    NightAndDay p;
    p.nisfu_leyl = wrap_fmod((m + f) / 2, kDayMin);
    p.teheccud_start = wrap_fmod(f - night / 3, kDayMin);
    p.seher_start = wrap_fmod(f - night / 6, kDayMin);
    p.night_first_third = wrap_fmod(m, kDayMin);
    p.night_second_third = wrap_fmod(m + night / 3, kDayMin);
    p.night_last_third = wrap_fmod(m + 2 * night / 3, kDayMin);
    p.day_morning_third = wrap_fmod(f0, kDayMin);
    p.day_noon_third = wrap_fmod(f0 + day / 3, kDayMin);
    p.day_evening_third = wrap_fmod(f0 + 2 * day / 3, kDayMin);
    return p;
}

PrayerCalc::PrayerCalc(WarningSink warn) : warn_(std::move(warn)), angles_(warn_), cities_(warn_) {}

LoadReport PrayerCalc::read_data() {
    const auto dir = data_dir();
    return read_data(dir / kAngleTableFile, dir / kCityDirectoryFile);
}

LoadReport PrayerCalc::read_data(const std::filesystem::path& csv_path, const std::filesystem::path& json_path) {
    return orv::load_data(angles_, cities_, csv_path, json_path);
}

LoadReport PrayerCalc::load_angle_table() { return orv::load_angle_table(angles_, data_dir() / kAngleTableFile); }

Record PrayerCalc::calculate_all_times_for(double lat, double lon, const DateRecord& date,
                                           const Record& opts) const {
    return to_times_record(day_times(lat, lon, date, calc_options_from_record(opts)));
}

DayResult PrayerCalc::day_times(double lat, double lon, const DateRecord& date, const CalcOptions& o) const {
    if (!o.method_choice) return hybrid_day(lat, lon, date, o, 0);
    if (const OfficialMethod* official = is_official_method(*o.method_choice) ? official_method(*o.method_choice)
                                                                              : nullptr) {
        // The authority's own timetable: no temkin, no altitude, its own shadow unless one is given.
        const std::optional<int> month = hijri_month_of_ ? hijri_month_of_(date) : std::nullopt;
        DayTimes day = official_day(*official, lat, lon, date, o.timezone_offset_hours.value_or(0.0),
                                    o.asr_shadow_ratio, month);
        day.official_method = method_name(*o.method_choice);
        day.qibla_azimuth_deg = place_qibla_deg(lat, lon);
        return day;
    }

    // The temkin length is taken before the dispatch, so every method receives it.
    const double tz = o.timezone_offset_hours.value_or(0.0);
    const double altitude_m = o.altitude_m.value_or(0.0);
    const double temkin_len = o.temkin_min ? *o.temkin_min : place_temkin_minutes(lat, altitude_m);
    DayTimes day = *o.method_choice == Method::turktakvim
                       ? almanac_day(lat, lon, date, tz, o, temkin_len,
                                     o.temkin_mode ? o.temkin_mode_text : "standard", altitude_m, warn_)
                       : conventional_day(*o.method_choice, lat, lon, date, tz, o, temkin_len);
    day.qibla_azimuth_deg = place_qibla_deg(lat, lon);
    return day;
}

// The fajr and isha depressions of bands 1 to 4 (none in band 5), or an error text.
struct PrayerCalc::BandAngles {
    bool night_fractions = false;  // band 5
    double fajr = 0, isha = 0;
    double sin_fajr_alt = 0, sin_isha_alt = 0;  // the sines of the altitudes -fajr and -isha
    const char* error = nullptr;
    // The error is the table's damage: the other month of a blend cannot stand in for it.
    bool damaged = false;
};

namespace {

// What the band's angles depend on: the table, the latitude, the month and the options below.
struct BandKey {
    std::uint64_t table = 0;
    double lat = 0;
    int month = 0;
    std::optional<double> fajr, isha, adim1, adim2, adim3, adim4;
    std::optional<MidAngleMode> mid_angle_mode;
    std::optional<NearestMode> nearest_mod;
    std::optional<bool> apply_bias_cor, apply_atmospheric;
    bool operator==(const BandKey&) const = default;
};

BandKey band_key(std::uint64_t table, double lat, int month, const CalcOptions& o) {
    return {table,        lat,      month,    o.fajr_angle,        o.isha_angle,
            o.adim1,      o.adim2,  o.adim3,  o.adim4,             o.mid_angle_mode,
            o.nearest_mod, o.apply_bias_cor, o.apply_atmospheric};
}

}  // namespace

// A timetable asks for the same place month after month: the angles of the last two months (a
// date blends two) are kept, per thread, and looked up again only when the key changes. An
// empty table is never kept, so that each of its lookups still warns.
PrayerCalc::BandAngles PrayerCalc::month_band_angles(double lat, int month, const CalcOptions& o) const {
    if (angles_.empty()) return compute_band_angles(lat, month, o);
    thread_local std::array<std::optional<std::pair<BandKey, BandAngles>>, 2> kept;
    thread_local std::size_t next = 0;
    BandKey key = band_key(angles_.version(), lat, month, o);
    for (const auto& k : kept)
        if (k && k->first == key) return k->second;
    auto& slot = kept[next];
    next = (next + 1) % kept.size();
    slot.emplace(std::move(key), compute_band_angles(lat, month, o));
    return slot->second;
}

PrayerCalc::BandAngles PrayerCalc::band_angles(double lat, const DateRecord& date, const CalcOptions& o) const {
    const MonthBlend blend = month_blend(date.year, date.month, date.day);
    BandAngles a = month_band_angles(lat, blend.earlier, o);
    if (blend.later_weight == 0.0 || a.night_fractions) return a;
    const BandAngles b = month_band_angles(lat, blend.later, o);
    // A month that the table lacks gives way to the other; a damaged one does not.
    if (a.damaged || b.damaged) return a.damaged ? a : b;
    if (a.error || b.error) return a.error && !b.error ? b : a;
    const double w = blend.later_weight;
    a.fajr += (b.fajr - a.fajr) * w;
    a.isha += (b.isha - a.isha) * w;
    a.sin_fajr_alt = deg::sin(-a.fajr);
    a.sin_isha_alt = deg::sin(-a.isha);
    return a;
}

PrayerCalc::BandAngles PrayerCalc::compute_band_angles(double lat, int month, const CalcOptions& o) const {
    const double a = std::abs(lat);
    const double F = o.fajr_angle.value_or(kDefaultFajrAngle);
    const double I = o.isha_angle.value_or(kDefaultIshaAngle);
    const double adim1 = o.adim1.value_or(kDefaultAdim1);
    const double adim2 = o.adim2.value_or(kDefaultAdim2);
    const double adim3 = o.adim3.value_or(kDefaultAdim3);
    const double adim4 = o.adim4.value_or(kDefaultAdim4);

    BandAngles b;
    if (a > adim4) {
        b.night_fractions = true;
        return b;
    }
    // Angles read around rows of the table that were left out as damaged are no angles.
    const auto damaged = [&] {
        b.error = angles_.damage_text().c_str();
        b.damaged = true;
        return b;
    };
    const bool bias = o.apply_bias_cor.value_or(true);
    if (bias && angles_.bias_reads_damage(lat, month)) return damaged();
    if (a < adim1) {
        b.fajr = F;
        b.isha = I;
    } else if (a < adim2) {
        if (angles_.lookup_reads_damage(lat, month)) return damaged();
        const auto cf = angles_.lookup_csv_angle(lat, month, Twilight::fajr);
        const auto ci = angles_.lookup_csv_angle(lat, month, Twilight::isha);
        if (!cf || !ci) {
            b.fajr = F;
            b.isha = I;
        } else {
            // Smoothstep from the fixed angles into the table's.
            const double t = std::clamp((a - adim1) / (adim2 - adim1), 0.0, 1.0);
            const double w = t * t * (3 - 2 * t);
            b.fajr = F + (*cf - F) * w;
            b.isha = I + (*ci - I) * w;
        }
    } else if (a <= adim3) {
        if (angles_.lookup_reads_damage(lat, month)) return damaged();
        const auto cf = angles_.lookup_csv_angle(lat, month, Twilight::fajr);
        const auto ci = angles_.lookup_csv_angle(lat, month, Twilight::isha);
        // The linear run-out starts from the table's angles too, so it has nothing to run out
        // from where the table is silent: both modes report the missing table value.
        if (!cf || !ci) {
            b.error = kErrBand3Csv;
            return b;
        }
        if (o.mid_angle_mode.value_or(MidAngleMode::csv) == MidAngleMode::csv) {
            b.fajr = *cf;
            b.isha = *ci;
        } else {
            const double t = std::clamp((a - adim2) / (adim3 - adim2), 0.0, 1.0);
            b.fajr = *cf + (kRunOutFajr - *cf) * t;
            b.isha = *ci + (kRunOutIsha - *ci) * t;
        }
    } else {
        const auto mod = o.nearest_mod.value_or(NearestMode::dynamic) == NearestMode::geographic
                             ? AngleTable::Nearest::geographic
                             : AngleTable::Nearest::dynamic;
        if (angles_.nearest_reads_damage(lat, month, Twilight::fajr, mod) ||
            angles_.nearest_reads_damage(lat, month, Twilight::isha, mod))
            return damaged();
        const auto cf = angles_.nearest_latitude_method(lat, month, Twilight::fajr, mod);
        const auto ci = angles_.nearest_latitude_method(lat, month, Twilight::isha, mod);
        if (!cf || !ci) {
            b.error = kErrBand4Nearest;
            return b;
        }
        b.fajr = *cf;
        b.isha = *ci;
    }
    if (bias) {
        b.fajr += angles_.adaptive_region_bias(lat, month, Twilight::fajr);
        b.isha += angles_.adaptive_region_bias(lat, month, Twilight::isha);
    }
    if (o.apply_atmospheric.value_or(false)) {
        b.fajr -= kAtmosphericDeg;
        b.isha -= kAtmosphericDeg;
    }
    b.sin_fajr_alt = deg::sin(-b.fajr);
    b.sin_isha_alt = deg::sin(-b.isha);
    return b;
}

DayResult PrayerCalc::hybrid_day(double lat, double lon, const DateRecord& date, const CalcOptions& o,
                                 int fallback_depth) const {
    const double tz = o.timezone_offset_hours.value_or(0.0);
    const double altitude_m = o.altitude_m.value_or(0.0);
    const double temkin_len = o.temkin_min ? *o.temkin_min : place_temkin_minutes(lat, altitude_m);
    const MidnightMode midnight_mode = o.midnight_mode.value_or(MidnightMode::one_seventh);
    const MidnightStyle midnight_style = o.midnight_style.value_or(MidnightStyle::whole_night);

    // Angles of the latitude band.
    const BandAngles angles = band_angles(lat, date, o);
    if (angles.error) return DayResult::failure(angles.error);

    // Base times.
    const SolarDay sd = solar_day(lat, lon, date, tz);
    const SunTimes& s = sd.sun;
    DayTimes day(MethodFamily::hybrid);
    day.lat = lat;
    day.lon = lon;
    day.date = date;
    day.set(TimeId::sunrise, s.sunrise_min);
    day.set(TimeId::sunset, s.sunset_min);
    day.set(TimeId::solar_noon, s.solar_noon_min);
    day.delta = s.delta;

    // Fajr and isha.
    double fajr_min = 0, isha_min = 0;
    if (!angles.night_fractions) {
        const auto tf = time_for_solar_altitude_sine(sd, angles.sin_fajr_alt);
        const auto ti = time_for_solar_altitude_sine(sd, angles.sin_isha_alt);
        if (tf && ti) {
            fajr_min = tf->rise;
            isha_min = ti->set;
        } else if (s.sunrise_min && s.sunset_min) {
            // The sun misses one of the angles: both times become portions of the night.
            const NightTimes m = night_fraction_times(*s.sunrise_min, *s.sunset_min, midnight_mode,
                                                      midnight_style, angles.fajr, angles.isha);
            fajr_min = m.fajr_min;
            isha_min = m.isha_min;
        } else {
            return DayResult::failure(kErrPolarDay);
        }
    } else {
        // Near and beyond the edge of the polar day and night the day is computed where the sun
        // still rises and sets: a latitude that follows the declination day by day and meets the
        // place's own where its sun comes back, so that no time jumps from one day to the next.
        const double fallback_lat = polar_fallback_latitude(lat, s.delta);
        if (fallback_lat != lat || !s.sunrise_min || !s.sunset_min)
            return polar_fallback(lat, lon, date, o, fallback_lat, fallback_depth);
        const NightTimes m = night_fraction_times(*s.sunrise_min, *s.sunset_min, midnight_mode,
                                                  midnight_style, o.fajr_angle.value_or(kDefaultFajrAngle),
                                                  o.isha_angle.value_or(kDefaultIshaAngle));
        fajr_min = m.fajr_min;
        isha_min = m.isha_min;
    }
    day.set(TimeId::fajr, fajr_min);
    day.set(TimeId::isha, isha_min);

    // Derived times, from the unshifted values.
    day.set(TimeId::shuruq, s.sunrise_min);
    const auto five_deg = time_for_solar_altitude_sine(sd, kSinIshrakAlt);
    day.set(TimeId::ishraq, rise_of(five_deg));
    day.set(TimeId::duha, rise_of(time_for_solar_altitude_sine(sd, kSinDuhaAlt)));
    day.set(TimeId::dahwa_kubra,
            s.sunset_min ? std::optional<double>(dahve_kubra_min(fajr_min, *s.sunset_min)) : std::nullopt);
    day.set(TimeId::zawal, s.solar_noon_min);
    day.set(TimeId::zuhr, s.solar_noon_min + kZuhrAfterNoonMin);
    day.set(TimeId::asr, asr_time(sd, o.asr_shadow_ratio.value_or(kDefaultAsrShadow)));
    day.set(TimeId::asr_karahat, set_of(five_deg));
    day.set(TimeId::maghrib, s.sunset_min);

    if (!s.sunset_min) {
        day.set(TimeId::midnight, std::nullopt);
    } else {
        const double m = *s.sunset_min;
        const NightAndDay p = night_and_day_parts(m, fajr_min);
        day.set(TimeId::midnight, p.nisfu_leyl);
        day.set(TimeId::tahajjud_start, p.teheccud_start);
        day.set(TimeId::sahar_start, p.seher_start);
        // Maghrib plus the time the sun needs, by the simple declination, to sink ten degrees.
        const double d = declination_deg(_day_of_year(date.year, date.month, date.day));
        const double sin_d = deg::sin(d), cos_d = deg::cos(d);
        const auto h0 = hour_angle_of_sine(sd, sin_d, cos_d, kSinHorizonAlt);
        const auto h1 = hour_angle_of_sine(sd, sin_d, cos_d, kSinEveningKerahatAlt);
        if (h0 && h1) day.set(TimeId::maghrib_karahat, wrap_fmod(m + std::abs(4 * *h1 - 4 * *h0), kDayMin));
        day.set(TimeId::night_first_third, p.night_first_third);
        day.set(TimeId::night_second_third, p.night_second_third);
        day.set(TimeId::night_last_third, p.night_last_third);
        day.set(TimeId::day_morning_third, p.day_morning_third);
        day.set(TimeId::day_noon_third, p.day_noon_third);
        day.set(TimeId::day_evening_third, p.day_evening_third);
    }
    day.qibla_azimuth_deg = place_qibla_deg(lat, lon);

    // Temkin, then the day's range.
    if (o.temkin_mode.value_or(TemkinMode::standard) != TemkinMode::none)
        apply_temkin(day, o.temkin_factors ? *o.temkin_factors : TemkinFactors::hybrid_defaults(),
                     std::clamp(temkin_len, 0.0, kTemkinMaxMinutes));
    normalise_minutes(day);
    keep_in_day_order(day);
    if (!angles.night_fractions) day.fajr_angle = angles.fajr;
    return day;
}

double polar_fallback_latitude(double lat, double delta_deg) {
    // The declination towards the place's own pole.
    const double d = lat < 0 ? -delta_deg : delta_deg;
    const double horizon = -kHorizonAltDeg;
    // The sun rises while its upper culmination, 90 - (|lat| - d), stands above the horizon, and
    // sets while its lower one, |lat| + d - 90, stays below it: both with the margin to spare.
    const double rises_below = 90.0 + horizon - kFallbackMarginDeg + d;
    const double sets_below = 90.0 - horizon - kFallbackMarginDeg - d;
    const double limit = std::min({std::abs(lat), rises_below, sets_below});
    return lat < 0 ? -limit : limit;
}

DayResult PrayerCalc::polar_fallback(double lat, double lon, const DateRecord& date, const CalcOptions& o,
                                     double fallback_lat, int fallback_depth) const {
    // A fallback latitude in polar night itself would ask for the same fallback again.
    if (fallback_depth > 0) return DayResult::failure(kErrFallbackPolar);
    CalcOptions nested = o;
    nested.altitude_m = 0.0;
    // The last band's rule at the fallback latitude too, which may lie below the band's start in
    // summer: the times go on from the place's own as they were.
    constexpr double kBelow = 1e-9;
    nested.adim4 = std::min(o.adim4.value_or(kDefaultAdim4), std::abs(fallback_lat) - kBelow);
    DayResult r = hybrid_day(fallback_lat, lon, date, nested, fallback_depth + 1);
    if (!r.ok()) return DayResult::failure("Fallback at lat " + number_text(fallback_lat) + " failed: " + r.error());

    DayTimes& day = r.day();
    day.qibla_azimuth_deg = place_qibla_deg(lat, lon);
    day.fallback = DayTimes::Fallback{fallback_lat, lat, lon};
    return r;
}

}  // namespace orv
