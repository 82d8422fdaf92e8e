// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.hpp"
#include "cli_run.hpp"

#include <filesystem>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <cctype>
#include <set>
#include <sstream>

#include "calc/calc_settings.hpp"
#include "calendar/calendar_names.hpp"
#include "calendar/islamic_events.hpp"
#include "common/record.hpp"

namespace orv::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using testing::CliRun;
using testing::run;

const std::vector<std::string> kIstanbul{"--lat",  "41.0082",    "--lon", "28.9784",
                                         "--date", "2024-06-21", "--tz",  "3"};

std::vector<std::string> with(std::string command, std::vector<std::string> extra = {},
                              const std::vector<std::string>& place = kIstanbul) {
    std::vector<std::string> args{std::move(command)};
    args.insert(args.end(), place.begin(), place.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(CliJson, QiblaPrintsTheRecordInOrderAtFullPrecision) {
    const CliRun r = run(with("qibla", {"--json"}));
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_TRUE(r.err.empty());
    const Record rec = Record::parse(r.out);
    EXPECT_EQ(rec.begin().key(), "qibla_time_min");
    EXPECT_NEAR(rec["qibla_time_min"].get<double>(), 746.04, 0.01);
    EXPECT_NEAR(rec["qibla_azimuth_deg"].get<double>(), 151.62, 0.01);
    // Full double precision, not the six-decimal label form.
    EXPECT_GT(r.out.find(',') - r.out.find(':'), 10u);
}

TEST(CliJson, SuntimesWritesNullForThePolarNight) {
    const CliRun r =
        run(with("suntimes", {"--json"}, {"--lat", "70", "--lon", "20", "--date=2024-12-21", "--tz=1"}));
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Record rec = Record::parse(r.out);
    EXPECT_TRUE(rec["sunrise_min"].is_null());
    EXPECT_TRUE(rec["solar_noon_min"].is_number());
}

TEST(CliJson, SunAtAGivenMoment) {
    const CliRun r = run(with("sun", {"--time", "13:06:00", "--json"}));
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_NEAR(Record::parse(r.out)["altitude_deg"].get<double>(), 72.43, 0.01);
}

TEST(CliTable, AlignsValuesAndWritesClockTimesAndAngles) {
    const CliRun r = run(with("suntimes"));
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_THAT(r.out, HasSubstr("solar_noon_min  13:06\n"));
    EXPECT_THAT(r.out, HasSubstr("sunrise_min     05:32\n"));
    EXPECT_THAT(r.out, HasSubstr("sunset_min      20:40\n"));
    EXPECT_THAT(r.out, HasSubstr("delta           23.44\u00B0\n"));
}

TEST(CliTable, QiblaShowsTheCutClockText) {
    const CliRun r = run(with("qibla"));
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_THAT(r.out, HasSubstr("qibla_time_hhmm       12:26\n"));
    EXPECT_THAT(r.out, HasSubstr("qibla_azimuth_deg     151.62\u00B0\n"));
}

TEST(CliTable, TheTwelveHourClockOfTheTablesAndTheWidgetsChoiceAsItsDefault) {
    EXPECT_THAT(run(with("suntimes", {"--clock", "12"})).out, HasSubstr("sunset_min      8:40 PM\n"));
    EXPECT_THAT(run(with("qibla", {"--clock", "12"})).out, HasSubstr("qibla_time_hhmm       12:26 PM\n"));
    EXPECT_THAT(run(with("sun", {"--time", "13:00", "--clock", "12"})).out, HasSubstr("local_solar_time  11:54 AM\n"));
    // The widget set to 12 hours: the tables follow it unless --clock says otherwise.
    const auto dir = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "orvanta";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "opts.ini") << "[Ayarlar]\nsaat_bicimi = \"12\"\n";
    EXPECT_THAT(run(with("suntimes")).out, HasSubstr("sunset_min      8:40 PM\n"));
    EXPECT_THAT(run(with("suntimes", {"--clock", "24"})).out, HasSubstr("sunset_min      20:40\n"));
    // Following its language: English writes 12 hours, Turkish 24.
    std::ofstream(dir / "opts.ini") << "[Ayarlar]\nsaat_bicimi = \"yerel\"\nDil = \"en\"\n";
    EXPECT_THAT(run(with("suntimes")).out, HasSubstr("sunset_min      8:40 PM\n"));
    std::ofstream(dir / "opts.ini") << "[Ayarlar]\nsaat_bicimi = \"yerel\"\nDil = \"tr\"\n";
    EXPECT_THAT(run(with("suntimes")).out, HasSubstr("sunset_min      20:40\n"));
    std::filesystem::remove(dir / "opts.ini");
}

TEST(CliErrors, AnErrorRecordIsPrintedAndExitsOne) {
    const std::vector<std::string> tromso{"--lat",  "69.6",       "--lon", "18.9",
                                          "--date", "2024-12-21", "--tz",  "1"};
    const CliRun table = run(with("qibla", {}, tromso));
    EXPECT_EQ(table.code, kExitErrorRecord);
    EXPECT_THAT(table.out, HasSubstr("Kıble saati bulunamadı (kutupsal/gece olabilir)."));
    const CliRun json = run(with("qibla", {"--json"}, tromso));
    EXPECT_EQ(json.code, kExitErrorRecord);
    EXPECT_EQ(Record::parse(json.out),
              (Record{{"error", "Kıble saati bulunamadı (kutupsal/gece olabilir)."}}));
}

struct BadInput {
    const char* what;
    std::vector<std::string> args;
    const char* message;  // the part of the first stderr line that names the option and the form
};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.what; }

class CliBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(CliBadInput, GetsOneClearLineAndExitTwo) {
    const CliRun r = run(GetParam().args);
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_TRUE(r.out.empty());
    const std::string first_line = r.err.substr(0, r.err.find('\n'));
    EXPECT_THAT(first_line, StartsWith("orvanta-cli"));
    EXPECT_THAT(first_line, HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadInput,
    ::testing::Values(
        BadInput{"no command", {}, "missing command"},
        BadInput{"unknown command", {"tides"}, "unknown command 'tides'"},
        BadInput{"missing lat", {"suntimes", "--lon", "29"}, "missing option --lat DEG"},
        BadInput{"unknown option", with("qibla", {"--lang", "tr"}), "unknown option --lang"},
        BadInput{"a language without words", with("times", {"--lang", "fr"}),
                 "--lang: expected tr, en, de or ar, got 'fr'"},
        BadInput{"no language", with("times", {"--lang", ""}), "--lang: expected tr, en, de or ar, got ''"},
        BadInput{"lat out of range",
                 {"qibla", "--lat", "91", "--lon", "29"},
                 "--lat: expected a number from -90 to 90, got '91'"},
        BadInput{"lon out of range",
                 {"qibla", "--lat", "41", "--lon", "-180.5"},
                 "--lon: expected a number from -180 to 180, got '-180.5'"},
        BadInput{"lat not a number", {"sun", "--lat", "north", "--lon", "29"}, "--lat: expected a number"},
        BadInput{"tz out of range",
                 {"suntimes", "--lat", "41", "--lon", "29", "--tz", "15"},
                 "--tz: expected a number from -14 to 14, got '15'"},
        BadInput{"date that does not exist",
                 {"suntimes", "--lat", "41", "--lon", "29", "--date", "2024-02-30"},
                 "--date: expected an existing date as YYYY-MM-DD, got '2024-02-30'"},
        BadInput{"malformed date",
                 {"qibla", "--lat", "41", "--lon", "29", "--date", "21/06/2024"},
                 "--date: expected an existing date as YYYY-MM-DD"},
        BadInput{"malformed time", with("sun", {"--time", "25:00"}),
                 "--time: expected a clock time as HH:MM:SS or HH:MM, got '25:00'"},
        BadInput{"missing value", {"sun", "--lat", "41", "--lon"}, "missing value: expected --lon DEG"},
        BadInput{"repeated option",
                 {"sun", "--lat", "41", "--lat", "42", "--lon", "29"},
                 "--lat given more than once"},
        BadInput{"flag with a value", with("sun", {"--json=yes"}), "--json takes no value"},
        BadInput{"stray word", {"sun", "41", "29"}, "unexpected argument '41'"},
        BadInput{"nan", {"sun", "--lat", "nan", "--lon", "29"}, "--lat: expected a number"},
        // Values the calculation cannot use, once computed as nonsense or as a silent default.
        BadInput{"offset far west", with("times", {"--set", "timezone_offset_hours=-1e9"}),
                 "--set timezone_offset_hours: expected a number from -14 to 14, got '-1e9'"},
        BadInput{"offset huge", with("times", {"--set", "timezone_offset_hours=1e308"}),
                 "--set timezone_offset_hours: expected a number from -14 to 14"},
        BadInput{"temkin huge", with("times", {"--set", "temkin_min=1e308"}),
                 "--set temkin_min: expected a number from 0 to 60"},
        BadInput{"altitude huge", with("times", {"--set", "altitude_m=1e308"}),
                 "--set altitude_m: expected a number from -500 to 9000"},
        BadInput{"angle huge", with("times", {"--set", "fajr_angle=1e308"}),
                 "--set fajr_angle: expected a number from 0 to 30"},
        BadInput{"number beyond a double", with("times", {"--set", "fajr_angle=1e999"}),
                 "--set fajr_angle: '1e999' is not a JSON value"},
        BadInput{"angle as a word", with("times", {"--set", "fajr_angle=\"x\""}),
                 "--set fajr_angle: expected a number from 0 to 30, got '\"x\"'"},
        BadInput{"flag as a list", with("times", {"--set", "apply_bias_cor=[1]"}),
                 "--set apply_bias_cor: expected true or false"},
        BadInput{"choice as a number", with("times", {"--set", "temkin_mode=3"}),
                 "--set temkin_mode: expected a text in quotes"},
        BadInput{"factors as a list", with("times", {"--set", "temkin_factors=[1,2]"}),
                 "--set temkin_factors: expected a record of times and factors"},
        BadInput{"factor of no time", with("times", {"--set", "temkin_factors={\"noon\":1}"}),
                 "--set temkin_factors: expected a record of times and factors"},
        BadInput{"unknown key", with("times", {"--set", "fajr_angel=18"}),
                 "--set fajr_angel: is not a calculation option"},
        BadInput{"unset unknown key", with("times", {"--unset", "isha"}), "--unset isha: is not a calculation option"}),
    [](const ::testing::TestParamInfo<BadInput>& param_info) {
        std::string name = param_info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(CliHelp, EverySubcommandAnswersHelpWithoutItsRequiredOptions) {
    for (const char* command : {"suntimes", "qibla", "sun"}) {
        const CliRun r = run({command, "--help"});
        EXPECT_EQ(r.code, kExitOk) << command;
        EXPECT_THAT(r.out, HasSubstr(std::string("Usage: orvanta-cli ") + command));
        EXPECT_THAT(r.out, HasSubstr("--lat DEG"));
        EXPECT_THAT(r.out, HasSubstr("--json"));
    }
    const CliRun top = run({"--help"});
    EXPECT_EQ(top.code, kExitOk);
    EXPECT_THAT(top.out, HasSubstr("suntimes"));
    EXPECT_THAT(top.out, HasSubstr("qibla"));
}

// The core's method table, each method once by the name --method takes.
std::set<std::string> table_method_names() {
    std::set<std::string> names;
    for (const auto& row : method_spellings()) names.insert(std::string(method_name(row.value)));
    return names;
}

// The methods that a command's help offers for --method: the names of its list ("hybrid, MWL
// or turktakvim (default ...)"), or the names that begin its lines ("      MWL: Muslim World
// League").
std::set<std::string> help_method_names(const std::string& help) {
    const auto at = help.find("  --method NAME");
    if (at == std::string::npos) return {};
    const auto end = help.find("\n  -", at + 1);
    std::string text = help.substr(at + 15, end == std::string::npos ? std::string::npos : end - at - 15);
    const auto letters_from = [&text](std::size_t i) {
        std::size_t j = i;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
        return j;
    };
    std::set<std::string> names;
    const std::string line_start = "\n      ";
    if (text.find(line_start) != std::string::npos) {
        for (auto i = text.find(line_start); i != std::string::npos; i = text.find(line_start, i + 1)) {
            const std::size_t from = i + line_start.size(), to = letters_from(from);
            if (to > from && text.compare(to, 2, ": ") == 0) names.insert(text.substr(from, to - from));
        }
        return names;
    }
    text = text.substr(0, text.find(" ("));
    // A name is a run of letters followed by ", ", " or " or the end of the list.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t to = letters_from(i);
        if (to == i) {
            ++i;
            continue;
        }
        if (to == text.size() || text.compare(to, 2, ", ") == 0 || text.compare(to, 4, " or ") == 0)
            names.insert(text.substr(i, to - i));
        i = to;
    }
    return names;
}

// A method added to the core's table reaches every list of methods: the help of each command
// that takes --method and the `methods` listing (which the shell completions ask).
TEST(CliMethods, EveryHelpAndTheListingOfferExactlyTheTablesMethods) {
    const std::set<std::string> table = table_method_names();
    ASSERT_GT(table.size(), 11u);
    for (const char* command : {"times", "next", "ical", "chart"}) {
        const CliRun r = run({command, "--help"});
        ASSERT_EQ(r.code, kExitOk) << command;
        EXPECT_EQ(help_method_names(r.out), table) << command << "'s help:\n" << r.out;
    }
    const CliRun listing = run({"methods", "--json"});
    ASSERT_EQ(listing.code, kExitOk);
    const Record methods = Record::parse(listing.out);
    std::set<std::string> listed;
    for (const Record& m : methods) {
        listed.insert(m["name"].get<std::string>());
        EXPECT_FALSE(m["authority"].get<std::string>().empty()) << m["name"] << " has no authority";
    }
    EXPECT_EQ(listed, table);
    EXPECT_EQ(methods.size(), table.size()) << "a method listed twice";
    // The readable listing, which the completions read, begins each line with the name.
    const CliRun text = run({"methods"});
    std::set<std::string> first_words;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) first_words.insert(line.substr(0, line.find(' ')));
    EXPECT_EQ(first_words, table);
}

TEST(CliDefaults, TzAndDateDefaultToTheDeviceAndToday) {
    const CliRun r = run({"suntimes", "--lat", "41", "--lon", "29", "--json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_TRUE(Record::parse(r.out)["solar_noon_min"].is_number());
}

// The calendar's commands in the interface's languages: 2025-03-01 is 1 Ramadan 1446, a Saturday;
// 2025-02-27 is 28 Shaban, a Thursday. Each case runs with --lang en, de and ar and must show that
// language's words and none of the Turkish ones; with --lang tr it prints what it prints without;
// its JSON is the same in every language.
TEST(CliLanguage, CalendarCommandsSpeakEveryLanguageWithTheSameJson) {
    using Words = std::map<std::string, std::vector<std::string>>;
    struct Case {
        std::vector<std::string> args;
        Words words;  // language -> texts its output holds
        std::vector<std::string> turkish;
        bool has_json = true;
    };
    const std::vector<Case> cases{
        {{"hijri", "--to-hijri", "2025-03-01"},
         {{"en", {"1 Ramadan 1446"}}, {"de", {"1 Ramadan 1446"}}, {"ar", {"1 رمضان 1446"}}},
         {"Ramazan"}},
        {{"hijri", "--to-gregorian", "1446-09-01"},
         {{"en", {"1 March 2025"}}, {"de", {"1 März 2025"}}, {"ar", {"1 مارس 2025"}}},
         {"Mart"}},
        {{"calendar", "--month", "2025-03"},
         {{"en",
           {"March 2025 · Ramadan – Shawwal 1446", "Mon    Tue    Wed    Thu    Fri    Sat    Sun",
            "1 March 2025 (1 Ramadan 1446): Ramadan", "(3 Ramadan 1446): Ramadan, Monday"}},
          {"de",
           {"März 2025 · Ramadan – Schawwal 1446", "Mo     Di     Mi     Do     Fr     Sa     So",
            "1 März 2025 (1 Ramadan 1446): Ramadan", "(3 Ramadan 1446): Ramadan, Montag"}},
          {"ar", {"مارس 2025 · رمضان – شوال 1446", "اثنين  ثلاثاء", "1 مارس 2025 (1 رمضان 1446): رمضان"}}},
         {"Mart", "Ramazan 1446", "Pzt", "Pazartesi"}},
        {{"calendar", "--hijri-month", "1446-09", "--week-end", "5"},
         {{"en", {"Ramadan 1446 · March", "Sat    Sun    Mon", "1 Ramadan 1446 (1 March 2025): Ramadan"}},
          {"de", {"Ramadan 1446 · März", "Sa     So     Mo"}},
          {"ar", {"رمضان 1446 · مارس", "سبت    أحد    اثنين"}}},
         {"Ramazan", "Mart", "Cmt"}},
        {{"calendar", "--hijri-year", "1446"},
         {{"en", {"Rajab 1446", "Night of Raghaib"}}, {"de", {"Radschab 1446"}}, {"ar", {"رجب 1446", "ليلة الرغائب"}}},
         {"Receb", "Zilhicce"}},
        {{"events", "--date", "2025-03-01"},
         {{"en", {"1 March 2025 · 1 Ramadan 1446 · Saturday\nRamadan  ramadan\n"}},
          {"de", {"1 März 2025 · 1 Ramadan 1446 · Samstag\nRamadan  ramadan\n"}},
          {"ar", {"1 مارس 2025 · 1 رمضان 1446 · السبت\nرمضان  ramadan\n"}}},
         {"Mart", "Ramazan", "Cumartesi"}},
        {{"events", "--date", "2025-03-26"},
         {{"en", {"Laylat al-Qadr  qadr_nights"}},
          {"de", {"Nacht der Bestimmung (Qadr)  qadr_nights"}},
          {"ar", {"ليلة القدر  qadr_nights"}}},
         {"Mart"}},
        {{"events", "--date", "2024-03-05"},
         {{"en", {"no observances\n"}}, {"de", {"keine Gedenktage\n"}}, {"ar", {"لا مناسبات\n"}}},
         {"dini gün yok"}},
        {{"events", "--from", "2025-02-27", "--to", "2025-03-01"},
         {{"en", {"2025-02-27  Thu  28 Shaban 1446        Thursday\n", "2025-03-01  Sat  1 Ramadan 1446        Ramadan\n"}},
          {"de", {"2025-02-27  Do  28 Schaban 1446       Donnerstag\n"}},
          {"ar", {"2025-02-27  خميس  28 شعبان 1446"}}},
         {"Per", "Şaban", "Perşembe"}},
        {{"events", "--from", "2025-02-28", "--to", "2025-03-01", "--csv"},
         {{"en", {"2025-02-28,Friday,1446-08-29,friday,Friday\n", "2025-03-01,Saturday,1446-09-01,ramadan,Ramadan\n"}},
          {"de", {"2025-02-28,Freitag,1446-08-29,friday,Freitag\n"}},
          {"ar", {"2025-02-28,الجمعة,1446-08-29,friday,الجمعة\n"}}},
         {"Cuma", "Ramazan"},
         false},
    };
    const auto plus = [](std::vector<std::string> args, const std::vector<std::string>& extra) {
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
        const CliRun plain = run(c.args);
        EXPECT_EQ(run(plus(c.args, {"--lang", "tr"})).out, plain.out);
        for (const auto& word : c.turkish) EXPECT_THAT(plain.out, HasSubstr(word));
        const CliRun json = run(plus(c.args, {"--json"}));
        for (const auto& [lang, words] : c.words) {
            SCOPED_TRACE(lang);
            const CliRun r = run(plus(c.args, {"--lang", lang}));
            ASSERT_EQ(r.code, kExitOk) << r.err;
            for (const auto& word : words) EXPECT_THAT(r.out, HasSubstr(word));
            for (const auto& word : c.turkish) EXPECT_THAT(r.out, Not(HasSubstr(word)));
            if (c.has_json) {
                EXPECT_EQ(run(plus(c.args, {"--json", "--lang", lang})).out, json.out);
            }
        }
        const CliRun bad = run(plus(c.args, {"--lang", "fr"}));
        EXPECT_EQ(bad.code, kExitUsage);
        EXPECT_THAT(bad.err, HasSubstr("--lang: expected tr, en, de or ar, got 'fr'"));
    }
}

// The English words of the command line are the calendar window's: each "Observance" and
// "CalendarNames" entry of its English catalogue has the same English in the core's tables.
std::string xml_text(std::string text) {
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += plain.size())
            text.replace(at, entity.size(), plain);
    return text;
}

std::vector<std::pair<std::string, std::string>> catalogue_context(const std::string& context) {
    std::ifstream file(ORV_I18N_DIR "/calendar_window_en.ts");
    const std::string ts((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto start = ts.find("<name>" + context + "</name>");
    if (start == std::string::npos) return {};
    const std::string block = ts.substr(start, ts.find("</context>", start) - start);
    const auto between = [&block](const std::string& tag, std::size_t& at) {
        const std::string open = "<" + tag, close = "</" + tag + ">";
        at = block.find(open, at);
        at = block.find('>', at) + 1;
        const auto end = block.find(close, at);
        std::string text = block.substr(at, end - at);
        at = end;
        return xml_text(text);
    };
    std::vector<std::pair<std::string, std::string>> messages;
    for (std::size_t at = block.find("<source>"); at != std::string::npos; at = block.find("<source>", at)) {
        std::string source = between("source", at);
        messages.emplace_back(std::move(source), between("translation", at));
    }
    return messages;
}

TEST(CliLanguage, TheEnglishWordsAreTheCalendarWindows) {
    const auto observances = catalogue_context("Observance");
    ASSERT_GE(observances.size(), CATEGORY_TABLE.size());
    for (const auto& [turkish, english] : observances) EXPECT_EQ(observance_english(turkish), english);
    for (const auto& row : CATEGORY_TABLE) EXPECT_NE(observance_english(row.name), row.name) << row.name;

    std::map<std::string, std::string> names;
    for (const auto& [turkish, english] : catalogue_context("CalendarNames")) names[turkish] = english;
    const auto same = [&names](const auto& turkish, const auto& english) {
        for (std::size_t i = 0; i < turkish.size(); ++i)
            if (!turkish[i].empty()) {
                EXPECT_EQ(names[std::string(turkish[i])], english[i]) << turkish[i];
            }
    };
    same(HIJRI_MONTH_NAMES, HIJRI_MONTH_NAMES_EN);
    same(GREGORIAN_MONTH_NAMES, GREGORIAN_MONTH_NAMES_EN);
    same(WEEKDAY_NAMES, WEEKDAY_NAMES_EN);
    same(WEEKDAY_SHORT_NAMES, WEEKDAY_SHORT_NAMES_EN);
    EXPECT_EQ(names["Hicri tarih bulunamadi"], NO_HIJRI_DATE_EN);
}

// A day 30 of a month that has 29 days by the method names no day, whichever the method: the
// basic one used to answer with the next month's first day.
TEST(CliHijriDays, ADay30ThatTheMonthLacksIsNoDateByAnyMethod) {
    for (const char* method : {"basic", "ummalqura"}) {
        const CliRun r = run({"hijri", "--to-gregorian", "1447-02-30", "--method", method});
        EXPECT_EQ(r.code, kExitErrorRecord) << method << ": " << r.out;
        EXPECT_NE(r.out.find("no Gregorian date for 30 Safer 1447"), std::string::npos) << r.out;
    }
    const CliRun ok = run({"hijri", "--to-gregorian", "1447-02-29", "--method", "basic"});
    EXPECT_EQ(ok.code, kExitOk);
    EXPECT_EQ(ok.out, "24 Ağustos 2025\n");
}

}  // namespace
}  // namespace orv::cli
