// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one catalogue of a day's times: each time's record key, its names, the groups it belongs
// to, whether it can be notified, its default temkin factor. Every consumer of a day (the period
// tracker, the dial, the all-times table, the notifications, the wizard, the command line)
// iterates this table instead of spelling keys of its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orv {

// The times of a day, in the order in which the hybrid method's record holds them. The names are
// English; the record keys, the settings keys and the columns (tulu_min, ikindi_ker_min, ...) are
// the catalogue's, each written once in its row.
enum class TimeId : std::uint8_t {
    sunrise,
    sunset,
    solar_noon,
    fajr,
    isha,
    shuruq,
    ishraq,
    duha,
    dahwa_kubra,
    zawal,
    zuhr,
    asr,
    asr_karahat,
    maghrib,
    midnight,
    tahajjud_start,
    sahar_start,
    maghrib_karahat,
    night_first_third,
    night_second_third,
    night_last_third,
    day_morning_third,
    day_noon_third,
    day_evening_third,
    // Not computed by the methods: the daily cycle adds the clock time of the qibla (sun in the
    // qibla direction) for the dial and the table.
    qibla_time,
};
inline constexpr std::size_t kTimeCount = static_cast<std::size_t>(TimeId::qibla_time) + 1;

constexpr std::size_t index_of(TimeId id) { return static_cast<std::size_t>(id); }

// Bit flags: the lists a time appears in.
enum TimeGroup : std::uint16_t {
    kMainPeriod = 1 << 0,     // the eight periods of the main screen and the dial's main ring
    kSpecialPeriod = 1 << 1,  // the finer periods (kerahat times, tahajjud, sahar) and their ring
    kDayThird = 1 << 2,       // the thirds of the span from fajr to maghrib
    kNightThird = 1 << 3,     // the thirds of the night from maghrib to fajr
    kDialMarker = 1 << 4,     // a tick on the dial (dahve, mid-night, qibla time)
    kTableTime = 1 << 5,      // a row of the all-times table's list of times
    kTimetable = 1 << 6,      // a column of the command line's --csv timetable
    kMidpoint = 1 << 7,       // dahve and mid-night: the table's section beside the qibla rows
    kDialSpan = 1 << 8,       // the ishrak span (duha), drawn with the special-only arcs
};
inline constexpr std::uint16_t kThirds = kDayThird | kNightThird;

struct TimeInfo {
    TimeId id;
    std::string_view key;          // record key, "fajr_min"
    std::string_view name;         // Turkish name in the all-times table, "İmsak"
    std::string_view name_en;      // its English name
    std::string_view period_name;  // Turkish name as a period and in notifications, "Öğle"
    std::string_view column;       // --csv column, "fajr" (empty when not a column)
    std::uint16_t groups;
    bool notifiable;  // the notifications can be set for it
    bool notified_by_default;
    std::optional<int> default_factor;  // temkin units it moves by default (hybrid, conventional)
    std::optional<int> almanac_factor;  // the almanac method's default factor
};

// Every time, in the display order of the all-times table's list (the day's thirds before the
// night's; the table shows the night's first).
std::span<const TimeInfo> time_catalogue();
const TimeInfo& time_info(TimeId id);
// The time whose record key is `key` ("fajr_min"); empty for any other text.
std::optional<TimeId> time_of_key(std::string_view key);

// The order in which the default temkin factors are listed in the settings file and in a
// CalcOptions record.
std::span<const TimeId> factor_order();

}  // namespace orv
