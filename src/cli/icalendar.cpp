// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icalendar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/text.hpp"

namespace orv::cli {

namespace {

constexpr std::size_t kFoldOctets = 75;  // RFC 5545 3.1: lines SHOULD NOT be longer

bool is_continuation_byte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Hours as sign, whole hours and minutes.
struct Offset {
    char sign;
    long long hours, minutes;
};

// The widest offset that is written: two digits of hours. A zone lies within -14..14 hours;
// the bound keeps the rounding below from ever meeting a number it cannot hold.
constexpr double kMaxOffsetHours = 99;

Offset offset_of(double hours) {
    if (!std::isfinite(hours)) hours = 0;
    hours = std::clamp(hours, -kMaxOffsetHours, kMaxOffsetHours);
    const long long total = std::llround(hours * 60.0);
    const long long a = std::llabs(total);
    return {total < 0 ? '-' : '+', a / 60, a % 60};
}

}  // namespace

void ICalText::line(std::string_view name, std::string_view value) {
    std::string whole;
    whole.reserve(name.size() + value.size() + 1);
    whole.append(name).append(1, ':').append(value);
    // Fold between characters, never inside a UTF-8 sequence; a continuation line starts with a
    // space, which counts towards its 75 octets.
    std::size_t start = 0;
    std::size_t limit = kFoldOctets;
    while (whole.size() - start > limit) {
        std::size_t cut = start + limit;
        while (cut > start && is_continuation_byte(static_cast<unsigned char>(whole[cut]))) --cut;
        text_.append(whole, start, cut - start).append("\r\n ");
        start = cut;
        limit = kFoldOctets - 1;
    }
    text_.append(whole, start, std::string::npos).append("\r\n");
}

std::string ical_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    // A TEXT value holds no control character but the tab (RFC 5545 3.3.11); none is wanted.
    return printable_text(out);
}

std::string ical_utc(std::int64_t unix_seconds) {
    const LocalMoment m = local_moment(unix_seconds, 0.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", m.date.year, m.date.month, m.date.day,
                  m.hour, m.minute, m.second);
    return buf;
}

std::string ical_local(const DateRecord& date, int minute_of_day) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00", date.year, date.month, date.day,
                  minute_of_day / 60, minute_of_day % 60);
    return buf;
}

std::string ical_date(const DateRecord& date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.year, date.month, date.day);
    return buf;
}

std::string ical_fixed_zone_id(double hours) {
    const Offset o = offset_of(hours);
    char buf[48];  // room for any two whole numbers, which the compiler cannot bound
    std::snprintf(buf, sizeof buf, "UTC%c%02lld%02lld", o.sign, o.hours, o.minutes);
    return buf;
}

std::string ical_floating(std::int64_t local_seconds) {
    constexpr std::int64_t kDay = 86400;
    const std::int64_t day = local_seconds >= 0 ? local_seconds / kDay : -((-local_seconds + kDay - 1) / kDay);
    const std::int64_t s = local_seconds - day * kDay;
    const DateRecord date = civil_from_days(day);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02lld%02lld%02lld", date.year, date.month, date.day,
                  static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
    return buf;
}

std::string ical_offset_seconds(std::int64_t seconds) {
    // A zone lies within a day of UTC; the bound keeps the text to its two digits of hours.
    constexpr std::int64_t kMax = 99 * 3600 + 59 * 60 + 59;
    const long long a = std::min<long long>(std::llabs(static_cast<long long>(seconds)), kMax);
    char buf[48];
    if (a % 60 == 0)
        std::snprintf(buf, sizeof buf, "%c%02lld%02lld", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    else
        std::snprintf(buf, sizeof buf, "%c%02lld%02lld%02lld", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60,
                      a % 60);
    return buf;
}

namespace {

std::int64_t offset_seconds(double hours) {
    if (!std::isfinite(hours)) return 0;
    return std::llround(std::clamp(hours, -kMaxOffsetHours, kMaxOffsetHours) * 3600.0);
}

// The database's fixed zones run from Etc/GMT-14 (+14) to Etc/GMT+12 (-12), whole hours only.
constexpr long long kEtcEast = 14, kEtcWest = 12;

void observance(ICalText& cal, bool daylight, std::int64_t start_local, std::int64_t from_s, std::int64_t to_s,
                const std::string& name) {
    const char* kind = daylight ? "DAYLIGHT" : "STANDARD";
    cal.line("BEGIN", kind);
    cal.line("DTSTART", ical_floating(start_local));
    cal.line("TZOFFSETFROM", ical_offset_seconds(from_s));
    cal.line("TZOFFSETTO", ical_offset_seconds(to_s));
    if (!name.empty()) cal.line("TZNAME", ical_escape(name));
    cal.line("END", kind);
}

}  // namespace

std::string ical_zone_id(const Zone& zone) {
    if (!zone.is_fixed()) return zone.name();
    const double hours = zone.offset_hours_at(0);
    const long long minutes = std::llround(std::clamp(std::isfinite(hours) ? hours : 0.0, -kMaxOffsetHours,
                                                      kMaxOffsetHours) * 60.0);
    if (minutes == 0) return "Etc/UTC";
    if (minutes % 60 == 0 && minutes / 60 <= kEtcEast && minutes / 60 >= -kEtcWest) {
        const long long h = minutes / 60;
        return "Etc/GMT" + std::string(h > 0 ? "-" : "+") + std::to_string(std::llabs(h));
    }
    return ical_fixed_zone_id(hours);
}

void write_vtimezone(ICalText& cal, const std::string& id, const Zone& zone, std::int64_t from, std::int64_t to) {
    cal.line("BEGIN", "VTIMEZONE");
    cal.line("TZID", id);
    std::vector<ZoneTransition> onsets;
    if (const auto set = zone.last_transition(from)) {
        if (set->daylight)
            if (const auto standard = zone.last_transition(set->at - 1)) onsets.push_back(*standard);
        onsets.push_back(*set);
    }
    if (onsets.empty()) {
        // Never changed (or before the first change the database knows): the offset of `from`
        // since 1970, or since the range's first day where that is earlier.
        const std::int64_t offset = offset_seconds(zone.offset_hours_at(from));
        const std::int64_t start = std::min<std::int64_t>(0, (from + offset) - (((from + offset) % 86400) + 86400) % 86400);
        observance(cal, false, start, offset, offset,
                   zone.is_fixed() ? ical_fixed_zone_id(zone.offset_hours_at(from)) : std::string());
    }
    const auto later = zone.transitions(from, to);
    onsets.insert(onsets.end(), later.begin(), later.end());
    for (const ZoneTransition& t : onsets) {
        const std::int64_t before = offset_seconds(t.before_hours);
        // An observance begins at the local time of the clock before the change.
        observance(cal, t.daylight, t.at + before, before, offset_seconds(t.after_hours), std::string());
    }
    cal.line("END", "VTIMEZONE");
}

}  // namespace orv::cli
