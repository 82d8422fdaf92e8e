// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Diyanet's own tables, whole years of them, against DiyanetOfficial: every field of every day
// within a minute, and nearly every field the very minute that the mosque's calendar prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/prayer_calc.hpp"
#include "common/date.hpp"

namespace orv {
namespace {

constexpr TimeId kFields[] = {TimeId::fajr, TimeId::shuruq,    TimeId::zuhr,
                              TimeId::asr,  TimeId::maghrib, TimeId::isha};

struct TableDay {
    DateRecord date;
    std::array<int, 6> minute;  // imsak, güneş, öğle, ikindi, akşam, yatsı
};

int minute_of(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

std::vector<TableDay> read_table(const std::string& name) {
    std::ifstream in(std::string(ORV_TIMETABLES_DIR) + "/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<TableDay> days;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::stringstream cells(line);
        std::string cell;
        std::getline(cells, cell, ',');
        TableDay d{{std::stoi(cell.substr(0, 4)), std::stoi(cell.substr(5, 2)), std::stoi(cell.substr(8, 2))}, {}};
        for (int& m : d.minute) {
            std::getline(cells, cell, ',');
            m = minute_of(cell);
        }
        days.push_back(d);
    }
    return days;
}

// Central European time with its summer time, from 01:00 UTC of March's last Sunday to 01:00 UTC
// of October's; for a whole civil day, the offset at noon.
double central_european_offset(const DateRecord& d) {
    const auto last_sunday = [&](int month) {
        const std::int64_t last = days_from_civil(DateRecord{d.year, month, 31});
        // days_from_civil(1970-01-01) = 0 was a Thursday: (n + 3) mod 7 is 0 on a Monday.
        return last - ((last + 3) % 7 + 1) % 7;
    };
    const std::int64_t n = days_from_civil(d);
    return n >= last_sunday(3) && n < last_sunday(10) ? 2.0 : 1.0;
}

struct Table {
    const char* name;
    const char* file;
    double lat, lon;
    std::function<double(const DateRecord&)> tz;
    std::function<bool(const DateRecord&)> covers;  // the days this test compares
    double exact_goal_percent;  // where the point Diyanet computes for is known
};

struct Comparison {
    int fields = 0, equal = 0, worst = 0;
    std::string worst_day;
};

// DiyanetOfficial's day at the table's place, in its clock.
DayResult diyanet_day(const Table& t, const DateRecord& date) {
    CalcOptions o;
    o.method_choice = Method::DiyanetOfficial;
    o.timezone_offset_hours = t.tz(date);
    return PrayerCalc().day_times(t.lat, t.lon, date, o);
}

Comparison compare(const Table& t) {
    Comparison c;
    for (const TableDay& d : read_table(t.file)) {
        if (!t.covers(d.date)) continue;
        const DayResult r = diyanet_day(t, d.date);
        if (!r.ok()) {
            ADD_FAILURE() << iso_date_text(d.date) << ": " << r.error();
            continue;
        }
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            const auto shown = r.day().shown_at(kFields[i]);
            ++c.fields;
            if (!shown) {
                c.worst = 1440;
                c.worst_day = iso_date_text(d.date) + " " + std::string(time_info(kFields[i]).key) + " none";
                continue;
            }
            const int diff = static_cast<int>(*shown) - d.minute[i];
            if (diff == 0) ++c.equal;
            if (std::abs(diff) > c.worst) {
                c.worst = std::abs(diff);
                c.worst_day = iso_date_text(d.date) + " " + std::string(time_info(kFields[i]).key);
            }
        }
    }
    return c;
}

constexpr double kTurkey = 3.0;
const auto every_day = [](const DateRecord&) { return true; };

class DiyanetTable : public ::testing::TestWithParam<Table> {};

TEST_P(DiyanetTable, EveryFieldWithinAMinuteAndNearlyAllExact) {
    const Comparison c = compare(GetParam());
    ASSERT_GT(c.fields, 0);
    const double share = 100.0 * c.equal / c.fields;
    RecordProperty("exact_percent", std::to_string(share));
    EXPECT_LE(c.worst, 1) << c.worst_day;
    EXPECT_GE(share, GetParam().exact_goal_percent) << c.equal << " of " << c.fields << " fields exact";
    std::printf("%s: %d of %d fields exact (%.1f %%), worst %d min\n", GetParam().name, c.equal, c.fields, share,
                c.worst);
}

const auto winter = [](const DateRecord& d) { return d.month <= 3 || d.month >= 10; };
const auto summer = [](const DateRecord& d) { return d.month > 3 && d.month < 10; };

// Diyanet's point for Hamburg is not published; GeoNames' city centre (timetables/README.md).
constexpr double kHamburgLat = 53.55073, kHamburgLon = 9.99302;

INSTANTIATE_TEST_SUITE_P(
    Published, DiyanetTable,
    ::testing::Values(
        // The province centres: see timetables/README.md for the points.
        Table{"Istanbul", "diyanet_istanbul_2025.csv", 41.0082, 28.9784, [](const DateRecord&) { return kTurkey; }, every_day, 95},
        Table{"Ankara", "diyanet_ankara_2025.csv", 39.9334, 32.8597, [](const DateRecord&) { return kTurkey; }, every_day, 95},
        // Beyond 45°, October to March: imsak at 18° and yatsı at 16°.
        Table{"HamburgWinter", "diyanet_hamburg_2026.csv", kHamburgLat, kHamburgLon, central_european_offset,
              winter, 0}),
    [](const ::testing::TestParamInfo<Table>& p) { return std::string(p.param.name); });

// From April to September Diyanet's summer regime for imsak and yatsı is approximated (its
// formula is not published in a form we could read): the other times stay exact, imsak and yatsı
// lie within a few minutes and move with the nights.
TEST(DiyanetBeyond45, HamburgsSummerStaysCloseAndTheOtherTimesExact) {
    const Table t{"HamburgSummer", "diyanet_hamburg_2026.csv", kHamburgLat, kHamburgLon, central_european_offset,
                  summer, 0};
    int worst_twilight = 0, worst_other = 0;
    for (const TableDay& d : read_table(t.file)) {
        if (!t.covers(d.date)) continue;
        const DayResult r = diyanet_day(t, d.date);
        ASSERT_TRUE(r.ok()) << r.error();
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            const auto shown = r.day().shown_at(kFields[i]);
            ASSERT_TRUE(shown) << iso_date_text(d.date);
            const int diff = std::abs(static_cast<int>(*shown) - d.minute[i]);
            int& worst = kFields[i] == TimeId::fajr || kFields[i] == TimeId::isha ? worst_twilight : worst_other;
            worst = std::max(worst, diff);
        }
    }
    EXPECT_LE(worst_other, 1);
    EXPECT_LE(worst_twilight, 5);
}

}  // namespace
}  // namespace orv
