// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notification_plan.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "notify/holy_day_plan.hpp"

namespace orv {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

// The catalogue's notifiable times in the order of the settings file's "Bildirimler" section and
// of the options popup's rows. The catalogue lists nisfu_leyl with the dial's markers, after
// teheccud_start and seher_start; its order would move the section's keys in every file written
// so far, so the section keeps its own. The tests hold this list to the catalogue's notifiable set.
constexpr TimeId kSectionOrder[] = {TimeId::fajr,       TimeId::shuruq,           TimeId::zuhr,
                                    TimeId::asr,        TimeId::maghrib,        TimeId::isha,
                                    TimeId::midnight, TimeId::tahajjud_start, TimeId::sahar_start};

std::string key_of(TimeId id) { return std::string(time_info(id).key); }

constexpr std::pair<SoundChoice, std::string_view> kSoundChoiceTexts[] = {
    {SoundChoice::chime, "zil"}, {SoundChoice::file, "dosya"}, {SoundChoice::none, "yok"}};

constexpr const char* kBoolExpected = "true or false";
constexpr const char* kTextExpected = "a text";
constexpr const char* kMinutesListExpected = "a text of minutes from 1 to 720, \"10, 20\"";
constexpr const char* kSoundChoiceExpected = "\"zil\", \"dosya\" or \"yok\"";
constexpr const char* kVolumeExpected = "a whole number from 0 to 100";
constexpr const char* kFridayExpected = "a whole number from 1 to 720";
constexpr const char* kClockExpected = "a time of day, \"09:00\"";

// A whole number within lo..hi (a stored 30.0 counts); nullopt for anything else.
std::optional<int> whole_in(const Record& v, int lo, int hi) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi) || d != std::floor(d)) return std::nullopt;  // NaN fails too
    return static_cast<int>(d);
}
}  // namespace

std::string_view sound_choice_text(SoundChoice choice) {
    for (const auto& [c, text] : kSoundChoiceTexts)
        if (c == choice) return text;
    return kSoundChoiceTexts[0].second;
}

std::optional<SoundChoice> sound_choice_of(std::string_view text) {
    for (const auto& [c, t] : kSoundChoiceTexts)
        if (t == text) return c;
    return std::nullopt;
}

NotificationSettings NotificationSettings::defaults() {
    NotificationSettings s;
    for (const TimeId id : kSectionOrder)
        s.times.push_back({id, TimeNotice{time_info(id).notified_by_default, {}}});
    return s;
}

const TimeNotice* NotificationSettings::find(TimeId id) const {
    for (const auto& [t, v] : times)
        if (t == id) return &v;
    return nullptr;
}

TimeNotice& NotificationSettings::at(TimeId id) {
    for (auto& [t, v] : times)
        if (t == id) return v;
    times.push_back({id, {}});
    return times.back().second;
}

std::vector<int> parse_minutes_list(const std::string& text) {
    std::vector<int> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        const auto first = item.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const auto last = item.find_last_not_of(" \t");
        const std::string word = item.substr(first, last - first + 1);
        if (word.empty() || word.size() > 4 ||
            !std::all_of(word.begin(), word.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int m = std::stoi(word);
        if (m < 1 || m > kMaxMinutesBefore) continue;
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    }
    return out;
}

std::string minutes_list_text(const std::vector<int>& minutes) {
    std::string out;
    for (const int m : minutes) out += (out.empty() ? "" : ", ") + std::to_string(m);
    return out;
}

Record notification_settings_entries(const NotificationSettings& s) {
    Record out = Record::object();
    for (const auto& [id, notice] : s.times) {
        const std::string key = key_of(id);
        out[key] = notice.at_time;
        out[key + "_once"] = minutes_list_text(notice.minutes_before);
    }
    out["ses"] = s.sound;
    out["ses_dosyasi"] = s.sound_file;
    out["mubarek_gunler"] = s.holy_days;
    out["mubarek_saat"] = clock_minute_text(s.holy_days_minute);
    for (const auto& [id, notice] : s.times) out[key_of(id) + "_ses"] = std::string(sound_choice_text(notice.sound));
    out["imsak_ses_dosyasi"] = s.imsak_sound_file;
    out["ses_seviyesi"] = s.volume_percent;
    out["cuma"] = s.friday;
    out["cuma_dakika"] = s.friday_minutes;
    return out;
}

NotificationSettings notification_settings_from(const Record& entries,
                                                std::vector<NotificationEntryFault>* faults) {
    NotificationSettings s = NotificationSettings::defaults();
    if (!entries.is_object()) return s;
    const auto refuse = [&](const std::string& key, const char* expected) {
        if (faults != nullptr) faults->push_back({key, expected});
    };
    const auto present = [&](const std::string& key) -> const Record* {
        const auto it = entries.find(key);
        return it != entries.end() ? &*it : nullptr;
    };
    const auto text = [&](const std::string& key) -> const Record* {
        const Record* v = present(key);
        if (v != nullptr && !v->is_string()) {
            refuse(key, key.ends_with("_once") ? kMinutesListExpected : kTextExpected);
            return nullptr;
        }
        return v;
    };
    const auto flag = [&](const std::string& key) -> const Record* {
        const Record* v = present(key);
        if (v != nullptr && !v->is_boolean()) {
            refuse(key, kBoolExpected);
            return nullptr;
        }
        return v;
    };
    for (auto& [id, notice] : s.times) {
        const std::string key = key_of(id);
        if (const Record* on = flag(key)) notice.at_time = on->get<bool>();
        if (const Record* list = text(key + "_once"))
            notice.minutes_before = parse_minutes_list(list->get<std::string>());
    }
    if (const Record* on = flag("ses")) s.sound = on->get<bool>();
    if (const Record* file = text("ses_dosyasi")) s.sound_file = file->get<std::string>();
    if (const Record* on = flag("mubarek_gunler")) s.holy_days = on->get<bool>();
    if (const Record* clock = text("mubarek_saat")) {
        if (const auto minute = parse_clock_minute(clock->get<std::string>()))
            s.holy_days_minute = *minute;
        else
            refuse("mubarek_saat", kClockExpected);
    }
    // A file from before the choice per time sounded the user's file when it named one.
    const SoundChoice before_choices = s.sound_file.empty() ? SoundChoice::chime : SoundChoice::file;
    for (auto& [id, notice] : s.times) {
        const std::string key = key_of(id) + "_ses";
        notice.sound = before_choices;
        const Record* v = present(key);
        if (v == nullptr) continue;
        const auto choice = v->is_string() ? sound_choice_of(v->get<std::string>()) : std::nullopt;
        if (choice)
            notice.sound = *choice;
        else
            refuse(key, kSoundChoiceExpected);
    }
    if (const Record* file = text("imsak_ses_dosyasi")) s.imsak_sound_file = file->get<std::string>();
    if (const Record* v = present("ses_seviyesi")) {
        if (const auto volume = whole_in(*v, 0, 100))
            s.volume_percent = *volume;
        else
            refuse("ses_seviyesi", kVolumeExpected);
    }
    if (const Record* on = flag("cuma")) s.friday = on->get<bool>();
    if (const Record* v = present("cuma_dakika")) {
        if (const auto minutes = whole_in(*v, 1, kMaxMinutesBefore))
            s.friday_minutes = *minutes;
        else
            refuse("cuma_dakika", kFridayExpected);
    }
    return s;
}

int weekday_sunday0(const DateRecord& date) {
    // 1970-01-01 was a Thursday (4).
    const std::int64_t d = days_from_civil(date);
    return static_cast<int>(((d % 7) + 7 + 4) % 7);
}

NoticeSound sound_for(const PlannedNotice& notice, const NotificationSettings& settings) {
    if (!settings.sound) return {};
    const TimeNotice* choice = settings.find(notice.id);
    const SoundChoice chosen = choice != nullptr ? choice->sound : SoundChoice::chime;
    if (notice.friday) return {SoundChoice::chime, {}};
    if (chosen == SoundChoice::none) return {};
    if (notice.minutes_before > 0 || chosen == SoundChoice::chime) return {SoundChoice::chime, {}};
    const std::string& file = notice.id == TimeId::fajr && !settings.imsak_sound_file.empty()
                                  ? settings.imsak_sound_file
                                  : settings.sound_file;
    if (file.empty()) return {SoundChoice::chime, {}};
    return {SoundChoice::file, file};
}

NoticeSound holy_day_sound(const NotificationSettings& settings) {
    return settings.sound ? NoticeSound{SoundChoice::chime, {}} : NoticeSound{};
}

NoticeSound stronger_sound(const NoticeSound& a, const NoticeSound& b) {
    const auto rank = [](const NoticeSound& s) {
        return s.choice == SoundChoice::file ? 2 : s.choice == SoundChoice::chime ? 1 : 0;
    };
    return rank(b) > rank(a) ? b : a;
}

std::int64_t unix_time_of(const DateRecord& date, double minute_of_day, double offset_hours) {
    // Held to a few days around the date, so that no stored value can overflow the arithmetic:
    // a minute of day lies within 0..1440 and a civil offset within -14..14 hours.
    constexpr double kMaxShiftSeconds = 10.0 * kSecondsPerDay;
    double local_seconds = minute_of_day * 60.0 - offset_hours * 3600.0;
    if (std::isnan(local_seconds)) local_seconds = 0;
    local_seconds = std::clamp(local_seconds, -kMaxShiftSeconds, kMaxShiftSeconds);
    return days_from_civil(date) * kSecondsPerDay + static_cast<std::int64_t>(std::llround(local_seconds));
}

std::vector<PlannedNotice> plan_notifications(const DayTimes& day, const DateRecord& date,
                                              double offset_hours, const NotificationSettings& settings,
                                              std::int64_t now_unix) {
    std::vector<PlannedNotice> plan;
    for (const auto& entry : settings.times) {
        const TimeId id = entry.first;
        const TimeNotice& notice = entry.second;
        // An authority's timetable is announced at its published minute.
        const std::optional<double> minute = day.shown_at(id);
        if (!minute) continue;
        const double m = *minute;
        // The notice belongs to the minute the screen shows, so it is due at that minute's start.
        const double shown_minute = std::round(m);
        const std::int64_t at = unix_time_of(date, shown_minute, offset_hours);
        const auto add = [&](int before) {
            const std::int64_t due = at - static_cast<std::int64_t>(before) * 60;
            if (due >= now_unix) plan.push_back({due, id, before, m});
        };
        if (notice.at_time) add(0);
        for (const int before : notice.minutes_before)
            if (before >= 1 && before <= kMaxMinutesBefore) add(before);
    }
    // The Friday prayer is prayed at zuhr's time, so its reminder counts back from zuhr.
    if (settings.friday && weekday_sunday0(date) == kFriday && settings.friday_minutes >= 1 &&
        settings.friday_minutes <= kMaxMinutesBefore) {
        if (const std::optional<double> zuhr = day.shown_at(TimeId::zuhr)) {
            const std::int64_t due = unix_time_of(date, std::round(*zuhr), offset_hours) -
                                     static_cast<std::int64_t>(settings.friday_minutes) * 60;
            if (due >= now_unix) plan.push_back({due, TimeId::zuhr, settings.friday_minutes, *zuhr, true});
        }
    }
    std::stable_sort(plan.begin(), plan.end(),
                     [](const PlannedNotice& a, const PlannedNotice& b) { return a.at_unix < b.at_unix; });
    return plan;
}

std::vector<PlannedNotice> take_due_notices(std::vector<PlannedNotice>& pending, std::int64_t now_unix,
                                            std::vector<PlannedNotice>* dropped) {
    return take_due(pending, now_unix, dropped);
}

}  // namespace orv
