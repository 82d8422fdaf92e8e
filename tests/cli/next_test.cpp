// orvanta-cli next: the period in force and the next time at fixed instants, from a settings
// file written by the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "cli_run.hpp"
#include "common/ini_document.hpp"
#include "common/record.hpp"

namespace orv::cli {
namespace {

using testing::CliRun;
using ::testing::HasSubstr;
using testing::run;

// A settings file as the widget writes it after its setup: Istanbul, a fixed zone of +3.
class NextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orv_next_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        doc_.set("Ayarlar", "Kurulum", true);
        doc_.set("Ayarlar", "Dil", "tr");
        doc_.set("Seçenekler", "sehir", "İstanbul");
        doc_.set("Seçenekler", "ulke", "Türkiye");
        doc_.set("Seçenekler", "lat", 41.0082);
        doc_.set("Seçenekler", "lon", 28.9784);
        doc_.set("Seçenekler", "cihaz_zaman", false);
        doc_.set("Seçenekler", "timezone_offset_hours", 3);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string settings() {
        const auto path = dir_ / "opts.ini";
        std::ofstream(path, std::ios::binary) << doc_.to_text();
        return path.string();
    }

    CliRun next(const std::string& date, const std::string& time, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"next", "--settings", settings(), "--date", date, "--time", time};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }

    Record next_json(const std::string& date, const std::string& time, std::vector<std::string> extra = {}) {
        extra.push_back("--json");
        const CliRun r = next(date, time, extra);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        return Record::parse(r.out);
    }

    // The day's record as `times` computes it for the same place and settings.
    static Record times_of(const std::string& date, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"times", "--lat", "41.0082", "--lon", "28.9784",
                                      "--tz",  "3",     "--date",  date,    "--json"};
        args.insert(args.end(), extra.begin(), extra.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        return Record::parse(r.out);
    }

    std::filesystem::path dir_;
    IniDocument doc_;
};

TEST_F(NextTest, InAPeriodPrintsItTheNextTimeAndTheTimeLeft) {
    const Record day = times_of("2024-12-21");
    ASSERT_EQ(day["asr_min_hhmm"], "15:26");
    ASSERT_EQ(day["maghrib_min_hhmm"], "17:43");
    const CliRun r = next("2024-12-21", "17:00");
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out, "İkindi 17:43 · 00:43\n");

    const Record rec = next_json("2024-12-21", "17:00:30");
    EXPECT_EQ(rec["current"]["id"], "asr");
    EXPECT_EQ(rec["current"]["time"], "15:26");
    EXPECT_EQ(rec["next"]["id"], "maghrib");
    EXPECT_EQ(rec["left_min"], 43);
    // 94.5 of the period's ~137 minutes have passed.
    const double asr = day["asr_min"].get<double>();
    const double maghrib = day["maghrib_min"].get<double>();
    EXPECT_EQ(rec["percentage"].get<int>(),
              static_cast<int>(std::lround((1020.5 - asr) / (maghrib - asr) * 100)));
    EXPECT_EQ(rec["place"], "İstanbul, Türkiye");
}

TEST_F(NextTest, BeforeFajrTheNightOfYesterdayIsInForce) {
    const Record yesterday = times_of("2024-12-20");
    const Record today = times_of("2024-12-21");
    const Record rec = next_json("2024-12-21", "03:30");
    EXPECT_EQ(rec["current"]["id"], "isha");
    EXPECT_EQ(rec["current"]["date"], "2024-12-20");
    EXPECT_EQ(rec["current"]["time"], yesterday["isha_min_hhmm"]);
    EXPECT_EQ(rec["next"]["id"], "fajr");
    EXPECT_EQ(rec["next"]["date"], "2024-12-21");
    EXPECT_EQ(rec["next"]["time"], today["fajr_min_hhmm"]);
    EXPECT_EQ(rec["left_min"].get<long long>(), std::llround(today["fajr_min"].get<double>() - 210));
}

TEST_F(NextTest, TheLastPeriodRunsIntoTomorrowsOwnFajr) {
    const Record today = times_of("2024-12-21");
    const Record tomorrow = times_of("2024-12-22");
    // The two fajr times differ by a minute, which shows whose is used.
    ASSERT_NE(today["fajr_min_hhmm"], tomorrow["fajr_min_hhmm"]);
    const Record rec = next_json("2024-12-21", "23:30");
    EXPECT_EQ(rec["current"]["id"], "isha");
    EXPECT_EQ(rec["current"]["date"], "2024-12-21");
    EXPECT_EQ(rec["next"]["date"], "2024-12-22");
    EXPECT_EQ(rec["next"]["time"], tomorrow["fajr_min_hhmm"]);
    EXPECT_EQ(rec["left_min"].get<long long>(),
              std::llround(tomorrow["fajr_min"].get<double>() + 1440 - 1410));
}

TEST_F(NextTest, APolarDaySkipsTheTimesTheDayHasNot) {
    // Longyearbyen at midsummer: the almanac method has no fajr, sunrise, maghrib or isha.
    const Record rec = next_json("2024-06-21", "12:00",
                                 {"--lat", "78.22", "--lon", "15.65", "--tz", "2", "--method", "turktakvim"});
    EXPECT_EQ(rec["current"]["id"], "asr");  // yesterday's, the last start the days have
    EXPECT_EQ(rec["current"]["date"], "2024-06-20");
    EXPECT_EQ(rec["next"]["id"], "zuhr");
    for (const auto& t : rec["times"])
        if (t["id"] == "fajr" || t["id"] == "isha") {
            EXPECT_TRUE(t["time"].is_null()) << t.dump();
        }
    EXPECT_EQ(rec["place"], "78.22, 15.65");  // the coordinates override the stored city
}

TEST_F(NextTest, FollowsTheStoredMethodAndSettings) {
    doc_.set("Seçenekler", "method_choice", "Diyanet");
    const Record diyanet = times_of("2024-12-21", {"--method", "Diyanet"});
    ASSERT_NE(diyanet["asr_min_hhmm"], times_of("2024-12-21")["asr_min_hhmm"]);
    const Record rec = next_json("2024-12-21", "14:00");
    EXPECT_EQ(rec["method"], "Diyanet");
    EXPECT_EQ(rec["next"]["id"], "asr");
    EXPECT_EQ(rec["next"]["time"], diyanet["asr_min_hhmm"]);
    // --method overrides the stored one.
    EXPECT_EQ(next_json("2024-12-21", "14:00", {"--method", "hybrid"})["next"]["time"], "15:26");
}

TEST_F(NextTest, WaybarGetsTextTooltipClassAndPercentage) {
    const CliRun r = next("2024-12-21", "17:00", {"--format", "waybar"});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    const Record w = Record::parse(r.out);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w["text"], "İkindi 17:43 · 00:43");
    EXPECT_EQ(w["class"], "asr");
    EXPECT_GT(w["percentage"].get<int>(), 50);
    const std::string tooltip = w["tooltip"];
    EXPECT_THAT(tooltip, HasSubstr("<b>İkindi  15:26</b>"));  // the period in force, in bold
    EXPECT_THAT(tooltip, HasSubstr("\nİmsak  06:39\n"));
    EXPECT_THAT(tooltip, HasSubstr("Sıradaki: Akşam 17:43 (00:43)"));
}

TEST_F(NextTest, SpeaksTheStoredLanguageOrTheGivenOne) {
    doc_.set("Ayarlar", "Dil", "en");
    EXPECT_EQ(next("2024-12-21", "17:00").out, "Asr 17:43 · 00:43\n");
    EXPECT_EQ(next("2024-12-21", "17:00", {"--lang", "tr"}).out, "İkindi 17:43 · 00:43\n");
}

TEST_F(NextTest, ClearErrorsForAMissingPlaceOrABadFile) {
    doc_.set("Ayarlar", "Kurulum", false);
    CliRun r = next("2024-12-21", "17:00");
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_THAT(r.err, HasSubstr("setup is not finished"));
    EXPECT_THAT(r.err, HasSubstr("--lat and --lon"));

    const auto bad = dir_ / "bad.ini";
    std::ofstream(bad) << "[Ayarlar]\nKurulum = tru\n";
    r = run({"next", "--settings", bad.string()});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_THAT(r.err, HasSubstr(bad.string() + " cannot be read"));

    r = run({"next", "--settings", (dir_ / "absent.ini").string()});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_THAT(r.err, HasSubstr("no such file"));

    r = next("2024-12-21", "17:00", {"--format", "xml"});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_THAT(r.err, HasSubstr("--format: expected text, json or waybar"));
}

}  // namespace
}  // namespace orv::cli
