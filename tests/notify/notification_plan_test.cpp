// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the day's notifications are due, per setting, and what a late clock does to them.
#include "notify/notification_plan.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>

namespace orv {

// A failing comparison names the time by its record key.
void PrintTo(TimeId id, std::ostream* os) { *os << time_info(id).key; }

namespace {

constexpr DateRecord kDay{2024, 6, 21};
constexpr double kTz = 3.0;
using T = TimeId;

// A day with the given times (minute-of-day, or none that day); the others are absent.
DayTimes day_of(std::initializer_list<std::pair<TimeId, std::optional<double>>> times) {
    DayTimes day;
    for (const auto& [id, minute] : times) day.set(id, minute);
    return day;
}

// A day as the hybrid method gives it: seher has none.
DayTimes day_times() {
    return day_of({{T::fajr, 195.8},
                   {T::shuruq, 327.7},
                   {T::zuhr, 795.7},
                   {T::asr, 1031.2},
                   {T::maghrib, 1244.1},
                   {T::isha, 1356.8},
                   {T::midnight, 1439.9},
                   {T::tahajjud_start, 66.7},
                   {T::sahar_start, std::nullopt}});
}

std::int64_t at(int hh, int mm, int ss = 0) { return unix_time_of(kDay, hh * 60 + mm + ss / 60.0, kTz); }

TEST(UnixTimeOf, MinuteOfDayInAnOffset) {
    // 2024-06-21 00:00 at UTC+3 is 2024-06-20 21:00 UTC.
    EXPECT_EQ(unix_time_of(kDay, 0, 3), 1718917200 - 0);
    EXPECT_EQ(unix_time_of(kDay, 90, 5.5) - unix_time_of(kDay, 0, 0), 90 * 60 - 5 * 3600 - 1800);
}

TEST(Plan, DefaultsNotifyTheSixMainPeriodsAtTheirShownMinute) {
    const auto plan = plan_notifications(day_times(), kDay, kTz, NotificationSettings::defaults(), at(0, 0));
    std::vector<TimeId> ids;
    for (const auto& n : plan) ids.push_back(n.id);
    EXPECT_EQ(ids, (std::vector<TimeId>{T::fajr, T::shuruq, T::zuhr, T::asr, T::maghrib, T::isha}));
    // 195.8 shows as 03:16 and is due at 03:16:00.
    EXPECT_EQ(plan[0].at_unix, at(3, 16));
    EXPECT_EQ(plan[0].minutes_before, 0);
    EXPECT_EQ(plan[2].at_unix, at(13, 16));
}

TEST(Plan, RemindersExtrasNullsAndThePast) {
    NotificationSettings s = NotificationSettings::defaults();
    s.at(T::zuhr).minutes_before = {10, 20};
    s.at(T::asr).at_time = false;
    s.at(T::tahajjud_start).at_time = true;
    s.at(T::sahar_start).at_time = true;  // null today: nothing
    const auto plan = plan_notifications(day_times(), kDay, kTz, s, at(12, 0));
    std::vector<std::pair<TimeId, int>> got;
    for (const auto& n : plan) got.emplace_back(n.id, n.minutes_before);
    // Sorted by instant; teheccud (01:07) and fajr are already past at noon.
    EXPECT_EQ(got, (std::vector<std::pair<TimeId, int>>{
                       {T::zuhr, 20}, {T::zuhr, 10}, {T::zuhr, 0}, {T::maghrib, 0}, {T::isha, 0}}));
    EXPECT_EQ(plan[0].at_unix, at(12, 56));
    // A time exactly now is still due.
    EXPECT_EQ(plan_notifications(day_times(), kDay, kTz, s, at(13, 16)).front().at_unix, at(13, 16));
}

TEST(Plan, ATimeTheMethodDoesNotComputePlansNothing) {
    // A day without times (what the caller has when the method fails) plans nothing at all.
    EXPECT_TRUE(plan_notifications(DayTimes{}, kDay, kTz, NotificationSettings::defaults(), 0).empty());
    // A conventional method computes no mid-night: only zuhr of the chosen times is planned.
    NotificationSettings s = NotificationSettings::defaults();
    s.at(T::midnight).at_time = true;
    const auto plan = plan_notifications(day_of({{T::zuhr, 795.7}}), kDay, kTz, s, 0);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].id, T::zuhr);
    EXPECT_EQ(plan[0].time_min, 795.7);
}

TEST(DueNotices, FireOnceWithinGraceAndNeverAfterALongSleep) {
    NotificationSettings s = NotificationSettings::defaults();
    s.at(T::zuhr).minutes_before = {10};
    auto pending = plan_notifications(day_times(), kDay, kTz, s, at(12, 0));
    EXPECT_TRUE(take_due_notices(pending, at(13, 5, 59)).empty());
    const auto first = take_due_notices(pending, at(13, 6, 0));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].minutes_before, 10);
    EXPECT_TRUE(take_due_notices(pending, at(13, 6, 1)).empty());  // once only
    // The clock jumps from 13:06 to 14:00 (a sleep): zuhr at 13:16 is 44 minutes late, dropped,
    // and handed back as dropped for the log.
    std::vector<PlannedNotice> dropped;
    EXPECT_TRUE(take_due_notices(pending, at(14, 0), &dropped).empty());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].id, T::zuhr);
    // Five minutes late still counts (asr at 17:11 seen at 17:16 after a resume), a second more
    // does not (maghrib at 20:44 seen at 20:49:01).
    const auto asr = take_due_notices(pending, at(17, 16));
    ASSERT_EQ(asr.size(), 1u);
    EXPECT_EQ(asr[0].id, T::asr);
    EXPECT_EQ(pending.size(), 2u);  // maghrib, isha
    EXPECT_TRUE(take_due_notices(pending, at(20, 49, 1)).empty());
    EXPECT_EQ(pending.size(), 1u);  // isha
}

TEST(MinutesList, ReadsWholeMinutesOnceAndWritesThemBack) {
    EXPECT_EQ(parse_minutes_list("10, 20"), (std::vector<int>{10, 20}));
    EXPECT_EQ(parse_minutes_list(" 5,5,x, 0, 721,-3, 1.5 ,720,"), (std::vector<int>{5, 720}));
    EXPECT_EQ(parse_minutes_list(""), std::vector<int>{});
    EXPECT_EQ(minutes_list_text({10, 20}), "10, 20");
    EXPECT_EQ(parse_minutes_list(minutes_list_text({45, 5})), (std::vector<int>{45, 5}));
}

TEST(SettingsEntries, RoundTripAndDefaultsForAnOlderFile) {
    NotificationSettings s = NotificationSettings::defaults();
    s.at(T::zuhr).minutes_before = {10, 20};
    s.at(T::isha).at_time = false;
    s.at(T::sahar_start).at_time = true;
    s.sound = true;
    s.sound_file = "/home/ayşe/ezan, kısa.wav";
    const Record entries = notification_settings_entries(s);
    EXPECT_EQ(entries.begin().key(), "fajr_min");
    EXPECT_EQ(entries["zuhr_min_once"], "10, 20");
    const NotificationSettings back = notification_settings_from(entries);
    EXPECT_EQ(notification_settings_entries(back), entries);

    // No section, and wrong types, read as the defaults.
    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    EXPECT_EQ(notification_settings_entries(notification_settings_from(Record())), defaults);
    EXPECT_EQ(notification_settings_entries(notification_settings_from({{"fajr_min", "yes"}, {"ses", 1}})),
              defaults);
    EXPECT_EQ(defaults["fajr_min"], true);
    EXPECT_EQ(defaults["nisfu_leyl_min"], false);
    EXPECT_EQ(defaults["ses"], false);
}

TEST(SettingsEntries, TheSectionKeepsItsKeysInTheirOrder) {
    // The "Bildirimler" section of every opts.ini written so far: the same keys, in this order.
    const Record entries = notification_settings_entries(NotificationSettings::defaults());
    std::string keys;
    for (const auto& [key, value] : entries.items()) keys += (keys.empty() ? "" : " ") + key;
    EXPECT_EQ(keys,
              "fajr_min fajr_min_once tulu_min tulu_min_once zuhr_min zuhr_min_once asr_min asr_min_once "
              "maghrib_min maghrib_min_once isha_min isha_min_once nisfu_leyl_min nisfu_leyl_min_once "
              "teheccud_start_min teheccud_start_min_once seher_start_min seher_start_min_once "
              "ses ses_dosyasi mubarek_gunler mubarek_saat "
              // Added later, after the keys of every older file.
              "fajr_min_ses tulu_min_ses zuhr_min_ses asr_min_ses maghrib_min_ses isha_min_ses "
              "nisfu_leyl_min_ses teheccud_start_min_ses seher_start_min_ses "
              "imsak_ses_dosyasi ses_seviyesi cuma cuma_dakika");
}

TEST(SettingsEntries, SoundsVolumeAndTheFridayReminderRoundTrip) {
    NotificationSettings s = NotificationSettings::defaults();
    s.sound = true;
    s.sound_file = "/home/ayşe/sounds/ezan.ogg";
    s.imsak_sound_file = "/home/ayşe/sounds/sabah ezanı.mp3";
    s.at(T::fajr).sound = SoundChoice::file;
    s.at(T::shuruq).sound = SoundChoice::none;
    s.volume_percent = 35;
    s.friday = true;
    s.friday_minutes = 20;
    const Record entries = notification_settings_entries(s);
    EXPECT_EQ(entries["fajr_min_ses"], "dosya");
    EXPECT_EQ(entries["tulu_min_ses"], "yok");
    EXPECT_EQ(entries["zuhr_min_ses"], "zil");
    EXPECT_EQ(entries["ses_seviyesi"], 35);
    EXPECT_EQ(entries["cuma_dakika"], 20);
    std::vector<NotificationEntryFault> faults;
    const NotificationSettings back = notification_settings_from(entries, &faults);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(notification_settings_entries(back), entries);

    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    EXPECT_EQ(defaults["ses_seviyesi"], 100);
    EXPECT_EQ(defaults["cuma"], false);
    EXPECT_EQ(defaults["cuma_dakika"], 45);
    EXPECT_EQ(defaults["imsak_ses_dosyasi"], "");
}

// A file from before the choice per time: with its sound file, every time sounded that file;
// without one, the chime. It reads so, and a choice that is there wins.
TEST(SettingsEntries, AnOlderFileSoundsAsBefore) {
    const NotificationSettings with_file =
        notification_settings_from({{"ses", true}, {"ses_dosyasi", "/x/ezan.wav"}, {"isha_min_ses", "yok"}});
    EXPECT_EQ(with_file.find(T::zuhr)->sound, SoundChoice::file);
    EXPECT_EQ(with_file.find(T::isha)->sound, SoundChoice::none);
    const NotificationSettings chime = notification_settings_from({{"ses", true}});
    EXPECT_EQ(chime.find(T::zuhr)->sound, SoundChoice::chime);
    EXPECT_EQ(chime.volume_percent, 100);
    EXPECT_FALSE(chime.friday);
}

TEST(SettingsEntries, AValueOutOfRangeKeepsTheDefaultAndIsNamed) {
    struct Case {
        const char* key;
        Record value;
    };
    const Case cases[] = {{"ses_seviyesi", 101},  {"ses_seviyesi", -1},   {"ses_seviyesi", 50.5},
                          {"ses_seviyesi", "80"}, {"cuma_dakika", 0},     {"cuma_dakika", 721},
                          {"cuma", "evet"},       {"zuhr_min_ses", "ezan"}, {"zuhr_min_ses", true},
                          {"imsak_ses_dosyasi", 3}, {"mubarek_saat", "25:00"}, {"fajr_min", "yes"}};
    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    for (const Case& c : cases) {
        std::vector<NotificationEntryFault> faults;
        const NotificationSettings s = notification_settings_from({{c.key, c.value}}, &faults);
        EXPECT_EQ(notification_settings_entries(s), defaults) << c.key << " = " << c.value.dump();
        ASSERT_EQ(faults.size(), 1u) << c.key << " = " << c.value.dump();
        EXPECT_EQ(faults[0].key, c.key);
        EXPECT_FALSE(faults[0].expected.empty());
    }
    // A whole number written as a real still reads.
    EXPECT_EQ(notification_settings_from({{"cuma_dakika", 30.0}}).friday_minutes, 30);
}

TEST(Weekday, CountsFromSunday) {
    EXPECT_EQ(weekday_sunday0({1970, 1, 1}), 4);    // a Thursday
    EXPECT_EQ(weekday_sunday0({1969, 12, 31}), 3);  // before the epoch
    EXPECT_EQ(weekday_sunday0(kDay), kFriday);      // 21 June 2024
    EXPECT_EQ(weekday_sunday0({2027, 1, 3}), 0);    // a Sunday
    EXPECT_EQ(weekday_sunday0({2000, 2, 29}), 2);   // a Tuesday
}

TEST(Plan, TheFridayReminderComesBeforeZuhrOnFridaysOnly) {
    NotificationSettings s = NotificationSettings::defaults();
    s.friday = true;
    s.friday_minutes = 45;
    s.at(T::zuhr).minutes_before = {45};  // the time's own reminder at the same minute stays apart
    const auto plan = plan_notifications(day_times(), kDay, kTz, s, at(12, 0));
    std::vector<PlannedNotice> friday;
    for (const auto& n : plan)
        if (n.friday) friday.push_back(n);
    ASSERT_EQ(friday.size(), 1u);
    EXPECT_EQ(friday[0].id, T::zuhr);
    EXPECT_EQ(friday[0].minutes_before, 45);
    EXPECT_EQ(friday[0].at_unix, at(12, 31));  // zuhr shows 13:16
    EXPECT_EQ(plan[0].at_unix, at(12, 31));
    EXPECT_FALSE(plan[0].friday);  // the time's own first, then the Friday one
    EXPECT_TRUE(plan[1].friday);

    const auto count_friday = [](const std::vector<PlannedNotice>& p) {
        return std::count_if(p.begin(), p.end(), [](const PlannedNotice& n) { return n.friday; });
    };
    const DateRecord thursday{2024, 6, 20};
    EXPECT_EQ(count_friday(plan_notifications(day_times(), thursday, kTz, s, unix_time_of(thursday, 0, kTz))), 0);
    EXPECT_EQ(count_friday(plan_notifications(day_times(), kDay, kTz, s, at(12, 32))), 0);  // past
    s.friday = false;
    EXPECT_EQ(count_friday(plan_notifications(day_times(), kDay, kTz, s, at(0, 0))), 0);
    s.friday = true;
    EXPECT_EQ(count_friday(plan_notifications(day_of({{T::fajr, 195.8}}), kDay, kTz, s, at(0, 0))), 0);
}

TEST(NoticeSounds, TheAdhanOnlyAtItsTimeTheChimeForReminders) {
    NotificationSettings s = NotificationSettings::defaults();
    s.sound = true;
    s.sound_file = "/s/ezan.ogg";
    s.imsak_sound_file = "/s/sabah.ogg";
    s.at(T::fajr).sound = SoundChoice::file;
    s.at(T::zuhr).sound = SoundChoice::file;
    s.at(T::asr).sound = SoundChoice::chime;
    s.at(T::isha).sound = SoundChoice::none;
    const NoticeSound none{};
    const NoticeSound chime{SoundChoice::chime, {}};
    struct Case {
        const char* name;
        PlannedNotice notice;
        NoticeSound expected;
    };
    const Case cases[] = {
        {"imsak's own file", {0, T::fajr, 0, 195.8}, {SoundChoice::file, "/s/sabah.ogg"}},
        {"the times' file", {0, T::zuhr, 0, 795.7}, {SoundChoice::file, "/s/ezan.ogg"}},
        {"a reminder rings", {0, T::zuhr, 10, 795.7}, chime},
        {"the chime chosen", {0, T::asr, 0, 1031.2}, chime},
        {"silent", {0, T::isha, 0, 1356.8}, none},
        {"silent reminder", {0, T::isha, 5, 1356.8}, none},
        {"friday", {0, T::zuhr, 45, 795.7, true}, chime},
    };
    for (const Case& c : cases) EXPECT_EQ(sound_for(c.notice, s), c.expected) << c.name;

    // Without imsak's own file imsak sounds the times' file; without any, the chime.
    s.imsak_sound_file.clear();
    EXPECT_EQ(sound_for({0, T::fajr, 0, 195.8}, s), (NoticeSound{SoundChoice::file, "/s/ezan.ogg"}));
    s.sound_file.clear();
    EXPECT_EQ(sound_for({0, T::fajr, 0, 195.8}, s), chime);
    EXPECT_EQ(holy_day_sound(s), chime);
    // Sounds off: nothing anywhere.
    s.sound = false;
    EXPECT_EQ(sound_for({0, T::asr, 0, 1031.2}, s), none);
    EXPECT_EQ(holy_day_sound(s), none);

    const NoticeSound file{SoundChoice::file, "/s/x.ogg"};
    EXPECT_EQ(stronger_sound(chime, file), file);
    EXPECT_EQ(stronger_sound(file, chime), file);
    EXPECT_EQ(stronger_sound(none, chime), chime);
    EXPECT_EQ(stronger_sound(none, none), none);
}

TEST(SettingsEntries, TheHolyDayRemindersAreOffAtNineAndAWrongTimeKeepsTheDefault) {
    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    EXPECT_EQ(defaults["mubarek_gunler"], false);
    EXPECT_EQ(defaults["mubarek_saat"], "09:00");
    const NotificationSettings on =
        notification_settings_from({{"mubarek_gunler", true}, {"mubarek_saat", "20:30"}});
    EXPECT_TRUE(on.holy_days);
    EXPECT_EQ(on.holy_days_minute, 20 * 60 + 30);
    for (const char* bad : {"24:00", "9:00", "09:60", "ab:cd", ""})
        EXPECT_EQ(notification_settings_from({{"mubarek_saat", bad}}).holy_days_minute, 9 * 60) << bad;
}

TEST(SettingsDefaults, AreTheCataloguesNotifiableTimesAndTheirDefaults) {
    const NotificationSettings s = NotificationSettings::defaults();
    for (const TimeInfo& info : time_catalogue()) {
        const TimeNotice* notice = s.find(info.id);
        if (!info.notifiable) {
            EXPECT_EQ(notice, nullptr) << info.key;
            continue;
        }
        ASSERT_NE(notice, nullptr) << info.key;
        EXPECT_EQ(notice->at_time, info.notified_by_default) << info.key;
        EXPECT_TRUE(notice->minutes_before.empty()) << info.key;
    }
}

// A stored offset far outside any zone must keep the arithmetic defined (the sanitizers watch it).
TEST(UnixTimeOf, AnOffsetBeyondAnyZoneStaysWithinDaysOfTheDate) {
    const std::int64_t midnight = unix_time_of(kDay, 0, 0);
    EXPECT_EQ(unix_time_of(kDay, 0, 1e308), midnight - 10 * 86400);
    EXPECT_EQ(unix_time_of(kDay, 0, -1e308), midnight + 10 * 86400);
    EXPECT_EQ(unix_time_of(kDay, std::nan(""), 0), midnight);
}

}  // namespace
}  // namespace orv
