// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time_catalogue.hpp"

#include <algorithm>

// The names carry the markers of the screens' translation catalogues, so that the Qt tools find
// them here, once; outside Qt a marker is its text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace orv {

namespace {

using T = TimeId;
constexpr auto kNone = std::nullopt;
constexpr std::uint16_t kPrayer = kMainPeriod | kSpecialPeriod | kTableTime;

// Each row: id, record key, the table's name ("AllTimesPop"), its English name, the name as a
// period ("Period"), the --csv column, groups, notifiable, notified by default, the default
// temkin factor of the hybrid and conventional methods, the almanac method's. The base times
// (sunrise, sunset and solar noon without temkin) are in the record only; no screen lists them.
constexpr std::array<TimeInfo, kTimeCount> kCatalogue{{
    {T::fajr, "fajr_min", QT_TRANSLATE_NOOP("AllTimesPop", "İmsak"), "Fajr (Imsak)",
     QT_TRANSLATE_NOOP("Period", "İmsak"), "fajr", kPrayer | kTimetable, true, true, -1, -2},
    {T::shuruq, "tulu_min", QT_TRANSLATE_NOOP("AllTimesPop", "Güneş"), "Sunrise",
     QT_TRANSLATE_NOOP("Period", "Güneş"), "sunrise", kPrayer | kTimetable, true, true, -1, -2},
    {T::ishraq, "ishrak_min", QT_TRANSLATE_NOOP("AllTimesPop", "Kuşluk"), "Ishraq",
     QT_TRANSLATE_NOOP("Period", "Kuşluk"), "ishrak", kPrayer | kTimetable, false, false, 1, 1},
    {T::duha, "duha_min", QT_TRANSLATE_NOOP("AllTimesPop", "İşrak Vakti Sonu"), "End of Ishraq", "", "",
     kTableTime | kDialSpan, false, false, kNone, kNone},
    {T::zawal, "zeval_min", QT_TRANSLATE_NOOP("AllTimesPop", "Zeval"), "Zawal",
     QT_TRANSLATE_NOOP("Period", "Zeval"), "", kPrayer, false, false, -1, -1},
    {T::zuhr, "zuhr_min", QT_TRANSLATE_NOOP("AllTimesPop", "Öğle"), "Dhuhr",
     QT_TRANSLATE_NOOP("Period", "Öğle"), "zuhr", kPrayer | kTimetable, true, true, 2, 3},
    {T::asr, "asr_min", QT_TRANSLATE_NOOP("AllTimesPop", "İkindi"), "Asr",
     QT_TRANSLATE_NOOP("Period", "İkindi"), "asr", kPrayer | kTimetable, true, true, 1, 3},
    {T::asr_karahat, "ikindi_ker_min", QT_TRANSLATE_NOOP("AllTimesPop", "İkindi Kerâhet"), "Asr Karahat",
     QT_TRANSLATE_NOOP("Period", "İkindi Kerahat"), "", kSpecialPeriod | kTableTime, false, false, -1, -1},
    {T::maghrib, "maghrib_min", QT_TRANSLATE_NOOP("AllTimesPop", "Akşam"), "Maghrib",
     QT_TRANSLATE_NOOP("Period", "Akşam"), "maghrib", kPrayer | kTimetable, true, true, 1, 3},
    {T::maghrib_karahat, "aksam_kerahat_min", QT_TRANSLATE_NOOP("AllTimesPop", "Akşam Kerâhet"),
     "Maghrib Karahat", QT_TRANSLATE_NOOP("Period", "Akşam Kerahat"), "", kSpecialPeriod | kTableTime, false,
     false, kNone, kNone},
    {T::isha, "isha_min", QT_TRANSLATE_NOOP("AllTimesPop", "Yatsı"), "Isha",
     QT_TRANSLATE_NOOP("Period", "Yatsı"), "isha", kPrayer | kTimetable, true, true, 1, 3},
    {T::tahajjud_start, "teheccud_start_min", QT_TRANSLATE_NOOP("AllTimesPop", "Teheccüd"), "Tahajjud",
     QT_TRANSLATE_NOOP("Period", "Teheccüd"), "", kSpecialPeriod | kTableTime, true, false, kNone, kNone},
    {T::sahar_start, "seher_start_min", QT_TRANSLATE_NOOP("AllTimesPop", "Seher"), "Sahar",
     QT_TRANSLATE_NOOP("Period", "Seher"), "", kSpecialPeriod | kTableTime, true, false, kNone, kNone},
    {T::day_morning_third, "day_morning_third_start_min",
     QT_TRANSLATE_NOOP("AllTimesPop", "Gün İlk Üçte Bir"), "Day, First Third",
     QT_TRANSLATE_NOOP("Period", "Gün İlk Üçte Bir"), "", kDayThird, false, false, kNone, kNone},
    {T::day_noon_third, "day_noon_third_start_min", QT_TRANSLATE_NOOP("AllTimesPop", "Gün İkinci Üçte Bir"),
     "Day, Second Third", QT_TRANSLATE_NOOP("Period", "Gün İkinci Üçte Bir"), "", kDayThird, false, false,
     kNone, kNone},
    {T::day_evening_third, "day_evening_third_start_min",
     QT_TRANSLATE_NOOP("AllTimesPop", "Gün Son Üçte Bir"), "Day, Last Third",
     QT_TRANSLATE_NOOP("Period", "Gün Son Üçte Bir"), "", kDayThird, false, false, kNone, kNone},
    {T::night_first_third, "night_first_third_start_min",
     QT_TRANSLATE_NOOP("AllTimesPop", "Gece İlk Üçte Bir"), "Night, First Third",
     QT_TRANSLATE_NOOP("Period", "Gece İlk Üçte Bir"), "", kNightThird, false, false, kNone, kNone},
    {T::night_second_third, "night_second_third_start_min",
     QT_TRANSLATE_NOOP("AllTimesPop", "Gece İkinci Üçte Bir"), "Night, Second Third",
     QT_TRANSLATE_NOOP("Period", "Gece İkinci Üçte Bir"), "", kNightThird, false, false, kNone, kNone},
    {T::night_last_third, "night_last_third_start_min", QT_TRANSLATE_NOOP("AllTimesPop", "Gece Son Üçte Bir"),
     "Night, Last Third", QT_TRANSLATE_NOOP("Period", "Gece Son Üçte Bir"), "", kNightThird, false, false,
     kNone, kNone},
    {T::dahwa_kubra, "dahve_min", QT_TRANSLATE_NOOP("AllTimesPop", "Dahve-i Kübra"), "Dahwa al-Kubra",
     QT_TRANSLATE_NOOP("Period", "Dahve-i Kübra"), "", kDialMarker | kMidpoint, false, false, kNone, kNone},
    {T::midnight, "nisfu_leyl_min", QT_TRANSLATE_NOOP("AllTimesPop", "Gece Yarısı"), "Midnight",
     QT_TRANSLATE_NOOP("Period", "Gece Yarısı"), "", kDialMarker | kMidpoint, true, false, kNone, kNone},
    {T::qibla_time, "qibla_time_min", QT_TRANSLATE_NOOP("AllTimesPop", "Kıble Saati"), "Qibla Time",
     QT_TRANSLATE_NOOP("Period", "Kıble Saati"), "", kDialMarker, false, false, kNone, kNone},
    {T::sunrise, "sunrise_min", "", "", "", "", 0, false, false, kNone, kNone},
    {T::sunset, "sunset_min", "", "", "", "", 0, false, false, kNone, kNone},
    {T::solar_noon, "solar_noon_min", "", "", "", "", 0, false, false, kNone, kNone},
}};

constexpr std::array<TimeId, 9> kFactorOrder{T::fajr, T::ishraq,     T::shuruq,    T::zawal, T::zuhr,
                                             T::asr,  T::asr_karahat, T::maghrib, T::isha};

// Row of each id in the catalogue.
constexpr std::array<std::size_t, kTimeCount> kRowOf = [] {
    std::array<std::size_t, kTimeCount> rows{};
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) rows[index_of(kCatalogue[i].id)] = i;
    return rows;
}();

}  // namespace

std::span<const TimeInfo> time_catalogue() { return kCatalogue; }

const TimeInfo& time_info(TimeId id) { return kCatalogue[kRowOf[index_of(id)]]; }

std::optional<TimeId> time_of_key(std::string_view key) {
    const auto it =
        std::find_if(kCatalogue.begin(), kCatalogue.end(), [key](const TimeInfo& t) { return t.key == key; });
    if (it == kCatalogue.end()) return std::nullopt;
    return it->id;
}

std::span<const TimeId> factor_order() { return kFactorOrder; }

}  // namespace orv
