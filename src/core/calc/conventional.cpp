// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conventional.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "angles.hpp"
#include "solar.hpp"
#include "temkin.hpp"

namespace orv {

namespace {

// A night shorter than this, or this close to a whole day, is a rounding step, not a night.
constexpr double kNoNightMin = 1e-6;

// Refraction and the sun's semi-diameter at sunrise and sunset.
constexpr double kHorizonDepressionDeg = 0.833;
constexpr double kMinutesPerDay = 1440.0;
constexpr double kDefaultAdim5 = 48.5;

struct Row {
    Method method;
    MethodParams params;
};
// Every row's maghrib is sunset itself ("0 min"); UmmalQura's isha is 90 minutes after maghrib.
// The rows are {fajr depression, isha depression, maghrib minutes, isha minutes, asr shadow
// factor, high-latitude rule}. The twilight angles are each publisher's own: the Muslim World
// League (Makkah) 18/17; the Islamic Society of North America (Plainfield, Indiana) 15/15; the
// Egyptian General Authority of Survey (Cairo) 19.5/17.5; Umm al-Qura University (Makkah) 18.5
// with isha 90 minutes after maghrib; the University of Islamic Sciences (Karachi) 18/18; the
// Union des Organisations Islamiques de France (Paris) 12/12; the Spiritual Administration of the
// Muslims of Russia (Moscow) 16/15; JAKIM and the MABIMS ministers (Putrajaya) 20/18; and 18/17
// as Diyanet İşleri Başkanlığı (Ankara) states its twilight angles. As compiled in the survey of
// calculation methods at praycalc.org/science/calculation-methods, retrieved 2027-01-03. The
// Diyanet row computes with these angles; the authority's own timetable is the official method.
constexpr std::array<Row, 9> kRows{{
    {Method::MWL, {18.0, 17.0, 0, 0, 1, false}},
    {Method::ISNA, {15.0, 15.0, 0, 0, 1, false}},
    {Method::Egypt, {19.5, 17.5, 0, 0, 1, false}},
    {Method::UmmalQura, {18.5, 0.0, 0, 90, 1, false}},
    {Method::Karachi, {18.0, 18.0, 0, 0, 2, false}},
    {Method::France, {12.0, 12.0, 0, 0, 1, false}},
    {Method::Russia, {16.0, 15.0, 0, 0, 1, false}},
    {Method::Diyanet, {18.0, 17.0, 0, 0, 2, true}},
    {Method::MABIMS, {20.0, 18.0, 0, 0, 1.33, false}},
}};

// The portion of the night that bounds fajr and isha beyond adim5: a seventh, a third, the
// twilight angle's share (angle / 60 of the night), or the half ("half" and every other text).
double night_portion(MidnightMode mode, double night, double angle_deg) {
    constexpr double kDegreesPerNight = 60.0;
    if (mode == MidnightMode::one_seventh) return night / 7.0;
    if (mode == MidnightMode::third) return night / 3.0;
    if (mode == MidnightMode::angle) return night * angle_deg / kDegreesPerNight;
    return night / 2.0;
}

}  // namespace

MethodParams method_params(Method m) {
    for (const auto& row : kRows)
        if (row.method == m) return row.params;
    return kRows.front().params;
}

Record get_method_params(std::string_view method) {
    const MethodParams p = method_params(method_of_choice(method));
    Record r = Record::object();
    if (p.fajr_whole)
        r["fajr"] = static_cast<long long>(p.fajr);
    else
        r["fajr"] = p.fajr;
    if (p.isha_interval > 0)
        r["isha"] = std::to_string(static_cast<int>(p.isha_interval)) + " min";
    else
        r["isha"] = p.isha;
    r["maghrib"] = std::to_string(static_cast<int>(p.maghrib_minutes)) + " min";
    r["isha_interval"] = static_cast<long long>(p.isha_interval);
    if (p.asr_factor == std::trunc(p.asr_factor))
        r["asr_factor"] = static_cast<long long>(p.asr_factor);
    else
        r["asr_factor"] = p.asr_factor;
    return r;
}

namespace {

// The sines and cosines that every time of one pass shares.
struct PassGeometry {
    double lat, decl, sin_lat, cos_lat, sin_decl, cos_decl;
};

PassGeometry geometry_of(double lat, double decl) {
    return {lat, decl, deg::sin(lat), deg::cos(lat), deg::sin(decl), deg::cos(decl)};
}

// `sin_angle` is the sine of the depression.
double time_diff_of_sine(double sin_angle, const PassGeometry& g) {
    const double term = (-sin_angle - g.sin_decl * g.sin_lat) / (g.cos_decl * g.cos_lat);
    return deg::acos(std::clamp(term, -1.0, 1.0)) / 15.0;
}

double time_diff(double angle, const PassGeometry& g) { return time_diff_of_sine(deg::sin(angle), g); }

double asr_time2(double factor, const PassGeometry& g) {
    const double a = -deg::atan(1.0 / (factor + deg::tan(std::fabs(g.lat - g.decl))));
    return time_diff(a, g);
}

}  // namespace

double time_diff(double angle, double lat, double decl) { return time_diff(angle, geometry_of(lat, decl)); }

double asr_time2(double factor, double lat, double decl) { return asr_time2(factor, geometry_of(lat, decl)); }

double hour_minute_to_min(double hours, double tz) { return wrap_fmod(hours + tz - tz, 24.0) * 60.0; }

namespace {

// What every day of one place and method shares: the latitude's and the fixed depressions' sines
// and cosines.
struct DayConstants {
    double lat = 0, fajr = 0, isha = 0;
    double sin_lat = 0, cos_lat = 0, sin_horizon = 0, sin_fajr = 0, sin_isha = 0;
    DayConstants() = default;
    DayConstants(double lat_deg, const MethodParams& params)
        : lat(lat_deg),
          fajr(params.fajr),
          isha(params.isha),
          sin_lat(deg::sin(lat_deg)),
          cos_lat(deg::cos(lat_deg)),
          sin_horizon(deg::sin(kHorizonDepressionDeg)),
          sin_fajr(deg::sin(params.fajr)),
          sin_isha(deg::sin(params.isha)) {}
    bool same_as(double lat_deg, const MethodParams& params) const {
        return lat == lat_deg && fajr == params.fajr && isha == params.isha && sin_horizon != 0;
    }
};

// A timetable asks for day after day of one place: the constants of the last day are kept, one set
// per thread, and computed again only when the place or the angles change.
const DayConstants& day_constants(double lat, const MethodParams& params) {
    thread_local DayConstants last;
    if (!last.same_as(lat, params)) last = DayConstants(lat, params);
    return last;
}

// Noon of a pass that starts from `zuhr`: the first pass of a day is used for nothing else than to
// place the second pass's sun, so it computes only this.
double noon_from(double EqT, double lon, double tz) { return fix_hour(12.0 - EqT - lon / 15.0 + tz); }

double noon_of_pass(double zuhr, double JDate, double lon, double tz) {
    return noon_from(equation_of_time_short(JDate + zuhr / 24.0), lon, tz);
}

WorkingTimes compute_pass(const WorkingTimes& times, double JDate, double lat, double lon,
                          const MethodParams& params, double tz, const DayConstants& k) {
    const SunPositionShort sun = sun_position(JDate + times.zuhr / 24.0);
    const double decl = sun.decl;
    const PassGeometry g{lat, decl, k.sin_lat, k.cos_lat, deg::sin(decl), deg::cos(decl)};
    const double noon = noon_from(sun.EqT, lon, tz);
    const double horizon = time_diff_of_sine(k.sin_horizon, g);

    WorkingTimes out;
    out.fajr = noon - time_diff_of_sine(k.sin_fajr, g);
    out.sunrise = noon - horizon;
    out.zuhr = noon;
    out.asr = noon + asr_time2(params.asr_factor, g);
    out.sunset = noon + horizon;
    out.maghrib = out.sunset + params.maghrib_minutes / 60.0;
    // An interval method ignores its isha angle, also when it is overridden.
    out.isha = params.isha_interval > 0 ? out.maghrib + params.isha_interval / 60.0
                                        : noon + time_diff_of_sine(k.sin_isha, g);

    for (double* h : {&out.fajr, &out.sunrise, &out.zuhr, &out.asr, &out.sunset, &out.maghrib, &out.isha})
        *h = fix_hour(*h);
    return out;
}

}  // namespace

WorkingTimes compute_times(const WorkingTimes& times, double JDate, double lat, double lon,
                           const MethodParams& params, double tz) {
    return compute_pass(times, JDate, lat, lon, params, tz, DayConstants(lat, params));
}

DayTimes conventional_day(Method method, double lat, double lon, const DateRecord& date, double tz,
                          const CalcOptions& opts, double temkin_min) {
    MethodParams params = method_params(method);
    if (opts.fajr_angle) {
        params.fajr = *opts.fajr_angle;
        params.fajr_whole = opts.fajr_angle_whole;
    }
    if (opts.isha_angle) params.isha = *opts.isha_angle;
    if (opts.asr_shadow_ratio) params.asr_factor = *opts.asr_shadow_ratio;

    // The Julian day of local mean midnight.
    const double JDate = to_julian(date.year, date.month, date.day) - lon / (15.0 * 24.0);
    const DayConstants& k = day_constants(lat, params);
    WorkingTimes t;
    t.zuhr = noon_of_pass(t.zuhr, JDate, lon, tz);
    // Which altitudes the sun of the second pass reaches: the pass itself clamps its cosines, so
    // that a time the sun never reaches would land at noon or at midnight.
    const double decl = sun_position(JDate + t.zuhr / 24.0).decl;
    const PassGeometry g = geometry_of(lat, decl);
    const auto reaches = [&g](double depression_deg) {
        const double term = (-deg::sin(depression_deg) - g.sin_decl * g.sin_lat) / (g.cos_decl * g.cos_lat);
        return term >= -1.0 && term <= 1.0;
    };
    t = compute_pass(t, JDate, lat, lon, params, tz, k);

    const bool rises_and_sets = reaches(kHorizonDepressionDeg);
    std::optional<double> tulu, maghrib, fajr, isha, asr;
    if (rises_and_sets) {
        tulu = hour_minute_to_min(t.sunrise, tz);
        maghrib = hour_minute_to_min(t.maghrib, tz);
    }
    if (reaches(params.fajr)) fajr = hour_minute_to_min(t.fajr, tz);
    if (params.isha_interval > 0) {
        if (maghrib) isha = hour_minute_to_min(t.isha, tz);
    } else if (reaches(params.isha)) {
        isha = hour_minute_to_min(t.isha, tz);
    }
    // No asr where the sun stays below the horizon at noon.
    if (noon_altitude_deg(lat, decl) > 0) asr = hour_minute_to_min(t.asr, tz);

    // The high-latitude rule: beyond adim5, and wherever the sun does not sink to an angle, fajr
    // comes no earlier than a portion of the night before sunrise and isha no later than the
    // portion after maghrib (an interval isha keeps its interval). In the polar night the night
    // is the whole day and sunrise and sunset meet at noon; under the midnight sun the night is
    // none, at the sun's lowest: the limits where the nights before and after end.
    const double noon = hour_minute_to_min(t.zuhr, tz);
    double rise_at = noon, set_at = noon, night = kMinutesPerDay;
    if (rises_and_sets) {
        rise_at = *tulu;
        set_at = *maghrib;
        night = wrap_fmod(*tulu - *maghrib + kMinutesPerDay, kMinutesPerDay);
        // Without a sunset sunrise and maghrib coincide but for a rounding step, which fmod would
        // turn into a night of a whole day: such a night is none.
        if (night < kNoNightMin || night > kMinutesPerDay - kNoNightMin) night = 0.0;
    } else if (noon_altitude_deg(lat, decl) > -kHorizonDepressionDeg) {
        rise_at = set_at = wrap_fmod(noon + kMinutesPerDay / 2, kMinutesPerDay);
        night = 0.0;
    }
    const MidnightMode mode = opts.midnight_mode.value_or(MidnightMode::half);
    const bool beyond = std::fabs(lat) >= opts.adim5.value_or(kDefaultAdim5);
    if (!fajr || beyond) {
        const double portion = night_portion(mode, night, params.fajr);
        const double before = fajr ? wrap_fmod(rise_at - *fajr + kMinutesPerDay, kMinutesPerDay) : portion;
        fajr = wrap_fmod(rise_at - std::min(before, portion) + kMinutesPerDay, kMinutesPerDay);
    }
    if (params.isha_interval <= 0 && (!isha || beyond)) {
        const double portion = night_portion(mode, night, params.isha);
        const double after = isha ? wrap_fmod(*isha - set_at + kMinutesPerDay, kMinutesPerDay) : portion;
        isha = wrap_fmod(set_at + std::min(after, portion), kMinutesPerDay);
    }

    // The six times in their record order, then temkin and the day's range on them: each time is
    // shifted once, by its own factor, so the order of the factor table does not matter here.
    std::array<std::pair<TimeId, std::optional<double>>, 6> times{{{TimeId::fajr, fajr},
                                                                   {TimeId::shuruq, tulu},
                                                                   {TimeId::zuhr, hour_minute_to_min(t.zuhr, tz)},
                                                                   {TimeId::asr, asr},
                                                                   {TimeId::maghrib, maghrib},
                                                                   {TimeId::isha, isha}}};
    if (opts.temkin_mode.value_or(TemkinMode::none) != TemkinMode::none) {
        const TemkinFactors& factors =
            opts.temkin_factors ? *opts.temkin_factors : TemkinFactors::hybrid_defaults();
        const double T = std::clamp(temkin_min, 0.0, kTemkinMaxMinutes);
        for (auto& [id, m] : times)
            if (const double f = factors.of(id); m && f != 0.0) *m += f * T;
    }
    DayTimes day(MethodFamily::conventional);
    for (const auto& [id, m] : times)
        day.set(id, m ? std::optional<double>(wrap_fmod(*m + kMinutesPerDay, kMinutesPerDay)) : std::nullopt);
    keep_in_day_order(day);
    day.fajr_angle = params.fajr;
    day.fajr_angle_whole = params.fajr_whole;
    return day;
}

Record calculate_method_times(std::string_view method, double lat, double lon, const DateRecord& date,
                              double tz, std::optional<double> asr, const Record& fajr, const Record& isha,
                              const Record& opts, double temkin_min, double adim5) {
    CalcOptions o = calc_options_from_record(opts);
    const Record given = Record{{"fajr_angle", fajr}, {"isha_angle", isha}};
    const CalcOptions angles = calc_options_from_record(given);
    o.fajr_angle = angles.fajr_angle;
    o.fajr_angle_whole = angles.fajr_angle_whole;
    o.isha_angle = angles.isha_angle;
    o.asr_shadow_ratio = asr;
    o.adim5 = adim5;
    return to_times_record(conventional_day(method_of_choice(method), lat, lon, date, tz, o, temkin_min));
}

}  // namespace orv
