// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/hijri_calendar.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "calendar/calendar_names.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "table_fixture.hpp"

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using testing::FixtureDay;
using testing::hijri_month;
using testing::TableDir;

// Builds the four-field record that a successful conversion returns, so a test compares the year,
// month, day and month name with one EXPECT_EQ.
Record date(std::int64_t y, std::int64_t m, std::int64_t d, const char* month_name) {
    return Record{{"year", y}, {"month", m}, {"day", d}, {"month_name", month_name}};
}

// Drops the month name, so records can be compared with plain dates. at() throws on a missing key,
// so an empty record ends the test with an exception instead of passing as a date of zeros.
DateRecord as_date(const Record& r) {
    return {r.at("year").get<int>(), r.at("month").get<int>(), r.at("day").get<int>()};
}

// A converter that collects its warnings.
struct Converter {
    // The warning callback holds this, so the object must stay where it was built: a copied or
    // moved Converter would still write into the old one's list.
    explicit Converter(const std::filesystem::path& dir)
        : calendar(dir, [this](const std::string& m) { warnings.push_back(m); }) {}
    // Declared before calendar because members are built in order of declaration: the list must
    // exist before a calendar that may call back into it, and it is destroyed after that calendar.
    std::vector<std::string> warnings;
    HijriCalendar calendar;
};

// The shipped tables, loaded once for the whole suite.
HijriCalendar& shipped() {
    // Built at the first call and kept until the program ends. Tests that set a day adjustment
    // build a calendar of their own, because a change made here would leak into the others that
    // compare with the published dates.
    static HijriCalendar calendar;
    return calendar;
}

TEST(DayNumbers, JulianDayNumberOfAGregorianDate) {
    EXPECT_EQ(HijriCalendar::jd_from_date(2000, 1, 1), 2451545.0);
    // The remainder counts the weekdays from Monday as 0: 2451545 = 7 * 350220 + 5, and 5 is
    // Saturday.
    EXPECT_EQ(static_cast<long long>(HijriCalendar::jd_from_date(2000, 1, 1)) % 7, 5);  // a Saturday
    // jd_from_date gives the value at noon, which is a whole number. The midnight that begins this
    // day is 2400000.5.
    EXPECT_EQ(HijriCalendar::jd_from_date(1858, 11, 17), 2400001.0);
    // 29 February lies between the two dates in 2024, hence 2 days. 1900 is divisible by 100 but
    // not by 400, so the next line expects 1.
    EXPECT_EQ(HijriCalendar::jd_from_date(2024, 3, 1) - HijriCalendar::jd_from_date(2024, 2, 28), 2.0);
    EXPECT_EQ(HijriCalendar::jd_from_date(1900, 3, 1) - HijriCalendar::jd_from_date(1900, 2, 28), 1.0);
}

TEST(DayNumbers, IslamicToJdIsTheMidnightThatBeginsTheDay) {
    // The first day of the Hijri count is 19 July 622 in the Gregorian calendar carried backwards.
    // Its noon is 1948440, so the midnight that begins it is half a day less.
    EXPECT_EQ(HijriCalendar::islamic_to_jd(1, 1, 1), 1948439.5);
    // 1 Ramazan 1445 begins at the midnight before 11 March 2024.
    EXPECT_EQ(HijriCalendar::islamic_to_jd(1445, 9, 1), HijriCalendar::jd_from_date(2024, 3, 11) - 0.5);
    // Unchecked input counts on: 30 Zilhicce of a common year is 1 Muharrem of the next.
    EXPECT_EQ(HijriCalendar::islamic_to_jd(1446, 12, 30), HijriCalendar::islamic_to_jd(1447, 1, 1));
}

TEST(DayNumbers, JdToGregorianIsTheDayThatContainsTheJulianDate) {
    // A civil day runs from one .5 to the next: 2451544.5 begins 1 January, 2451545.49 is still
    // that day just before midnight, and 2451545.5 already belongs to 2 January.
    EXPECT_EQ(HijriCalendar::jd_to_gregorian(2451544.5), (Record{{"year", 2000}, {"month", 1}, {"day", 1}}));
    EXPECT_EQ(HijriCalendar::jd_to_gregorian(2451545.49), (Record{{"year", 2000}, {"month", 1}, {"day", 1}}));
    EXPECT_EQ(HijriCalendar::jd_to_gregorian(2451545.5), (Record{{"year", 2000}, {"month", 1}, {"day", 2}}));
    // NaN and 1e300 fit no integer day number, and converting them to one is undefined in C++, so
    // they have to be caught before the calendar arithmetic. The result is the empty record, not
    // an exception.
    EXPECT_TRUE(HijriCalendar::jd_to_gregorian(std::nan("")).empty());
    EXPECT_TRUE(HijriCalendar::jd_to_gregorian(1e300).empty());
}

// Century years that are not leap years lie just outside 1900..2100 and inside it; the day numbers
// of all of them come back as their own dates.
TEST(DayNumbers, JdToGregorianInvertsJdFromDateInEveryCentury) {
    // The list also has 15 October 1582, the first day of the Gregorian calendar, and two earlier
    // dates. Those are counted by the Gregorian rules carried backwards, not by the Julian
    // calendar.
    for (const DateRecord g :
         {DateRecord{1900, 2, 28}, DateRecord{1900, 3, 1}, DateRecord{2000, 2, 29}, DateRecord{2100, 2, 28},
          DateRecord{2100, 3, 1}, DateRecord{1582, 10, 15}, DateRecord{622, 7, 19}, DateRecord{1, 1, 1},
          DateRecord{2400, 2, 29}, DateRecord{9999, 12, 31}})
        EXPECT_EQ(
            as_date(HijriCalendar::jd_to_gregorian(HijriCalendar::jd_from_date(g.year, g.month, g.day))), g)
            << iso_date_text(g);
}

// A Gregorian date and the Hijri date record that it converts to.
struct ConversionCase {
    DateRecord gregorian;
    Record hijri;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConversionCase. A failing case then shows its Gregorian date instead of raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << iso_date_text(c.gregorian); }

class BasicMethod : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(BasicMethod, ConvertsToHijriAndBack) {
    const auto& [g, hijri] = GetParam();
    // The directory does not exist, so a conversion that leaned on the tables would fail here. The
    // check of load_attempted() at the end shows that none was even looked for.
    HijriCalendar calendar("/nonexistent");
    EXPECT_EQ(calendar.gregorian_to_hijri(g.year, g.month, g.day, "basic"), hijri);
    const Record back = calendar.hijri_to_gregorian(hijri["year"].get<int>(), hijri["month"].get<int>(),
                                                    hijri["day"].get<int>(), "basic");
    EXPECT_EQ(as_date(back), g);
    // The array is indexed by the month number itself, with no 1 taken off.
    EXPECT_EQ(back["month_name"], GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(g.month)]);
    EXPECT_FALSE(calendar.load_attempted());  // "basic" never touches the tables
}

// 7 July 2024 is the telling case: the arithmetic calendar still has 30 Zilhicce 1445, while the
// Umm al-Qura tables already begin 1446 on that day. Mixing up the two methods would fail here.
INSTANTIATE_TEST_SUITE_P(Dates, BasicMethod,
                         ::testing::Values(ConversionCase{{2024, 3, 11}, date(1445, 9, 1, "Ramazan")},
                                           ConversionCase{{2024, 4, 10}, date(1445, 10, 1, "Şevval")},
                                           ConversionCase{{2024, 7, 8}, date(1446, 1, 1, "Muharrem")},
                                           // 1445 is a leap year: Zilhicce has 30 days.
                                           ConversionCase{{2024, 7, 7}, date(1445, 12, 30, "Zilhicce")},
                                           ConversionCase{{2000, 1, 1}, date(1420, 9, 24, "Ramazan")},
                                           ConversionCase{{2100, 3, 1}, date(1523, 12, 19, "Zilhicce")},
                                           ConversionCase{{622, 7, 19}, date(1, 1, 1, "Muharrem")}));

// The plain tests may share the fixture's name: GoogleTest registers the parameterized ones as
// Dates/BasicMethod, so the two suites stay apart.
TEST(BasicMethod, PastTheEndOfAMonthCountsOn) {
    HijriCalendar calendar("/nonexistent");
    // 30 Zilhicce 1445 is a real day. 1446 is the 6th year of its 30-year cycle and a common one,
    // so its Zilhicce has 29 days and day 30 runs over into 1447.
    EXPECT_EQ(calendar.hijri_to_gregorian(1445, 12, 30, "basic"), date(2024, 7, 7, "Temmuz"));
    EXPECT_EQ(calendar.hijri_to_gregorian(1446, 12, 30, "basic"),
              calendar.hijri_to_gregorian(1447, 1, 1, "basic"));
}

TEST(BasicMethod, EveryDayFrom1900To2100RoundTripsAndTheHijriDaysFollowOneAnother) {
    HijriCalendar calendar("/nonexistent");
    // The range covers 73049 days. It starts after February 1900 and stops before March 2100, so
    // the two century years without a leap day stay at its edges; 2000, which has one, lies
    // inside.
    const auto first = days_from_civil({1900, 3, 1});
    const auto last = days_from_civil({2100, 2, 28});
    // A default Record is null. The check below uses that to skip the first day, which has no day
    // before it to compare with.
    Record previous;
    for (auto n = first; n <= last; ++n) {
        const DateRecord g = civil_from_days(n);
        const Record h = calendar.gregorian_to_hijri(g.year, g.month, g.day, "basic");
        // The round trip alone would accept a calendar that is wrong in the same way in both
        // directions. The comparison with the previous day below also rules out gaps and repeats.
        ASSERT_EQ(as_date(calendar.hijri_to_gregorian(h["year"], h["month"], h["day"], "basic")), g)
            << iso_date_text(g);
        if (!previous.is_null()) {
            const bool next_day = h["year"] == previous["year"] && h["month"] == previous["month"] &&
                                  h["day"].get<int>() == previous["day"].get<int>() + 1;
            // A month may end after 29 or 30 days, so day 1 is accepted once the previous day was
            // at least 29. The % 12 + 1 wraps the year: after month 9 comes 10, and after 12 comes
            // 12 % 12 + 1 = 1.
            const bool next_month = h["day"] == 1 && previous["day"].get<int>() >= 29 &&
                                    (h["month"].get<int>() == previous["month"].get<int>() % 12 + 1);
            ASSERT_TRUE(next_day || next_month) << iso_date_text(g) << " " << h.dump();
        }
        previous = h;
    }
}

TEST(BasicMethod, LeapYearsOfTheCycleAre355DaysLong) {
    HijriCalendar calendar("/nonexistent");
    // Takes the length of a year as the distance between two firsts of Muharrem. Both values end
    // in .5, so the difference is exact: 354 for a common year and 355 for a leap year.
    const auto year_length = [](int y) {
        return HijriCalendar::islamic_to_jd(y + 1, 1, 1) - HijriCalendar::islamic_to_jd(y, 1, 1);
    };
    std::vector<int> leap;
    // 1441 % 30 is 1 and 1470 % 30 is 0, so the loop walks one whole cycle in order and the
    // remainders come out ascending. Eleven of the 30 years are leap years.
    for (int y = 1441; y <= 1470; ++y)
        if (year_length(y) == 355) leap.push_back(y % 30);
    EXPECT_THAT(leap, ElementsAre(2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29));
    // 1445 % 30 is 5, which is in the list above, so the year has a 355th day.
    EXPECT_EQ(calendar.gregorian_to_hijri(2024, 7, 7, "basic")["day"], 30);  // 30 Zilhicce 1445
}

class UmmAlQuraMonthStarts : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UmmAlQuraMonthStarts, MatchTheTables) {
    const auto& [g, hijri] = GetParam();
    // Called without a method, while the way back names "ummalqura". The case of 7 July 2024 gives
    // 1 Muharrem 1446, which "basic" does not, so it also pins the default method to the tables.
    EXPECT_EQ(shipped().gregorian_to_hijri(g.year, g.month, g.day), hijri);
    EXPECT_EQ(as_date(shipped().hijri_to_gregorian(hijri["year"], hijri["month"], hijri["day"], "ummalqura")),
              g);
}

// The first and the last case are the two ends of the tables, 14 March 1937 and 16 November 2077.
// The next test steps one day past each.
INSTANTIATE_TEST_SUITE_P(Dates, UmmAlQuraMonthStarts,
                         ::testing::Values(ConversionCase{{1937, 3, 14}, date(1356, 1, 1, "Muharrem")},
                                           ConversionCase{{2024, 3, 11}, date(1445, 9, 1, "Ramazan")},
                                           ConversionCase{{2024, 4, 10}, date(1445, 10, 1, "Şevval")},
                                           ConversionCase{{2024, 7, 7}, date(1446, 1, 1, "Muharrem")},
                                           ConversionCase{{2024, 6, 16}, date(1445, 12, 10, "Zilhicce")},
                                           ConversionCase{{2000, 1, 1}, date(1420, 9, 24, "Ramazan")},
                                           ConversionCase{{2077, 11, 16}, date(1500, 12, 30, "Zilhicce")}));

TEST(UmmAlQura, DatesOutsideTheTablesGiveTheEmptyRecord) {
    // One day before the first table day and, on the next line, one day after the last. The two
    // Hijri dates that follow are the same edges seen from the other side.
    EXPECT_TRUE(shipped().gregorian_to_hijri(1937, 3, 13).empty());
    EXPECT_TRUE(shipped().gregorian_to_hijri(2077, 11, 17).empty());
    EXPECT_TRUE(shipped().hijri_to_gregorian(1355, 12, 29).empty());
    EXPECT_TRUE(shipped().hijri_to_gregorian(1501, 1, 1).empty());
    // Unlike "basic", the tables do not count on past the end of a month: a day that has no entry
    // has no date.
    EXPECT_TRUE(shipped().hijri_to_gregorian(1446, 12, 30).empty());  // a 29-day Zilhicce
    EXPECT_TRUE(shipped().gregorian_to_hijri(2023, 2, 29).empty());
    // Shows that the empty records above come from the dates themselves and not from tables that
    // failed to load.
    EXPECT_TRUE(shipped().loaded());
}

TEST(UmmAlQura, EveryDayOfTheTablesRoundTripsAndTheHijriDaysFollowOneAnother) {
    // Uses the calendar without adjustment and calls both directions without a method, so the
    // default is tested on the way back as well.
    auto& calendar = shipped();
    Record previous;
    int days = 0;
    for (auto n = days_from_civil({1937, 3, 14}); n <= days_from_civil({2077, 11, 16}); ++n, ++days) {
        const DateRecord g = civil_from_days(n);
        const Record h = calendar.gregorian_to_hijri(g.year, g.month, g.day);
        // Must come before the look-ups by key: h is const, and operator[] with a missing key on a
        // const record is undefined behaviour. An empty record has size 0 and stops the test here
        // with its date.
        ASSERT_EQ(h.size(), 4u) << iso_date_text(g);
        ASSERT_EQ(as_date(calendar.hijri_to_gregorian(h["year"], h["month"], h["day"])), g)
            << iso_date_text(g);
        if (!previous.is_null()) {
            const bool next_day =
                h["month"] == previous["month"] && h["day"].get<int>() == previous["day"].get<int>() + 1;
            // As in the test of the basic method, month 12 is followed by 12 % 12 + 1 = 1.
            const bool next_month =
                h["day"] == 1 && h["month"].get<int>() == previous["month"].get<int>() % 12 + 1;
            ASSERT_TRUE(next_day || next_month) << iso_date_text(g);
        }
        previous = h;
    }
    // The length of the 145 Hijri years 1356 to 1500. It fixes the number of days walked, so a
    // loop that ended early could not pass unnoticed.
    EXPECT_EQ(days, 51383);
}


// The Hijri day adjustment: each Gregorian day takes the Hijri date of the day `days` later, so
// every month begins `days` earlier, in both directions and by every method.
struct AdjustmentCase {
    const char* method;
    // Positive values make the month begin earlier: 1 Ramazan 1445 is published as 11 March 2024,
    // +1 puts it on 10 March and -2 on 13 March.
    int days;
    DateRecord first;  // the Gregorian date of 1 Ramazan 1445 with the adjustment
};

class DayAdjustment : public ::testing::TestWithParam<AdjustmentCase> {};

TEST_P(DayAdjustment, MovesTheMonthBoundaryAndStillRoundTrips) {
    const auto& [method, days, first] = GetParam();
    // A calendar of its own, because the adjustment is state of the object and would otherwise
    // reach the tests that use shipped().
    HijriCalendar calendar;
    calendar.set_day_adjustment(days);
    EXPECT_EQ(calendar.day_adjustment(), days);
    // The way back takes the adjustment off: with +1 the published 11 March becomes 10 March. If
    // both directions shifted the same way, the round trips below would miss by two days.
    const Record start = calendar.hijri_to_gregorian(1445, 9, 1, method);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(as_date(start), first);
    EXPECT_EQ(start["month_name"], GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(first.month)]);
    // The day before the first is the last of Şaban; the first is 1 Ramazan.
    const DateRecord eve = civil_from_days(days_from_civil(first) - 1);
    // With +1 the first is 10 March and the eve 9 March. The eve takes the published date of 10
    // March, 29 Şaban, so its month is 8. The month alone is checked because the length of Şaban
    // may differ between methods.
    EXPECT_EQ(calendar.gregorian_to_hijri(eve.year, eve.month, eve.day, method)["month"], 8);
    EXPECT_EQ(calendar.gregorian_to_hijri(first.year, first.month, first.day, method), date(1445, 9, 1, "Ramazan"));
    // Two months around it convert back to the same day.
    for (auto n = days_from_civil(first) - 31; n <= days_from_civil(first) + 31; ++n) {
        const DateRecord g = civil_from_days(n);
        const Record h = calendar.gregorian_to_hijri(g.year, g.month, g.day, method);
        // 31 days to each side cross at least one more month boundary each way, so the shift is
        // also tried where the day number starts again at 1.
        ASSERT_EQ(as_date(calendar.hijri_to_gregorian(h["year"], h["month"], h["day"], method)), g) << iso_date_text(g);
    }
    // The authority's own calendar stays as published.
    const Record published = calendar.published_hijri(2024, 3, 11, method);
    // published_hijri must ignore the adjustment set above. The shared calendar has none, so the
    // two records agree for each method and each number of days.
    EXPECT_EQ(published, shipped().gregorian_to_hijri(2024, 3, 11, method));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayAdjustment,
    ::testing::Values(AdjustmentCase{"ummalqura", 0, {2024, 3, 11}}, AdjustmentCase{"ummalqura", 1, {2024, 3, 10}},
                      AdjustmentCase{"ummalqura", 2, {2024, 3, 9}}, AdjustmentCase{"ummalqura", -1, {2024, 3, 12}},
                      AdjustmentCase{"ummalqura", -2, {2024, 3, 13}}, AdjustmentCase{"basic", -1, {2024, 3, 12}},
                      AdjustmentCase{"diyanet", 1, {2024, 3, 10}}),
    [](const auto& tc) {
        // Test names may hold letters, digits and underscores, so the minus sign is spelled out:
        // -2 gives ummalqura_minus2, and 0 gives ummalqura_plus0.
        const int d = tc.param.days;
        return std::string(tc.param.method) + (d < 0 ? "_minus" : "_plus") + std::to_string(d < 0 ? -d : d);
    });

TEST(DayAdjustment, IsClampedToTwoDaysAndAnImpossibleDateHasNoHijriDate) {
    HijriCalendar calendar;
    // A value out of range is not refused but moved to the nearest limit: 5 becomes 2 and -9
    // becomes -2. Callers read back what is in force with day_adjustment().
    calendar.set_day_adjustment(5);
    EXPECT_EQ(calendar.day_adjustment(), 2);
    calendar.set_day_adjustment(-9);
    EXPECT_EQ(calendar.day_adjustment(), -2);
    // 29 February 2023 is no day, so it has no day two days later either (0 converts it as before).
    EXPECT_TRUE(calendar.gregorian_to_hijri(2023, 2, 29, "basic").empty());
    // Past the tables' ends the shifted day has no date.
    calendar.set_day_adjustment(2);
    // 15 November 2077 plus 2 days is the 17th, one day past the last table day, although the 15th
    // itself is in the tables.
    EXPECT_TRUE(calendar.gregorian_to_hijri(2077, 11, 15).empty());
    // The opposite edge gains days: 12 March 1937 is not in the tables, but two days later is 14
    // March, their first day. The range check therefore applies to the shifted day.
    EXPECT_TRUE(calendar.gregorian_to_hijri(1937, 3, 12).size() == 4);  // 1 Muharrem 1356
}

TEST(Methods, AnUnknownMethodIsWarnedAboutAndGivesTheEmptyRecord) {
    Converter c("/nonexistent");
    // Method names are compared exactly, so a capital letter makes the name unknown. The name is
    // checked before the tables are touched, which is why load_attempted() stays false at the end.
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 11, "Basic").empty());
    EXPECT_TRUE(c.calendar.hijri_to_gregorian(1445, 9, 1, "").empty());
    EXPECT_THAT(c.warnings, ElementsAre("Unknown method: Basic", "Unknown method: "));
    EXPECT_FALSE(c.calendar.load_attempted());
}

TEST(Loading, AMissingTableIsWarnedAboutOnceAndNoFileIsReadAgain) {
    TableDir dir;
    dir.write_tables(hijri_month(1445, 9, 30, {2024, 3, 11}));
    // Two of the three tables are still there. One missing file is enough to make the load fail,
    // because a conversion goes through a date table to a day number and from there to the day
    // table.
    std::filesystem::remove(dir.path() / "hijri_to_rjd.json");
    Converter c(dir.path());

    // This first conversion triggers the load; building the Converter reads nothing. The warning
    // therefore appears here and not before.
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 11).empty());
    EXPECT_THAT(c.warnings, ElementsAre("Missing file: " + dir.file("hijri_to_rjd.json")));
    EXPECT_FALSE(c.calendar.loaded());

    // The failed state lasts: a table that appears later is not read, and nothing more is said.
    dir.write_tables(hijri_month(1445, 9, 30, {2024, 3, 11}));
    EXPECT_TRUE(c.calendar.hijri_to_gregorian(1445, 9, 1).empty());
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 12).empty());
    // Asking for the load directly does not start a new attempt either. A program that repairs its
    // tables needs a new HijriCalendar to read them.
    EXPECT_FALSE(c.calendar.load_ummalqura_jsons());
    EXPECT_EQ(c.warnings.size(), 1u);
    // The basic method works without the tables, so a failed load does not disturb it.
    EXPECT_EQ(c.calendar.gregorian_to_hijri(2024, 3, 11, "basic"), date(1445, 9, 1, "Ramazan"));
}

TEST(Loading, EveryBadFileHasItsOwnMessageInLoadOrder) {
    TableDir dir;
    // This text parses as JSON, but a table must be an object at the top, so a list is reported as
    // invalid too.
    dir.write("gregorian_to_rjd.json", "[1, 2, 3]");
    // A directory under the file's name exists but cannot be read as a file, which gives a
    // different message from a missing one.
    std::filesystem::create_directory(dir.path() / "hijri_to_rjd.json");
    dir.write("rjd_to_all.json", R"({"2460381": {"h": "1445-9-1", "g": "2024-3-11"})");  // cut short
    Converter c(dir.path());
    // The load goes on after a bad file, so one attempt names all three instead of stopping at the
    // first.
    EXPECT_FALSE(c.calendar.load_ummalqura_jsons());
    EXPECT_THAT(c.warnings, ElementsAre("Invalid JSON: " + dir.file("gregorian_to_rjd.json"),
                                        "Could not open file: " + dir.file("hijri_to_rjd.json"),
                                        "Invalid JSON: " + dir.file("rjd_to_all.json")));
}

TEST(Loading, EmptyAndScalarFilesAreInvalidJson) {
    // In turn: nothing, blanks, a number, a string, and two objects one after the other. The last
    // shows that text after the first complete value is not ignored.
    for (const char* text : {"", "   ", "42", "\"text\"", "{} {}"}) {
        TableDir dir;
        dir.write_tables(hijri_month(1445, 9, 30, {2024, 3, 11}));
        // Overwrites one of three good tables, so the single expected warning can come from this
        // file alone.
        dir.write("rjd_to_all.json", text);
        Converter c(dir.path());
        EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 11).empty()) << text;
        EXPECT_THAT(c.warnings, ElementsAre("Invalid JSON: " + dir.file("rjd_to_all.json"))) << text;
    }
}

// Date tables whose days lead to other dates are no tables to convert by: swapped, they would
// convert nothing and say only that the date is not in them; one day mixed up would give that
// day a wrong date.
TEST(Loading, DateTablesThatDoNotLeadBackToTheirDatesAreDamaged) {
    const struct {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*damage)(const TableDir& dir);
        std::vector<std::string> named;  // in the damage text
        // A text that the damage must not mention, so that a sound table is not blamed. Empty
        // means there is nothing to check.
        std::string absent;
    } cases[] = {
        {"swapped",
         [](const TableDir& dir) {
             // The swap goes through a third name because rename replaces an existing target:
             // renaming one table straight onto the other would lose it.
             std::filesystem::rename(dir.path() / "gregorian_to_rjd.json", dir.path() / "x");
             std::filesystem::rename(dir.path() / "hijri_to_rjd.json", dir.path() / "gregorian_to_rjd.json");
             std::filesystem::rename(dir.path() / "x", dir.path() / "hijri_to_rjd.json");
         },
         {"gregorian_to_rjd.json: 30 of its 30 days", "hijri_to_rjd.json: 30 of its 30 days", "swapped"},
         ""},
        {"one Gregorian day mixed up",
         [](const TableDir& dir) {
             std::ifstream in(dir.path() / "gregorian_to_rjd.json");
             std::string text((std::istreambuf_iterator<char>(in)), {});
             // Takes the first place where the day number stands and puts another number of the
             // same seven digits there. 12 March then leads to the entry of 13 March, so exactly 1
             // of the 30 days disagrees.
             const auto at = text.find("2460382");  // 12 March 2024 given the 13th's day
             text.replace(at, 7, "2460383");
             dir.write("gregorian_to_rjd.json", text);
         },
         {"gregorian_to_rjd.json: 1 of its 30 days lead in rjd_to_all.json to another Gregorian date"},
         "hijri_to_rjd.json"},
    };
    for (const auto& c : cases) {
        TableDir dir;
        dir.write_tables(hijri_month(1445, 9, 30, {2024, 3, 11}));
        c.damage(dir);
        Converter conv(dir.path());
        EXPECT_FALSE(conv.calendar.load_ummalqura_jsons()) << c.what;
        const std::string& damage = conv.calendar.damage();
        EXPECT_THAT(damage, StartsWith("damaged data file: ")) << c.what;
        for (const auto& text : c.named) EXPECT_THAT(damage, HasSubstr(text)) << c.what;
        // Each string contains the empty string, so without this guard the negated match would
        // fail for the swapped case.
        if (!c.absent.empty()) {
            EXPECT_THAT(damage, Not(HasSubstr(c.absent))) << c.what;
        }
        // The damage is told once, with its consequence added. damage() itself holds the bare
        // reason, which the typed conversions pass on as their error.
        EXPECT_THAT(conv.warnings, ElementsAre(damage + "; no date is converted by the Umm al-Qura tables")) << c.what;
        EXPECT_TRUE(conv.calendar.gregorian_to_hijri(2024, 3, 11).empty()) << c.what;
        EXPECT_TRUE(conv.calendar.hijri_to_gregorian(1445, 9, 1).empty()) << c.what;
    }
}

// The day table of 1 Ramazan 1445 (11 March 2024, day number 2460381) with the given date tables.
Converter with_tables(TableDir& dir, std::string_view g2r, std::string_view h2r, std::string_view r2all) {
    dir.write("gregorian_to_rjd.json", g2r);
    dir.write("hijri_to_rjd.json", h2r);
    dir.write("rjd_to_all.json", r2all);
    return Converter(dir.path());
}

// The matching day entry and Hijri table for the same day. Tests pair them with a table that is
// broken or oddly written, so that the result depends on that one table.
constexpr std::string_view kRamadanDay = R"({"2460381": {"h": "1445-9-1", "g": "2024-3-11"}})";
constexpr std::string_view kRamadanH2r = R"({"1445": {"9": {"1": 2460381}}})";

TEST(TableKeys, AreLookedUpWithoutLeadingZeros) {
    TableDir dir;
    // Look-ups use the plain number, so month 3 is searched as "3" and misses "03". Such a table
    // is still sound JSON, hence loaded() is true although both conversions find nothing.
    auto c = with_tables(dir, R"({"2024": {"03": {"11": 2460381}}})", R"({"1445": {"09": {"01": 2460381}}})",
                         kRamadanDay);
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 11).empty());
    EXPECT_TRUE(c.calendar.hijri_to_gregorian(1445, 9, 1).empty());
    EXPECT_TRUE(c.calendar.loaded());
    // Tables that no look-up can use are said once each, by name.
    ASSERT_EQ(c.warnings.size(), 2u);
    // Here "03" is the one odd key. The Hijri table below has two, "09" and "01", and the example
    // quoted in the message stays the same for both files.
    EXPECT_THAT(c.warnings[0], StartsWith(dir.file("gregorian_to_rjd.json") + ": keys not written as plain numbers in range (such as \"03\"): 1"));
    EXPECT_THAT(c.warnings[1], StartsWith(dir.file("hijri_to_rjd.json") + ": keys not written as plain numbers in range (such as \"03\"): 2"));
}

TEST(TableKeys, LeadingZerosInsideTheDateTextsDoNoHarm) {
    TableDir dir;
    // The texts behind "h" and "g" are split and read as decimal numbers, unlike keys, which are
    // matched as written. So "09" means 9 here.
    auto c = with_tables(dir, R"({"2024": {"3": {"11": 2460381}}})", kRamadanH2r,
                         R"({"2460381": {"h": "1445-09-01", "g": "2024-03-11"}})");
    EXPECT_EQ(c.calendar.gregorian_to_hijri(2024, 3, 11), date(1445, 9, 1, "Ramazan"));
    EXPECT_EQ(c.calendar.hijri_to_gregorian(1445, 9, 1), date(2024, 3, 11, "Mart"));
}

TEST(TableKeys, ADayNumberWrittenAsTextOrAsAWholeRealJoinsTheTables) {
    TableDir dir;
    // The day number is brought to one form before it is looked up: the text "2460381" and the
    // real 2460381.0 both reach the entry with the key "2460381".
    auto c = with_tables(dir, R"({"2024": {"3": {"11": "2460381"}}})", R"({"1445": {"9": {"1": 2460381.0}}})",
                         kRamadanDay);
    EXPECT_EQ(c.calendar.gregorian_to_hijri(2024, 3, 11), date(1445, 9, 1, "Ramazan"));
    EXPECT_EQ(c.calendar.hijri_to_gregorian(1445, 9, 1), date(2024, 3, 11, "Mart"));
}

struct BrokenEntry {
    const char* what;
    const char* day_table;
    // False suits a day table that is well formed but lacks the day looked up: the conversion
    // fails, yet the file has no faulty entry to report.
    bool warned = true;  // the day table itself holds what no conversion can use
};

void PrintTo(const BrokenEntry& b, std::ostream* os) { *os << b.what; }

class BrokenDayEntries : public ::testing::TestWithParam<BrokenEntry> {};

TEST_P(BrokenDayEntries, GiveTheEmptyRecordAndSayWhichFileIsAtFault) {
    TableDir dir;
    auto c = with_tables(dir, R"({"2024": {"3": {"11": 2460381}}})", kRamadanH2r, GetParam().day_table);
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 11).empty());
    // A bad entry spoils its own day and not the load, in contrast to a file that is not valid
    // JSON.
    EXPECT_TRUE(c.calendar.loaded());
    if (GetParam().warned) {
        ASSERT_EQ(c.warnings.size(), 1u);
        EXPECT_THAT(c.warnings[0], StartsWith(dir.file("rjd_to_all.json") + ": "));
    } else {
        EXPECT_TRUE(c.warnings.empty());
    }
}

// Each case breaks the entry of 2460381 in one way. In the last one the key occurs twice: the
// later value 0 replaces the usable entry, so the day has no date and the file is warned about.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDayEntries,
    ::testing::Values(BrokenEntry{"day number absent", R"({"2460382": {"h": "1445-9-2", "g": "2024-3-12"}})", false},
                      BrokenEntry{"day 40", R"({"2460381": {"h": "1445-9-40", "g": "2024-3-11"}})"},
                      BrokenEntry{"no h", R"({"2460381": {"g": "2024-3-11"}})"},
                      BrokenEntry{"two parts", R"({"2460381": {"h": "1445-9", "g": "2024-3-11"}})"},
                      BrokenEntry{"four parts", R"({"2460381": {"h": "1445-9-1-1", "g": "2024-3-11"}})"},
                      BrokenEntry{"not a number", R"({"2460381": {"h": "1445-IX-1", "g": "2024-3-11"}})"},
                      BrokenEntry{"month 13", R"({"2460381": {"h": "1445-13-1", "g": "2024-3-11"}})"},
                      BrokenEntry{"h is a number", R"({"2460381": {"h": 14450901, "g": "2024-3-11"}})"},
                      BrokenEntry{"entry is a list", R"({"2460381": ["1445-9-1", "2024-3-11"]})"},
                      BrokenEntry{"later duplicate wins", R"({"2460381": {"h": "1445-9-1"}, "2460381": 0})"}),
    [](const auto& param_info) { return testing::case_name(param_info.param.what); });

TEST(TableKeys, AMalformedDateBranchFindsNothingButTheRestOfTheTableWorks) {
    TableDir dir;
    // The table holds a null day, a list in place of a month and a number in place of a year. The
    // look-up has to check the kind of value at each level, so that these branches find nothing
    // without throwing.
    auto c = with_tables(dir, R"({"2024": {"3": {"11": 2460381, "12": null}, "4": [1, 2]}, "2025": 7})",
                         kRamadanH2r, kRamadanDay);
    EXPECT_EQ(c.calendar.gregorian_to_hijri(2024, 3, 11), date(1445, 9, 1, "Ramazan"));
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 3, 12).empty());
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2024, 4, 1).empty());
    EXPECT_TRUE(c.calendar.gregorian_to_hijri(2025, 1, 1).empty());
}

// --- the typed conversion -------------------------------------------------------------------------

// The date and its record: the HijriDateRecord that the record calls give is the typed date's.
struct TypedCase {
    const char* method;
    // Chooses the direction, and with it the calendar of y, m and d: Gregorian when true, Hijri
    // when false. The expected date is in the other calendar.
    bool to_hijri;
    int y, m, d;
    ConvertedDate expected;
};

class TypedConversion : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedConversion, GivesTheDateWhoseRecordTheRecordCallsReturn) {
    const TypedCase& c = GetParam();
    HijriCalendar& calendar = shipped();
    const DateConversion typed =
        c.to_hijri ? calendar.hijri_of(c.y, c.m, c.d, c.method) : calendar.gregorian_of(c.y, c.m, c.d, c.method);
    // Must stop the test here, because the next line dereferences the result, which holds no date
    // after a failure. The error is streamed to show the reason.
    ASSERT_TRUE(typed) << typed.error();
    EXPECT_EQ(*typed, c.expected);
    EXPECT_EQ(typed.error(), "");
    const Record record = c.to_hijri ? calendar.gregorian_to_hijri(c.y, c.m, c.d, c.method)
                                     : calendar.hijri_to_gregorian(c.y, c.m, c.d, c.method);
    EXPECT_EQ(record, date(c.expected.year, c.expected.month, c.expected.day, c.expected.month_name.c_str()));
    // Comparing the written text is stricter than comparing records: JSON equality treats 1 and
    // 1.0 as equal, while dump() writes them differently.
    EXPECT_EQ(conversion_record(typed).dump(), record.dump());
}

// 1 Ramazan 1445 was Monday 11 March 2024 in all three calendars.
INSTANTIATE_TEST_SUITE_P(
    Methods, TypedConversion,
    ::testing::Values(TypedCase{"basic", true, 2024, 3, 11, {1445, 9, 1, "Ramazan"}},
                      TypedCase{"basic", false, 1445, 9, 1, {2024, 3, 11, "Mart"}},
                      TypedCase{"ummalqura", true, 2024, 3, 11, {1445, 9, 1, "Ramazan"}},
                      TypedCase{"ummalqura", false, 1445, 9, 1, {2024, 3, 11, "Mart"}},
                      TypedCase{"diyanet", true, 2024, 3, 11, {1445, 9, 1, "Ramazan"}},
                      TypedCase{"diyanet", false, 1445, 9, 1, {2024, 3, 11, "Mart"}}));

// Each failure says why; its record stays the empty one.
struct FailureCase {
    const char* method;
    bool to_hijri;
    int y, m, d;
    // The complete text of the error, compared for equality. A change of wording in the calendar
    // has to be repeated here.
    const char* why;
};

class FailedConversion : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedConversion, SaysWhyAndGivesTheEmptyRecord) {
    const FailureCase& c = GetParam();
    // The callback drops the warnings, because the reason is read from the result itself. A
    // calendar per case also keeps the shared one out of the failures.
    HijriCalendar calendar(data_dir(), [](const std::string&) {});
    const DateConversion typed =
        c.to_hijri ? calendar.hijri_of(c.y, c.m, c.d, c.method) : calendar.gregorian_of(c.y, c.m, c.d, c.method);
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error(), c.why);
    // A failure has two other forms: no value for callers that want a date, and an empty object,
    // not null, for those that want a record.
    EXPECT_EQ(converted_date(typed), std::nullopt);
    EXPECT_EQ(conversion_record(typed), Record::object());
}

// The reason depends on the method: a day past the end of a month is "not in the tables" for
// ummalqura, while diyanet calls month 13 "no such Hijri date". Its limits are Hijri years, so the
// Gregorian year 1800, about 1214, falls below 1300.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedConversion,
    ::testing::Values(
        FailureCase{"ummalqura", true, 2023, 2, 29, "no such Gregorian date: 2023-2-29"},
        FailureCase{"diyanet", true, 2025, 2, 30, "no such Gregorian date: 2025-2-30"},
        FailureCase{"ummalqura", true, 2077, 11, 17, "the Gregorian date 2077-11-17 is not in the Umm al-Qura tables"},
        FailureCase{"ummalqura", false, 1355, 12, 29, "the Hijri date 1355-12-29 is not in the Umm al-Qura tables"},
        FailureCase{"ummalqura", false, 1446, 12, 30, "the Hijri date 1446-12-30 is not in the Umm al-Qura tables"},
        FailureCase{"diyanet", false, 1700, 1, 1, "outside the years 1300 to 1600 of the diyanet method"},
        FailureCase{"diyanet", true, 1800, 1, 1, "outside the years 1300 to 1600 of the diyanet method"},
        FailureCase{"diyanet", false, 1445, 13, 1, "no such Hijri date: 1445-13-1"},
        FailureCase{"Basic", true, 2024, 3, 11, "Unknown method: Basic"},
        FailureCase{"", false, 1445, 9, 1, "Unknown method: "}));

TEST(TypedConversion, TablesThatDidNotLoadOrAreDamagedSaySo) {
    Converter missing("/nonexistent");
    // The same text for both directions: without tables it cannot be told whether the date would
    // have been in them.
    EXPECT_EQ(missing.calendar.hijri_of(2024, 3, 11).error(), "the Umm al-Qura tables are not loaded");
    EXPECT_EQ(missing.calendar.gregorian_of(1445, 9, 1).error(), "the Umm al-Qura tables are not loaded");

    // The two date tables swapped: the damage is the reason.
    TableDir dir;
    dir.write_tables(hijri_month(1445, 9, 30, {2024, 3, 11}));
    std::filesystem::rename(dir.path() / "gregorian_to_rjd.json", dir.path() / "swap");
    std::filesystem::rename(dir.path() / "hijri_to_rjd.json", dir.path() / "gregorian_to_rjd.json");
    std::filesystem::rename(dir.path() / "swap", dir.path() / "hijri_to_rjd.json");
    Converter damaged(dir.path());
    const DateConversion h = damaged.calendar.hijri_of(2024, 3, 11);
    ASSERT_FALSE(h);
    EXPECT_FALSE(damaged.calendar.damage().empty());
    // A damaged table is reported with its own reason, not as "not loaded", so the caller learns
    // which files disagree.
    EXPECT_EQ(h.error(), damaged.calendar.damage());
}

TEST(TypedConversion, TheDayAdjustmentShiftsTheTypedDateAndAnImpossibleDateSaysSo) {
    HijriCalendar calendar(data_dir(), [](const std::string&) {});
    calendar.set_day_adjustment(1);
    // With an adjustment of 1, 10 March takes the published date of 11 March. The way back on the
    // next line takes the day off again, so the two agree.
    EXPECT_EQ(calendar.hijri_of(2024, 3, 10)->day, 1);           // the eve shows 1 Ramazan
    EXPECT_EQ(calendar.gregorian_of(1445, 9, 1)->day, 10);       // and 1 Ramazan falls on the eve
    EXPECT_EQ(calendar.published_hijri_of(2024, 3, 10)->day, 29);  // the authority's own: 29 Şaban
    EXPECT_EQ(calendar.published_hijri_of(2024, 3, 10)->month_name, "Şaban");
    // The date is checked before it is shifted. Adding a day to 29 February 2023 by day numbers
    // would otherwise land on a real day in March and hide the mistake.
    EXPECT_EQ(calendar.hijri_of(2023, 2, 29, "basic").error(), "no such Gregorian date: 2023-2-29");
}

TEST(TypedConversion, TheGregorianDateOfAJulianDate) {
    // The same midnight boundary as in jd_to_gregorian, with a typed date as the result. Input
    // that names no day gives nullopt where the record form gives the empty record, also for a
    // huge negative value.
    EXPECT_EQ(HijriCalendar::gregorian_of_jd(2451544.5), (DateRecord{2000, 1, 1}));
    EXPECT_EQ(HijriCalendar::gregorian_of_jd(2451545.5), (DateRecord{2000, 1, 2}));
    EXPECT_EQ(HijriCalendar::gregorian_of_jd(std::nan("")), std::nullopt);
    EXPECT_EQ(HijriCalendar::gregorian_of_jd(-1e300), std::nullopt);
}

}  // namespace
}  // namespace orv
