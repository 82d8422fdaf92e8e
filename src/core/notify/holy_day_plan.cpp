// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "holy_day_plan.hpp"

#include <algorithm>
#include <array>

#include "notify/notification_plan.hpp"

namespace orv {

namespace {

// The calendar's categories that are reminded of; a day of "ramadan" only when it is the first.
constexpr std::array<std::string_view, 10> kReminded{"mevlid",        "regaib",         "mirac",  "berat",
                                                     "kadir",         "hijri_new_year", "arafah", "eid_adha",
                                                     "arefe_ramadan", "eid_fitr"};

constexpr int kMinutesPerDay = 24 * 60;

}  // namespace

std::vector<std::string> reminded_observances(const std::optional<CalendarDay>& day) {
    std::vector<std::string> out;
    if (!day) return out;
    for (const Observance& e : day->events) {
        if (e.category == "ramadan") {
            if (day->hijri && day->hijri->day == 1) out.emplace_back(kRamadanStart);
        } else if (std::find(kReminded.begin(), kReminded.end(), e.category) != kReminded.end()) {
            out.emplace_back(e.category);
        }
    }
    return out;
}

std::vector<HolyDayNotice> plan_holy_day_notices(const std::optional<CalendarDay>& today,
                                                 const std::optional<CalendarDay>& tomorrow,
                                                 const DateRecord& date, double offset_hours,
                                                 int minute_of_day, std::int64_t now_unix) {
    std::vector<HolyDayNotice> plan;
    if (minute_of_day < 0 || minute_of_day >= kMinutesPerDay) return plan;
    const std::int64_t at = unix_time_of(date, minute_of_day, offset_hours);
    if (at < now_unix) return plan;
    for (auto& o : reminded_observances(today)) plan.push_back({at, std::move(o), false});
    for (auto& o : reminded_observances(tomorrow)) plan.push_back({at, std::move(o), true});
    return plan;
}

std::optional<int> parse_clock_minute(std::string_view text) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        return std::nullopt;
    const int h = (text[0] - '0') * 10 + (text[1] - '0');
    const int m = (text[3] - '0') * 10 + (text[4] - '0');
    if (h > 23 || m > 59) return std::nullopt;
    return h * 60 + m;
}

std::string clock_minute_text(int minute_of_day) {
    const int m = std::clamp(minute_of_day, 0, kMinutesPerDay - 1);
    std::string out = "00:00";
    out[0] = static_cast<char>('0' + m / 600);
    out[1] = static_cast<char>('0' + m / 60 % 10);
    out[3] = static_cast<char>('0' + m % 60 / 10);
    out[4] = static_cast<char>('0' + m % 10);
    return out;
}

}  // namespace orv
