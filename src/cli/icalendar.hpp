#pragma once
// Writing iCalendar (RFC 5545) text: content lines folded at 75 octets and ended with CR LF,
// TEXT values escaped, and the date-time forms the timetable uses.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/date.hpp"

namespace orv::cli {

class ICalText {
public:
    // One content line "NAME:VALUE" (the name may carry parameters: "DTSTART;TZID=UTC+0300").
    // The value is written as given: escape TEXT values with ical_escape first.
    void line(std::string_view name, std::string_view value);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A TEXT value: backslash, semicolon and comma escaped, line breaks as "\n", any other control
// character (and a byte that is not UTF-8) as U+FFFD.
std::string ical_escape(std::string_view text);

// 20240621T014500Z: a Unix time as a UTC date-time.
std::string ical_utc(std::int64_t unix_seconds);
// 20240621T044500: a local date and a minute of that day (0..1439).
std::string ical_local(const DateRecord& date, int minute_of_day);
// 20240621: a date.
std::string ical_date(const DateRecord& date);
// "+0545", "-0930": a fixed offset in hours, whole minutes (an offset beyond 99 hours is
// written as 99 hours, and one that is not a number as 0: no zone has either).
std::string ical_offset(double hours);
// "UTC+0545": the zone identifier of a fixed offset (no colon: a parameter value may not hold
// one unquoted, and some readers refuse quoted zone ids).
std::string ical_fixed_zone_id(double hours);

}  // namespace orv::cli
