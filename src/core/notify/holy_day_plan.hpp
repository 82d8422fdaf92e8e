// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reminders of the holy days and nights: at a time of the user's choosing, on the day before
// and on the day itself, of the holy nights (the kandils and Kadir Gecesi), the Hijri new year,
// the first day of Ramazan, the two arefes and the two bayrams. Pure and clock-free: the caller
// passes the calendar's days of today and tomorrow, and the present instant.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.hpp"
#include "common/date.hpp"

namespace orv {

// "ramadan_start": the first day of Ramazan, which the calendar marks as a day of "ramadan".
inline constexpr std::string_view kRamadanStart = "ramadan_start";

struct HolyDayNotice {
    std::int64_t at_unix = 0;  // the instant it is due, Unix seconds
    std::string observance;    // a category id of the calendar, or kRamadanStart
    bool tomorrow = false;     // false: the day itself
    friend bool operator==(const HolyDayNotice&, const HolyDayNotice&) = default;
};

// The observances of a calendar day that are reminded of, in the order of its events; none for no
// day (one the calendar could not give).
std::vector<std::string> reminded_observances(const std::optional<CalendarDay>& day);

// The reminders of `today` (the calendar's day of `date`) and of `tomorrow` (the day after),
// due at `minute_of_day` of `date` in `offset_hours`, from `now_unix` on; the day's own come first.
std::vector<HolyDayNotice> plan_holy_day_notices(const std::optional<CalendarDay>& today,
                                                 const std::optional<CalendarDay>& tomorrow,
                                                 const DateRecord& date, double offset_hours,
                                                 int minute_of_day, std::int64_t now_unix);

// "HH:MM" (00:00 to 23:59) as a minute of the day; nullopt for anything else.
std::optional<int> parse_clock_minute(std::string_view text);
std::string clock_minute_text(int minute_of_day);

}  // namespace orv
