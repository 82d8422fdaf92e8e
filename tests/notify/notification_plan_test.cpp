// When the day's notifications are due, per setting, and what a late clock does to them.
#include "notify/notification_plan.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr DateRecord kDay{2024, 6, 21};
constexpr double kTz = 3.0;

// A day's record as the calculator gives it, minute-of-day values.
Record day_times() {
    return {{"fajr_min", 195.8},        {"tulu_min", 327.7},          {"zuhr_min", 795.7},
            {"asr_min", 1031.2},        {"maghrib_min", 1244.1},      {"isha_min", 1356.8},
            {"nisfu_leyl_min", 1439.9}, {"teheccud_start_min", 66.7}, {"seher_start_min", nullptr}};
}

std::int64_t at(int hh, int mm, int ss = 0) { return unix_time_of(kDay, hh * 60 + mm + ss / 60.0, kTz); }

TEST(UnixTimeOf, MinuteOfDayInAnOffset) {
    // 2024-06-21 00:00 at UTC+3 is 2024-06-20 21:00 UTC.
    EXPECT_EQ(unix_time_of(kDay, 0, 3), 1718917200 - 0);
    EXPECT_EQ(unix_time_of(kDay, 90, 5.5) - unix_time_of(kDay, 0, 0), 90 * 60 - 5 * 3600 - 1800);
}

TEST(Plan, DefaultsNotifyTheSixMainPeriodsAtTheirShownMinute) {
    const auto plan = plan_notifications(day_times(), kDay, kTz, NotificationSettings::defaults(), at(0, 0));
    std::vector<std::string> keys;
    for (const auto& n : plan) keys.push_back(n.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"fajr_min", "tulu_min", "zuhr_min", "asr_min", "maghrib_min",
                                              "isha_min"}));
    // 195.8 shows as 03:16 and is due at 03:16:00.
    EXPECT_EQ(plan[0].at_unix, at(3, 16));
    EXPECT_EQ(plan[0].minutes_before, 0);
    EXPECT_EQ(plan[2].at_unix, at(13, 16));
}

TEST(Plan, RemindersExtrasNullsAndThePast) {
    NotificationSettings s = NotificationSettings::defaults();
    s.at("zuhr_min").minutes_before = {10, 20};
    s.at("asr_min").at_time = false;
    s.at("teheccud_start_min").at_time = true;
    s.at("seher_start_min").at_time = true;  // null today: nothing
    const auto plan = plan_notifications(day_times(), kDay, kTz, s, at(12, 0));
    std::vector<std::pair<std::string, int>> got;
    for (const auto& n : plan) got.emplace_back(n.key, n.minutes_before);
    // Sorted by instant; teheccud (01:07) and fajr are already past at noon.
    EXPECT_EQ(got,
              (std::vector<std::pair<std::string, int>>{
                  {"zuhr_min", 20}, {"zuhr_min", 10}, {"zuhr_min", 0}, {"maghrib_min", 0}, {"isha_min", 0}}));
    EXPECT_EQ(plan[0].at_unix, at(12, 56));
    // A time exactly now is still due.
    EXPECT_EQ(plan_notifications(day_times(), kDay, kTz, s, at(13, 16)).front().at_unix, at(13, 16));
}

TEST(Plan, AnErrorRecordPlansNothing) {
    EXPECT_TRUE(plan_notifications({{"error", "x"}}, kDay, kTz, NotificationSettings::defaults(), 0).empty());
}

TEST(DueNotices, FireOnceWithinGraceAndNeverAfterALongSleep) {
    NotificationSettings s = NotificationSettings::defaults();
    s.at("zuhr_min").minutes_before = {10};
    auto pending = plan_notifications(day_times(), kDay, kTz, s, at(12, 0));
    EXPECT_TRUE(take_due_notices(pending, at(13, 5, 59)).empty());
    const auto first = take_due_notices(pending, at(13, 6, 0));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].minutes_before, 10);
    EXPECT_TRUE(take_due_notices(pending, at(13, 6, 1)).empty());  // once only
    // The clock jumps from 13:06 to 14:00 (a sleep): zuhr at 13:16 is 44 minutes late, dropped.
    EXPECT_TRUE(take_due_notices(pending, at(14, 0)).empty());
    // Two minutes late still counts: asr at 17:11 seen at 17:13.
    const auto asr = take_due_notices(pending, at(17, 13));
    ASSERT_EQ(asr.size(), 1u);
    EXPECT_EQ(asr[0].key, "asr_min");
    EXPECT_EQ(pending.size(), 2u);  // maghrib, isha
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
    s.at("zuhr_min").minutes_before = {10, 20};
    s.at("isha_min").at_time = false;
    s.at("seher_start_min").at_time = true;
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

}  // namespace
}  // namespace orv
