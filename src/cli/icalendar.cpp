#include "icalendar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::string ical_offset(double hours) {
    const Offset o = offset_of(hours);
    char buf[48];  // room for any two whole numbers, which the compiler cannot bound
    std::snprintf(buf, sizeof buf, "%c%02lld%02lld", o.sign, o.hours, o.minutes);
    return buf;
}

std::string ical_fixed_zone_id(double hours) {
    const Offset o = offset_of(hours);
    char buf[48];
    std::snprintf(buf, sizeof buf, "UTC%c%02lld%02lld", o.sign, o.hours, o.minutes);
    return buf;
}

}  // namespace orv::cli
