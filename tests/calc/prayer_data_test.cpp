// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The angle table and the city directory: reading, lookups, and the load record's errors.
#include "calc/prayer_calc.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "calc/prayer_data.hpp"
#include "common/data_dir.hpp"

namespace orv {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A scratch folder that disappears with the test.
class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() / ("orv-data-" + std::to_string(std::random_device{}()));
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

AngleTable table_of(std::string_view csv) {
    AngleTable d;
    d.read_angle_table(csv);
    return d;
}

// --- reading the table -------------------------------------------------------------------------

TEST(AngleTableReading, HeaderNamesAreTrimmedAndCaseBlind) {
    const auto d = table_of(" Latitude , Month,FAJR ,isha\n41.0,3,18.5,17.25\n");
    EXPECT_EQ(d.latitude_keys(), std::vector<double>{41.0});
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(41.0, 3, "fajr"), 18.5);
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(41.0, 3, "isha"), 17.25);
}

TEST(AngleTableReading, ThousandthsOnlyInHeaderMode) {
    // Header mode: a value above 50 is in thousandths; 50 itself is degrees, and as many degrees
    // are no depression of a twilight, so its row is left out.
    const auto header = table_of("lat,month,fajr,isha\n41,1,18500,30000\n41,2,18,50\n");
    EXPECT_DOUBLE_EQ(*header.lookup_csv_angle(41, 1, "fajr"), 18.5);
    EXPECT_DOUBLE_EQ(*header.lookup_csv_angle(41, 1, "isha"), 30.0);
    EXPECT_EQ(header.lookup_csv_angle(41, 2, "fajr"), std::nullopt);
    // No month column: positional mode, the header line is still not data, nothing is divided:
    // 18500 stays 18500 and is no angle either.
    const auto positional = table_of("lat,fajr,isha,x\n41,1,18,16\n41,2,18500,16\n");
    EXPECT_EQ(positional.latitude_keys(), std::vector<double>{41.0});
    EXPECT_DOUBLE_EQ(*positional.lookup_csv_angle(41, 1, "fajr"), 18.0);
    EXPECT_EQ(positional.lookup_csv_angle(41, 2, "fajr"), std::nullopt);
}

TEST(AngleTableReading, RowsShareHalfDegreeKeysAndLaterRowsReplace) {
    const auto d =
        table_of("lat,month,fajr,isha\n41.0,6,18,17\n41.2,6,16,15\n-41.25,6,10,9\n41.25,6,12,11\n");
    // 41.0 and 41.2 share key 41.0, the second replacing the first; +-41.25 round away from zero.
    EXPECT_EQ(d.latitude_keys(), (std::vector<double>{41.0, -41.5, 41.5}));
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(41.0, 6, "fajr"), 16.0);
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(-41.5, 6, "isha"), 9.0);
}

TEST(AngleTableReading, SkipsShortRowsBlankLinesAndCarriageReturns) {
    const auto d =
        table_of("lat,month,fajr,isha,midnight_alt_deg\r\n\r\n  \n41,1,18\n42,2,19,17,-6560\r\n42,3,x,17\n");
    EXPECT_EQ(d.latitude_keys(), std::vector<double>{42.0});
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(42, 2, "fajr"), 19.0);
    // A cell that is not a number damages its row, which is left out.
    EXPECT_EQ(d.lookup_csv_angle(42, 3, "fajr"), std::nullopt);
    EXPECT_TRUE(d.lookup_reads_damage(42, 3));
    EXPECT_EQ(d.lookup_csv_angle(42, 1, "fajr"), std::nullopt);
    EXPECT_FALSE(d.lookup_reads_damage(42, 1));
}

// A table that degrades says so once, naming the file; a clean one says nothing.
TEST(AngleTableReading, WarnsOnceAboutWhatItLeftOut) {
    const std::string damaged =
        "[WARN] global_fajr_0.5deg_monthly.csv: damaged data file: rows left out, their values outside the ranges "
        "that make sense (a latitude -90..90, a month 1..12, fajr and isha depressions above 0 and up to 30 "
        "degrees, a midnight altitude of -90000..90000 thousandths): ";
    const struct {
        const char* csv;
        std::vector<std::string> warnings;
    } cases[] = {
        {"", {"[WARN] global_fajr_0.5deg_monthly.csv: no row with a latitude, a month 1..12 and fajr and isha angles"}},
        {"lat,month,fajr,isha\n41,1,18\n",
         {"[WARN] global_fajr_0.5deg_monthly.csv: no row with a latitude, a month 1..12 and fajr and isha angles"}},
        {"lat,month,fajr,isha\nx,y,z,w\nnorth,1,a,b\n", {damaged + "2 (line 2: lat \"x\", line 3: lat \"north\")"}},
        {"lat,month,fajr,isha\n41,1,18,17\n41,2,18\n41,13,18,17\n",
         {damaged + "1 (line 4: month 13)", "[WARN] global_fajr_0.5deg_monthly.csv: rows left out (too few cells): 1"}},
        // The first five by line, then how many in all.
        {"lat,month,fajr,isha\n1,1,-95,17\n2,1,0,17\n3,1,18,31\n4,1,18,17\n91,1,18,17\n5,1,nan,17\n6,1,inf,17\n",
         {damaged + "6 (line 2: fajr -95, line 3: fajr 0, line 4: isha 31, line 6: lat 91, line 7: fajr \"nan\", ...)"}},
        {"lat,month,fajr,isha\n41,1,18,17\n", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> said;
        AngleTable d([&](std::string_view line) { said.emplace_back(line); });
        d.read_angle_table(c.csv);
        EXPECT_EQ(said, c.warnings) << c.csv;
        EXPECT_EQ(d.damaged(), c.warnings.size() && c.warnings[0].starts_with(damaged)) << c.csv;
    }
}

// Each value against its range: the row is left out and the warning quotes the value as written.
TEST(AngleTableReading, ValuesOutsideTheirRangesDamageTheRow) {
    const struct {
        const char* row;
        const char* named;
    } cases[] = {
        {"41,1,-95,17,-20000", "fajr -95"},
        {"41,1,18,-0.5,-20000", "isha -0.5"},
        {"41,1,30.5,17,-20000", "fajr 30.5"},
        {"41,1,95000,17,-20000", "fajr 95000"},  // 95 degrees once divided
        {"-90.5,1,18,17,-20000", "lat -90.5"},
        {"1e308,1,18,17,-20000", "lat 1e308"},
        {"41,0,18,17,-20000", "month 0"},
        {"41,1,18,17,90001", "midnight_alt_deg 90001"},
        {"41,1,18,17,\x1b[2J", "midnight_alt_deg \"?[2J\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> said;
        AngleTable d([&](std::string_view line) { said.emplace_back(line); });
        d.read_angle_table(std::string("lat,month,fajr,isha,midnight_alt_deg\n40,1,17,16,-30000\n") + c.row + "\n",
                           "/data/angles.csv");
        ASSERT_EQ(said.size(), 1u) << c.row;
        EXPECT_THAT(said[0], StartsWith("[WARN] /data/angles.csv: damaged data file:")) << c.row;
        EXPECT_THAT(said[0], HasSubstr(std::string(": 1 (line 3: ") + c.named + ")")) << c.row;
        EXPECT_EQ(d.latitude_keys(), std::vector<double>{40.0}) << c.row;
        EXPECT_THAT(d.damage_text(), StartsWith("the angle table /data/angles.csv is a damaged data file")) << c.row;
    }
    // A row at the edges of the ranges is sound.
    const auto edges = table_of("lat,month,fajr,isha,midnight_alt_deg\n-90,12,0.001,30,-90000\n90,1,30,0.5,90000\n");
    EXPECT_FALSE(edges.damaged());
    EXPECT_EQ(edges.latitude_keys(), (std::vector<double>{-90.0, 90.0}));
}

// Which lookups a damaged row spoils: those that would have read it, no others.
TEST(AngleTableDamage, SpoilsTheLookupsThatWouldHaveReadTheRow) {
    const auto d = table_of(
        "lat,month,fajr,isha,midnight_alt_deg\n40,1,17,16,-30000\n40.5,1,17,16,-30000\n41,1,-95,16,-30000\n"
        "41.5,1,18,16,-30000\n41,2,17,16,-30000\n");
    EXPECT_FALSE(d.lookup_reads_damage(40.2, 1));  // between 40 and 40.5
    EXPECT_FALSE(d.lookup_reads_damage(40.5, 1));  // a key's own value
    EXPECT_TRUE(d.lookup_reads_damage(40.7, 1));   // between 40.5 and 41.5, where 41 stood
    EXPECT_TRUE(d.lookup_reads_damage(41.0, 1));
    EXPECT_TRUE(d.lookup_reads_damage(41.3, 1));
    EXPECT_FALSE(d.lookup_reads_damage(41.5, 1));
    EXPECT_FALSE(d.lookup_reads_damage(60, 1));  // held at 41.5, beyond the damaged row
    EXPECT_FALSE(d.lookup_reads_damage(41.0, 2));
    EXPECT_TRUE(d.bias_reads_damage(40.5, 1));  // its upper neighbour reads 41
    EXPECT_FALSE(d.bias_reads_damage(40.0, 1));
    // The nearest key: a damaged one at least as near as the chosen one might have been it.
    EXPECT_TRUE(d.nearest_reads_damage(41.1, 1, Twilight::fajr, AngleTable::Nearest::geographic));
    EXPECT_FALSE(d.nearest_reads_damage(40.1, 1, Twilight::fajr, AngleTable::Nearest::geographic));
    // The highest dark-enough key up to the place: 40.5 for 41.2, where 41 might have been it.
    EXPECT_TRUE(d.nearest_reads_damage(41.2, 1, Twilight::fajr, AngleTable::Nearest::dynamic));
    EXPECT_FALSE(d.nearest_reads_damage(40.7, 1, Twilight::fajr, AngleTable::Nearest::dynamic));  // 41 beyond
    EXPECT_FALSE(d.nearest_reads_damage(42, 1, Twilight::fajr, AngleTable::Nearest::dynamic));  // 41.5 wins

    // A row whose latitude or month is itself damaged may have stood anywhere in its month, or
    // in any month.
    const auto lat = table_of("lat,month,fajr,isha\n41,1,18,17\n41,2,18,17\nx,1,18,17\n");
    EXPECT_TRUE(lat.lookup_reads_damage(41, 1));
    EXPECT_FALSE(lat.lookup_reads_damage(41, 2));
    const auto month = table_of("lat,month,fajr,isha\n41,1,18,17\n41,2,18,17\n41,x,18,17\n");
    EXPECT_TRUE(month.lookup_reads_damage(41, 1));
    EXPECT_TRUE(month.lookup_reads_damage(41, 2));
}

// A later row of the same key and month replaces an earlier one, damaged or not.
TEST(AngleTableDamage, ALaterRowReplacesTheCell) {
    const auto spoilt = table_of("lat,month,fajr,isha\n41,1,18,17\n41.2,1,-95,17\n");
    EXPECT_EQ(spoilt.lookup_csv_angle(41, 1, "fajr"), std::nullopt);
    EXPECT_TRUE(spoilt.lookup_reads_damage(41, 1));
    const auto mended = table_of("lat,month,fajr,isha\n41,1,-95,17\n41.2,1,18,17\n");
    EXPECT_DOUBLE_EQ(*mended.lookup_csv_angle(41, 1, "fajr"), 18.0);
    EXPECT_FALSE(mended.lookup_reads_damage(41, 1));
    EXPECT_TRUE(mended.damaged());  // the file still was: its warning said so
}

TEST(AngleTableReading, MonthIsTheWholeNumberBeforeThePoint) {
    const auto d = table_of("lat,month,fajr,isha\n45,7.9,15,14\n");
    EXPECT_DOUBLE_EQ(*d.lookup_csv_angle(45, 7, "fajr"), 15.0);
    EXPECT_EQ(d.lookup_csv_angle(45, 8, "fajr"), std::nullopt);
}

// --- lookups -------------------------------------------------------------------------------------

constexpr std::string_view kTwoKeys = "lat,month,fajr,isha\n41.0,1,18.0,17.0\n41.5,1,19.0,16.0\n";

struct LookupCase {
    double lat;
    int month;
    const char* type;
    std::optional<double> expected;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.lat << "/" << c.month << "/" << c.type; }

class LookupCsvAngle : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupCsvAngle, InterpolatesAndHoldsTheEnds) {
    const auto d = table_of(kTwoKeys);
    const auto& c = GetParam();
    const auto got = d.lookup_csv_angle(c.lat, c.month, c.type);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_NEAR(*got, *c.expected, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(TwoKeys, LookupCsvAngle,
                         ::testing::Values(LookupCase{41.2, 1, "fajr", 18.4},  // between the keys
                                           LookupCase{41.2, 1, "isha", 16.6},  //
                                           LookupCase{41.5, 1, "fajr", 19.0},  // a key's own value
                                           LookupCase{30.0, 1, "fajr", 18.0},  // below the lowest key
                                           LookupCase{80.0, 1, "isha", 16.0},  // above the highest
                                           LookupCase{41.2, 0, "fajr", 18.4},  // month 0 counts as 1
                                           LookupCase{41.2, 2, "fajr", std::nullopt}));

TEST(LookupCsvAngleEmpty, WarnsAndGivesNull) {
    AngleTable d;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(d.lookup_csv_angle(41, 1), std::nullopt);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "[WARN] CSV data not loaded.\n");
    // The others stay silent on an empty table.
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(d.nearest_latitude_method(62, 1, "fajr", "cografi"), std::nullopt);
    EXPECT_EQ(d.nearest_latitude_method(62, 1), std::nullopt);
    EXPECT_EQ(d.adaptive_region_bias(62, 1), 0.0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(NearestLatitude, GeographicTieGoesToTheFirstKeyInFileOrder) {
    const auto forwards = table_of(kTwoKeys);
    EXPECT_DOUBLE_EQ(*forwards.nearest_latitude_method(41.25, 1, "fajr", "cografi"), 18.0);
    const auto backwards = table_of("lat,month,fajr,isha\n41.5,1,19.0,16.0\n41.0,1,18.0,17.0\n");
    EXPECT_DOUBLE_EQ(*backwards.nearest_latitude_method(41.25, 1, "fajr", "cografi"), 19.0);
    EXPECT_EQ(forwards.nearest_latitude_method(41.25, 2, "fajr", "cografi"), std::nullopt);
}

// Midnight altitudes chosen so that the sun sinks below 10 degrees up to 60 and only to 5 above.
constexpr std::string_view kHighLatitudes =
    "lat,month,fajr,isha,midnight_alt_deg\n"
    "35,6,18,17,-50000\n"
    "45,6,15,14,-20000\n"
    "55,6,10,9,-11000\n"
    "60,6,10,9,-10000\n"
    "65,6,10,9,-5000\n"
    "70,6,4,3,-4500\n"
    "72,6,4,3,-4000\n"
    "-50,6,12,11,-30000\n";

TEST(DynamicNearestLatitude, HighestDarkEnoughKeyWithinTheLimits) {
    const auto d = table_of(kHighLatitudes);
    EXPECT_EQ(d.find_dynamic_nearest_latitude(35, 6), std::nullopt);        // below 40
    EXPECT_EQ(d.find_dynamic_nearest_latitude(55, 6), 55.0);                // never above the target
    EXPECT_EQ(d.find_dynamic_nearest_latitude(64, 6), 60.0);                // 60 reaches exactly -10
    EXPECT_EQ(d.find_dynamic_nearest_latitude(75, 6), 72.0);                // 72 sinks to 4.0, fajr 4
    EXPECT_EQ(d.find_dynamic_nearest_latitude(75, 6, "fajr", true), 70.0);  // polar: capped at 70
    EXPECT_EQ(d.find_dynamic_nearest_latitude(-66, 6), -50.0);              // only its own hemisphere
    EXPECT_EQ(d.find_dynamic_nearest_latitude(64, 7), std::nullopt);        // month not in the table
    EXPECT_DOUBLE_EQ(*d.nearest_latitude_method(64, 6, "isha"), 9.0);
}

TEST(DynamicNearestLatitude, PositionalRowsNeverQualify) {
    const auto d = table_of("lat,fajr\n50,6,18,17\n");
    EXPECT_EQ(d.find_dynamic_nearest_latitude(55, 6), std::nullopt);
}

struct BiasCase {
    const char* csv;
    double lat;
    double expected;
};
void PrintTo(const BiasCase& c, std::ostream* os) { *os << c.lat << ": " << c.expected; }

class RegionBias : public ::testing::TestWithParam<BiasCase> {};

TEST_P(RegionBias, MeanNeighbourChangeClamped) {
    const auto d = table_of(GetParam().csv);
    EXPECT_NEAR(d.adaptive_region_bias(GetParam().lat, 3), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionBias,
    ::testing::Values(
        BiasCase{"lat,month,fajr,isha\n40.5,3,17,17\n41,3,18,17\n41.5,3,20,17\n", 41, 0.5},    // (-1 + 2) / 2
        BiasCase{"lat,month,fajr,isha\n40.5,3,17,17\n41,3,18,17\n41.5,3,21.4,17\n", 41, 0.5},  // 1.2 clamped
        BiasCase{"lat,month,fajr,isha\n40.5,3,18.6,17\n41,3,18,17\n41.5,3,18.2,17\n", 41,
                 0.4},                                                         // (0.6 + 0.2) / 2
        BiasCase{"lat,month,fajr,isha\n40.5,3,18.4,17\n41,3,18,17\n", 41, 0.2},  // top key: (0.4 + 0) / 2
        BiasCase{"lat,month,fajr,isha\n41,4,18,17\n", 41, 0.0}));               // no entry for the month

// --- the city directory -------------------------------------------------------------------------

constexpr std::string_view kDirectory = R"({
  "Türkiye": {"cities": {"İstanbul": {"lat": 41.01, "lon": 28.97, "tz": 3, "alt": 39},
                         "Ankara": {"lat": 39.93, "lon": 32.86, "tz": 3, "alt": 938}}},
  "Nowhere": {"flag": "none"},
  "Twinland": {"cities": {"East": {"lat": 0.0, "lon": 1.0}, "West": {"lat": 0.0, "lon": -1.0}}}
})";

struct LoadedDirectory : ::testing::Test {
    void SetUp() override {
        const auto json = dir.write("cities.json", std::string(kDirectory));
        const auto result = data.load_data(dir.path() / "none.csv", json);
        ASSERT_TRUE(result["json"].get<bool>()) << result.dump();
    }
    TempDir dir;
    PrayerCalc data;
};

// Coordinates beyond the globe once reached the globe's renderer from the directory.
TEST(CityDirectoryReading, ACityOffTheGlobeLosesItsCoordinatesWithOneWarning) {
    std::vector<std::string> said;
    CityDirectory d([&](std::string_view line) { said.emplace_back(line); });
    ASSERT_FALSE(d.read_city_directory(R"({"X": {"cities": {
        "Far": {"lat": 1e308, "lon": 1e308, "tz": 3}, "Text": {"lat": "41", "lon": 29},
        "Edge": {"lat": -90, "lon": 180}, "Near": {"lat": 41.0, "lon": 29.0}}}})"));
    EXPECT_FALSE(d.get_city_coords("X", "Far").contains("lat"));
    EXPECT_FALSE(d.get_city_coords("X", "Text").contains("lon"));
    EXPECT_EQ(d.get_city_coords("X", "Edge")["lat"], -90);
    EXPECT_EQ(d.find_nearest_city(45, 45)["city"], "Near");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("worldcities_by_country.json"), std::string::npos);
    EXPECT_TRUE(said[0].ends_with(": 2"));
}

// Three countries as the file gives them, one place out of range of the offsets and one off the
// globe: the typed directory keeps the file's order and every field the program reads, and the
// records built from it are the file's own, byte for byte, less what the reading left out.
TEST(CityDirectoryReading, TheTypedDirectoryKeepsTheFileAndItsRecordsAreTheFilesOwn) {
    constexpr const char* kFile = R"({
  "Türkiye": {"en": "Türkiye", "en_also": ["Turkey"], "de": "Türkei", "ar": "تركيا", "zone": "Europe/Istanbul",
    "cities": {
      "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39, "pop": 14804116, "en": "Istanbul"},
      "Ankara": {"lat": 39.91987, "lon": 32.85427, "tz": 3, "alt": 850, "pop": 3517182}}},
  "Hindistan": {"en": "India", "ar": "الهند", "also": ["Bharat"], "zone": "Asia/Kolkata", "cities": {
      "New Delhi": {"lat": 28.63576, "lon": 77.22445, "tz": 5.5, "alt": 216, "ascii": "New Delhi"},
      "Bozuk": {"lat": 20.5, "lon": 70.5, "tz": 55, "alt": 0}}},
  "Belçika": {"en": "Belgium", "de": "Belgien", "zone": "Europe/Brussels", "cities": {
      "Brussels": {"lat": 50.85045, "lon": 4.34878, "tz": 1, "alt": 28, "pop": 1019022, "tr": "Brüksel",
                   "local": "Bruxelles"},
      "Nowhere": {"lat": 95.5, "lon": 4.5, "tz": 1, "alt": 0, "zone": "Europe/Paris"}}}})";
    std::vector<std::string> said;
    CityDirectory d([&](std::string_view line) { said.emplace_back(line); });
    ASSERT_FALSE(d.read_city_directory(kFile, "/data/cities.json"));

    std::vector<std::string> order;
    for (const Country& c : d.countries()) {
        order.push_back(c.names.key);
        for (const CityEntry& city : c.cities) order.push_back(" " + city.names.key);
    }
    EXPECT_THAT(order, ElementsAre("Türkiye", " İstanbul", " Ankara", "Hindistan", " New Delhi", "Belçika",
                                   " Brussels", " Nowhere"));
    const Country& turkiye = d.countries().front();
    EXPECT_EQ(turkiye.names.de, "Türkei");
    EXPECT_THAT(turkiye.names.en_also, ElementsAre("Turkey"));
    EXPECT_EQ(turkiye.zone, "Europe/Istanbul");
    const CityEntry& delhi = *d.entry("Hindistan", "New Delhi");
    EXPECT_EQ(delhi.tz, 5.5);
    EXPECT_EQ(delhi.alt_m, 216.0);
    EXPECT_EQ(delhi.pop, std::nullopt);
    EXPECT_EQ(delhi.names.ascii, "New Delhi");
    const CityEntry& brussels = *d.entry("Belçika", "Brussels");
    EXPECT_EQ(brussels.names.local, "Bruxelles");
    EXPECT_EQ(shown_name(brussels.names, "tr"), "Brüksel");
    EXPECT_EQ(d.entry("Belçika", "Nowhere")->lat, std::nullopt);
    EXPECT_EQ(d.zone_of("Belçika", "Nowhere"), "Europe/Paris");
    EXPECT_EQ(d.zone_of("Belçika", "Brussels"), "Europe/Brussels");

    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "[WARN] /data/cities.json: cities left without a place, their coordinates not a latitude "
                       "-90..90 and a longitude -180..180: 1");
    EXPECT_THAT(said[1], StartsWith("[WARN] /data/cities.json: damaged data file: places left out"));
    EXPECT_THAT(said[1], EndsWith(": 1 (Hindistan/Bozuk: tz 55)"));

    // The records: the whole directory, a CityEntry, a NearestCity.
    Record file = Record::parse(kFile);
    file["Hindistan"]["cities"].erase("Bozuk");
    file["Belçika"]["cities"]["Nowhere"].erase("lat");
    file["Belçika"]["cities"]["Nowhere"].erase("lon");
    EXPECT_EQ(d.cities_by_country().dump(), file.dump());
    EXPECT_EQ(d.get_city_coords("Türkiye", "Ankara").dump(),
              R"({"lat":39.91987,"lon":32.85427,"tz":3,"alt":850,"pop":3517182})");
    EXPECT_EQ(d.get_city_coords("Hindistan", "Bozuk"), nullptr);
    EXPECT_EQ(d.find_nearest_city(50.85045, 4.34878).dump(),
              R"({"country":"Belçika","city":"Brussels","lat":50.85045,"lon":4.34878,"dist":0.0})");
}

// A place or a country that is not an object in the file keeps its name and nothing else: it is
// listed and searched by its key, never measured or looked up for coordinates.
TEST(CityDirectoryReading, AnEntryThatIsNotAnObjectIsANameOnly) {
    CityDirectory d([](std::string_view) {});
    ASSERT_FALSE(d.read_city_directory(R"({"A": {"zone": "Asia/Dubai", "cities": {"Odd": 5, "B": {"lat": 1, "lon": 2}}},
                                           "C": "no country", "D": {"en": "Dee"}})"));
    ASSERT_EQ(d.countries().size(), 3u);
    EXPECT_TRUE(d.entry("A", "Odd")->damaged);
    EXPECT_EQ(d.city("A", "Odd"), std::nullopt);
    EXPECT_EQ(d.zone_of("A", "Odd"), "Asia/Dubai");
    EXPECT_EQ(d.find_nearest_city(0, 0)["city"], "B");
    EXPECT_EQ(d.country("C"), nullptr);
    EXPECT_EQ(d.get_city_coords("D", "x"), nullptr);
    EXPECT_EQ(d.cities_by_country().dump(),
              R"({"A":{"zone":"Asia/Dubai","cities":{"Odd":{},"B":{"lat":1,"lon":2}}},"C":{},"D":{"en":"Dee"}})");
    std::vector<std::string> found;
    for (const auto& m : PlaceIndex(d.countries()).find("odd")) found.push_back(m.city->names.key);
    EXPECT_THAT(found, ElementsAre("Odd"));
}

// An offset, an altitude or a zone that no place has once reached the times and the screens:
// the place is left out, and one warning names the file and the entries.
TEST(CityDirectoryReading, APlaceWithAnImpossibleOffsetAltitudeOrZoneIsLeftOut) {
    std::vector<std::string> said;
    CityDirectory d([&](std::string_view line) { said.emplace_back(line); });
    ASSERT_FALSE(d.read_city_directory(R"({
        "X": {"zone": "Europe/Istanbul", "cities": {
            "Tz": {"lat": 41, "lon": 29, "tz": 1e308}, "Alt": {"lat": 41, "lon": 29, "tz": 3, "alt": 1e308},
            "Deep": {"lat": 41, "lon": 29, "alt": -501}, "Text": {"lat": 41, "lon": 29, "tz": "3"},
            "Zone": {"lat": 41, "lon": 29, "zone": "../../etc/passwd"},
            "Edge": {"lat": 41, "lon": 29, "tz": -14, "alt": 9000, "zone": "America/Argentina/Buenos_Aires"},
            "Plain": {"lat": 41, "lon": 29}}},
        "Y": {"zone": 7, "cities": {"A": {"lat": 1, "lon": 2}}},
        "Z": {"cities": {"B": {"lat": 1, "lon": 2, "tz": 14.5}}}})",
                                       "/data/cities.json"));
    const Record root = d.cities_by_country();
    std::vector<std::string> kept;
    for (const auto& [country, entry] : root.items())
        for (const auto& [city, e] : entry["cities"].items()) kept.push_back(country + "/" + city);
    EXPECT_THAT(kept, ElementsAre("X/Edge", "X/Plain"));
    EXPECT_FALSE(root.contains("Y"));  // its zone served every place of it
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], StartsWith("[WARN] /data/cities.json: damaged data file: places left out"));
    EXPECT_THAT(said[0], HasSubstr(": 7 (X/Tz: tz 1e+308, X/Alt: alt 1e+308, X/Deep: alt -501, X/Text: tz \"3\", "
                                   "X/Zone: zone \"../../etc/passwd\", ...)"));
    EXPECT_EQ(d.find_nearest_city(41, 29)["city"], "Edge");
}

// The names an entry is known by and the one the interface shows; a malformed name field is
// passed by, never read as a name.
TEST(CityDirectoryNames, EveryNameOnceTheShownOneByLanguage) {
    const auto names = [](const char* key, const char* json) {
        return country_from_record(key, Record::parse(json)).names;
    };
    const PlaceNames country = names("Türkiye", R"({"en": "Türkiye", "en_also": ["Turkey", 7], "cities": {}})");
    EXPECT_EQ(entry_names(country), (std::vector<std::string>{"Türkiye", "Turkey"}));
    const PlaceNames city = names("İstanbul", R"({"lat": 1, "lon": 2, "en": "Istanbul", "ascii": "Istanbul"})");
    EXPECT_EQ(entry_names(city), (std::vector<std::string>{"İstanbul", "Istanbul"}));
    const PlaceNames odd = names("Munich", R"({"en": 3, "ascii": ["x"], "local": "München"})");
    EXPECT_EQ(entry_names(odd), (std::vector<std::string>{"Munich", "München"}));
    EXPECT_EQ(entry_names(names("Yer", "null")), (std::vector<std::string>{"Yer"}));
    EXPECT_EQ(entry_names(names("ABD", R"({"also": "USA"})")), (std::vector<std::string>{"ABD", "USA"}));

    EXPECT_EQ(shown_name(city, "tr"), "İstanbul");
    for (const char* language : {"en", "de", "ar"}) EXPECT_EQ(shown_name(city, language), "Istanbul");
    EXPECT_EQ(shown_name(odd, "en"), "Munich");  // no English name: the key
    EXPECT_EQ(shown_name(names("X", R"({"en": ""})"), "en"), "X");
}

TEST(CityDirectoryNames, ACountryIsFoundByAnyOfItsNames) {
    CityDirectory d;
    ASSERT_FALSE(d.read_city_directory(R"({
        "Türkiye": {"en": "Türkiye", "en_also": ["Turkey"], "cities": {}},
        "Yeni Zelanda": {"en": "New Zealand", "cities": {}},
        "Bozuk": {"en": ["not a name"]}})"));
    const struct {
        const char* typed;
        const char* found;  // nullptr: none
    } cases[] = {{"Türkiye", "Türkiye"}, {"TURKIYE", "Türkiye"},         {"Turkey", "Türkiye"},
                 {"turkey", "Türkiye"},  {"new zealand", "Yeni Zelanda"}, {"yeni zelanda", "Yeni Zelanda"},
                 {"Zealand", nullptr},   {"not a name", nullptr},         {"", nullptr}};
    for (const auto& c : cases) {
        const Country* found = find_country(d.countries(), c.typed);
        if (c.found == nullptr)
            EXPECT_EQ(found, nullptr) << c.typed;
        else
            EXPECT_TRUE(found != nullptr && found->names.key == c.found) << c.typed;
    }
}

TEST(Haversine, KnownDistances) {
    EXPECT_NEAR(haversine_km(41.01, 28.97, 39.93, 32.86), 350.25, 0.01);
    EXPECT_EQ(haversine_km(41.01, 28.97, 41.01, 28.97), 0.0);
    EXPECT_NEAR(haversine_km(0, 0, 0, 180), 6371.0 * std::numbers::pi, 1e-9);
}

TEST_F(LoadedDirectory, NearestCityIsExactAtACityAndFirstOnATie) {
    const auto at_ankara = data.city_directory().find_nearest_city(39.93, 32.86);
    EXPECT_EQ(at_ankara["country"], "Türkiye");
    EXPECT_EQ(at_ankara["city"], "Ankara");
    EXPECT_EQ(at_ankara["dist"], 0.0);
    // (0, 0) is as far from East as from West: the one listed first wins.
    EXPECT_EQ(data.city_directory().find_nearest_city(0.0, 0.0)["city"], "East");
    EXPECT_EQ(data.city_directory().find_nearest_city(41.0, 29.0)["city"], "İstanbul");
}

TEST_F(LoadedDirectory, NearestCityRecordIsBuiltFromTheTypedValue) {
    const auto near = data.city_directory().nearest_city(41.0, 29.0);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->country, "Türkiye");
    EXPECT_EQ(near->city, "İstanbul");
    EXPECT_EQ(data.city_directory().find_nearest_city(41.0, 29.0),
              (Record{{"country", "Türkiye"},
                      {"city", "İstanbul"},
                      {"lat", near->lat},
                      {"lon", near->lon},
                      {"dist", near->dist_km}}));
}

// The place as the program reads it: its coordinates both or neither, its offset 0 where the file
// gives none (without writing it into the directory), its altitude only where given.
TEST_F(LoadedDirectory, CityIsTheTypedEntry) {
    const auto ankara = data.city_directory().city("Türkiye", "Ankara");
    ASSERT_TRUE(ankara);
    EXPECT_EQ(ankara->country, "Türkiye");
    EXPECT_EQ(ankara->name, "Ankara");
    EXPECT_EQ(ankara->lat, 39.93);
    EXPECT_EQ(ankara->lon, 32.86);
    EXPECT_EQ(ankara->tz, 3.0);
    EXPECT_EQ(ankara->alt_m, 938.0);
    const auto east = data.city_directory().city("Twinland", "East");
    ASSERT_TRUE(east);
    EXPECT_EQ(east->tz, 0.0);
    EXPECT_EQ(east->alt_m, std::nullopt);
    EXPECT_FALSE(data.city_directory().cities_by_country()["Twinland"]["cities"]["East"].contains("tz"));
    EXPECT_EQ(data.city_directory().city("Nowhere", "X"), std::nullopt);
    EXPECT_EQ(data.city_directory().city("Türkiye", "Bursa"), std::nullopt);

    CityDirectory d;
    ASSERT_FALSE(d.read_city_directory(R"({"X": {"zone": "Europe/Istanbul", "cities": {
        "Far": {"lat": 1e308, "lon": 29}, "Own": {"lat": 1, "lon": 2, "zone": "Asia/Dubai", "pop": 5}}}})"));
    const auto far = d.city("X", "Far");
    ASSERT_TRUE(far);
    EXPECT_EQ(far->lat, std::nullopt);
    EXPECT_EQ(far->lon, std::nullopt);
    EXPECT_EQ(far->zone, "Europe/Istanbul");
    EXPECT_EQ(d.city("X", "Own")->zone, "Asia/Dubai");
    EXPECT_EQ(d.city("X", "Own")->population, 5.0);
}

TEST_F(LoadedDirectory, CityCoordsAreTheDirectorysOwnEntry) {
    EXPECT_EQ(data.city_directory().get_city_coords("Nowhere", "X"), nullptr);
    EXPECT_EQ(data.city_directory().get_city_coords("Türkiye", "Bursa"), nullptr);
    EXPECT_EQ(data.city_directory().get_city_coords("Atlantis", "İstanbul"), nullptr);
    const Record east = data.city_directory().get_city_coords("Twinland", "East");
    ASSERT_TRUE(east.is_object());
    EXPECT_EQ(east["tz"].dump(), "0.0");  // written into the directory itself
    EXPECT_EQ(data.city_directory().cities_by_country()["Twinland"]["cities"]["East"]["tz"].dump(), "0.0");
    EXPECT_EQ(data.city_directory().city("Twinland", "East")->tz, 0.0);
    EXPECT_EQ(data.city_directory().get_city_coords("Twinland", "East"), east);
    EXPECT_EQ(data.city_directory().get_city_coords("Türkiye", "Ankara")["alt"], 938);
}

TEST_F(LoadedDirectory, SearchSeesCoordinatesChangedThroughTheDirectory) {
    for (Country& c : data.city_directory().edit_countries())
        for (CityEntry& city : c.cities)
            if (city.names.key == "West") {
                city.lat = 41.02;
                city.lon = 28.98;
            }
    EXPECT_EQ(data.city_directory().find_nearest_city(41.02, 28.98)["city"], "West");
}

TEST(EmptyDirectory, NearestCityIsTheEmptyRecord) {
    PrayerCalc d;
    EXPECT_EQ(
        d.city_directory().find_nearest_city(41, 29),
        (Record{
            {"country", nullptr}, {"city", nullptr}, {"lat", 0.0}, {"lon", 0.0}, {"dist", 1000000000.0}}));
    EXPECT_EQ(d.city_directory().get_city_coords("Türkiye", "İstanbul"), nullptr);
    EXPECT_EQ(d.city_directory().nearest_city(41, 29), std::nullopt);
}

// --- the load record ------------------------------------------------------------------------------

TEST(LoadData, MissingFilesAreNamedAndBothAreTried) {
    TempDir dir;
    PrayerCalc d;
    const auto r = d.load_data(dir.path() / "a.csv", dir.path() / "b.json");
    EXPECT_EQ(r["csv"], false);
    EXPECT_EQ(r["json"], false);
    EXPECT_EQ(r["errors"], (Record{"CSV not found: " + (dir.path() / "a.csv").string(),
                                   "JSON not found: " + (dir.path() / "b.json").string()}));
}

// The report of each file alone names only that file's flag; taken together in load order they
// are the load record of both.
TEST(LoadData, TheReportsOfEachFileAddUpToTheRecordOfBoth) {
    TempDir dir;
    const auto csv = dir.write("a.csv", "lat,month,fajr,isha\n41,3,18,17\n");
    const auto json = dir.path() / "b.json";
    AngleTable angles;
    CityDirectory cities([](std::string_view) {});
    LoadReport report = load_angle_table(angles, csv);
    EXPECT_EQ(to_record(report).dump(), R"({"csv":true,"errors":[]})");
    const LoadReport directory = load_city_directory(cities, json);
    EXPECT_EQ(to_record(directory), (Record{{"json", false}, {"errors", {"JSON not found: " + json.string()}}}));
    report.add(directory);
    EXPECT_EQ(report.csv, true);
    EXPECT_EQ(report.json, false);
    PrayerCalc d;
    EXPECT_EQ(to_record(report).dump(), d.load_data(csv, json).dump());
    EXPECT_EQ(d.read_data(csv, json), report);
}

// A data file that is no regular file is named with what it is, never waited for: a folder, and a
// FIFO, whose reading would block the start until someone wrote to it.
TEST(LoadData, UnreadableFilesSayWhatTheyAre) {
    TempDir dir;
    fs::create_directories(dir.path() / "a.csv");
    ASSERT_EQ(::mkfifo((dir.path() / "b.json").c_str(), 0600), 0);
    PrayerCalc d;
    const auto r = d.load_data(dir.path() / "a.csv", dir.path() / "b.json");
    ASSERT_EQ(r["errors"].size(), 2u);
    EXPECT_EQ(r["errors"][0].get<std::string>(), "CSV open error: " + (dir.path() / "a.csv").string() + " is a folder");
    EXPECT_THAT(r["errors"][1].get<std::string>(), StartsWith("JSON open error: " + (dir.path() / "b.json").string()));
    EXPECT_THAT(r["errors"][1].get<std::string>(), HasSubstr("FIFO"));
    EXPECT_TRUE(d.angle_table().empty());
}

TEST(LoadData, EmptyCsvIsReadButEmptyJsonDoesNotParse) {
    TempDir dir;
    PrayerCalc d;
    const auto r = d.load_data(dir.write("a.csv", ""), dir.write("b.json", ""));
    EXPECT_EQ(r["csv"], true);
    EXPECT_EQ(r["json"], false);
    ASSERT_EQ(r["errors"].size(), 1u);
    EXPECT_THAT(r["errors"][0].get<std::string>(), StartsWith("JSON parse error: "));
    EXPECT_TRUE(d.angle_table().empty());
}

TEST(LoadData, NonObjectRootCountsAsAParseError) {
    TempDir dir;
    PrayerCalc d;
    const auto r = d.load_data(dir.write("a.csv", "lat,month,fajr,isha\n"), dir.write("b.json", "[1, 2]"));
    EXPECT_EQ(r["json"], false);
    EXPECT_THAT(r["errors"][0].get<std::string>(), HasSubstr("JSON parse error: "));
    EXPECT_EQ(d.city_directory().find_nearest_city(0, 0)["city"], nullptr);
}

// Truncated copies and random bytes: the loaders report and carry on with what they could read.
TEST(LoadData, TruncatedAndRandomInputNeverBreaksTheLoaders) {
    TempDir dir;
    const std::string csv(kHighLatitudes);
    const std::string json(kDirectory);
    std::mt19937 rng(20241230);
    for (size_t cut = 0; cut <= json.size(); cut += 7) {
        PrayerCalc d;
        const auto r = d.load_data(dir.write("t.csv", csv.substr(0, cut % (csv.size() + 1))),
                                   dir.write("t.json", json.substr(0, cut)));
        EXPECT_EQ(r["csv"], true);
        if (cut < json.size() - 1) {
            EXPECT_EQ(r["json"], false) << cut;
            ASSERT_EQ(r["errors"].size(), 1u);
            EXPECT_THAT(r["errors"][0].get<std::string>(), StartsWith("JSON parse error: "));
            EXPECT_EQ(d.city_directory().find_nearest_city(41, 29)["city"], nullptr);
        }
        for (const double key : d.angle_table().latitude_keys())
            EXPECT_TRUE(d.angle_table().lookup_csv_angle(key, 6).has_value());
    }
    for (int round = 0; round < 50; ++round) {
        std::string noise(rng() % 400, '\0');
        for (char& c : noise) c = static_cast<char>(rng());
        PrayerCalc d;
        const auto r = d.load_data(dir.write("n.csv", noise), dir.write("n.json", noise));
        EXPECT_EQ(r["csv"], true);
        EXPECT_EQ(r["json"].get<bool>(), r["errors"].empty());
        (void)d.angle_table().adaptive_region_bias(50, 6);
        (void)d.city_directory().find_nearest_city(0, 0);
    }
}

// --- the shipped files ---------------------------------------------------------------------------

class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new PrayerCalc;
        load_ = new Record(data_->load_data());
    }
    static void TearDownTestSuite() {
        delete data_;
        delete load_;
    }
    static PrayerCalc* data_;
    static Record* load_;
};
PrayerCalc* ShippedData::data_ = nullptr;
Record* ShippedData::load_ = nullptr;

TEST_F(ShippedData, LoadsCleanly) {
    EXPECT_EQ(*load_, (Record{{"csv", true}, {"json", true}, {"errors", Record::array()}}));
}

TEST_F(ShippedData, AngleTableCoversEveryHalfDegreeAndMonth) {
    const auto keys = data_->angle_table().latitude_keys();
    ASSERT_EQ(keys.size(), 361u);
    EXPECT_EQ(keys.front(), -90.0);
    EXPECT_EQ(keys.back(), 90.0);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    for (int month = 1; month <= 12; ++month)
        for (const double key : keys)
            ASSERT_TRUE(data_->angle_table().lookup_csv_angle(key, month).has_value()) << key;
    // Low latitudes between 18 and 20 degrees; high latitudes shallower in summer.
    EXPECT_NEAR(*data_->angle_table().lookup_csv_angle(0, 3), 19.0, 1.0);
    EXPECT_NEAR(*data_->angle_table().lookup_csv_angle(21.5, 12), 19.0, 1.0);
    EXPECT_LT(*data_->angle_table().lookup_csv_angle(55, 6), *data_->angle_table().lookup_csv_angle(55, 12));
    EXPECT_LT(*data_->angle_table().lookup_csv_angle(-55, 12),
              *data_->angle_table().lookup_csv_angle(-55, 6));
}

// The shipped file has no entry that the reading leaves out or changes: the directory's record
// is the file itself, byte for byte.
TEST_F(ShippedData, TheDirectorysRecordIsTheFile) {
    std::ifstream in(data_dir() / kCityDirectoryFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(data_->city_directory().cities_by_country().dump() == Record::parse(text).dump());
}

TEST_F(ShippedData, DirectoryStartsWithTurkiyeAndIstanbul) {
    const auto& root = data_->city_directory().countries();
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root.front().names.key, "Türkiye");
    EXPECT_EQ(root.front().cities.front().names.key, "İstanbul");
    EXPECT_GT(root.size(), 200u);
}

TEST_F(ShippedData, KnownCitiesCarryTheirStandardOffsets) {
    struct Known {
        const char* country;
        const char* city;
        double tz;
    };
    for (const auto& k : {Known{"Türkiye", "İstanbul", 3}, Known{"Türkiye", "Ankara", 3},
                          Known{"Birleşik Krallık", "London", 0}, Known{"Hindistan", "New Delhi", 5.5},
                          Known{"Nepal", "Kathmandu", 5.75}, Known{"Avustralya", "Adelaide", 9.5},
                          Known{"Amerika Birleşik Devletleri", "New York City", -5}}) {
        const Record c = data_->city_directory().get_city_coords(k.country, k.city);
        ASSERT_TRUE(c.is_object()) << k.country << "/" << k.city;
        EXPECT_EQ(c["tz"].get<double>(), k.tz) << k.city;
    }
}

TEST_F(ShippedData, NearestCityAtAnkaraIsAnkara) {
    const auto r = data_->city_directory().find_nearest_city(39.9199, 32.8543);
    EXPECT_EQ(r["country"], "Türkiye");
    EXPECT_EQ(r["city"], "Ankara");
    EXPECT_LT(r["dist"].get<double>(), 5.0);
}

}  // namespace
}  // namespace orv
