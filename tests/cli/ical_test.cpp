// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli ical: the calendar text, read back line by line. tests/cli/ical_check.py reads the
// same files with a real iCalendar parser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/cli.hpp"
#include "cli/icalendar.hpp"
#include "cli_run.hpp"

namespace orv::cli {
namespace {

using testing::CliRun;
using ::testing::HasSubstr;
using testing::run;

// One event: its properties by name (parameters kept in the name), after unfolding.
using Event = std::map<std::string, std::string>;

struct Calendar {
    std::vector<std::string> lines;  // unfolded
    std::vector<Event> events;
};

Calendar parse(const std::string& text) {
    Calendar c;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        if (!line.empty() && line[0] == ' ')
            c.lines.back() += line.substr(1);
        else
            c.lines.push_back(line);
        start = end + 2;
    }
    Event* current = nullptr;
    int depth = 0;
    for (const auto& l : c.lines) {
        if (l == "BEGIN:VEVENT") {
            c.events.emplace_back();
            current = &c.events.back();
            continue;
        }
        if (l == "END:VEVENT") current = nullptr;
        if (l.rfind("BEGIN:VALARM", 0) == 0) ++depth;
        if (l.rfind("END:VALARM", 0) == 0) --depth;
        if (current) {
            const auto colon = l.find(':');
            (*current)[(depth ? "VALARM/" : "") + l.substr(0, colon)] = l.substr(colon + 1);
        }
    }
    return c;
}

// A settings file of its own, so that the user's never changes what the tests see.
std::string empty_settings() {
    // One file per test process, removed when it ends.
    static const struct Scratch {
        std::string path = (std::filesystem::temp_directory_path() /
                            ("orv_ical_settings_" + std::to_string(::getpid()) + ".ini"))
                               .string();
        Scratch() { std::ofstream(path) << "[Ayarlar]\nDil = \"tr\"\n"; }
        ~Scratch() { std::filesystem::remove(path); }
    } scratch;
    return scratch.path;
}

CliRun ical(const std::vector<std::string>& extra) {
    std::vector<std::string> args{"ical",  "--settings", empty_settings(), "--lat", "27.7172",
                                  "--lon", "85.324",     "--tz",           "5.75"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
}

TEST(ICalText, FoldsLongLinesBetweenCharactersAndEscapesText) {
    ICalText t;
    const std::string long_value = ical_escape(std::string(70, 'a') + "ğüş; a, b\\c\nd");
    EXPECT_EQ(long_value, std::string(70, 'a') + "ğüş\\; a\\, b\\\\c\\nd");
    t.line("DESCRIPTION", long_value);
    const std::string& s = t.text();
    // "DESCRIPTION:" + 70 a's is 82 octets: the first line takes 75, the rest continue after a space.
    EXPECT_EQ(s.substr(0, 77), "DESCRIPTION:" + std::string(63, 'a') + "\r\n");
    const Calendar c = parse(s);
    ASSERT_EQ(c.lines.size(), 1u);
    EXPECT_EQ(c.lines[0], "DESCRIPTION:" + long_value);
    // A two-octet letter is never cut in half.
    ICalText u;
    u.line("SUMMARY", std::string(66, 'x') + "ğğğğ");
    for (std::size_t at = u.text().find("\r\n "); at != std::string::npos;
         at = u.text().find("\r\n ", at + 1))
        EXPECT_NE(static_cast<unsigned char>(u.text()[at + 3]) & 0xC0, 0x80u);
}

TEST(ICalText, OffsetsAndZoneIds) {
    EXPECT_EQ(ical_fixed_zone_id(5.75), "UTC+0545");
    EXPECT_EQ(ical_fixed_zone_id(-9.5), "UTC-0930");
    EXPECT_EQ(ical_fixed_zone_id(0), "UTC+0000");
    EXPECT_EQ(ical_utc(951782400), "20000229T000000Z");
}

TEST(ICal, OneEventPerChosenTimeAcrossALeapDayInAZoneOfFiveFortyFive) {
    const CliRun r =
        ical({"--from", "2024-02-28", "--to", "2024-03-01", "--times", "fajr,maghrib", "--zone", "offset"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Calendar c = parse(r.out);
    EXPECT_EQ(c.lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(c.lines.back(), "END:VCALENDAR");
    EXPECT_THAT(r.out, HasSubstr("TZID:UTC+0545\r\n"));
    EXPECT_THAT(r.out, HasSubstr("TZOFFSETTO:+0545\r\n"));
    ASSERT_EQ(c.events.size(), 6u);
    std::vector<std::string> uids;
    for (const auto& e : c.events) uids.push_back(e.at("UID"));
    EXPECT_EQ(uids[2], "20240229-fajr-27.7172_85.3240@" ORV_APP_ID);
    EXPECT_EQ(uids[3], "20240229-maghrib-27.7172_85.3240@" ORV_APP_ID);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());

    // The local times are the ones `times` shows for the day.
    const CliRun day = run(
        {"times", "--lat", "27.7172", "--lon", "85.324", "--tz", "5.75", "--date", "2024-02-29", "--json"});
    const Record rec = Record::parse(day.out);
    const std::string fajr = rec["fajr_min_hhmm"];
    EXPECT_EQ(c.events[2].at("DTSTART;TZID=UTC+0545"),
              "20240229T" + fajr.substr(0, 2) + fajr.substr(3) + "00");
    EXPECT_EQ(c.events[2].at("SUMMARY"), "İmsak");
    EXPECT_EQ(c.events[2].at("TRANSP"), "TRANSPARENT");
}

TEST(ICal, UtcTimesAreTheSameInstants) {
    const Calendar local = parse(
        ical({"--from", "2024-02-29", "--to", "2024-02-29", "--times", "fajr", "--zone", "offset"}).out);
    const Calendar utc = parse(ical({"--from", "2024-02-29", "--to", "2024-02-29", "--times", "fajr"}).out);
    ASSERT_EQ(local.events.size(), 1u);
    ASSERT_EQ(utc.events.size(), 1u);
    const std::string l = local.events[0].at("DTSTART;TZID=UTC+0545");                      // 20240229THHMM00
    const int minutes = std::stoi(l.substr(9, 2)) * 60 + std::stoi(l.substr(11, 2)) - 345;  // -5:45
    ASSERT_LT(minutes, 0);  // fajr in Kathmandu is before 05:45: the UTC time falls on the day before
    char expected[32];
    std::snprintf(expected, sizeof expected, "20240228T%02d%02d00Z", (minutes + 1440) / 60,
                  (minutes + 1440) % 60);
    EXPECT_EQ(utc.events[0].at("DTSTART"), expected);
    EXPECT_THAT(ical({"--from", "2024-02-29", "--to", "2024-02-29"}).out,
                ::testing::Not(HasSubstr("VTIMEZONE")));
}

// A time past midnight is dated on the night it belongs to: Vigo's isha of 20 June 2025 (MWL) is
// at 00:23 on the 21st, after that evening's maghrib and before the next day's imsak; under
// Tromsø's midnight sun isha falls past midnight too. Every day's times are instants in order, so
// no night gains or loses an event.
TEST(ICal, ATimePastMidnightIsDatedOnItsNight) {
    struct Case {
        const char *lat, *lon, *tz, *from, *to;
    };
    for (const Case& c : {Case{"42.2406", "-8.7207", "2", "2025-06-19", "2025-06-22"},
                          Case{"69.6496", "18.9560", "2", "2025-06-10", "2025-06-13"}}) {
        const CliRun r = run({"ical", "--settings", empty_settings(), "--lat", c.lat, "--lon", c.lon, "--tz", c.tz,
                              "--method", "MWL", "--from", c.from, "--to", c.to});
        ASSERT_EQ(r.code, kExitOk) << r.err;
        const Calendar cal = parse(r.out);
        ASSERT_GE(cal.events.size(), 12u) << c.lat;
        // Each day's times in order (their ids begin with the day); at Vigo the whole span too.
        std::map<std::string, std::vector<std::string>> by_day;
        std::vector<std::string> starts;
        for (const auto& e : cal.events) {
            by_day[e.at("UID").substr(0, 8)].push_back(e.at("DTSTART"));
            starts.push_back(e.at("DTSTART"));
        }
        for (const auto& [day, times] : by_day)
            EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << c.lat << " " << day << ": " << r.out;
        if (std::string(c.lat) == "42.2406") {
            EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end())) << r.out;
            const auto isha = std::find_if(cal.events.begin(), cal.events.end(), [](const auto& e) {
                return e.at("SUMMARY") == "Yatsı" && e.at("UID").rfind("20250620-", 0) == 0;
            });
            ASSERT_NE(isha, cal.events.end());
            EXPECT_EQ(isha->at("DTSTART"), "20250620T222300Z");  // 00:23 on the 21st at +2
        }
    }
}

// --tz by name: each day at the offset in force on it, the day the clocks change included.
TEST(ICal, AZoneByNameDatesEachDayAtItsOffset) {
    const CliRun r = run({"ical", "--settings", empty_settings(), "--lat", "52.52", "--lon", "13.405", "--tz",
                          "Europe/Berlin", "--from", "2025-03-29", "--to", "2025-03-30", "--times", "fajr",
                          "--zone", "offset"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Calendar cal = parse(r.out);
    ASSERT_EQ(cal.events.size(), 2u);
    EXPECT_TRUE(cal.events[0].count("DTSTART;TZID=UTC+0100")) << r.out;
    EXPECT_TRUE(cal.events[1].count("DTSTART;TZID=UTC+0200")) << r.out;
    const CliRun utc = run({"ical", "--settings", empty_settings(), "--lat", "52.52", "--lon", "13.405", "--tz",
                            "Europe/Berlin", "--from", "2025-07-01", "--to", "2025-07-01", "--times", "fajr"});
    const CliRun fixed = run({"ical", "--settings", empty_settings(), "--lat", "52.52", "--lon", "13.405", "--tz",
                              "2", "--from", "2025-07-01", "--to", "2025-07-01", "--times", "fajr"});
    EXPECT_EQ(parse(utc.out).events.at(0).at("DTSTART"), parse(fixed.out).events.at(0).at("DTSTART"));
}

TEST(ICal, UidsAreStableAcrossRuns) {
    const auto uids = [] {
        std::vector<std::string> out;
        for (const auto& e :
             parse(ical({"--from", "2024-06-01", "--to", "2024-06-03", "--events"}).out).events)
            out.push_back(e.at("UID"));
        return out;
    };
    const auto first = uids();
    EXPECT_EQ(first.size(), 18u);
    EXPECT_EQ(first, uids());
}

TEST(ICal, TheObservancesFollowTheHijriDayAdjustment) {
    // 1 Ramazan 1446 is 1 March 2025 by the tables: 28 February with +1, 2 March with -1.
    const auto first_ramadan_day = [](const CliRun& r) {
        for (const auto& e : parse(r.out).events)
            if (e.count("DTSTART;VALUE=DATE") && e.at("SUMMARY") == "Ramazan") return e.at("DTSTART;VALUE=DATE");
        return std::string();
    };
    const std::vector<std::string> days{"--from", "2025-02-27", "--to", "2025-03-03", "--times", "fajr", "--events"};
    auto with_adjust = [&](const std::string& n) {
        std::vector<std::string> args = days;
        args.insert(args.end(), {"--hijri-adjust", n});
        return ical(args);
    };
    EXPECT_EQ(first_ramadan_day(ical(days)), "20250301");
    EXPECT_EQ(first_ramadan_day(with_adjust("1")), "20250228");
    EXPECT_EQ(first_ramadan_day(with_adjust("-1")), "20250302");
    // The times themselves stay.
    const CliRun plain = ical(days), moved = with_adjust("2");
    std::size_t times_plain = 0, times_moved = 0;
    for (const auto& e : parse(plain.out).events) times_plain += e.count("DTSTART;VALUE=DATE") == 0;
    for (const auto& e : parse(moved.out).events) times_moved += e.count("DTSTART;VALUE=DATE") == 0;
    EXPECT_EQ(times_plain, times_moved);
    EXPECT_EQ(with_adjust("3").code, kExitUsage);
}

TEST(ICal, ObservancesAsAllDayEventsWithoutTheWeekdays) {
    // 2025-03-01 is the first day of Ramadan 1446 and a Saturday; 03-03 a Monday.
    const CliRun r = ical({"--from", "2025-03-01", "--to", "2025-03-03", "--times", "fajr", "--events"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    std::vector<Event> all_day;
    for (const auto& e : parse(r.out).events)
        if (e.count("DTSTART;VALUE=DATE")) all_day.push_back(e);
    ASSERT_EQ(all_day.size(), 3u);
    EXPECT_EQ(all_day[0].at("DTSTART;VALUE=DATE"), "20250301");
    EXPECT_EQ(all_day[0].at("DTEND;VALUE=DATE"), "20250302");
    EXPECT_EQ(all_day[0].at("SUMMARY"), "Ramazan");
    EXPECT_EQ(all_day[0].at("UID"), "20250301-observance-ramadan-0@" ORV_APP_ID);
    for (const auto& e : all_day) EXPECT_EQ(e.at("SUMMARY"), "Ramazan");

    // In English the observance's title and description are the calendar window's.
    const CliRun en = ical({"--from", "2025-03-01", "--to", "2025-03-01", "--times", "fajr", "--events", "--lang", "en"});
    ASSERT_EQ(en.code, kExitOk) << en.err;
    const Calendar english = parse(en.out);
    const Event& day = english.events.back();
    EXPECT_EQ(day.at("SUMMARY"), "Ramadan");
    EXPECT_THAT(day.at("DESCRIPTION"), ::testing::StartsWith("This is the month of Ramadan."));
    EXPECT_THAT(day.at("DESCRIPTION"), ::testing::HasSubstr("Quran 2:183-185"));

    // In German and Arabic too, with the times' names and the categories in the language.
    const struct {
        const char* lang;
        const char* fajr;
        const char* title;
        const char* quran;
        const char* times_category;
    } languages[] = {{"de", "Fadschr (Imsak)", "Ramadan", "Koran 2:183", "Gebetszeiten"},
                     {"ar", "الفجر (الإمساك)", "رمضان", "2:183", "مواقيت الصلاة"}};
    for (const auto& l : languages) {
        const CliRun out =
            ical({"--from", "2025-03-01", "--to", "2025-03-01", "--times", "fajr", "--events", "--lang", l.lang});
        ASSERT_EQ(out.code, kExitOk) << out.err;
        const Calendar c = parse(out.out);
        ASSERT_EQ(c.events.size(), 2u) << l.lang;
        EXPECT_EQ(c.events.front().at("SUMMARY"), l.fajr);
        EXPECT_EQ(c.events.front().at("CATEGORIES"), l.times_category);
        EXPECT_EQ(c.events.back().at("SUMMARY"), l.title);
        EXPECT_THAT(c.events.back().at("DESCRIPTION"), ::testing::HasSubstr(l.quran));
        EXPECT_THAT(c.events.back().at("DESCRIPTION"), ::testing::Not(::testing::HasSubstr("Ramazan ayıdır")));
    }
}

TEST(ICal, AlarmBeforeEachTime) {
    const Calendar c = parse(ical({"--from", "2024-02-29", "--to", "2024-02-29", "--times", "isha", "--alarm",
                                   "15", "--lang", "en"})
                                 .out);
    ASSERT_EQ(c.events.size(), 1u);
    EXPECT_EQ(c.events[0].at("SUMMARY"), "Isha");
    EXPECT_EQ(c.events[0].at("VALARM/ACTION"), "DISPLAY");
    EXPECT_EQ(c.events[0].at("VALARM/TRIGGER"), "-PT15M");
}

TEST(ICal, WritesTheFileWholeWithDashO) {
    const auto path = std::filesystem::temp_directory_path() / "orv_ical_test.ics";
    std::filesystem::remove(path);
    const CliRun r = ical({"--from", "2024-02-29", "--to", "2024-02-29", "-o", path.string()});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(parse(text.str()).events.size(), 6u);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
    std::filesystem::remove(path);

    const CliRun bad = ical({"--from", "2024-02-29", "--to", "2024-02-29", "-o", "/nonexistent/dir/x.ics"});
    EXPECT_EQ(bad.code, kExitErrorRecord);
    EXPECT_THAT(bad.err, HasSubstr("cannot write /nonexistent/dir/x.ics: No such file or directory"));
}

// The output goes where the user pointed: through a link to its target (the link kept, the
// target's mode kept), into a device or a FIFO in place, never through a name beside it that
// someone placed beforehand; a failure names the output and leaves it as it was.
TEST(ICal, TheOutputIsWrittenWhereItPointsAndNowhereElse) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orv_ical_out_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "real");
    const auto slurp = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto day = [](const fs::path& out) {
        return ical({"--from", "2024-02-29", "--to", "2024-02-29", "-o", out.string()});
    };

    // Names beside the output that a plain stream would have followed or destroyed.
    std::ofstream(dir / "victim") << "precious";
    fs::create_symlink(dir / "victim", dir / "mine.ics.tmp");
    std::ofstream(dir / "mine.ics.part") << "the user's own";
    ASSERT_EQ(day(dir / "mine.ics").code, kExitOk);
    EXPECT_EQ(slurp(dir / "victim"), "precious");
    EXPECT_EQ(slurp(dir / "mine.ics.part"), "the user's own");
    EXPECT_THAT(slurp(dir / "mine.ics"), HasSubstr("BEGIN:VCALENDAR"));

    std::ofstream(dir / "real" / "cal.ics") << "old";
    fs::permissions(dir / "real" / "cal.ics", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/cal.ics", dir / "link.ics");
    ASSERT_EQ(day(dir / "link.ics").code, kExitOk);
    EXPECT_TRUE(fs::is_symlink(dir / "link.ics"));
    EXPECT_THAT(slurp(dir / "real" / "cal.ics"), HasSubstr("BEGIN:VCALENDAR"));
    EXPECT_EQ(fs::status(dir / "real" / "cal.ics").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(day("/dev/null").code, kExitOk);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const CliRun folder = day(dir / "real");
    EXPECT_EQ(folder.code, kExitErrorRecord);
    EXPECT_THAT(folder.err, HasSubstr("cannot write " + (dir / "real").string() + ": is a folder"));
    EXPECT_THAT(folder.err, ::testing::Not(HasSubstr("Success")));
    fs::remove_all(dir);
}

TEST(ICal, BadInputNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--from", "2024-03-02", "--to", "2024-03-01"}, "--to: 2024-03-01 is before --from 2024-03-02"},
        {{"--from", "2024-01-01", "--to", "2035-01-01"}, "at most 3660 days"},
        {{"--from", "2024-01-01", "--to", "2024-01-01", "--times", "fajr,lunch"},
         "--times: unknown time 'lunch'"},
        {{"--from", "2024-01-01", "--to", "2024-01-01", "--zone", "Local"}, "--zone: expected utc, local or offset"},
        {{"--from", "2024-01-01", "--to", "2024-01-01", "--alarm", "-5"}, "--alarm"},
        {{"--to", "2024-01-01"}, "missing option --from"},
    };
    for (const auto& c : cases) {
        const CliRun r = ical(c.args);
        EXPECT_EQ(r.code, kExitUsage) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace orv::cli
