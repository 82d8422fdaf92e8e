#pragma once
// Which desktop notifications a day's times call for, and when: one at the start of each chosen
// period and reminders a number of minutes before it. Pure and clock-free: the caller passes
// the day's times, their date and offset, and the present instant.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/day_times.hpp"
#include "calc/time_catalogue.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

// One time's choice: a notification at the time itself, and reminders before it (minutes,
// each 1..720; duplicates and others ignored).
struct TimeNotice {
    bool at_time = false;
    std::vector<int> minutes_before;
};

// The user's choices per time. The defaults hold every notifiable time of the catalogue, in the
// order of the settings file's section (fajr, tulu, zuhr, asr, maghrib, isha, nisfu_leyl,
// teheccud_start, seher_start), each on at its time when the catalogue notifies it by default (the
// six main periods); no reminders, no sound.
struct NotificationSettings {
    std::vector<std::pair<TimeId, TimeNotice>> times;
    bool sound = false;
    std::string sound_file;  // empty: the chime that ships with the program
    // Reminders of the holy days and nights, at this minute of the day (see holy_day_plan.hpp).
    bool holy_days = false;
    int holy_days_minute = kDefaultHolyDaysMinute;

    static constexpr int kDefaultHolyDaysMinute = 9 * 60;  // the morning, before the day's work

    static NotificationSettings defaults();
    const TimeNotice* find(TimeId id) const;
    TimeNotice& at(TimeId id);  // adds the time when missing
};

// The settings as the entries of the settings file's "Bildirimler" section, in this order: for each
// time its record key, "fajr_min" (bool: at the time), and key + "_once" (text: the minutes before,
// "10, 20"); then "ses" (bool), "ses_dosyasi" (text), "mubarek_gunler" (bool: the holy-day
// reminders) and "mubarek_saat" (text: their time, "09:00"). Reading takes what is there and the defaults for
// the rest, so a file without the section, or with values of the wrong type, reads as the defaults.
Record notification_settings_entries(const NotificationSettings& s);
NotificationSettings notification_settings_from(const Record& entries);

// "10, 20" <-> {10, 20}: the minutes-before list as the settings file and the options popup
// write it. Reading keeps the whole numbers 1..720 in the order given, without repeats.
std::vector<int> parse_minutes_list(const std::string& text);
std::string minutes_list_text(const std::vector<int>& minutes);

struct PlannedNotice {
    std::int64_t at_unix = 0;  // the instant it is due, Unix seconds
    TimeId id{};               // the time it belongs to
    int minutes_before = 0;    // 0: the time itself
    double time_min = 0;       // the time's minute-of-day, for its HH:MM text
    friend bool operator==(const PlannedNotice&, const PlannedNotice&) = default;
};

// The Unix time of a minute-of-day on a civil date in a fixed offset from UTC (hours east).
std::int64_t unix_time_of(const DateRecord& date, double minute_of_day, double offset_hours);

// Every notice of `day` (computed for `date` in `offset_hours`) that is due at or after
// `now_unix`, in time order; notices due at the same instant keep the order of settings.times.
// Times are placed on `date` itself; a time the day has none of (null) or does not compute
// (absent) has no notice.
std::vector<PlannedNotice> plan_notifications(const DayTimes& day, const DateRecord& date,
                                              double offset_hours, const NotificationSettings& settings,
                                              std::int64_t now_unix);

// How late a notice may still be shown. A timer tick is at most a second late, so this bound only
// matters when the clock stood still or jumped: after a suspend and resume, or a clock set forward,
// a notice that fell due in the gap is still worth sending when it is at most five minutes late
// (the prayer has just begun, a reminder still leaves time); anything older would only be noise
// and is dropped.
inline constexpr std::int64_t kNoticeGraceSeconds = 5 * 60;

// Takes from `pending` the notices due by `now_unix`: those at most kNoticeGraceSeconds late are
// returned to be shown; older ones are dropped unseen (into `dropped`, when given).
std::vector<PlannedNotice> take_due_notices(std::vector<PlannedNotice>& pending, std::int64_t now_unix,
                                            std::vector<PlannedNotice>* dropped = nullptr);

// The same for any notice with an `at_unix`.
template <class Notice>
std::vector<Notice> take_due(std::vector<Notice>& pending, std::int64_t now_unix,
                             std::vector<Notice>* dropped = nullptr) {
    std::vector<Notice> due;
    std::vector<Notice> kept;
    for (auto& n : pending) {
        if (n.at_unix > now_unix) {
            kept.push_back(std::move(n));
        } else if (now_unix - n.at_unix <= kNoticeGraceSeconds) {
            due.push_back(std::move(n));
        } else if (dropped != nullptr) {
            dropped->push_back(std::move(n));
        }
    }
    pending = std::move(kept);
    return due;
}

}  // namespace orv
