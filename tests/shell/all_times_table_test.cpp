#include "shell/all_times_table.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

const char* const kTimeKeys[] = {"fajr_min",
                                 "tulu_min",
                                 "ishrak_min",
                                 "duha_min",
                                 "zeval_min",
                                 "zuhr_min",
                                 "asr_min",
                                 "ikindi_ker_min",
                                 "maghrib_min",
                                 "aksam_kerahat_min",
                                 "isha_min",
                                 "teheccud_start_min",
                                 "seher_start_min",
                                 "night_first_third_start_min",
                                 "night_second_third_start_min",
                                 "night_last_third_start_min",
                                 "day_morning_third_start_min",
                                 "day_noon_third_start_min",
                                 "day_evening_third_start_min",
                                 "dahve_min",
                                 "nisfu_leyl_min"};

// A full hybrid day: every time with its HH:MM text.
Record full_day() {
    Record r = Record::object();
    int m = 300;
    for (const char* key : kTimeKeys) {
        r[key] = m;
        r[std::string(key) + "_hhmm"] = std::to_string(m / 60) + ":" + std::to_string(m % 60);
        m += 37;
    }
    r["qibla_azimuth_deg"] = 151.619;
    return r;
}

Record qibla_found() { return Record{{"qibla_time_min", 642.5}, {"qibla_time_hhmm", "10:42"}}; }
Record sun_now() { return Record{{"altitude_deg", 7.5}, {"azimuth_deg", -0.004}}; }
Record nearest() {
    return Record{{"country", "Türkiye"}, {"city", "İstanbul"}, {"lat", 41.01}, {"lon", 28.95}};
}

struct Build {
    AllTimesTable table;
    Record res = full_day();
    void run(std::array<bool, 3> toggles, const Record& qib = qibla_found()) {
        table.tum_vakitleri_yaz({2026, 3, 5}, nearest(), 41.0082, 28.9784, res, qib, sun_now(), toggles);
    }
};

TEST(AllTimesTable, TogglesOffLeaveTheFourHeadRows) {
    Build b;
    b.run({false, false, false});
    ASSERT_EQ(b.table.rows().size(), 4u);
    EXPECT_EQ(b.table.rows()[0].value, "5.3.2026");
    EXPECT_EQ(b.table.rows()[1].value, "Türkiye, İstanbul");
    EXPECT_EQ(b.table.rows()[2].value, "41.0082, 28.9784");
    EXPECT_EQ(b.table.rows()[3].label, " ");
    EXPECT_FALSE(b.res.contains("qibla_time_min"));
}

TEST(AllTimesTable, AFullDayHasThirtyThreeRowsEndingWithTheQiblaTime) {
    Build b;
    b.run({true, true, true});
    const auto& rows = b.table.rows();
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[4].label, "İmsak");
    EXPECT_EQ(rows[4].value, "5:0");
    EXPECT_EQ(rows.back().label, "Kıble Saati");
    EXPECT_EQ(rows.back().value, "10:42");
    EXPECT_EQ(b.res["qibla_time_min"], 642.5);
    // Rounded to 0.01, no trailing zeros, -0.004 shows as 0.
    EXPECT_EQ(rows[28].value, "151.62°");
    EXPECT_EQ(rows[29].value, "7.5°");
    EXPECT_EQ(rows[30].value, "0°");
}

TEST(AllTimesTable, WithoutAQiblaTimeTheLastRowIsTheBlankAfterTheSun) {
    Build b;
    b.run({true, true, true}, Record{{"error", "Kıble saati bulunamadı (kutupsal/gece olabilir)."}});
    ASSERT_EQ(b.table.rows().size(), 32u);
    EXPECT_EQ(b.table.rows()[30].label, "Güneş Yönü (Azimut)");
    EXPECT_EQ(b.table.rows().back().label, " ");
    EXPECT_FALSE(b.res.contains("qibla_time_min"));
}

TEST(AllTimesTable, RowsNeedANonBlankTextAndUndeterminedTimesShowTheDash) {
    Build b;
    b.res["tulu_min_hhmm"] = "—";
    b.res["zuhr_min_hhmm"] = "  ";
    b.res.erase("asr_min_hhmm");
    b.res["maghrib_min_hhmm"] = nullptr;
    b.run({true, false, false});
    const auto& rows = b.table.rows();
    ASSERT_EQ(rows.size(), 4u + 13 - 3 + 1);
    EXPECT_EQ(rows[5].label, "Güneş");
    EXPECT_EQ(rows[5].value, "—");
}

TEST(AllTimesTable, StripesCarryOnAcrossBuilds) {
    Build b;
    b.run({false, false, false});  // 4 rows: even
    EXPECT_TRUE(b.table.rows()[0].grey);
    EXPECT_FALSE(b.table.rows()[1].grey);
    b.run({true, false, false});  // even again: the first row has the same colour
    EXPECT_TRUE(b.table.rows()[0].grey);
    ASSERT_EQ(b.table.rows().size(), 18u);
    b.run({true, true, true});  // 33 rows: odd
    EXPECT_TRUE(b.table.rows()[0].grey);
    b.run({false, false, false});  // after an odd build the first row has the other colour
    EXPECT_FALSE(b.table.rows()[0].grey);
}

TEST(AllTimesTable, HtmlIsTwoBoldColumnsWithEscapedTexts) {
    AllTimesTable t;
    t._rt_satir("A & B", "<x>");
    t._rt_satir("C", "D");
    const QString html = t.html();
    EXPECT_TRUE(
        html.contains("width=\"60%\" align=\"left\"><b><font color=\"#a6a6a6\">A &amp; B</font></b>"));
    EXPECT_TRUE(html.contains("align=\"right\"><b><font color=\"#a6a6a6\">&lt;x&gt;</font></b>"));
    EXPECT_TRUE(html.contains("<b>D</b>"));
}

}  // namespace
}  // namespace orv
