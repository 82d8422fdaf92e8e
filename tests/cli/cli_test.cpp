#include "cli/cli.hpp"
#include "cli_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "common/record.hpp"

namespace orv::cli {
namespace {

using ::testing::HasSubstr;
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
        BadInput{"a language without words", with("times", {"--lang", "de"}), "--lang: expected tr or en, got 'de'"},
        BadInput{"no language", with("times", {"--lang", ""}), "--lang: expected tr or en, got ''"},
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

TEST(CliDefaults, TzAndDateDefaultToTheDeviceAndToday) {
    const CliRun r = run({"suntimes", "--lat", "41", "--lon", "29", "--json"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_TRUE(Record::parse(r.out)["solar_noon_min"].is_number());
}

}  // namespace
}  // namespace orv::cli
