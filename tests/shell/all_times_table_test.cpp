#include "shell/all_times_table.hpp"

#include <gtest/gtest.h>

#include <iterator>

namespace orv {
namespace {

// The times of the table in the order it lists them.
const TimeId kTimes[] = {TimeId::fajr,
                         TimeId::tulu,
                         TimeId::ishrak,
                         TimeId::duha,
                         TimeId::zeval,
                         TimeId::zuhr,
                         TimeId::asr,
                         TimeId::ikindi_ker,
                         TimeId::maghrib,
                         TimeId::aksam_kerahat,
                         TimeId::isha,
                         TimeId::teheccud_start,
                         TimeId::seher_start,
                         TimeId::night_first_third,
                         TimeId::night_second_third,
                         TimeId::night_last_third,
                         TimeId::day_morning_third,
                         TimeId::day_noon_third,
                         TimeId::day_evening_third,
                         TimeId::dahve,
                         TimeId::nisfu_leyl};

// A full hybrid day, 37 minutes between its times from 05:00 on.
DayTimes full_day() {
    DayTimes d;
    double m = 300;
    for (const TimeId id : kTimes) {
        d.set(id, m);
        m += 37;
    }
    d.qibla_azimuth_deg = 151.619;
    return d;
}

Record qibla_found() { return Record{{"qibla_time_min", 642.5}, {"qibla_time_hhmm", "10:42"}}; }
Record sun_now() { return Record{{"altitude_deg", 7.5}, {"azimuth_deg", -0.004}}; }
Record nearest() {
    return Record{{"country", "Türkiye"}, {"city", "İstanbul"}, {"lat", 41.01}, {"lon", 28.95}};
}

struct Build {
    AllTimesTable table;
    DayTimes res = full_day();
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
}

TEST(AllTimesTable, AFullDayHasThirtyThreeRowsEndingWithTheQiblaTime) {
    Build b;
    b.run({true, true, true});
    const auto& rows = b.table.rows();
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[4].label, "İmsak");
    EXPECT_EQ(rows[4].value, "05:00");
    // The table's order: the times, the night's thirds, the day's, dahve and mid-night.
    for (std::size_t i = 0; i < std::size(kTimes); ++i) {
        const std::size_t row = 4 + i + (i >= 13 ? 1 : 0) + (i >= 19 ? 1 : 0);  // blank rows between sections
        EXPECT_EQ(rows[row].label.toStdString(), time_info(kTimes[i]).name) << i;
    }
    EXPECT_EQ(rows.back().label, "Kıble Saati");
    EXPECT_EQ(rows.back().value, "10:42");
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
}

TEST(AllTimesTable, TimesTheMethodLacksHaveNoRowAndUndeterminedTimesShowTheDash) {
    Build b;
    b.res.set(TimeId::tulu, std::nullopt);  // none that day
    b.res.remove(TimeId::zuhr);             // not computed by the method
    b.res.remove(TimeId::asr);
    const DayTimes before = b.res;
    b.run({true, false, false});
    const auto& rows = b.table.rows();
    ASSERT_EQ(rows.size(), 4u + 13 - 2 + 1);
    EXPECT_EQ(rows[5].label, "Güneş");
    EXPECT_EQ(rows[5].value, "—");
    EXPECT_EQ(to_times_record(b.res), to_times_record(before));  // the table does not change the day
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
