// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/takvim.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_fixture.hpp"

namespace orv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::hijri_month;
using testing::joined;
using testing::TableDir;

constexpr const char* kNoConverter = "HijriCalendar nesnesi setup() ile aktarilmadi.";

HijriCalendar& shipped() {
    static HijriCalendar calendar;
    return calendar;
}

Takvim layer(std::string_view method = "ummalqura") {
    Takvim t;
    t.setup(&shipped(), method);
    return t;
}

Record error(std::string_view text) { return Record{{"error", text}}; }

std::vector<std::string> keys(const Record& r) {
    std::vector<std::string> out;
    for (const auto& [key, value] : r.items()) out.push_back(key);
    return out;
}

std::vector<std::string> titles(const Record& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e["title"]);
    return out;
}

// The cells of a week layout: a day's number, or 0 for an empty cell.
std::vector<std::vector<int>> grid(const Record& month) {
    std::vector<std::vector<int>> weeks;
    for (const auto& week : month["weeks"]) {
        weeks.emplace_back();
        for (const auto& cell : week)
            weeks.back().push_back(cell["is_empty"] == true ? 0 : cell["gregorian_day"].get<int>());
    }
    return weeks;
}

TEST(BeforeSetup, EveryRecordIsTheSetupError) {
    const Takvim t;
    EXPECT_EQ(t.get_day_data(2024, 3, 11), error(kNoConverter));
    EXPECT_EQ(t.get_month_data(2024, 3), error(kNoConverter));
    EXPECT_EQ(t.get_year_data(2024), error(kNoConverter));
    EXPECT_EQ(t.get_hijri_month_data(1445, 9), error(kNoConverter));
    const Record year = t.get_hijri_year_data(1445);
    EXPECT_THAT(keys(year), ElementsAre("calendar_type", "year", "months"));
    ASSERT_EQ(year["months"].size(), 12u);
    EXPECT_EQ(year["months"][8],
              (Record{{"error", kNoConverter}, {"year", 1445}, {"month", 9}, {"month_name", "Ramazan"}}));
    EXPECT_EQ(t.method(), "ummalqura");
    EXPECT_EQ(t.week_end_day(), 7);
    EXPECT_EQ(t.converter(), nullptr);
}

TEST(Validation, InvalidDatesAndMonths) {
    const Takvim t = layer();
    EXPECT_FALSE(t.get_day_data(2024, 2, 29).contains("error"));
    EXPECT_EQ(t.get_day_data(2023, 2, 29), error("Secilen Miladi tarih gecersiz."));
    EXPECT_EQ(t.get_day_data(2024, 13, 1), error("Secilen Miladi tarih gecersiz."));
    EXPECT_EQ(t.get_day_data(2024, 4, 0), error("Secilen Miladi tarih gecersiz."));
    EXPECT_EQ(t.get_day_data(2024, 4, 31), error("Secilen Miladi tarih gecersiz."));
    EXPECT_EQ(t.get_month_data(2024, 0), error("Miladi ay 1 ile 12 arasinda olmalidir."));
    EXPECT_EQ(t.get_month_data(2024, 13), error("Miladi ay 1 ile 12 arasinda olmalidir."));
    EXPECT_EQ(t.get_hijri_month_data(1445, 13), error("Hicri ay 1 ile 12 arasinda olmalidir."));
}

TEST(DayRecord, HoldsBothDatesTheWeekdayAndTheEventsInOrder) {
    const Record day = layer().get_day_data(2024, 3, 30);  // 20 Ramazan 1445, a Saturday
    EXPECT_THAT(keys(day), ElementsAre("is_empty", "gregorian", "gregorian_day", "gregorian_text", "hijri",
                                       "hijri_text", "weekday", "weekday_name", "events", "visible_events",
                                       "markers", "main_color", "main_category"));
    EXPECT_EQ(day["gregorian"], (Record{{"year", 2024}, {"month", 3}, {"day", 30}}));
    EXPECT_EQ(day["gregorian_text"], "30 Mart 2024");
    EXPECT_EQ(day["hijri"], (Record{{"year", 1445}, {"month", 9}, {"day", 20}, {"month_name", "Ramazan"}}));
    EXPECT_EQ(day["hijri_text"], "20 Ramazan 1445");
    EXPECT_EQ(day["weekday"], 5);
    EXPECT_EQ(day["weekday_name"], "Cumartesi");
    EXPECT_THAT(titles(day["events"]), ElementsAre("Ramazan", "Kadir Gecesi"));
    EXPECT_EQ(day["events"][1]["target_night_day"], 21);  // Ramadan 1445 has 30 days
    EXPECT_EQ(day["visible_events"], day["events"]);
    EXPECT_EQ(day["markers"][1],
              (Record{{"category", "qadr_nights"},
                      {"color", {{"r", 240 / 255.0}, {"g", 120 / 255.0}, {"b", 39 / 255.0}, {"a", 1.0}}},
                      {"title", "Kadir Gecesi"},
                      {"priority", 110}}));
    EXPECT_EQ(day["main_category"], "qadr_nights");
    EXPECT_EQ(day["main_color"], day["markers"][1]["color"]);
}

TEST(DayRecord, TheHighestPriorityDecidesTheMainColour) {
    const Record day = layer().get_day_data(2024, 6, 16);  // 10 Zilhicce 1445
    EXPECT_THAT(titles(day["events"]), ElementsAre("Zilhicce'nin ilk on günü", "Kurban Bayramı"));
    EXPECT_EQ(day["main_category"], "eid_adha");
    EXPECT_EQ(day["main_color"],
              (Record{{"r", 217 / 255.0}, {"g", 66 / 255.0}, {"b", 66 / 255.0}, {"a", 1.0}}));
}

TEST(DayRecord, ADayOutsideTheTablesHasNoHijriDateAndNoEvents) {
    const Record day = layer().get_day_data(1900, 1, 5);  // a Friday
    EXPECT_EQ(day["weekday"], 4);
    EXPECT_EQ(day["hijri"], Record::object());
    EXPECT_EQ(day["hijri_text"], "Hicri tarih bulunamadi");
    EXPECT_EQ(day["events"], Record::array());
    EXPECT_EQ(day["visible_events"], Record::array());
    EXPECT_EQ(day["markers"], Record::array());
    EXPECT_TRUE(day["main_color"].is_null());
    EXPECT_EQ(day["main_category"], "");
    EXPECT_THAT(titles(layer("basic").get_day_data(1900, 1, 5)["events"]), ::testing::Contains("Cuma"));
}

TEST(ColourSettings, ASwitchedOffCategoryStaysInEventsButLeavesTheMarkers) {
    Takvim t = layer();
    t.set_category_enabled("ramadan", false);
    const Record qadr_day = t.get_day_data(2024, 3, 30);  // 20 Ramazan
    EXPECT_THAT(titles(qadr_day["events"]), ElementsAre("Ramazan", "Kadir Gecesi"));
    EXPECT_THAT(titles(qadr_day["visible_events"]), ElementsAre("Kadir Gecesi"));
    ASSERT_EQ(qadr_day["markers"].size(), 1u);
    EXPECT_EQ(qadr_day["main_category"], "qadr_nights");

    const Record plain_day = t.get_day_data(2024, 3, 16);  // 6 Ramazan, a Saturday
    EXPECT_THAT(titles(plain_day["events"]), ElementsAre("Ramazan"));
    EXPECT_EQ(plain_day["visible_events"], Record::array());
    EXPECT_TRUE(plain_day["main_color"].is_null());
    EXPECT_EQ(plain_day["main_category"], "");
}

TEST(ColourSettings, OnlyCategoryIdsAreTakenAndTheCategoriesStayInOrder) {
    Takvim t = layer();
    t.set_color_settings({{"no_such", false}, {"friday", false}, {"monday", 0}, {"thursday", 2}});
    const Record settings = t.get_color_settings();
    EXPECT_EQ(keys(settings), keys(t.event_engine().get_default_enabled()));
    for (const auto& [id, on] : settings.items()) EXPECT_EQ(on, id != "friday" && id != "monday") << id;
    EXPECT_TRUE(t.is_category_enabled("no_such"));
    t.set_category_enabled("no_such", false);
    EXPECT_TRUE(t.is_category_enabled("no_such"));
    EXPECT_EQ(t.get_color_settings().size(), CATEGORY_TABLE.size());
    EXPECT_TRUE(layer().get_day_data(2024, 3, 1)["visible_events"].size() == 1);  // a Friday, all on
    EXPECT_EQ(t.get_day_data(2024, 3, 1)["visible_events"], Record::array());
}

TEST(Settings, MethodAndWeekEndDayKeepTheirRanges) {
    Takvim t = layer("basic");
    EXPECT_EQ(t.method(), "basic");
    t.set_method("Ummalqura");
    EXPECT_EQ(t.method(), "basic");
    t.set_method("ummalqura");
    EXPECT_EQ(t.method(), "ummalqura");
    t.set_week_end_day(0);
    EXPECT_EQ(t.week_end_day(), 1);
    EXPECT_EQ(t.get_month_data(2024, 3)["weekday_names"][0], "Salı");
    t.set_week_end_day(9);
    EXPECT_EQ(t.week_end_day(), 7);
}

TEST(WeekLayout, February2021FillsFourWholeWeeks) {
    const Record month = layer().get_month_data(2021, 2);
    EXPECT_EQ(month["first_weekday"], 0);
    EXPECT_EQ(month["day_count"], 28);
    EXPECT_EQ(grid(month), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7},
                                                          {8, 9, 10, 11, 12, 13, 14},
                                                          {15, 16, 17, 18, 19, 20, 21},
                                                          {22, 23, 24, 25, 26, 27, 28}}));
}

TEST(WeekLayout, March2020StartsOnASundayInTheLastColumn) {
    const Record month = layer().get_month_data(2020, 3);
    EXPECT_THAT(keys(month), ElementsAre("calendar_type", "year", "month", "month_name", "day_count",
                                         "first_weekday", "days", "weeks", "weekday_names"));
    EXPECT_EQ(month["first_weekday"], 6);
    EXPECT_EQ(month["weekday_names"],
              (Record{"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"}));
    const auto weeks = grid(month);
    ASSERT_EQ(weeks.size(), 6u);
    EXPECT_EQ(weeks[0], (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(weeks[5], (std::vector<int>{30, 31, 0, 0, 0, 0, 0}));
    EXPECT_EQ(month["weeks"][0][0], (Record{{"is_empty", true}}));
    EXPECT_EQ(month["weeks"][0][6], month["days"][0]);
    EXPECT_EQ(month["days"].size(), 31u);
    EXPECT_FALSE(month["days"][0].contains("calendar_day"));
}

TEST(WeekLayout, WithFridayAsTheWeekEndWeeksRunSaturdayToFriday) {
    Takvim t = layer();
    t.set_week_end_day(5);
    const Record month = t.get_month_data(2024, 3);
    EXPECT_EQ(month["weekday_names"],
              (Record{"Cumartesi", "Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"}));
    const auto weeks = grid(month);
    EXPECT_EQ(weeks[0], (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(weeks[1], (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST(Years, AGregorianYearHasTwelveMonthRecords) {
    const Record year = layer().get_year_data(2024);
    EXPECT_THAT(keys(year), ElementsAre("calendar_type", "year", "months"));
    ASSERT_EQ(year["months"].size(), 12u);
    EXPECT_EQ(year["months"][1]["day_count"], 29);
    EXPECT_EQ(year["months"][11]["month_name"], "Aralık");
}

TEST(HijriMonth, DaysCarryTheirHijriDayAndTheBoundsTheirGregorianDates) {
    const Record month = layer().get_hijri_month_data(1445, 9);
    EXPECT_THAT(keys(month),
                ElementsAre("calendar_type", "year", "month", "month_name", "day_count", "first_weekday",
                            "days", "weeks", "weekday_names", "gregorian_start", "gregorian_next_month"));
    EXPECT_EQ(month["calendar_type"], "hijri");
    EXPECT_EQ(month["month_name"], "Ramazan");
    EXPECT_EQ(month["day_count"], 30);
    EXPECT_EQ(month["first_weekday"], 0);  // 11 March 2024, a Monday
    EXPECT_EQ(month["gregorian_start"],
              (Record{{"year", 2024}, {"month", 3}, {"day", 11}, {"month_name", "Mart"}}));
    EXPECT_EQ(month["gregorian_next_month"],
              (Record{{"year", 2024}, {"month", 4}, {"day", 10}, {"month_name", "Nisan"}}));
    ASSERT_EQ(month["days"].size(), 30u);
    for (int h = 1; h <= 30; ++h) {
        const Record& day = month["days"][static_cast<std::size_t>(h - 1)];
        EXPECT_EQ(day["calendar_day"], h);
        EXPECT_EQ(day["calendar_type"], "hijri");
        EXPECT_EQ(day["hijri"]["day"], h);
    }
    EXPECT_EQ(keys(month["days"][0]).back(), "calendar_type");
    EXPECT_EQ(month["weeks"][0][0], month["days"][0]);
    EXPECT_EQ(month["weeks"].size(), 5u);
}

TEST(HijriMonth, ATwentyNineDayRamadanHasQadrNightsOnDays19To28) {
    const Record month = layer().get_hijri_month_data(1444, 9);
    ASSERT_EQ(month["day_count"], 29);
    std::vector<int> qadr;
    for (const auto& day : month["days"])
        for (const auto& e : day["events"])
            if (e["category"] == "qadr_nights") qadr.push_back(day["calendar_day"]);
    EXPECT_THAT(qadr, ElementsAre(19, 20, 21, 22, 23, 24, 25, 26, 27, 28));
}

TEST(HijriMonth, BoundsOutsideTheTables) {
    const Takvim t = layer();
    EXPECT_EQ(t.get_hijri_month_data(1355, 12),
              error("Bu Hicri tarih donusturucunun veri araliginda bulunamadi."));
    EXPECT_EQ(
        t.get_hijri_month_data(1500, 12),
        error("Hicri ayin sonraki baslangic tarihi bulunamadi. Umm al-Qura JSON araligini kontrol et."));
    const Record year = t.get_hijri_year_data(1500);
    ASSERT_EQ(year["months"].size(), 12u);
    EXPECT_EQ(year["months"][10]["calendar_type"], "hijri");
    EXPECT_EQ(
        year["months"][11],
        (Record{{"error",
                 "Hicri ayin sonraki baslangic tarihi bulunamadi. Umm al-Qura JSON araligini kontrol et."},
                {"year", 1500},
                {"month", 12},
                {"month_name", "Zilhicce"}}));
}

struct FixtureLayer {
    explicit FixtureLayer(const std::vector<testing::FixtureDay>& days)
        : calendar(dir.path(), [](const std::string&) {}) {
        dir.write_tables(days);
        takvim.setup(&calendar);
    }
    TableDir dir;
    HijriCalendar calendar;
    Takvim takvim;
};

TEST(HijriMonth, StartsThirtyOneDaysApartAreNoMonth) {
    FixtureLayer f(joined({hijri_month(1444, 8, 31, {2023, 2, 21}), hijri_month(1444, 9, 1, {2023, 3, 24})}));
    EXPECT_EQ(f.takvim.get_hijri_month_data(1444, 8), error("Hicri ay uzunlugu hesaplanamadi: 31"));
}

TEST(HijriMonth, ADayMissingFromTheTablesFailsTheMonth) {
    auto days = joined({hijri_month(1444, 8, 29, {2023, 2, 21}), hijri_month(1444, 9, 1, {2023, 3, 22})});
    days.erase(days.begin() + 14);  // 15 Şaban
    FixtureLayer f(days);
    EXPECT_EQ(f.takvim.get_hijri_month_data(1444, 8), error("15 Hicri gunu Miladi tarihe donusturulemedi."));
}

TEST(RamadanLength, UnknownWhenTheNextShawwalIsOutsideTheTables) {
    FixtureLayer f(hijri_month(1444, 9, 29, {2023, 3, 23}));
    for (int d = 23; d <= 31; ++d) {
        const Record day = f.takvim.get_day_data(2023, 3, d);
        EXPECT_THAT(titles(day["events"]), ::testing::Not(::testing::Contains("Kadir Gecesi"))) << d;
        EXPECT_THAT(titles(day["events"]), ::testing::Contains("Ramazan")) << d;
    }
}

TEST(HolyNights, RegaibOnTheLastDayOfCemaziyelahirWhenReceb1IsAFriday) {
    // Diyanet's months of 1445: Cemaziyelahir of 29 days from 14 December 2023, Receb from Friday
    // 12 January 2024. Regaib is the Thursday before, 29 Cemaziyelahir.
    FixtureLayer f(
        joined({hijri_month(1445, 6, 29, {2023, 12, 14}), hijri_month(1445, 7, 30, {2024, 1, 12})}));
    EXPECT_THAT(titles(f.takvim.get_day_data(2024, 1, 11)["events"]),
                ElementsAre("Regaib Kandili", "Perşembe"));
    EXPECT_THAT(titles(f.takvim.get_day_data(2024, 1, 18)["events"]), ElementsAre("Perşembe"));
    EXPECT_THAT(titles(f.takvim.get_day_data(2024, 1, 4)["events"]), ElementsAre("Perşembe"));  // 22 Cem.
    // Without the next month in the tables the length is unknown, and no Regaib is guessed.
    FixtureLayer alone(hijri_month(1445, 6, 29, {2023, 12, 14}));
    EXPECT_THAT(titles(alone.takvim.get_day_data(2024, 1, 11)["events"]), ElementsAre("Perşembe"));
}

TEST(ColourSettings, ARecordOfTheThirteenFirstCategoriesKeepsItsSwitchesAndTurnsTheNewOnesOn) {
    Takvim t = layer();
    Record older = Record::object();
    for (std::size_t i = 0; i < 13; ++i) older[std::string(CATEGORY_TABLE[i].id)] = true;
    older["friday"] = false;
    older["ayyam_al_bid"] = false;
    t.set_color_settings(older);
    const Record now = t.get_color_settings();
    EXPECT_EQ(keys(now), keys(t.event_engine().get_default_enabled()));
    for (const auto& [id, on] : now.items()) EXPECT_EQ(on, id != "friday" && id != "ayyam_al_bid") << id;
    // 24 February 2024: 14 Şaban, Berat Kandili on, the White Day off.
    EXPECT_THAT(titles(t.get_day_data(2024, 2, 24)["visible_events"]), ElementsAre("Berat Kandili"));
}

TEST(MonthLength, TheShippedTwentyEightDayShabanOf1364IsReported) {
    EXPECT_EQ(layer().get_hijri_month_data(1364, 8), error("Hicri ay uzunlugu hesaplanamadi: 28"));
}

TEST(Methods, TheMethodInForceIsUsedForEveryConversion) {
    // 1 Muharrem 1446 is 7 July 2024 in the Umm al-Qura calendar and 8 July by the arithmetic one.
    EXPECT_EQ(layer().get_hijri_month_data(1446, 1)["gregorian_start"]["day"], 7);
    EXPECT_EQ(layer("basic").get_hijri_month_data(1446, 1)["gregorian_start"]["day"], 8);
    EXPECT_EQ(layer("basic").get_day_data(2024, 7, 7)["hijri_text"], "30 Zilhicce 1445");
    EXPECT_EQ(layer().get_day_data(2024, 7, 7)["hijri_text"], "1 Muharrem 1446");
}

// The typed values that the program passes, and that the records above are built from.
TEST(TypedDay, CarriesTheDatesTheObservancesAndTheMainOne) {
    Takvim t = layer();
    const auto day = t.day(2024, 3, 30);  // 20 Ramazan 1445
    ASSERT_TRUE(day) << day.error();
    EXPECT_EQ(day->gregorian, (DateRecord{2024, 3, 30}));
    EXPECT_EQ(day->hijri, (ConvertedDate{1445, 9, 20, "Ramazan"}));
    EXPECT_EQ(day->weekday, 5);
    ASSERT_EQ(day->events.size(), 2u);
    EXPECT_EQ(day->events[1].target_night_day, 21);
    ASSERT_NE(day->main_event(), nullptr);
    EXPECT_EQ(day->main_event()->category, "qadr_nights");
    EXPECT_EQ(to_record(*day), t.get_day_data(2024, 3, 30));

    t.set_category_enabled("qadr_nights", false);
    const auto without = t.day(2024, 3, 30);
    ASSERT_EQ(without->visible.size(), 1u);
    EXPECT_EQ(without->main_event()->category, "ramadan");
    ASSERT_EQ(without->markers().size(), 1u);
    EXPECT_EQ(without->markers()[0].color, (Rgba{230 / 255.0, 189 / 255.0, 50 / 255.0, 1.0}));

    EXPECT_EQ(t.day(2024, 2, 30).error(), "Secilen Miladi tarih gecersiz.");
    // The arithmetic calendar's Hijri year of a Gregorian year near the int's end lies beyond it,
    // and is kept whole.
    const auto far = layer("basic").day(2147480000, 1, 1);
    ASSERT_TRUE(far && far->hijri);
    EXPECT_GT(far->hijri->year, std::int64_t{2147483647});
    EXPECT_EQ(to_record(*far)["hijri"]["year"], far->hijri->year);
    EXPECT_TRUE(far->hijri_text().ends_with(' ' + std::to_string(far->hijri->year)));
    EXPECT_EQ(Takvim().month(2024, 3).error(), kNoConverter);
}

TEST(TypedMonth, WeeksHoldTheDaysInTheirColumns) {
    Takvim t = layer();
    const auto march = t.month(2020, 3);  // 1 March 2020 is a Sunday
    ASSERT_TRUE(march);
    const auto weeks = march->weeks();
    ASSERT_EQ(weeks.size(), 6u);
    for (int column = 0; column < 6; ++column) EXPECT_EQ(weeks[0][static_cast<std::size_t>(column)], nullptr);
    EXPECT_EQ(weeks[0][6], &march->days.front());
    EXPECT_EQ(weeks[5][1], &march->days.back());  // Tuesday 31 March
    EXPECT_EQ(weeks[5][2], nullptr);
    EXPECT_EQ(march->weekday_names().front(), "Pazartesi");
    EXPECT_EQ(to_record(*march), t.get_month_data(2020, 3));

    const auto ramadan = t.hijri_month(1445, 9);
    ASSERT_TRUE(ramadan);
    EXPECT_EQ(ramadan->days.size(), 30u);
    EXPECT_EQ(ramadan->days.front().calendar_day, 1);
    EXPECT_EQ(ramadan->gregorian_start, (ConvertedDate{2024, 3, 11, "Mart"}));
    EXPECT_EQ(to_record(*ramadan), t.get_hijri_month_data(1445, 9));
}

TEST(TypedYear, AHijriYearKeepsTheMonthsThatFailed) {
    Takvim t = layer();
    const CalendarYear year = t.hijri_year(1364);  // its Şaban has 28 days in the shipped tables
    ASSERT_EQ(year.months.size(), 12u);
    EXPECT_EQ(year.months[7].error(), "Hicri ay uzunlugu hesaplanamadi: 28");
    EXPECT_TRUE(year.months[0]);
    const Record record = to_record(year);
    EXPECT_EQ(record, t.get_hijri_year_data(1364));
    EXPECT_EQ(record["months"][7], (Record{{"error", "Hicri ay uzunlugu hesaplanamadi: 28"},
                                           {"year", 1364},
                                           {"month", 8},
                                           {"month_name", "Şaban"}}));
    const auto gregorian = t.year(2024);
    ASSERT_TRUE(gregorian);
    EXPECT_EQ(gregorian->months.size(), 12u);
    EXPECT_EQ(to_record(*gregorian)["months"][1]["day_count"], 29);
}

// A Hijri month's day that a damaged table dates impossibly keeps its number and its error.
TEST(TypedMonth, ADayWithoutAPossibleGregorianDateKeepsItsNumberAndError) {
    CalendarDay failed;
    failed.calendar_day = 8;
    failed.error = "Secilen Miladi tarih gecersiz.";
    EXPECT_EQ(to_record(failed), (Record{{"error", "Secilen Miladi tarih gecersiz."},
                                         {"calendar_day", 8},
                                         {"calendar_type", "hijri"}}));
}

TEST(TypedObservance, TheRecordOfAQadrNightAddsItsNight) {
    const auto events = IslamicEvents().events(1445, 9, 20, 5, 30);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(to_record(events[0]), IslamicEvents().get_events(1445, 9, 20, 5, 30)[0]);
    const Record qadr = to_record(events[1]);
    EXPECT_THAT(keys(qadr), ElementsAre("category", "title", "description", "color", "priority", "source",
                                        "target_night_day", "starts_at_sunset"));
    EXPECT_EQ(qadr["starts_at_sunset"], true);
    EXPECT_EQ(observance_description(Language::tr, events[1]), observance_description(Language::tr, qadr));
    EXPECT_EQ(observance_description(Language::en, events[0]), observance_description(Language::en, to_record(events[0])));
}

}  // namespace
}  // namespace orv
