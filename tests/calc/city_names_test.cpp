// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Places by the names people call them: the names in each language of the interface, the search
// over all of them with the better match and the larger place first, the zone of a place and the
// place a device's zone suggests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/city_directory.hpp"
#include "calc/prayer_calc.hpp"

namespace orv {
namespace {

// Four namesakes in two countries, one of them found only through its Turkish name, and a
// country whose zone its places inherit.
constexpr const char* kSmall = R"({
  "Birleşik Krallık": {"en": "United Kingdom", "de": "Vereinigtes Königreich", "ar": "المملكة المتحدة",
                       "also": ["BK"], "zone": "Europe/London", "cities": {
    "London": {"lat": 51.5, "lon": -0.13, "tz": 0, "alt": 25, "pop": 8961989, "tr": "Londra", "ar": "لندن"},
    "Londonderry County Borough": {"lat": 55, "lon": -7.3, "tz": 0, "alt": 0, "pop": 83652}}},
  "Amerika Birleşik Devletleri": {"en": "United States of America", "zone": "America/New_York", "cities": {
    "London": {"lat": 39.9, "lon": -83.4, "tz": -5, "alt": 321, "pop": 10060},
    "New London": {"lat": 41.4, "lon": -72.1, "tz": -5, "alt": 0, "pop": 27179},
    "New York City": {"lat": 40.7, "lon": -74.0, "tz": -5, "alt": 10, "pop": 8804190},
    "Paris": {"lat": 33.7, "lon": -95.6, "tz": -6, "alt": 183, "pop": 24782, "zone": "America/Chicago"},
    "Chicago": {"lat": 41.9, "lon": -87.6, "tz": -6, "alt": 179, "pop": 2696555, "zone": "America/Chicago"},
    "Aurora": {"lat": 41.8, "lon": -88.3, "tz": -6, "alt": 200, "pop": 180542, "zone": "America/Chicago"}}}})";

std::vector<std::string> found(const CityDirectory& root, const char* typed) {
    std::vector<std::string> out;
    for (const auto& m : PlaceIndex(root.countries()).find(typed))
        out.push_back(m.city->names.key + " / " + m.country->names.key);
    return out;
}

CityDirectory small_directory() {
    CityDirectory d;
    EXPECT_FALSE(d.read_city_directory(kSmall));
    return d;
}

PlaceNames names(const char* key, const char* json) { return country_from_record(key, Record::parse(json)).names; }

TEST(PlaceSearch, TheWholeNameFirstThenAStartThenAWordAmongEqualsTheLargerPlace) {
    const CityDirectory root = small_directory();
    EXPECT_EQ(found(root, "london"),
              (std::vector<std::string>{"London / Birleşik Krallık", "London / Amerika Birleşik Devletleri",
                                        "Londonderry County Borough / Birleşik Krallık",
                                        "New London / Amerika Birleşik Devletleri"}));
    // "Londra" is the Turkish name of one of them only.
    EXPECT_EQ(found(root, "LONDRA"), (std::vector<std::string>{"London / Birleşik Krallık"}));
    EXPECT_EQ(found(root, "لندن"), (std::vector<std::string>{"London / Birleşik Krallık"}));
    EXPECT_TRUE(found(root, "  ").empty());
    EXPECT_TRUE(found(root, "ondon").empty());
}

TEST(PlaceNames, EachLanguageShowsItsNameElseTheTurkishKeyOrTheEnglishName) {
    const PlaceNames london = names("London", R"({"tr": "Londra", "ar": "لندن"})");
    const PlaceNames istanbul = names("İstanbul", R"({"en": "Istanbul", "ar": "إسطنبول"})");
    const PlaceNames munich = names("Munich", R"({"tr": "Münih", "de": "München", "en": ""})");
    const struct {
        const char* key;
        const PlaceNames* entry;
        const char* tr;
        const char* en;
        const char* de;
        const char* ar;
    } cases[] = {
        {"London", &london, "Londra", "London", "London", "لندن"},
        {"İstanbul", &istanbul, "İstanbul", "Istanbul", "Istanbul", "إسطنبول"},
        {"Munich", &munich, "Münih", "Munich", "München", "Munich"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_name(*c.entry, "tr"), c.tr) << c.key;
        EXPECT_EQ(shown_name(*c.entry, "en"), c.en) << c.key;
        EXPECT_EQ(shown_name(*c.entry, "de"), c.de) << c.key;
        EXPECT_EQ(shown_name(*c.entry, "ar"), c.ar) << c.key;
    }
    EXPECT_EQ(entry_names(names("London", R"({"tr": "Londra", "also": ["LDN", 4], "de": "London"})")),
              (std::vector<std::string>{"London", "Londra", "LDN"}));
}

TEST(PlaceZone, ThePlacesOwnZoneElseItsCountrysElseNone) {
    const CityDirectory d = small_directory();
    const Country& us = *d.country("Amerika Birleşik Devletleri");
    EXPECT_EQ(place_zone(us, *d.entry("Amerika Birleşik Devletleri", "Paris")), "America/Chicago");
    EXPECT_EQ(place_zone(us, *d.entry("Amerika Birleşik Devletleri", "London")), "America/New_York");
    const Country none = country_from_record("X", Record::parse(R"({"cities": {"Y": {"zone": 3}}})"));
    EXPECT_EQ(place_zone(none, none.cities.at(0)), "");
    EXPECT_EQ(d.zone_of("Birleşik Krallık", "London"), "Europe/London");
    EXPECT_EQ(d.zone_of("Birleşik Krallık", "Atlantis"), "");
    EXPECT_EQ(d.zone_of("Atlantis", "London"), "");
}

TEST(PlaceOfZone, TheCityThatNamesTheZoneElseTheLargestOfTheZone) {
    const CityDirectory d = small_directory();
    const std::vector<Country>& root = d.countries();
    using Place = std::pair<std::string, std::string>;
    EXPECT_EQ(place_of_zone(root, "Europe/London"), (Place{"Birleşik Krallık", "London"}));
    // "New York City" begins with the zone's "New York"; the London of Ohio is larger than none.
    EXPECT_EQ(place_of_zone(root, "America/New_York"), (Place{"Amerika Birleşik Devletleri", "New York City"}));
    EXPECT_EQ(place_of_zone(root, "America/Chicago"), (Place{"Amerika Birleşik Devletleri", "Chicago"}));
    // A zone that no place of the directory has suggests nothing.
    EXPECT_EQ(place_of_zone(root, "America/Indiana/Knox"), std::nullopt);
    EXPECT_EQ(place_of_zone(root, "UTC"), std::nullopt);
    EXPECT_EQ(place_of_zone(root, ""), std::nullopt);
    EXPECT_EQ(place_of_zone({}, "Europe/London"), std::nullopt);
}

// --- the shipped directory --------------------------------------------------------------------

class ShippedNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        calc_ = new PrayerCalc;
        calc_->load_data();
        index_ = new PlaceIndex(calc_->city_directory().countries());
    }
    static void TearDownTestSuite() {
        delete index_;
        delete calc_;
    }
    static const std::vector<Country>& root() { return calc_->city_directory().countries(); }
    static PrayerCalc* calc_;
    static PlaceIndex* index_;
};
PrayerCalc* ShippedNames::calc_ = nullptr;
PlaceIndex* ShippedNames::index_ = nullptr;

struct FirstFound {
    const char* typed;
    const char* country;  // the directory's keys
    const char* city;
};

class ShippedSearch : public ShippedNames, public ::testing::WithParamInterface<FirstFound> {};

TEST_P(ShippedSearch, TheCityMeantComesFirst) {
    const auto matches = index_->find(GetParam().typed);
    ASSERT_FALSE(matches.empty()) << GetParam().typed;
    EXPECT_EQ(matches.front().country->names.key + " / " + matches.front().city->names.key,
              std::string(GetParam().country) + " / " + GetParam().city)
        << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Turkish, ShippedSearch,
    ::testing::Values(FirstFound{"Londra", "Birleşik Krallık", "London"}, FirstFound{"Viyana", "Avusturya", "Vienna"},
                      FirstFound{"Münih", "Almanya", "Munich"}, FirstFound{"Mekke", "Suudi Arabistan", "Mecca"},
                      FirstFound{"Medine", "Suudi Arabistan", "Medina"}, FirstFound{"Kahire", "Mısır", "Cairo"},
                      FirstFound{"Bağdat", "Irak", "Baghdad"}, FirstFound{"Moskova", "Rusya", "Moscow"},
                      FirstFound{"Atina", "Yunanistan", "Athens"}, FirstFound{"Brüksel", "Belçika", "Brussels"},
                      FirstFound{"Lahey", "Hollanda", "The Hague"}, FirstFound{"Cezayir", "Cezayir", "Algiers"},
                      FirstFound{"Kudüs", "İsrail", "Jerusalem"}, FirstFound{"Şam", "Suriye", "Damascus"},
                      FirstFound{"istanbul", "Türkiye", "İstanbul"}, FirstFound{"sanliurfa", "Türkiye", "Şanlıurfa"}));

INSTANTIATE_TEST_SUITE_P(
    Namesakes, ShippedSearch,
    ::testing::Values(FirstFound{"London", "Birleşik Krallık", "London"}, FirstFound{"Paris", "Fransa", "Paris"},
                      FirstFound{"Medina", "Suudi Arabistan", "Medina"},
                      FirstFound{"Wellington", "Yeni Zelanda", "Wellington"}, FirstFound{"Lon", "Birleşik Krallık", "London"}));

INSTANTIATE_TEST_SUITE_P(
    GermanAndEnglish, ShippedSearch,
    ::testing::Values(FirstFound{"Mailand", "İtalya", "Milan"}, FirstFound{"Kairo", "Mısır", "Cairo"},
                      FirstFound{"München", "Almanya", "Munich"}, FirstFound{"Wien", "Avusturya", "Vienna"},
                      FirstFound{"Den Haag", "Hollanda", "The Hague"}, FirstFound{"Mekka", "Suudi Arabistan", "Mecca"},
                      FirstFound{"Munich", "Almanya", "Munich"}, FirstFound{"Mecca", "Suudi Arabistan", "Mecca"}));

INSTANTIATE_TEST_SUITE_P(
    Arabic, ShippedSearch,
    ::testing::Values(FirstFound{"القاهرة", "Mısır", "Cairo"}, FirstFound{"مكة", "Suudi Arabistan", "Mecca"},
                      FirstFound{"المدينة المنورة", "Suudi Arabistan", "Medina"},
                      // without the article, with another alif or a teh marbuta typed as heh
                      FirstFound{"قاهرة", "Mısır", "Cairo"}, FirstFound{"اسطنبول", "Türkiye", "İstanbul"},
                      FirstFound{"القاهره", "Mısır", "Cairo"}, FirstFound{"بغداد", "Irak", "Baghdad"}));

TEST_F(ShippedNames, APlaceAndACountryShowInEachLanguage) {
    const struct {
        const char* country;
        const char* city;
        const char* tr[2];
        const char* en[2];
        const char* de[2];
        const char* ar[2];
    } cases[] = {
        {"Almanya", "Munich", {"Almanya", "Münih"}, {"Germany", "Munich"}, {"Deutschland", "München"},
         {"ألمانيا", "ميونخ"}},
        {"Türkiye", "İstanbul", {"Türkiye", "İstanbul"}, {"Türkiye", "Istanbul"}, {"Türkei", "Istanbul"},
         {"تركيا", "إسطنبول"}},
        {"Mısır", "Cairo", {"Mısır", "Kahire"}, {"Egypt", "Cairo"}, {"Ägypten", "Kairo"}, {"مصر", "القاهرة"}},
    };
    for (const auto& c : cases) {
        const PlaceNames& country = calc_->city_directory().country(c.country)->names;
        const PlaceNames& city = calc_->city_directory().entry(c.country, c.city)->names;
        for (const auto& [language, shown] :
             {std::pair{"tr", c.tr}, std::pair{"en", c.en}, std::pair{"de", c.de}, std::pair{"ar", c.ar}}) {
            EXPECT_EQ(shown_name(country, language), shown[0]) << c.country << " " << language;
            EXPECT_EQ(shown_name(city, language), shown[1]) << c.city << " " << language;
        }
    }
}

TEST_F(ShippedNames, ACountryIsFoundByItsNameInEachLanguage) {
    for (const auto& [typed, key] : {std::pair{"Deutschland", "Almanya"}, std::pair{"Norwegen", "Norveç"},
                                     std::pair{"اليونان", "Yunanistan"}, std::pair{"Germany", "Almanya"},
                                     std::pair{"ABD", "Amerika Birleşik Devletleri"}}) {
        const Country* found_country = find_country(root(), typed);
        ASSERT_NE(found_country, nullptr) << typed;
        EXPECT_EQ(found_country->names.key, key) << typed;
    }
}

TEST_F(ShippedNames, EveryPlaceHasAZoneAndTheDeviceZoneSuggestsItsCity) {
    std::size_t without = 0;
    for (const Country& country : root())
        for (const CityEntry& entry : country.cities)
            if (place_zone(country, entry).empty()) ++without;
    EXPECT_EQ(without, 0u);
    using Place = std::pair<std::string, std::string>;
    EXPECT_EQ(place_of_zone(root(), "Europe/Berlin"), (Place{"Almanya", "Berlin"}));
    EXPECT_EQ(place_of_zone(root(), "Europe/Istanbul"), (Place{"Türkiye", "İstanbul"}));
    EXPECT_EQ(place_of_zone(root(), "Asia/Kolkata"), (Place{"Hindistan", "Kolkata"}));
    EXPECT_EQ(place_of_zone(root(), "America/New_York"), (Place{"Amerika Birleşik Devletleri", "New York City"}));
    EXPECT_EQ(calc_->city_directory().zone_of("Amerika Birleşik Devletleri", "Chicago"), "America/Chicago");
}

}  // namespace
}  // namespace orv
