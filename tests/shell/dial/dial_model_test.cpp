// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The day dial's indicator model: the fajr anchor, the chains end to end, the colours from the
// sky at each arc's middle, the display toggles, the line markers and the sun hand.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "dial/dial_model.hpp"

using namespace orv;

namespace {

// A hybrid day as the calculator gives it (minutes of the day).
DayTimes day(std::optional<double> fajr_angle = 19.0) {
    using T = TimeId;
    constexpr std::pair<TimeId, double> kTimes[] = {{T::fajr, 300},
                                                    {T::sunrise, 370},
                                                    {T::shuruq, 368},
                                                    {T::ishraq, 410},
                                                    {T::duha, 450},
                                                    {T::dahwa_kubra, 630},
                                                    {T::solar_noon, 725},
                                                    {T::zawal, 715},
                                                    {T::zuhr, 735},
                                                    {T::asr, 900},
                                                    {T::asr_karahat, 1030},
                                                    {T::sunset, 1080},
                                                    {T::maghrib, 1087},
                                                    {T::maghrib_karahat, 1100},
                                                    {T::isha, 1170},
                                                    {T::midnight, 10},
                                                    {T::tahajjud_start, 100},
                                                    {T::sahar_start, 200},
                                                    {T::night_first_third, 1087},
                                                    {T::night_second_third, 1158},
                                                    {T::night_last_third, 100},
                                                    {T::day_morning_third, 300},
                                                    {T::day_noon_third, 562},
                                                    {T::day_evening_third, 825},
                                                    {T::qibla_time, 800}};
    DayTimes d;
    for (const auto& [id, minute] : kTimes) d.set(id, minute);
    d.fajr_angle = fajr_angle;
    return d;
}

std::vector<TimeId> ids_of(const ChainTable& table) {
    std::vector<TimeId> ids;
    for (const ChainEntry& e : table) ids.push_back(e.id);
    return ids;
}

// A sky whose every point differs, so that a colour tells where it was sampled.
SkyGradient test_sky() {
    SkyGradient sky;
    EXPECT_EQ(sky.parse("0 #000000\n0.5 #ffffff\n1 #ff0000\n"), "");
    return sky;
}

constexpr std::array<bool, 3> kAll{true, true, true};

struct DialFixture : ::testing::Test {
    SkyGradient sky = test_sky();
    DialModel dial{sky};
    const Indicator& at(std::string_view name) { return *dial.find(name); }
};

}  // namespace

// ---------------------------------------------------------------- anchor

struct AnchorCase {
    std::optional<double> fajr_angle;
    double fajr_min;
    double anchor;
    friend void PrintTo(const AnchorCase& c, std::ostream* os) {
        *os << "fajr_angle ";
        if (c.fajr_angle) {
            *os << *c.fajr_angle;
        } else {
            *os << "none";
        }
        *os << ", fajr_min " << c.fajr_min;
    }
};

class Anchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchor, PlacesTheFajrArc) {
    const AnchorCase& c = GetParam();
    DayTimes res = day(c.fajr_angle);
    res.set(TimeId::fajr, c.fajr_min);
    ASSERT_TRUE(fajr_anchor(res));
    EXPECT_DOUBLE_EQ(*fajr_anchor(res), c.anchor);

    SkyGradient sky;
    DialModel dial(sky);
    dial.vakit_ciz(res, kAll);
    EXPECT_DOUBLE_EQ(dial.find("fajr")->start_angle, c.anchor);
}

INSTANTIATE_TEST_SUITE_P(FajrAngleOrMinute, Anchor,
                         ::testing::Values(AnchorCase{19.0, 300, 251},  // 19 degrees above 9 o'clock
                                           AnchorCase{-19.0, 300, 289},
                                           AnchorCase{std::nullopt, 240, 240}));  // night fractions: 180 + 60

TEST(AnchorTest, NeedsAFajrMinute) {
    DayTimes res = day();
    res.remove(TimeId::fajr);
    EXPECT_FALSE(fajr_anchor(res));
    res.set(TimeId::fajr, std::nullopt);
    EXPECT_FALSE(fajr_anchor(res));
}

// ---------------------------------------------------------------- chains

TEST(ChainsTest, TakeTheCataloguesTimesInTheDialsOrder) {
    using T = TimeId;
    const DayTimes res = day();
    EXPECT_EQ(ids_of(main_chain(res)), (std::vector<TimeId>{T::fajr, T::shuruq, T::ishraq, T::zawal, T::zuhr,
                                                            T::asr, T::maghrib, T::isha}));
    // The special chain holds the main times too, so that each special-only arc ends at the next
    // time of either kind.
    EXPECT_EQ(
        ids_of(special_chain(res)),
        (std::vector<TimeId>{T::fajr, T::shuruq, T::ishraq, T::zawal, T::zuhr, T::asr, T::asr_karahat,
                             T::maghrib, T::maghrib_karahat, T::isha, T::tahajjud_start, T::sahar_start}));
    EXPECT_EQ(ids_of(thirds_chain(res)),
              (std::vector<TimeId>{T::day_morning_third, T::day_noon_third, T::day_evening_third,
                                   T::night_first_third, T::night_second_third, T::night_last_third}));
    EXPECT_EQ(special_chain(res)[6], (ChainEntry{T::asr_karahat, 1030}));
}

TEST(ChainsTest, LeaveOutATimeWithoutAValue) {
    DayTimes res = day();
    res.set(TimeId::shuruq, std::nullopt);  // the method has none that day
    res.remove(TimeId::zawal);            // the method does not compute it
    EXPECT_EQ(ids_of(main_chain(res)), (std::vector<TimeId>{TimeId::fajr, TimeId::ishraq, TimeId::zuhr,
                                                            TimeId::asr, TimeId::maghrib, TimeId::isha}));
}

TEST(DrawingOrderTest, ThirdsMainSpecialOnlySpanMarkers) {
    SkyGradient sky;
    const DialModel dial(sky);
    const std::pair<std::string_view, IndicatorKind> want[] = {
        {"day_morning_third_start", IndicatorKind::third},
        {"day_noon_third_start", IndicatorKind::third},
        {"day_evening_third_start", IndicatorKind::third},
        {"night_first_third_start", IndicatorKind::third},
        {"night_second_third_start", IndicatorKind::third},
        {"night_last_third_start", IndicatorKind::third},
        {"fajr", IndicatorKind::main},
        {"tulu", IndicatorKind::main},
        {"ishrak", IndicatorKind::main},
        {"zeval", IndicatorKind::main},
        {"zuhr", IndicatorKind::main},
        {"asr", IndicatorKind::main},
        {"maghrib", IndicatorKind::main},
        {"isha", IndicatorKind::main},
        {"ikindi_ker", IndicatorKind::special},
        {"aksam_kerahat", IndicatorKind::special},
        {"teheccud_start", IndicatorKind::special},
        {"seher_start", IndicatorKind::special},
        {"duha", IndicatorKind::span},
        {"dahve", IndicatorKind::marker},
        {"nisfu_leyl", IndicatorKind::marker},
        {"qibla_time", IndicatorKind::marker},
    };
    ASSERT_EQ(dial.indicators().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(dial.indicators()[i].name, want[i].first) << i;
        EXPECT_EQ(dial.indicators()[i].kind, want[i].second) << want[i].first;
    }
}

TEST_F(DialFixture, MainChainRunsEndToEndOnceRound) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    const char* names[] = {"fajr", "tulu", "ishrak", "zeval", "zuhr", "asr", "maghrib", "isha"};
    double total = 0;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const Indicator& a = at(names[i]);
        EXPECT_TRUE(a.visible) << names[i];
        total += a.value;
        if (i + 1 < std::size(names)) {
            // The next start follows the value exactly, in real minutes.
            EXPECT_DOUBLE_EQ(at(names[i + 1]).start_angle, a.start_angle + a.value / 4) << names[i];
        }
    }
    EXPECT_DOUBLE_EQ(total, 1440);
    EXPECT_DOUBLE_EQ(at("tulu").value, 42);   // 368 -> 410
    EXPECT_DOUBLE_EQ(at("asr").value, 187);   // main chain: asr -> maghrib, not -> ikindi_ker
    EXPECT_DOUBLE_EQ(at("zeval").value, 20);  // 715 -> 735
}

TEST_F(DialFixture, IshaRunsToTheNextFajrAndTakesTheGradientsLastColour) {
    DayTimes res = day(std::nullopt);
    res.set(TimeId::fajr, 300);   // 05:00
    res.set(TimeId::isha, 1200);  // 20:00
    dial.vakit_ciz(res, kAll);
    EXPECT_DOUBLE_EQ(at("isha").value, 540);
    // Its middle, 00:30 of the next day, samples past 1: the last colour, not midnight's first.
    EXPECT_EQ(at("isha").tint, (Rgba{1, 0, 0, 1}));
}

TEST_F(DialFixture, ArcsTakeTheSkyAtTheirMiddle) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    // zuhr 735 -> asr 900: middle 817.5, 0.5677 of the day, between white (0.5) and red (1).
    const double t = (817.5 / 1440 - 0.5) / 0.5;
    const Rgba& zuhr = at("zuhr").tint;
    EXPECT_NEAR(zuhr.r, 1.0, 1e-12);
    EXPECT_NEAR(zuhr.g, 1.0 - t, 1e-12);
    // The special-only arcs are a shade darker, the thirds a shade lighter.
    const Rgba ikindi = sky.sample((1030 + 57 / 2.0) / 1440);
    EXPECT_NEAR(at("ikindi_ker").tint.g, ikindi.g * 0.9, 1e-12);
    const Rgba morning = sky.sample((300 + 262 / 2.0) / 1440);
    EXPECT_NEAR(at("day_morning_third_start").tint.r, morning.r + (1 - morning.r) * 0.1, 1e-12);
}

TEST_F(DialFixture, SpecialOnlyArcsKeepTheSpecialChainsPlaces) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    const double anchor = 251;
    EXPECT_DOUBLE_EQ(at("ikindi_ker").start_angle, anchor + (1030 - 300) / 4.0);
    EXPECT_DOUBLE_EQ(at("ikindi_ker").value, 57);    // -> maghrib
    EXPECT_DOUBLE_EQ(at("seher_start").value, 100);  // 200 -> the next fajr at 300
    EXPECT_DOUBLE_EQ(at("teheccud_start").start_angle, anchor + (100 - 300 + 1440) / 4.0);
}

TEST_F(DialFixture, AChainOfOneEntryHasTheValueZero) {
    const DayTimes res = day();
    dial.boya(res, {{TimeId::asr, 900.0}});
    EXPECT_DOUBLE_EQ(at("asr").value, 0);
    EXPECT_DOUBLE_EQ(at("asr").start_angle, 251 + 600 / 4.0);
    EXPECT_TRUE(at("asr").visible);
}

TEST_F(DialFixture, AnEmptyChainPaintsNothing) {
    const DayTimes res = day();
    dial.boya(res, {});
    for (const Indicator& i : dial.indicators()) EXPECT_FALSE(i.visible) << i.name;
}

TEST_F(DialFixture, IshrakSpanRunsFromIshrakToDuha) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    const Indicator& duha = at("duha");
    EXPECT_TRUE(duha.visible);
    EXPECT_DOUBLE_EQ(duha.start_angle, 251 + 110 / 4.0);
    EXPECT_DOUBLE_EQ(duha.value, 40);
    const Rgba c = sky.sample(430.0 / 1440);
    EXPECT_NEAR(duha.tint.b, c.b * 0.9, 1e-12);
}

TEST_F(DialFixture, TimesWithoutAValueDrawNoArc) {
    DayTimes res = day(std::nullopt);
    res.set(TimeId::asr, std::nullopt);
    res.set(TimeId::asr_karahat, std::nullopt);
    dial.vakit_ciz(res, kAll);
    EXPECT_FALSE(at("asr").visible);
    EXPECT_FALSE(at("ikindi_ker").visible);
    EXPECT_DOUBLE_EQ(at("zuhr").value, 1087 - 735);  // zuhr now runs to maghrib
}

// ---------------------------------------------------------------- toggles and markers

struct ToggleCase {
    std::array<bool, 3> toggles;
    std::vector<std::string_view> hidden;
    friend void PrintTo(const ToggleCase& c, std::ostream* os) {
        *os << "vakit_goster " << c.toggles[0] << c.toggles[1] << c.toggles[2];
    }
};

class Toggles : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(Toggles, HideTheirSetAndKeepTheMainArcs) {
    SkyGradient sky;
    DialModel dial(sky);
    DayTimes res = day();
    dial.vakit_ciz(res, GetParam().toggles);
    for (const auto name : GetParam().hidden) EXPECT_FALSE(dial.find(name)->visible) << name;
    for (const Indicator& i : dial.indicators()) {
        if (i.kind == IndicatorKind::main) {
            EXPECT_TRUE(i.visible) << i.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachToggle, Toggles,
    ::testing::Values(ToggleCase{{false, true, true},
                                 {"duha", "ikindi_ker", "aksam_kerahat", "teheccud_start", "seher_start"}},
                      ToggleCase{
                          {true, false, true},
                          {"day_morning_third_start", "day_noon_third_start", "day_evening_third_start",
                           "night_first_third_start", "night_second_third_start", "night_last_third_start"}},
                      ToggleCase{{true, true, false}, {"dahve", "nisfu_leyl", "qibla_time"}}));

TEST_F(DialFixture, MarkersStartThreeMinutesBeforeTheirTime) {
    DayTimes res = day(std::nullopt);
    res.set(TimeId::fajr, 240);       // 04:00: anchor 240
    res.set(TimeId::midnight, 10);  // 00:10
    dial.vakit_ciz(res, kAll);
    EXPECT_DOUBLE_EQ(at("nisfu_leyl").start_angle, 240 + 301.75);
    EXPECT_DOUBLE_EQ(at("dahve").start_angle, 240 + (630 - 3 - 240) / 4.0);
    EXPECT_DOUBLE_EQ(at("qibla_time").start_angle, 240 + (800 - 3 - 240) / 4.0);
    EXPECT_DOUBLE_EQ(at("qibla_time").value, kMarkerExtentMinutes);
    EXPECT_TRUE(at("qibla_time").visible);

    res.remove(TimeId::qibla_time);  // the table puts it there only when its toggle is on
    dial.vakit_ciz(res, kAll);
    EXPECT_FALSE(at("qibla_time").visible);
}

TEST_F(DialFixture, RedrawingHidesWhatTheNewDayLacks) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    ASSERT_TRUE(at("aksam_kerahat").visible);
    DayTimes next = day();
    next.remove(TimeId::maghrib_karahat);
    dial.vakit_ciz(next, kAll);
    EXPECT_FALSE(at("aksam_kerahat").visible);
}

// ---------------------------------------------------------------- no fajr

TEST_F(DialFixture, ADayWithoutFajrDrawsNothingAndSaysSo) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    dial.the_sun(300, 1170, 600, res);
    ASSERT_TRUE(dial.sun_visible());

    DayTimes polar = day(-19.0);
    polar.set(TimeId::fajr, std::nullopt);  // the almanac method when the sun never gets that low
    dial.vakit_ciz(polar, kAll);
    EXPECT_FALSE(dial.has_fajr());
    for (const Indicator& i : dial.indicators()) EXPECT_FALSE(i.visible) << i.name;
    dial.the_sun(std::nan(""), 1170, 600, polar);
    EXPECT_FALSE(dial.sun_visible());
}

// ---------------------------------------------------------------- sun hand

struct HandCase {
    int x;
    double rotation;
    bool day_tint;
    friend void PrintTo(const HandCase& c, std::ostream* os) { *os << "minute " << c.x; }
};

class Hand : public ::testing::TestWithParam<HandCase> {};

TEST_P(Hand, StandsADegreePastThePresentMinute) {
    SkyGradient sky;
    DialModel dial(sky);
    const DayTimes res = day();  // fajr 300, isha 1170, anchor 251
    dial.the_sun(300, 1170, GetParam().x, res);
    EXPECT_TRUE(dial.sun_visible());
    EXPECT_DOUBLE_EQ(dial.sun_rotation(), GetParam().rotation);
    EXPECT_EQ(dial.sun_tint(), GetParam().day_tint ? DialModel::kSunDay : DialModel::kSunNight);
}

INSTANTIATE_TEST_SUITE_P(ThroughTheDay, Hand,
                         ::testing::Values(HandCase{300, 252, true},  // at fajr: anchor + 1
                                           HandCase{360, 267, true},  // an hour later: 15 degrees on
                                           HandCase{1170, 251 + 870 / 4.0 + 1, true},   // at isha still white
                                           HandCase{1171, 251 + 871 / 4.0 + 1, false},  // after isha grey
                                           HandCase{299, 251 + 1439 / 4.0 + 1,
                                                    false},  // before fajr grey, nearly round
                                           HandCase{0, 251 + 1140 / 4.0 + 1, false}));  // midnight

TEST(HandTest, AnIshaPastMidnightLeavesTheDayWhite) {
    SkyGradient sky;
    DialModel dial(sky);
    DayTimes res = day();  // fajr 01:35, isha 01:03 the next night: a summer day at 66 degrees north
    res.set(TimeId::fajr, 95);
    res.set(TimeId::isha, 63);
    const std::pair<int, bool> cases[] = {{95, true}, {780, true}, {1439, true}, {0, true},
                                          {63, true}, {64, false}, {94, false}};
    for (const auto& [x, white] : cases) {
        dial.the_sun(95, 63, x, res);
        EXPECT_EQ(dial.sun_tint(), white ? DialModel::kSunDay : DialModel::kSunNight) << x;
    }
}

TEST_F(DialFixture, TheHandStandsInOneMainPeriod) {
    DayTimes res = day();
    dial.vakit_ciz(res, kAll);
    const std::pair<int, std::string_view> cases[] = {{300, "fajr"}, {367, "fajr"},     {368, "tulu"},
                                                      {800, "zuhr"}, {1169, "maghrib"}, {1170, "isha"},
                                                      {0, "isha"},   {299, "isha"}};
    for (const auto& [x, name] : cases) {
        dial.the_sun(300, 1170, x, res);
        EXPECT_EQ(dial.current(), name) << x;
    }
    DayTimes none = day();
    none.remove(TimeId::fajr);
    dial.vakit_ciz(none, kAll);
    dial.the_sun(std::nan(""), 1170, 800, none);
    EXPECT_EQ(dial.current(), "");
}
