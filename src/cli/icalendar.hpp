// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing iCalendar (RFC 5545) text: content lines folded at 75 octets and ended with CR LF,
// TEXT values escaped, and the date-time forms the timetable uses.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/date.hpp"
#include "zone/zone.hpp"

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
// "UTC+0545", "UTC-0930": the zone identifier of a fixed offset in hours, whole minutes (no
// colon: a parameter value may not hold one unquoted, and some readers refuse quoted zone ids;
// an offset beyond 99 hours is written as 99 hours, and one that is not a number as 0: no zone
// has either).
std::string ical_fixed_zone_id(double hours);

// 20250330T020000: a clock time without a zone, given as seconds since 1970-01-01 00:00 on that
// clock.
std::string ical_floating(std::int64_t local_seconds);
// "+0100", "-0930", "+005328": an offset of whole seconds east of UTC (the seconds written only
// where there are some: the local mean times before standard time).
std::string ical_offset_seconds(std::int64_t seconds);

// The id a calendar file gives `zone`: its IANA name ("Europe/Berlin"); a fixed offset of whole
// hours as the database's own fixed zone ("Etc/GMT-3" is +3: the sign is POSIX's), so that a
// reader that looks the id up finds the offset the file states; any other offset as "UTC+0545".
std::string ical_zone_id(const Zone& zone);

// The VTIMEZONE of `zone` under the id `id`, true for every instant from `from` to `to` (Unix
// seconds): the offset in force at `from` from the change that set it, then every change up to
// `to`, each as its own STANDARD or DAYLIGHT observance. Where the offset at `from` is summer
// time, the change into standard time before it comes first too: some readers build a zone only
// from a file that names its standard time. A zone without changes is one STANDARD observance.
void write_vtimezone(ICalText& cal, const std::string& id, const Zone& zone, std::int64_t from, std::int64_t to);

}  // namespace orv::cli
