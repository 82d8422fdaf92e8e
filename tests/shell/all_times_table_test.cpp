// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/all_times_table.hpp"
#include "shell/all_times_model.hpp"
#include "shell/number_texts.hpp"
#include "shell/polar_day.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace orv {
namespace {

// The times of the table in the order it lists them.
const TimeId kTimes[] = {TimeId::fajr,
                         TimeId::shuruq,
                         TimeId::ishraq,
                         TimeId::duha,
                         TimeId::zawal,
                         TimeId::zuhr,
                         TimeId::asr,
                         TimeId::asr_karahat,
                         TimeId::maghrib,
                         TimeId::maghrib_karahat,
                         TimeId::isha,
                         TimeId::tahajjud_start,
                         TimeId::sahar_start,
                         TimeId::day_morning_third,
                         TimeId::day_noon_third,
                         TimeId::day_evening_third,
                         TimeId::night_first_third,
                         TimeId::night_second_third,
                         TimeId::night_last_third,
                         TimeId::dahwa_kubra,
                         TimeId::midnight};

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

QiblaTime qibla_found() { return QiblaTime{642.5, 151.62, 0, 0}; }
SunNow sun() {
    SunNow s;
    s.altitude_deg = 7.5;
    s.azimuth_deg = -0.004;
    return s;
}
NearestCity nearest() { return NearestCity{"Türkiye", "İstanbul", 41.01, 28.95, 3.2}; }

struct Build {
    AllTimesTable table;
    DayTimes res = full_day();
    void run(std::array<bool, 3> toggles, const std::optional<QiblaTime>& qibla = qibla_found()) {
        table.tum_vakitleri_yaz({2026, 3, 5}, nearest(), 41.0082, 28.9784, res, qibla, sun(), toggles);
    }
};

TEST(AllTimesTable, TogglesOffLeaveTheFourHeadRows) {
    Build b;
    b.run({false, false, false});
    ASSERT_EQ(b.table.rows().size(), 4u);
    EXPECT_EQ(b.table.rows()[0].value, "5 Mart 2026");
    EXPECT_EQ(b.table.rows()[1].value, "Türkiye, İstanbul");
    EXPECT_EQ(b.table.rows()[2].value, "41,0082; 28,9784");
    EXPECT_EQ(b.table.rows()[3].label, " ");
}

TEST(AllTimesTable, WithoutANearestCityThePlaceIsTwoDashes) {
    AllTimesTable table;
    table.tum_vakitleri_yaz({2026, 3, 5}, std::nullopt, 41.0082, 28.9784, full_day(), qibla_found(), sun(),
                            {false, false, false});
    EXPECT_EQ(table.rows()[1].value, "—, —");
}

TEST(AllTimesTable, AFullDayHasThirtyThreeRowsEndingWithTheQiblaTime) {
    Build b;
    b.run({true, true, true});
    const auto& rows = b.table.rows();
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_EQ(rows[4].label, "İmsak");
    EXPECT_EQ(rows[4].value, "05:00");
    // The table's order, that of the day: the times, the day's thirds, the night's, dahve and
    // mid-night. Only the list of times carries the rows' times (the current period is marked there).
    for (std::size_t i = 0; i < std::size(kTimes); ++i) {
        const std::size_t row = 4 + i + (i >= 13 ? 1 : 0) + (i >= 19 ? 1 : 0);  // blank rows between sections
        EXPECT_EQ(rows[row].label.toStdString(), time_info(kTimes[i]).name) << i;
        EXPECT_EQ(rows[row].time, i < 13 ? std::optional(kTimes[i]) : std::nullopt) << i;
    }
    EXPECT_EQ(rows.back().label, "Kıble Saati");
    EXPECT_EQ(rows.back().value, "10:42");
    // Rounded to 0.01, no trailing zeros, -0.004 shows as 0; the decimal comma of Turkish.
    EXPECT_EQ(rows[28].value, "151,62°");
    EXPECT_EQ(rows[29].value, "7,5°");
    EXPECT_EQ(rows[30].value, "0°");
}

// The numbers and the date as every screen writes them in the language: the wizard's four
// decimals and the language's decimal sign, the digits 0-9, the month by its name.
TEST(AllTimesTable, NumbersAndTheDateFollowTheLanguage) {
    const struct {
        const char* code;
        const char* coordinates;
        const char* qibla;
    } cases[] = {{"tr", "41,0082; 28,9784", "151,62°"},
                 {"de", "41,0082; 28,9784", "151,62°"},
                 {"en", "41.0082, 28.9784", "151.62°"},
                 {"ar", "41.0082, 28.9784", "151.62°"}};
    for (const auto& c : cases) {
        Build b;
        b.table.set_language(QString::fromLatin1(c.code));
        b.run({true, true, true});
        EXPECT_EQ(b.table.rows()[2].value, c.coordinates) << c.code;
        EXPECT_EQ(b.table.rows()[28].value, c.qibla) << c.code;
        EXPECT_EQ(b.table.rows()[1].value, QString("Türkiye") + list_comma(QString::fromLatin1(c.code)) + "İstanbul");
    }
    EXPECT_EQ(list_comma(QStringLiteral("ar")), QString::fromUtf8("، "));
    EXPECT_EQ(coordinates_text(-0.00001, 174.76349, QStringLiteral("en")), "0.0000, 174.7635");
    EXPECT_EQ(decimal_text(std::nan(""), 1, QStringLiteral("tr")), "—");
}

TEST(AllTimesTable, WithoutAQiblaTimeTheLastRowIsTheBlankAfterTheSun) {
    Build b;
    b.run({true, true, true}, std::nullopt);
    ASSERT_EQ(b.table.rows().size(), 32u);
    EXPECT_EQ(b.table.rows()[30].label, "Güneş Yönü (Azimut)");
    EXPECT_EQ(b.table.rows().back().label, " ");
}

TEST(AllTimesTable, TimesTheMethodLacksHaveNoRowAndUndeterminedTimesShowTheDash) {
    Build b;
    b.res.set(TimeId::shuruq, std::nullopt);  // none that day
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

TEST(AllTimesTable, StripesStartAtTheFirstRowOfEveryBuild) {
    Build b;
    b.run({true, true, true});  // 33 rows: odd, which used to shift the next build's stripes
    EXPECT_TRUE(b.table.rows()[0].grey);
    EXPECT_FALSE(b.table.rows()[1].grey);
    b.run({false, false, false});
    EXPECT_TRUE(b.table.rows()[0].grey);
    EXPECT_FALSE(b.table.rows()[1].grey);
    EXPECT_TRUE(b.table.rows()[2].grey);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(AllTimesModel, StripesFromTheFirstRowAndMarksOnlyTheListOfTimes) {
    Build b;
    b.run({true, false, false});
    AllTimesModel m;
    m.set_rows(b.table.rows());
    ASSERT_EQ(m.rowCount(), static_cast<int>(b.table.rows().size()));
    const auto at = [&m](int row, AllTimesModel::Role role) { return m.data(m.index(row), role); };
    EXPECT_FALSE(at(0, AllTimesModel::StripeRole).toBool());
    EXPECT_TRUE(at(1, AllTimesModel::StripeRole).toBool());
    EXPECT_TRUE(at(3, AllTimesModel::BlankRole).toBool());
    EXPECT_FALSE(at(4, AllTimesModel::BlankRole).toBool());
    EXPECT_EQ(at(4, AllTimesModel::LabelRole).toString(), "İmsak");
    EXPECT_EQ(at(4, AllTimesModel::ValueRole).toString(), "05:00");

    m.set_marks(TimeId::fajr, TimeId::shuruq);
    EXPECT_TRUE(at(4, AllTimesModel::CurrentRole).toBool());
    EXPECT_FALSE(at(4, AllTimesModel::NextRole).toBool());
    EXPECT_TRUE(at(5, AllTimesModel::NextRole).toBool());
    for (int row = 0; row < 4; ++row)  // the date and place rows are never marked
        EXPECT_FALSE(at(row, AllTimesModel::CurrentRole).toBool() || at(row, AllTimesModel::NextRole).toBool());
    // A fresh build keeps the marks on their times.
    b.run({true, true, true});
    m.set_rows(b.table.rows());
    EXPECT_TRUE(at(4, AllTimesModel::CurrentRole).toBool());
    EXPECT_EQ(m.roleNames().value(AllTimesModel::CurrentRole), "current");
}

TEST(PolarDay, SaysWhetherTheSunRisesAndWhichLatitudeTheTimesComeFrom) {
    DayTimes d;
    EXPECT_EQ(polar_day(d), PolarDay::none);
    EXPECT_TRUE(polar_line(d, QStringLiteral("tr")).isEmpty());
    d.delta = -23.1;  // December
    d.fallback = DayTimes::Fallback{66.5, 69.65, 18.96};
    EXPECT_EQ(polar_day(d), PolarDay::polar_night);
    EXPECT_EQ(polar_line(d, QStringLiteral("tr")), "Güneş bugün doğmuyor; vakitler 66,5° enlemine göre uyarlandı");
    EXPECT_TRUE(polar_line(d, QStringLiteral("en")).contains("66.5°"));
    d.delta = 23.2;  // June
    EXPECT_EQ(polar_day(d), PolarDay::midnight_sun);
    EXPECT_TRUE(polar_line(d, QStringLiteral("tr")).startsWith("Güneş bugün batmıyor"));
    d.fallback = DayTimes::Fallback{-66.5, -77.85, 166.67};  // the far south in June: no sunrise
    EXPECT_EQ(polar_day(d), PolarDay::polar_night);
}

}  // namespace
}  // namespace orv
