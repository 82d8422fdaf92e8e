// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "city_directory.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "angles.hpp"
#include "calc_settings.hpp"
#include "common/json_read.hpp"
#include "common/search_text.hpp"
#include "common/text.hpp"

namespace orv {

namespace {

// Reads a JSON directory of countries and cities into typed entries, turns those entries back into
// records, and answers lookups by key, by name, by time zone and by nearest coordinates. Loading
// goes from fields_of, which collects pointers into the parsed record, through the range and zone
// checks, to read_country_head and read_city, which move the texts out. The loaded countries_
// vector is the shared state; the point index behind nearest_city is derived from it and rebuilt
// on demand once city_index_stale_ is set. PlaceIndex and the free functions work on a vector of
// countries handed to them, and PlaceIndex keeps pointers into it, so that vector must outlive the
// index and stay unchanged.
constexpr double kEarthRadiusKm = 6371.0;
// A NearestCity's distance when no city was found.
constexpr double kNoCityDistanceKm = 1000000000.0;

}  // namespace

namespace {

// The members of a country or a city that the directory reads, found in one pass over the
// entry (the directory has some forty thousand of them).
struct Fields {
    // Null means the member is absent. The pointers lead into the record given to fields_of, so
    // they hold only while that record lives and its members are not added, removed or moved.
    Record *lat = nullptr, *lon = nullptr, *tz = nullptr, *alt = nullptr, *pop = nullptr, *zone = nullptr;
    Record *en = nullptr, *tr = nullptr, *de = nullptr, *ar = nullptr, *ascii = nullptr, *local = nullptr;
    Record *en_also = nullptr, *also = nullptr, *cities = nullptr;
};

Fields fields_of(Record& entry) {
    Fields f;
    // An entry that is not an object yields all null pointers; the readers check the entry's type
    // again and mark it as damaged.
    if (!entry.is_object()) return f;
    for (auto& [key, value] : entry.get_ref<Record::object_t&>()) {
        Record* v = &value;
        // The first member of a name wins, as a lookup by name would find it.
        const auto take = [v](Record*& field) {
            if (field == nullptr) field = v;
        };
        if (key == "lat") take(f.lat);
        else if (key == "lon") take(f.lon);
        else if (key == "tz") take(f.tz);
        else if (key == "alt") take(f.alt);
        else if (key == "pop") take(f.pop);
        else if (key == "zone") take(f.zone);
        else if (key == "en") take(f.en);
        else if (key == "tr") take(f.tr);
        else if (key == "de") take(f.de);
        else if (key == "ar") take(f.ar);
        else if (key == "ascii") take(f.ascii);
        else if (key == "local") take(f.local);
        else if (key == "en_also") take(f.en_also);
        else if (key == "also") take(f.also);
        else if (key == "cities") take(f.cities);
    }
    return f;
}

// The text of a name field, moved out of the file's record.
std::optional<std::string> text_field(Record* field) {
    // An empty text is still returned as a present name, so it survives a round trip through
    // to_record; shown_field is what treats it as missing. The move leaves the record's string
    // without its content, so a field must be read once.
    if (field == nullptr || !field->is_string()) return std::nullopt;
    return std::move(field->get_ref<std::string&>());
}

// "en_also" and "also" are lists of names; a single text counts as a list of one.
std::vector<std::string> text_list(Record* field) {
    std::vector<std::string> out;
    if (field == nullptr) return out;
    if (field->is_string()) out.push_back(std::move(field->get_ref<std::string&>()));
    // List items that are not texts are dropped one by one; the rest of the list is kept in its
    // order.
    if (field->is_array())
        for (auto& name : *field)
            if (name.is_string()) out.push_back(std::move(name.get_ref<std::string&>()));
    return out;
}

PlaceNames read_names(std::string key, const Fields& f) {
    PlaceNames names;
    names.key = std::move(key);
    names.en = text_field(f.en);
    names.tr = text_field(f.tr);
    names.de = text_field(f.de);
    names.ar = text_field(f.ar);
    names.en_also = text_list(f.en_also);
    names.also = text_list(f.also);
    names.ascii = text_field(f.ascii);
    names.local = text_field(f.local);
    return names;
}

std::optional<double> number_field(const Record* field) {
    return field != nullptr && field->is_number() ? std::optional(field->get<double>()) : std::nullopt;
}

// An empty result stands for "no zone of its own", which place_zone resolves to the country's
// zone.
std::string zone_field(Record* field) {
    return field != nullptr && field->is_string() ? std::move(field->get_ref<std::string&>()) : std::string();
}

// A city member of the file, its checks passed.
CityEntry read_city(std::string key, Record& entry, const Fields& f) {
    CityEntry city;
    // A damaged city keeps its key and nothing else, so it can still be found by key, while city()
    // refuses it and to_record writes an empty object.
    if (!entry.is_object()) {
        city.names.key = std::move(key);
        city.damaged = true;
        return city;
    }
    // Remembers which numbers the file wrote as integers, one bit per field, because the fields
    // themselves hold doubles. 41 sets the bit and is written back as 41; 41.0 does not and stays
    // a floating-point number.
    const auto whole = [&](const Record* field, unsigned bit) {
        if (field != nullptr && field->is_number_integer()) city.whole_numbers |= bit;
    };
    city.lat = number_field(f.lat);
    city.lon = number_field(f.lon);
    // Coordinates are kept as a pair or not at all: a latitude without a longitude cannot be
    // measured. The whole-number bits are set only for a pair that is kept.
    if (!city.lat || !city.lon) {
        city.lat = city.lon = std::nullopt;
    } else {
        whole(f.lat, CityEntry::kLatWhole);
        whole(f.lon, CityEntry::kLonWhole);
    }
    city.tz = number_field(f.tz);
    city.alt_m = number_field(f.alt);
    city.pop = number_field(f.pop);
    whole(f.tz, CityEntry::kTzWhole);
    whole(f.alt, CityEntry::kAltWhole);
    whole(f.pop, CityEntry::kPopWhole);
    city.zone = zone_field(f.zone);
    city.names = read_names(std::move(key), f);
    return city;
}

// A country member of the file without its cities.
Country read_country_head(std::string key, Record& entry, const Fields& f) {
    Country country;
    if (!entry.is_object()) {
        country.names.key = std::move(key);
        country.damaged = true;
        return country;
    }
    country.zone = zone_field(f.zone);
    // False both for a missing "cities" member and for one that is not an object. The callers test
    // this flag before they follow f.cities, so it also guards the pointer.
    country.has_cities = f.cities != nullptr && f.cities->is_object();
    country.names = read_names(std::move(key), f);
    return country;
}

const std::string* shown_field(const std::optional<std::string>& name) {
    return name && !name->empty() ? &*name : nullptr;
}

// A number as the file wrote it: an integer where it wrote one.
Record file_number(double value, bool whole) {
    // As a double this literal rounds up to 2 to the power of 63, one past the largest int64. The
    // strict comparison below therefore keeps out the first value whose cast would overflow.
    constexpr double kInt64Limit = 9223372036854775807.0;
    if (whole && std::fabs(value) < kInt64Limit) return static_cast<std::int64_t>(value);
    return value;
}

// Writes the names that are present, in an order that depends on the kind of entry: a country has
// "en_also" right after "en" and "also" after "ar", a city has both lists at the end. The key is
// not written here, since it is the member name under which the caller stores the record.
void put_names(Record& out, const PlaceNames& names, bool country) {
    const auto one = [&](const char* key, const std::optional<std::string>& name) {
        if (name) out[key] = *name;
    };
    const auto list = [&](const char* key, const std::vector<std::string>& names_of) {
        if (!names_of.empty()) out[key] = names_of;
    };
    one("en", names.en);
    if (country) list("en_also", names.en_also);
    one("tr", names.tr);
    one("de", names.de);
    one("ar", names.ar);
    if (country) list("also", names.also);
    one("local", names.local);
    one("ascii", names.ascii);
    if (!country) {
        list("en_also", names.en_also);
        list("also", names.also);
    }
}

}  // namespace

// The key comes first, then the names by language, the further names, and the ascii and local
// forms. Repeats are dropped by exact comparison, so spellings that differ only in case both stay;
// callers that need more folding apply search_key.
std::vector<std::string> entry_names(const PlaceNames& entry) {
    std::vector<std::string> names{entry.key};
    const auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const auto* name : {&entry.en, &entry.tr, &entry.de, &entry.ar})
        if (*name) add(**name);
    for (const std::string& name : entry.en_also) add(name);
    for (const std::string& name : entry.also) add(name);
    if (entry.ascii) add(*entry.ascii);
    if (entry.local) add(*entry.local);
    return names;
}

std::string shown_name(const PlaceNames& names, std::string_view language) {
    const std::optional<std::string>* own = language == "tr"   ? &names.tr
                                            : language == "en" ? &names.en
                                            : language == "de" ? &names.de
                                            : language == "ar" ? &names.ar
                                                               : nullptr;
    // An empty name in the wanted language counts as missing. For "de" the order is German,
    // English, key; for "tr" it is Turkish, then the key without trying English; an unknown
    // language starts at English.
    if (own)
        if (const std::string* name = shown_field(*own)) return *name;
    if (language != "tr")
        if (const std::string* english = shown_field(names.en)) return *english;
    return names.key;
}

std::string place_zone(const Country& country, const CityEntry& city) {
    return city.zone.empty() ? country.zone : city.zone;
}

// A missing, zero or negative population becomes 0, so such places rank last among equals in the
// searches.
double place_population(const CityEntry& city) { return city.pop && *city.pop > 0 ? *city.pop : 0; }

// Picks the place that best represents a zone: first by how well one of its names matches the last
// part of the zone, then by the larger population. Returns the keys of the country and the city,
// or nothing for an empty zone or one that no city uses.
std::optional<std::pair<std::string, std::string>> place_of_zone(const std::vector<Country>& countries,
                                                                 std::string_view zone) {
    if (zone.empty()) return std::nullopt;
    // "America/Argentina/Buenos_Aires" names "Buenos Aires".
    std::string named(zone.substr(zone.rfind('/') == std::string_view::npos ? 0 : zone.rfind('/') + 1));
    std::replace(named.begin(), named.end(), '_', ' ');
    const std::string wanted = search_key(named);
    struct Best {
        const Country* country = nullptr;
        const CityEntry* city = nullptr;
        int how = 3;  // 0 the zone's name, 1 a name that begins with it, 2 any place of the zone
        double population = -1;
    } best;
    for (const Country& c : countries) {
        if (!c.has_cities) continue;
        for (const CityEntry& city : c.cities) {
            if (place_zone(c, city) != zone) continue;
            int how = 2;
            for (const std::string& name : entry_names(city.names)) {
                const std::string key = search_key(name);
                // The space after the wanted text makes the prefix end at a word: for "New York",
                // a key equal to it scores 0, one that goes on with a space and another word
                // scores 1, and "New Yorker" stays at 2. The best score over all names of the city
                // counts.
                how = std::min(how, key == wanted ? 0 : key.starts_with(wanted + ' ') ? 1 : 2);
            }
            const double population = place_population(city);
            // Any city of the zone beats the starting score of 3. With equal score and population
            // the earlier one stays, so the result follows the order of the directory.
            if (how < best.how || (how == best.how && population > best.population))
                best = {&c, &city, how, population};
        }
    }
    if (best.city == nullptr) return std::nullopt;
    return std::pair{best.country->names.key, best.city->names.key};
}

// Tries exact keys over the whole list before any folded name, so a country whose key is given
// exactly cannot lose to an earlier one that merely shares a name. In the second pass the first
// country in order wins. Unlike CityDirectory::country, this can return a damaged entry.
const Country* find_country(const std::vector<Country>& countries, std::string_view name) {
    for (const Country& c : countries)
        if (c.names.key == name) return &c;
    const std::string wanted = search_key(name);
    for (const Country& c : countries)
        for (const std::string& known : entry_names(c.names))
            if (search_key(known) == wanted) return &c;
    return nullptr;
}

Record to_record(const CityEntry& city) {
    Record out = Record::object();
    if (city.damaged) return out;
    // The mask test turns the field's bit into the flag that tells file_number whether to write an
    // integer.
    if (city.lat) out["lat"] = file_number(*city.lat, city.whole_numbers & CityEntry::kLatWhole);
    if (city.lon) out["lon"] = file_number(*city.lon, city.whole_numbers & CityEntry::kLonWhole);
    if (city.tz) out["tz"] = file_number(*city.tz, city.whole_numbers & CityEntry::kTzWhole);
    if (city.alt_m) out["alt"] = file_number(*city.alt_m, city.whole_numbers & CityEntry::kAltWhole);
    if (city.pop) out["pop"] = file_number(*city.pop, city.whole_numbers & CityEntry::kPopWhole);
    if (!city.zone.empty()) out["zone"] = city.zone;
    put_names(out, city.names, false);
    return out;
}

Record to_record(const Country& country) {
    Record out = Record::object();
    if (country.damaged) return out;
    put_names(out, country.names, true);
    if (!country.zone.empty()) out["zone"] = country.zone;
    // A country whose "cities" was an empty object gets an empty object back, while one without
    // the member gets none.
    if (country.has_cities) {
        Record cities = Record::object();
        for (const CityEntry& city : country.cities) cities[city.names.key] = to_record(city);
        out["cities"] = std::move(cities);
    }
    return out;
}

// Takes the record by value because the readers move texts out of it, and f points into this local
// copy. It applies none of the range and zone checks of read_city_directory.
Country country_from_record(std::string key, Record entry) {
    const Fields f = fields_of(entry);
    Country country = read_country_head(std::move(key), entry, f);
    if (country.has_cities)
        for (auto& [name, city] : f.cities->get_ref<Record::object_t&>())
            country.cities.push_back(read_city(name, city, fields_of(city)));
    return country;
}

PlaceIndex::PlaceIndex(const std::vector<Country>& countries) {
    for (const Country& c : countries) {
        if (!c.has_cities) continue;
        for (const CityEntry& city : c.cities) {
            Place place{&c, &city, place_population(city), {}};
            for (const std::string& name : entry_names(city.names)) {
                std::string key = search_key(name);
                // Different spellings can fold to the same search key; keeping one of each saves
                // find from ranking the same key again.
                if (std::find(place.keys.begin(), place.keys.end(), key) == place.keys.end())
                    place.keys.push_back(std::move(key));
            }
            places_.push_back(std::move(place));
        }
    }
}

// Ranks each place by its best matching key, where a smaller rank is better, and returns the
// matches by rank and then by falling population. The Match pointers lead into the vector the
// index was built from.
std::vector<PlaceIndex::Match> PlaceIndex::find(std::string_view text) const {
    const std::string needle = search_key(text);
    std::vector<Match> found;
    // A text that folds to nothing or to spaces gives no matches instead of being tried against
    // the whole directory.
    if (needle.find_first_not_of(' ') == std::string::npos) return found;
    std::vector<double> population;
    for (const Place& place : places_) {
        std::optional<int> best;
        for (const std::string& key : place.keys) {
            const auto rank = search_rank(key, needle);
            if (rank && (!best || *rank < *best)) best = rank;
            // A whole-name match ends the search through this place's keys.
            if (best == kWholeName) break;
        }
        if (!best) continue;
        found.push_back({place.country, place.city, *best});
        population.push_back(place.population);
    }
    // Match carries no population, so a list of positions is sorted against the two parallel
    // vectors and the matches are copied in that order. The stable sort leaves places equal in
    // rank and population in directory order.
    std::vector<std::size_t> order(found.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (found[a].rank != found[b].rank) return found[a].rank < found[b].rank;
        return population[a] > population[b];
    });
    std::vector<Match> sorted;
    sorted.reserve(found.size());
    for (const std::size_t i : order) sorted.push_back(found[i]);
    return sorted;
}

// Great-circle distance on a sphere, arguments in degrees. From (0, 0) to (0, 90), s_lon is sin
// 45° = 0.7071, a is 0.5, atan2 gives a quarter of pi, and the result is about 10007.5 km.
// Crossing the 180° meridian needs no special case: a difference of 358° has the same squared
// half-angle sine as one of 2°.
double haversine_km(double lat1, double lon1, double lat2, double lon2) {
    const double dlat = (lat2 - lat1) * deg::kToRad;
    const double dlon = (lon2 - lon1) * deg::kToRad;
    const double s_lat = std::sin(dlat / 2);
    const double s_lon = std::sin(dlon / 2);
    const double a =
        s_lat * s_lat + std::cos(lat1 * deg::kToRad) * std::cos(lat2 * deg::kToRad) * s_lon * s_lon;
    return kEarthRadiusKm * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

namespace {

// A zone's IANA name: "Area/Location" of letters, digits and "_+-", a few dozen characters at most.
constexpr std::size_t kMaxZoneName = 64;
// How many of the skipped entries the warning names.
constexpr std::size_t kNamedEntries = 5;

// Checks the form alone, not whether such a zone exists: "Europe/Istanbul" passes, while
// "/Europe", "Europe//Istanbul" and an empty text fail.
bool zone_name_form(const Record& zone) {
    if (!zone.is_string()) return false;
    const auto& name = zone.get_ref<const std::string&>();
    if (name.empty() || name.size() > kMaxZoneName || name.front() == '/' || name.back() == '/' ||
        name.find("//") != std::string::npos || name.find("..") != std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '+' || c == '-' || c == '/';
    });
}

// What is wrong with a member that must be a number in [low, high], as the warning says it; ""
// when it is absent or right.
std::string out_of_range(const Record* it, const char* key, const NumberRange& range) {
    if (it == nullptr) return {};
    if (it->is_number() && range.holds(it->get<double>())) return {};
    // The replace handler keeps dump from throwing on text that is not valid UTF-8, which matters
    // because this runs on damaged data. The shortening keeps a huge value from flooding the
    // warning.
    return std::string(key) + " " + shortened_text(it->dump(-1, ' ', false, Record::error_handler_t::replace), 24);
}

// What is wrong with an entry's zone; "" when it has none or a name of the right form.
std::string bad_zone(const Record* it) {
    // An absent zone is fine, but one that is present and null or empty is reported, as it is not
    // a zone's name.
    if (it == nullptr || zone_name_form(*it)) return {};
    return "zone " + shortened_text(it->dump(-1, ' ', false, Record::error_handler_t::replace), 40);
}

}  // namespace

// Returns an error text when the file cannot be used and nullopt on success. Errors return before
// countries_ is touched, so a failed read leaves the former directory in place; damaged single
// entries are skipped and reported through warn_ instead.
std::optional<std::string> CityDirectory::read_city_directory(std::string_view text, std::string_view source) {
    std::string message;
    auto root = parse_json_ordered(text, message);
    if (!root) return "JSON parse error: " + message;
    // The directory is an object of countries; any other root would leave every walk over it
    // meaningless, so it counts as a file that did not parse.
    if (!root->is_object()) return std::string("JSON parse error: the root is not an object of countries");
    // A place's offset and altitude make sense in the ranges that the settings take for them
    // (timezone_offset_hours, altitude_m), so that a place the directory offers is always one
    // that the settings can store.
    const NumberRange offset_range = *calc_number_range("timezone_offset_hours");
    // Both keys are ones for which calc_number_range documents a range, which is why the optionals
    // are dereferenced without a test.
    const NumberRange altitude_range = *calc_number_range("altitude_m");
    std::size_t unplaced = 0, skipped = 0;
    std::string named;  // the first skipped entries, with what is wrong
    const auto skip = [&](const std::string& entry, const std::string& why) {
        // Counts each skipped entry but describes the first five: with seven skipped, the warning
        // gives the number 7, five descriptions and then ", ...".
        if (++skipped <= kNamedEntries)
            named += (named.empty() ? "" : ", ") + shortened_text(entry, 80) + ": " + why;
    };
    std::vector<Country> countries;
    countries.reserve(root->size());
    for (auto& [country_key, country_record] : root->get_ref<Record::object_t&>()) {
        // A country's zone serves every place of it that names none: a damaged one takes them all.
        const Fields head = fields_of(country_record);
        // This check must come before read_country_head, which moves the zone's text out of the
        // record.
        if (const std::string why = bad_zone(head.zone); !why.empty()) {
            skip(country_key, why);
            continue;
        }
        Country country = read_country_head(country_key, country_record, head);
        if (country.has_cities) {
            auto& cities = head.cities->get_ref<Record::object_t&>();
            country.cities.reserve(cities.size());
            for (auto& [key, city] : cities) {
                Fields f = fields_of(city);
                // An offset, an altitude or a zone that no place has would reach the times and
                // the screens as it is: the place is left out.
                std::string why = out_of_range(f.tz, "tz", offset_range);
                if (why.empty()) why = out_of_range(f.alt, "alt", altitude_range);
                if (why.empty()) why = bad_zone(f.zone);
                if (!why.empty()) {
                    skip(country_key + "/" + key, why);
                    continue;
                }
                // A city that gives neither coordinate is accepted silently. One that gives a
                // single coordinate, a value that is not a number or one beyond the limits loses
                // both and is counted, but remains in the directory for lookups by name.
                if (f.lat != nullptr || f.lon != nullptr) {
                    const auto in = [](const Record* at, double limit) {
                        return at != nullptr && at->is_number() && std::fabs(at->get<double>()) <= limit;
                    };
                    if (!in(f.lat, 90) || !in(f.lon, 180)) {
                        // Clearing the pointers makes read_city see the coordinates as absent; the
                        // record itself is not changed.
                        f.lat = f.lon = nullptr;
                        ++unplaced;
                    }
                }
                country.cities.push_back(read_city(key, city, f));
            }
        }
        countries.push_back(std::move(country));
    }
    // The index stores positions in countries_, so replacing the vector must go together with
    // marking the index stale.
    countries_ = std::move(countries);
    city_index_stale_ = true;
    const std::string name(source);
    if (unplaced > 0)
        warn_("[WARN] " + name + ": cities left without a place, their coordinates not a latitude "
              "-90..90 and a longitude -180..180: " + std::to_string(unplaced));
    if (skipped > 0)
        warn_("[WARN] " + name + ": damaged data file: places left out, their tz (hours) not " +
              range_text(offset_range) + ", their alt (metres) not " + range_text(altitude_range) +
              " or their zone not a zone's name: " + std::to_string(skipped) + " (" + named +
              (skipped > kNamedEntries ? ", ..." : "") + ")");
    return std::nullopt;
}

// Marks the index stale at the moment of the call, not at the moment of the change. Call it again
// for a later round of edits rather than keeping the reference across a nearest_city call, which
// rebuilds the index and clears the mark.
std::vector<Country>& CityDirectory::edit_countries() {
    city_index_stale_ = true;
    return countries_;
}

Record CityDirectory::cities_by_country() const {
    Record root = Record::object();
    for (const Country& country : countries_) root[country.names.key] = to_record(country);
    return root;
}

// Flattens the cities that have coordinates into one list, each with its cosine of latitude worked
// out once and its position as country and city numbers. It is const because the index is a cache
// of countries_.
void CityDirectory::build_city_index() const {
    city_index_.clear();
    city_index_stale_ = false;
    for (std::size_t c = 0; c < countries_.size(); ++c) {
        const Country& country = countries_[c];
        for (std::size_t i = 0; i < country.cities.size(); ++i) {
            const CityEntry& city = country.cities[i];
            // A city without coordinates cannot be measured; the search passes it by.
            if (!city.lat || !city.lon) continue;
            city_index_.push_back({*city.lat, *city.lon, std::cos(*city.lat * deg::kToRad), c, i});
        }
    }
}

// With no city found, the record still has all its keys: null names, zero coordinates and the
// distance constant. Callers should test the names, since 0, 0 is also a valid position.
Record to_record(const std::optional<NearestCity>& nearest) {
    if (!nearest)
        return {
            {"country", nullptr}, {"city", nullptr}, {"lat", 0.0}, {"lon", 0.0}, {"dist", kNoCityDistanceKm}};
    return {{"country", nearest->country},
            {"city", nearest->city},
            {"lat", nearest->lat},
            {"lon", nearest->lon},
            {"dist", nearest->dist_km}};
}

// Returns the closest city with coordinates, or nothing when there is none or when the position
// given is not a number. The first call after a change also pays for rebuilding the index.
std::optional<NearestCity> CityDirectory::nearest_city(double lat, double lon) const {
    if (city_index_stale_) build_city_index();
    const CityPoint* best = nullptr;
    double best_dist = kNoCityDistanceKm;
    // The haversine term a grows with the distance, so a city whose a is not smaller than the
    // best one's cannot be nearer; the distance itself is taken only for the few that are.
    double best_a = std::numeric_limits<double>::infinity();
    const double cos_lat = std::cos(lat * deg::kToRad);
    for (const auto& c : city_index_) {
        const double s_lat = std::sin((c.lat - lat) * deg::kToRad / 2);
        double a = s_lat * s_lat;
        // The latitude part alone is a lower bound for a, as the longitude part added below is not
        // negative. If the best city so far lies 1° due north (a about 0.000076), one 2° of
        // latitude away already has about 0.000305 and is dropped before the second sine.
        if (a >= best_a) continue;
        const double s_lon = std::sin((c.lon - lon) * deg::kToRad / 2);
        a += cos_lat * c.cos_lat * s_lon * s_lon;
        if (a >= best_a) continue;
        const double d = haversine_km(lat, lon, c.lat, c.lon);
        if (d < best_dist) {
            best_dist = d;
            // best_a and best_dist must change together, since the tests above compare with the
            // city that is currently the best.
            best_a = a;
            best = &c;
        }
    }
    if (best == nullptr) return std::nullopt;
    // The names are copied out, so the result does not depend on the directory staying as it is.
    return NearestCity{countries_[best->country].names.key, countries_[best->country].cities[best->city].names.key,
                       best->lat, best->lon, best_dist};
}

// Matches the exact key and hides a damaged country by returning null, which in turn makes entry,
// city and zone_of find nothing under it.
const Country* CityDirectory::country(std::string_view key) const {
    for (const Country& c : countries_)
        if (c.names.key == key) return c.damaged ? nullptr : &c;
    return nullptr;
}

// Can return a damaged city, as to_record and zone_of have an answer for one; callers that need
// its data must test the flag themselves. The pointer leads into countries_ and ends with the next
// load or change of the vector.
const CityEntry* CityDirectory::entry(std::string_view country_key, std::string_view city) const {
    const Country* c = country(country_key);
    if (c == nullptr || !c->has_cities) return nullptr;
    for (const CityEntry& e : c->cities)
        if (e.names.key == city) return &e;
    return nullptr;
}

std::optional<City> CityDirectory::city(std::string_view country_key, std::string_view name) const {
    const CityEntry* e = entry(country_key, name);
    if (e == nullptr || e->damaged) return std::nullopt;
    // A non-null entry means that country() has already found this key, so the result can be
    // dereferenced.
    const Country& c = *country(country_key);
    City place;
    place.country = c.names.key;
    place.name = e->names.key;
    place.lat = e->lat;
    place.lon = e->lon;
    // A missing offset becomes 0, whereas a missing altitude or coordinate stays empty for the
    // caller to see.
    place.tz = e->tz.value_or(0.0);
    place.alt_m = e->alt_m;
    place.zone = place_zone(c, *e);
    place.population = place_population(*e);
    return place;
}

std::string CityDirectory::zone_of(std::string_view country_key, std::string_view city) const {
    const CityEntry* e = entry(country_key, city);
    // A damaged city has no zone of its own, so it gets its country's; an unknown country or city
    // gives an empty text.
    return e == nullptr ? std::string() : place_zone(*country(country_key), *e);
}

Record CityDirectory::get_city_coords(std::string_view country_key, std::string_view city) {
    // entry() is const, but this method is not and the entries in countries_ are not const
    // objects, so writing through the cast pointer is defined.
    auto* e = const_cast<CityEntry*>(entry(country_key, city));
    if (e == nullptr) return nullptr;
    // The default offset is stored in the entry itself, not just in the returned record, so later
    // records of this city also carry "tz" as 0.0. The index holds no offsets and need not be
    // marked stale.
    if (!e->damaged && !e->tz) e->tz = 0.0;
    return to_record(*e);
}

}  // namespace orv
