#include "shell/period_tracker.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A day with isha before midnight; fajr 12.7 minutes after 05:00.
Record day() {
    Record r = Record::object();
    r["fajr_min"] = 312.7;
    r["tulu_min"] = 400.0;
    r["ishrak_min"] = 445.0;
    r["zeval_min"] = 730.0;
    r["zuhr_min"] = 736.0;
    r["asr_min"] = 900.0;
    r["maghrib_min"] = 1050.0;
    r["isha_min"] = 1140.0;
    return r;
}

struct Case {
    double xx;
    const char* period;
    const char* left;  // "HH:MM" until the next entry
};

class MainPeriod : public testing::TestWithParam<Case> {};

TEST_P(MainPeriod, IsThePreviousEntryAndCountsDownToTheNext) {
    const PeriodTable t = main_periods(day());
    const Case c = GetParam();
    EXPECT_EQ(the_vakit_x(t, c.xx), c.period);
    const Record left = the_vakit_x(t, c.xx, true);
    EXPECT_EQ(left["hour"].get<std::string>() + ":" + left["minute"].get<std::string>(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MainPeriod,
    testing::Values(Case{300, "Yatsı", "00:13"},    // 12.7 minutes to fajr, rounded; fajr not yet in force
                    Case{312, "Yatsı", "00:01"},    // 0.7 rounds up
                    Case{313, "Fecr", "01:27"},     // from 05:13 on
                    Case{60, "Yatsı", "04:13"},     // after midnight: yesterday's isha, towards fajr
                    Case{0, "Yatsı", "05:13"},      // midnight itself
                    Case{1140, "Yatsı", "10:13"},   // a period begins at its own minute
                    Case{1439, "Yatsı", "05:14"}),  // wraps to tomorrow's fajr
    [](const auto& p) { return "xx" + std::to_string(static_cast<int>(p.param.xx)); });

TEST(PeriodTracker, TheFirstOfEqualTimesWins) {
    Record r = day();
    r["zuhr_min"] = 730.0;  // zeval and zuhr on the same minute
    const PeriodTable t = main_periods(r);
    for (const double xx : {730.0, 731.0, 899.0}) EXPECT_EQ(the_vakit_x(t, xx), "Zeval") << xx;
}

TEST(PeriodTracker, AnEmptyTableHasNoPeriodAndNoTimeLeft) {
    EXPECT_TRUE(the_vakit_x({}, 500).is_null());
    EXPECT_TRUE(the_vakit_x({}, 500, true).is_null());
    // One entry: always in force, a full day to its next occurrence.
    const PeriodTable one{{"Fecr", 300}};
    EXPECT_EQ(the_vakit_x(one, 299), "Fecr");
    EXPECT_EQ(the_vakit_x(one, 300, true)["hour"], "24");
}

TEST(PeriodTracker, TablesTakeOnlyNumbersInTheirOrder) {
    Record r = day();
    r["ikindi_ker_min"] = nullptr;  // undetermined
    r["seher_start_min"] = 250.0;
    const PeriodTable special = special_periods(r);
    ASSERT_EQ(special.size(), 9u);
    EXPECT_STREQ(special.back().name, "Seher");
    EXPECT_TRUE(thirds_periods(r).empty());
    EXPECT_TRUE(is_main_period_name("Öğle"));
    EXPECT_FALSE(is_main_period_name("Seher"));
}

TEST(PeriodTracker, RemovesOnlyNullMinutes) {
    Record r = Record::object();
    r["fajr_min"] = nullptr;
    r["fajr_min_hhmm"] = "—";
    r["fajr_angle"] = nullptr;
    r["isha_min"] = 1140.0;
    remove_null_minutes(r);
    EXPECT_EQ(r.dump(), R"({"fajr_min_hhmm":"—","fajr_angle":null,"isha_min":1140.0})");
}

}  // namespace
}  // namespace orv
