#pragma once
// The calculator's reference data: the fajr/isha angle table by latitude and month, and the
// directory of cities by country. Both are read once by load_data() and are read-only afterwards.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record.hpp"

namespace orv {

// Great-circle distance in kilometres on a sphere of radius 6371 km; arguments in degrees.
double haversine_km(double lat1, double lon1, double lat2, double lon2);

// A latitude rounded to the table's half-degree grid (halves away from zero: 41.25 -> 41.5).
double latitude_key(double lat);

class PrayerData {
public:
    // One row of the angle table: depressions in degrees (positive below the horizon) and the
    // sun's altitude at its lower culmination in thousandths of a degree (0 when the file has none).
    struct AngleEntry {
        double fajr = 0.0;
        double isha = 0.0;
        double midnight_alt_deg = 0.0;
    };

    // Reads the shipped files, global_fajr_0.5deg_monthly.csv and worldcities_by_country.json,
    // from the data directory.
    Record load_data();
    // Reads the angle table from `csv_path` and the directory from `json_path`. Both are always
    // attempted, the table first. Result: {csv: read, json: parsed, errors: [texts in order]};
    // a file that is missing or unreadable leaves its table empty.
    Record load_data(const std::filesystem::path& csv_path, const std::filesystem::path& json_path);

    // Reads angle-table text (the CSV format) into the table, replacing rows of the same
    // latitude key and month. load_data() uses it; fuzzers and tests feed it directly.
    void read_angle_table(std::string_view text);
    // Parses directory text and, when it is an object, makes it the directory. Gives the load
    // record's error text ("JSON parse error: ...") when it is not.
    std::optional<std::string> read_city_directory(std::string_view text);

    // The table's value of `angle_type` ("fajr" or "isha") at a signed latitude, interpolated
    // linearly between the neighbouring keys that carry the month and held at the nearest end key
    // outside them; the month is clamped into 1..12. Null when no key carries the month. An empty
    // table prints "[WARN] CSV data not loaded." and gives null.
    std::optional<double> lookup_csv_angle(double lat, int month, std::string_view angle_type = "fajr") const;

    // The table's angle at a nearest usable latitude: "cografi" takes the geographically nearest
    // key (the first in file order on a tie); any other mod the dynamic search below.
    std::optional<double> nearest_latitude_method(double lat, int month, std::string_view angle_type = "fajr",
                                                  std::string_view mod = "dinamik") const;

    // The highest key of the target's hemisphere, from 40 degrees up to |target_lat| (capped at
    // 70 when `polar`), at which the sun at midnight sinks at least to the table's angle.
    std::optional<double> find_dynamic_nearest_latitude(double target_lat, int month,
                                                        std::string_view angle_type = "fajr",
                                                        bool polar = false) const;

    // The mean change of the table's angle half a degree south and north of `lat`, clamped to
    // [-0.5, 0.5] degrees; 0 where the table has nothing to say.
    double adaptive_region_bias(double lat, int month, std::string_view angle_type = "fajr") const;

    // The nearest city of the directory: NearestCity {country, city, lat, lon, dist (km)}, with
    // null names, 0 coordinates and dist 1e9 when the directory has no city. The first city in
    // directory order wins a tie.
    Record find_nearest_city(double lat, double lon) const;

    // The directory's own CityEntry (shared, not a copy), or nullptr when the country, its
    // "cities" or the city is missing. An entry without "tz" gets "tz": 0.0 written into it.
    Record* get_city_coords(std::string_view country, std::string_view city);

    // The directory root: country name -> {"cities": {city name -> CityEntry}}, in file order.
    const Record& cities_by_country() const { return cities_; }
    // Writable access, for components that share the one directory. Coordinates changed through
    // it are seen by the next find_nearest_city().
    Record& cities_by_country();

    bool angle_table_empty() const { return rows_.empty(); }
    // The latitude keys in file order.
    std::vector<double> latitude_keys() const;

private:
    struct LatitudeRow {
        double key = 0.0;
        std::map<int, AngleEntry> months;
    };
    struct CityPoint {
        double lat, lon, cos_lat;
        const std::string* country;
        const std::string* city;
    };

    LatitudeRow& row_for(double key);
    void store_row(double lat, int month, const AngleEntry& entry);
    void build_month_index();
    void build_city_index() const;
    static double entry_angle(const AngleEntry& e, std::string_view angle_type);

    std::vector<LatitudeRow> rows_;  // file order
    // Per month, the keys that carry it, ascending, with their entries: the interpolating lookup's index.
    std::map<int, std::vector<std::pair<double, AngleEntry>>> by_month_;

    Record cities_ = Record::object();
    // Directory order; the names point at the directory's own keys.
    mutable std::vector<CityPoint> city_index_;
    mutable bool city_index_stale_ = true;
};

}  // namespace orv
