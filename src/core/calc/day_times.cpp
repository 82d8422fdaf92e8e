// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_times.hpp"

#include <cmath>

#include "common/text.hpp"

namespace orv {

namespace {

// The conventional and almanac records hold their six times in this order.
constexpr TimeId kSixTimes[] = {TimeId::fajr, TimeId::shuruq,    TimeId::zuhr,
                                TimeId::asr,  TimeId::maghrib, TimeId::isha};

constexpr double kMinutesPerDay = 1440.0;

Record minute_value(std::optional<double> m) { return m ? Record(*m) : Record(nullptr); }

void append(Record& r, std::string key, Record value) {
    // Keys are distinct by construction: append without the map's own search.
    r.get_ref<Record::object_t&>().Container::emplace_back(std::move(key), std::move(value));
}

template <class Ids>
void append_times(Record& r, const DayTimes& day, const Ids& ids) {
    for (const TimeId id : ids)
        if (day.has(id)) append(r, std::string(time_info(id).key), minute_value(day.at(id)));
}

template <class Ids>
void append_texts(Record& r, const DayTimes& day, const Ids& ids) {
    for (const TimeId id : ids)
        if (day.has(id)) append(r, std::string(time_info(id).key) + "_hhmm", day.text(id));
}

Record fajr_angle_value(const DayTimes& day) {
    if (!day.fajr_angle) return nullptr;
    if (day.fajr_angle_whole) return static_cast<long long>(*day.fajr_angle);
    return *day.fajr_angle;
}

Record hybrid_record(const DayTimes& day) {
    Record r = Record::object();
    r.get_ref<Record::object_t&>().reserve(64);
    Record meta{{"lat", day.lat}, {"lon", day.lon}, {"date", to_record(day.date)}};
    if (day.fallback) {
        meta["original_lat"] = day.fallback->original_lat;
        meta["original_lon"] = day.fallback->original_lon;
    }
    append(r, "meta", std::move(meta));
    // The sun's three base times, the declination, then every other time in catalogue id order.
    constexpr TimeId kBase[] = {TimeId::sunrise, TimeId::sunset, TimeId::solar_noon};
    append_times(r, day, kBase);
    append(r, "delta", day.delta);
    day.for_each_present([&r](TimeId id, std::optional<double> m) {
        if (id != TimeId::sunrise && id != TimeId::sunset && id != TimeId::solar_noon)
            append(r, std::string(time_info(id).key), minute_value(m));
    });
    if (day.qibla_azimuth_deg) append(r, "qibla_azimuth_deg", *day.qibla_azimuth_deg);
    day.for_each_present([&r](TimeId id, std::optional<double> m) {
        append(r, std::string(time_info(id).key) + "_hhmm", minutes_to_hhmm(m));
    });
    append(r, "fajr_angle", fajr_angle_value(day));
    if (day.fallback) {
        append(r, "_fallback_used", true);
        append(r, "_fallback_lat", day.fallback->lat);
    }
    return r;
}

// An official timetable's record: its six times and the middle of the night, exact, the method
// and its rounding, then the published minutes as texts.
constexpr TimeId kOfficialTimes[] = {TimeId::fajr,    TimeId::shuruq, TimeId::zuhr,      TimeId::asr,
                                     TimeId::maghrib, TimeId::isha, TimeId::midnight};

Record official_record(const DayTimes& day) {
    Record r = Record::object();
    append_times(r, day, kOfficialTimes);
    append(r, "method", std::string(day.official_method));
    append(r, "rounding", day.rounding == MinuteRounding::up ? "up" : "nearest");
    append_texts(r, day, kOfficialTimes);
    append(r, "fajr_angle", fajr_angle_value(day));
    if (day.qibla_azimuth_deg) append(r, "qibla_azimuth_deg", *day.qibla_azimuth_deg);
    return r;
}

Record six_times_record(const DayTimes& day) {
    Record r = Record::object();
    append_times(r, day, kSixTimes);
    if (day.almanac) {
        const AlmanacDetails& a = *day.almanac;
        append(r, "temkin_seconds", a.temkin_seconds);
        append(r, "temkin_minutes", a.temkin_seconds / 60.0);
        append(r, "params_used",
               Record{{"fajr_angle", a.fajr_altitude},
                      {"isha_angle", a.isha_altitude},
                      {"asr_factor", a.asr_factor},
                      {"tz", a.tz},
                      {"temkin_mode", a.temkin_mode},
                      {"temkin_minutes", a.temkin_minutes_given}});
        append(r, "notes", kAlmanacNotes);
    }
    append_texts(r, day, kSixTimes);
    append(r, "fajr_angle", fajr_angle_value(day));
    if (day.qibla_azimuth_deg) append(r, "qibla_azimuth_deg", *day.qibla_azimuth_deg);
    return r;
}

}  // namespace

std::string DayTimes::text(TimeId id) const { return minutes_to_hhmm(shown_at(id)); }

Record to_times_record(const DayTimes& day) {
    switch (day.family()) {
        case MethodFamily::hybrid:
            return hybrid_record(day);
        case MethodFamily::official:
            return official_record(day);
        case MethodFamily::conventional:
        case MethodFamily::almanac:
            break;
    }
    return six_times_record(day);
}

Record to_times_record(const DayResult& result) {
    if (!result.ok()) return Record{{"error", result.error()}};
    return to_times_record(result.day());
}

void keep_in_day_order(DayTimes& day) {
    // A time that the precaution minutes or a short day put before the one it follows lies a
    // little behind it; one that lies hours "behind" is a time across clock midnight, as a
    // sunrise before 00:00 in the nights of the midnight sun.
    constexpr double kBehindAtMost = 180.0;
    std::optional<double> prev;
    for (const TimeId id : kSixTimes) {
        const auto m = day.at(id);
        if (!m) continue;
        const double behind = std::fmod(prev.value_or(*m) - *m + kMinutesPerDay, kMinutesPerDay);
        if (behind > 0 && behind < kBehindAtMost) {
            day.set(id, *prev);
            continue;
        }
        prev = m;
    }
}

namespace {

bool of_the_morning(TimeId id) {
    switch (id) {
        case TimeId::sunrise:
        case TimeId::fajr:
        case TimeId::shuruq:
        case TimeId::ishraq:
        case TimeId::duha:
        case TimeId::dahwa_kubra:
        case TimeId::zawal:
        case TimeId::day_morning_third:
            return true;
        default:
            return false;
    }
}

}  // namespace

int clock_day_of(const DayTimes& day, TimeId id, double minute) {
    const double noon = day.at(TimeId::zuhr).value_or(day.at(TimeId::solar_noon).value_or(720.0));
    if (of_the_morning(id)) return minute > noon ? -1 : 0;
    return minute < noon ? 1 : 0;
}

}  // namespace orv
