// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The directory of cities by country that a user chooses the place from: read once from
// worldcities_by_country.json into typed countries and cities, which keep the file's order.
//
// A country and a place are known by several names. The key is the directory's own name (the
// Turkish one of a country; a place's GeoNames name, the Turkish spelling in Türkiye), the one a
// stored setting names. Where the file gives them, an entry also carries its name in a language of
// the interface ("en", "tr", "de", "ar": "Londra", "Wien", "القاهرة"), further names that only a
// search uses ("en_also": "Turkey", "also": "ABD"), a place's ASCII name ("ascii") and its name in
// the country's own language ("local": "Bruxelles"). A search finds an entry by any of them; the
// interface shows the entry by its name in its language (see shown_name).
//
// A place also carries its population ("pop", people; absent for none known) and its IANA time
// zone ("zone"), written where it differs from its country's "zone".
//
// The records of the file's shape (a CityEntry, the whole directory) are built from the typed
// values where they leave the program: to_record, get_city_coords, cities_by_country.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/record.hpp"
#include "warning_sink.hpp"

namespace orv {

// Great-circle distance in kilometres on a sphere of radius 6371 km; arguments in degrees.
double haversine_km(double lat1, double lon1, double lat2, double lon2);

// The names of a country or a place as the file gives them; a name the file does not give as a
// text is absent.
struct PlaceNames {
    std::string key;  // the directory's own name
    std::optional<std::string> en, tr, de, ar, ascii, local;
    std::vector<std::string> en_also, also;  // the texts among the file's lists
};

// A place of the directory.
struct CityEntry {
    PlaceNames names;
    // Degrees; both or neither (a place whose coordinates the file gave out of range has none).
    std::optional<double> lat, lon;
    std::optional<double> tz;     // fixed offset, hours east of UTC
    std::optional<double> alt_m;  // altitude, metres
    std::optional<double> pop;    // population, people, as the file gives it
    std::string zone;             // its own IANA zone; "" where its country's holds
    // Which numbers the file wrote as integers (kTzWhole, ...), so that the record writes them
    // back as it had them ("tz": 3, not 3.0).
    static constexpr unsigned kLatWhole = 1, kLonWhole = 2, kTzWhole = 4, kAltWhole = 8, kPopWhole = 16;
    unsigned whole_numbers = 0;
    // The file gave the entry as something other than an object: it has a name only.
    bool damaged = false;
};

struct Country {
    PlaceNames names;
    std::string zone;  // the IANA zone of its places that name none; "" for none
    // The file gave the country a "cities" object (an entry without one lists no place and is
    // not a country that a place can be looked up in).
    bool has_cities = false;
    std::vector<CityEntry> cities;  // in the file's order
    bool damaged = false;           // not an object in the file
};

// Every name of the entry: the key first, then "en", "tr", "de", "ar", the "en_also" and "also"
// names, "ascii" and "local"; no name twice.
std::vector<std::string> entry_names(const PlaceNames& names);

// The name that the interface in `language` ("tr", "en", "de", "ar") shows for the entry: its name
// in that language where it has a non-empty one, else the key in Turkish and the English name (or
// the key) in every other language.
std::string shown_name(const PlaceNames& names, std::string_view language);

// The IANA zone of a place: its own "zone", else its country's; "" when neither names one.
std::string place_zone(const Country& country, const CityEntry& city);

// A place's population for ordering places of equal match: "pop", 0 where it is missing or not
// positive.
double place_population(const CityEntry& city);

// The place that a device in the IANA zone `zone` most likely is in, as {country, city} keys of
// the directory: among the places of that zone the one named by the zone ("Europe/Berlin" ->
// Berlin; "America/New_York" -> New York City, whose name begins with it), else the largest. Only
// the zone's own spelling is compared; nullopt when no place has the zone (also for "UTC").
std::optional<std::pair<std::string, std::string>> place_of_zone(const std::vector<Country>& countries,
                                                                 std::string_view zone);

// The country whose key is `name`, else the first whose key or names match it ignoring case and
// diacritics ("turkey", "Turkiye", "new zealand"); nullptr when none does.
const Country* find_country(const std::vector<Country>& countries, std::string_view name);

// The records of the file's shape: a CityEntry with the fields the file gives, in the file's
// order (lat, lon, tz, alt, pop, zone, then the names), whole offsets, altitudes and populations
// as integers; a country with its names, zone and "cities".
Record to_record(const CityEntry& city);
Record to_record(const Country& country);

// The country `key` of a country member of the file, read as the directory reads it (without the
// checks of the whole file).
Country country_from_record(std::string key, Record entry);

// Every place of a directory with the search keys of all its names, made once, so that each typed
// text only folds itself and compares.
class PlaceIndex {
public:
    struct Match {
        const Country* country;
        const CityEntry* city;
        int rank;  // kWholeName, kNameStart or kWordStart
    };

    // The index keeps pointers into `countries`, which must outlive it and keep its places.
    explicit PlaceIndex(const std::vector<Country>& countries);

    // The places one of whose names matches `text`: the better match first (the whole name, then
    // the start of a name, then a word's start), among equal matches the larger place, then the
    // directory's order. Nothing for a text that is empty after folding.
    std::vector<Match> find(std::string_view text) const;

    std::size_t size() const { return places_.size(); }

private:
    struct Place {
        const Country* country;
        const CityEntry* city;
        double population;
        std::vector<std::string> keys;
    };
    std::vector<Place> places_;
};

// A place of the directory as the program uses it.
struct City {
    std::string country, name;  // the directory's keys
    // Degrees; both or neither (a place whose coordinates the file gave out of range has none).
    std::optional<double> lat, lon;
    double tz = 0;                 // the entry's fixed offset, hours; 0 where it gives none
    std::optional<double> alt_m;   // the entry's altitude, where it gives one
    std::string zone;              // place_zone: its own IANA zone, else its country's; "" for none
    double population = 0;         // place_population
};

// The directory city nearest to a place.
struct NearestCity {
    std::string country, city;  // the directory's keys
    double lat = 0, lon = 0;    // the city's, degrees
    double dist_km = 0;
};

// NearestCity record {country, city, lat, lon, dist (km)}; for no city, null names, 0 coordinates
// and dist 1e9.
Record to_record(const std::optional<NearestCity>& nearest);

class CityDirectory {
public:
    explicit CityDirectory(WarningSink warn = console_warnings()) : warn_(std::move(warn)) {}

    // Parses directory text and, when it is an object, makes it the directory. Gives the load
    // record's error text ("JSON parse error: ...") when it is not. A city whose coordinates are
    // not a latitude -90..90 and a longitude -180..180 loses both (it has no place to measure or
    // show), and one warning says how many did. A place whose "tz" or "alt" lies outside the
    // settings' ranges (timezone_offset_hours, altitude_m) or whose "zone" is not of a zone name's form
    // is left out of the directory, as is a country whose "zone" is not; one warning names them.
    // `source` names the file in the warnings.
    std::optional<std::string> read_city_directory(std::string_view text,
                                                   std::string_view source = "worldcities_by_country.json");

    // The nearest city, nullopt when the directory has no city. The first city in directory order
    // wins a tie.
    std::optional<NearestCity> nearest_city(double lat, double lon) const;
    // Its record: to_record(nearest_city(lat, lon)).
    Record find_nearest_city(double lat, double lon) const { return to_record(nearest_city(lat, lon)); }

    // The CityEntry record of the directory's city, or null when the country, its "cities" or
    // the city is missing. A city without "tz" gets "tz" 0.0 in the directory itself, so that
    // every later reader sees it.
    Record get_city_coords(std::string_view country, std::string_view city);

    // The place `city` of `country`, nullopt when the country, its "cities" or the city is missing.
    std::optional<City> city(std::string_view country, std::string_view city) const;

    // The country whose key is `key`, nullptr for none; its city `city`, nullptr when the country,
    // its "cities" or the city is missing.
    const Country* country(std::string_view key) const;
    const CityEntry* entry(std::string_view country, std::string_view city) const;

    // The place's IANA zone (place_zone), "" when the country or the city is missing or names none.
    std::string zone_of(std::string_view country, std::string_view city) const;

    // The countries in file order; empty before a directory is read.
    const std::vector<Country>& countries() const { return countries_; }
    bool empty() const { return countries_.empty(); }
    // Writable access, for components that share the one directory. Coordinates changed through
    // it are seen by the next nearest_city().
    std::vector<Country>& edit_countries();

    // The directory's record: country name -> {names..., "zone", "cities": {city name ->
    // CityEntry}}, in file order.
    Record cities_by_country() const;

private:
    struct CityPoint {
        double lat, lon, cos_lat;
        std::size_t country, city;  // indices into countries_ and its cities: a copy stays right
    };
    void build_city_index() const;

    WarningSink warn_;
    std::vector<Country> countries_;
    // Directory order.
    mutable std::vector<CityPoint> city_index_;
    mutable bool city_index_stale_ = true;
};

}  // namespace orv
