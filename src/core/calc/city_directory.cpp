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

constexpr double kEarthRadiusKm = 6371.0;
// A NearestCity's distance when no city was found.
constexpr double kNoCityDistanceKm = 1000000000.0;

}  // namespace

std::vector<std::string> entry_names(std::string_view key, const Record& entry) {
    std::vector<std::string> names{std::string(key)};
    const auto add = [&](const Record& value) {
        if (value.is_string() && std::find(names.begin(), names.end(), value.get_ref<const std::string&>()) ==
                                     names.end())
            names.push_back(value.get<std::string>());
    };
    if (!entry.is_object()) return names;
    // "en_also" and "also" are lists of names; every other field is one name.
    for (const char* field : {"en", "tr", "de", "ar", "en_also", "also", "ascii", "local"}) {
        const auto it = entry.find(field);
        if (it == entry.end()) continue;
        const std::string_view name_of_field(field);
        if ((name_of_field == "en_also" || name_of_field == "also") && it->is_array())
            for (const auto& name : *it) add(name);
        else
            add(*it);
    }
    return names;
}

namespace {

const std::string* name_field(const Record& entry, std::string_view field) {
    if (!entry.is_object()) return nullptr;
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return nullptr;
    return &it->get_ref<const std::string&>();
}

}  // namespace

std::string shown_name(std::string_view key, const Record& entry, std::string_view language) {
    if (language == "tr" || language == "en" || language == "de" || language == "ar")
        if (const std::string* own = name_field(entry, language)) return *own;
    if (language != "tr")
        if (const std::string* english = name_field(entry, "en")) return *english;
    return std::string(key);
}

std::string place_zone(const Record& country, const Record& city) {
    if (const std::string* own = name_field(city, "zone")) return *own;
    if (const std::string* common = name_field(country, "zone")) return *common;
    return {};
}

double place_population(const Record& city) {
    if (!city.is_object()) return 0;
    const auto it = city.find("pop");
    return it != city.end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : 0;
}

std::optional<std::pair<std::string, std::string>> place_of_zone(const Record& root, std::string_view zone) {
    if (zone.empty() || !root.is_object()) return std::nullopt;
    // "America/Argentina/Buenos_Aires" names "Buenos Aires".
    std::string named(zone.substr(zone.rfind('/') == std::string_view::npos ? 0 : zone.rfind('/') + 1));
    std::replace(named.begin(), named.end(), '_', ' ');
    const std::string wanted = search_key(named);
    struct Best {
        const std::string* country = nullptr;
        const std::string* city = nullptr;
        int how = 3;  // 0 the zone's name, 1 a name that begins with it, 2 any place of the zone
        double population = -1;
    } best;
    for (auto c = root.begin(); c != root.end(); ++c) {
        if (!c->is_object()) continue;
        const auto cities = c->find("cities");
        if (cities == c->end() || !cities->is_object()) continue;
        for (auto it = cities->begin(); it != cities->end(); ++it) {
            if (place_zone(*c, *it) != zone) continue;
            int how = 2;
            for (const std::string& name : entry_names(it.key(), *it)) {
                const std::string key = search_key(name);
                how = std::min(how, key == wanted ? 0 : key.starts_with(wanted + ' ') ? 1 : 2);
            }
            const double population = place_population(*it);
            if (how < best.how || (how == best.how && population > best.population))
                best = {&c.key(), &it.key(), how, population};
        }
    }
    if (best.city == nullptr) return std::nullopt;
    return std::pair{*best.country, *best.city};
}

Record::const_iterator find_country(const Record& root, std::string_view name) {
    const auto exact = root.find(name);
    if (exact != root.end()) return exact;
    const std::string wanted = search_key(name);
    for (auto it = root.begin(); it != root.end(); ++it)
        for (const std::string& known : entry_names(it.key(), *it))
            if (search_key(known) == wanted) return it;
    return root.end();
}

PlaceIndex::PlaceIndex(const Record& root) {
    if (!root.is_object()) return;
    for (auto c = root.begin(); c != root.end(); ++c) {
        if (!c->is_object()) continue;
        const auto cities = c->find("cities");
        if (cities == c->end() || !cities->is_object()) continue;
        for (auto it = cities->begin(); it != cities->end(); ++it) {
            Place place{&c.key(), &it.key(), &*it, place_population(*it), {}};
            for (const std::string& name : entry_names(it.key(), *it)) {
                std::string key = search_key(name);
                if (std::find(place.keys.begin(), place.keys.end(), key) == place.keys.end())
                    place.keys.push_back(std::move(key));
            }
            places_.push_back(std::move(place));
        }
    }
}

std::vector<PlaceIndex::Match> PlaceIndex::find(std::string_view text) const {
    const std::string needle = search_key(text);
    std::vector<Match> found;
    if (needle.find_first_not_of(' ') == std::string::npos) return found;
    std::vector<double> population;
    for (const Place& place : places_) {
        std::optional<int> best;
        for (const std::string& key : place.keys) {
            const auto rank = search_rank(key, needle);
            if (rank && (!best || *rank < *best)) best = rank;
            if (best == kWholeName) break;
        }
        if (!best) continue;
        found.push_back({place.country, place.city, place.entry, *best});
        population.push_back(place.population);
    }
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

// Keeps the members of the object `object` for which keep(key, value) holds, in their order, in
// time linear in their number (erasing them one by one would move the rest each time).
template <class Keep>
void keep_members(Record& object, Keep keep) {
    auto& members = object.get_ref<Record::object_t&>();
    Record::object_t kept;
    kept.reserve(members.size());
    for (auto& [key, value] : members)
        if (keep(key, value)) kept.Container::emplace_back(key, std::move(value));
    members = std::move(kept);
}

// What is wrong with a member that must be a number in [low, high], as the warning says it; ""
// when it is absent or right.
std::string out_of_range(const Record& entry, const char* key, const NumberRange& range) {
    const auto it = entry.find(key);
    if (it == entry.end()) return {};
    if (it->is_number() && range.holds(it->get<double>())) return {};
    return std::string(key) + " " + shortened_text(it->dump(-1, ' ', false, Record::error_handler_t::replace), 24);
}

// What is wrong with an entry's zone; "" when it has none or a name of the right form.
std::string bad_zone(const Record& entry) {
    const auto it = entry.find("zone");
    if (it == entry.end() || zone_name_form(*it)) return {};
    return "zone " + shortened_text(it->dump(-1, ' ', false, Record::error_handler_t::replace), 40);
}

}  // namespace

std::optional<std::string> CityDirectory::read_city_directory(std::string_view text, std::string_view source) {
    std::string message;
    auto root = parse_json_ordered(text, message);
    if (!root) return "JSON parse error: " + message;
    // The directory is an object of countries; any other root would leave every walk over it
    // meaningless, so it counts as a file that did not parse.
    if (!root->is_object()) return std::string("JSON parse error: the root is not an object of countries");
    cities_ = std::move(*root);
    city_index_stale_ = true;
    // A place's offset and altitude make sense in the ranges that the settings take for them
    // (timezone_offset_hours, altitude_m), so that a place the directory offers is always one
    // that the settings can store.
    const NumberRange offset_range = *calc_number_range("timezone_offset_hours");
    const NumberRange altitude_range = *calc_number_range("altitude_m");
    std::size_t unplaced = 0, skipped = 0;
    std::string named;  // the first skipped entries, with what is wrong
    const auto skip = [&](const std::string& entry, const std::string& why) {
        if (++skipped <= kNamedEntries)
            named += (named.empty() ? "" : ", ") + shortened_text(entry, 80) + ": " + why;
    };
    keep_members(cities_, [&](const std::string& country_key, Record& country) {
        if (!country.is_object()) return true;
        // A country's zone serves every place of it that names none: a damaged one takes them all.
        if (const std::string why = bad_zone(country); !why.empty()) {
            skip(country_key, why);
            return false;
        }
        const auto cities = country.find("cities");
        if (cities == country.end() || !cities->is_object()) return true;
        keep_members(*cities, [&](const std::string& key, Record& city) {
            if (!city.is_object()) return true;
            // An offset, an altitude or a zone that no place has would reach the times and the
            // screens as it is: the place is left out.
            std::string why = out_of_range(city, "tz", offset_range);
            if (why.empty()) why = out_of_range(city, "alt", altitude_range);
            if (why.empty()) why = bad_zone(city);
            if (!why.empty()) {
                skip(country_key + "/" + key, why);
                return false;
            }
            if (!city.contains("lat") && !city.contains("lon")) return true;
            const auto in = [&](const char* name, double limit) {
                const auto at = city.find(name);
                return at != city.end() && at->is_number() && std::fabs(at->get<double>()) <= limit;
            };
            if (in("lat", 90) && in("lon", 180)) return true;
            city.erase("lat");
            city.erase("lon");
            ++unplaced;
            return true;
        });
        return true;
    });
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

Record& CityDirectory::cities_by_country() {
    city_index_stale_ = true;
    return cities_;
}

void CityDirectory::build_city_index() const {
    city_index_.clear();
    city_index_stale_ = false;
    for (auto country = cities_.cbegin(); country != cities_.cend(); ++country) {
        if (!country->is_object()) continue;
        const auto cities = country->find("cities");
        if (cities == country->end() || !cities->is_object()) continue;
        for (auto city = cities->cbegin(); city != cities->cend(); ++city) {
            if (!city->is_object()) continue;
            const auto lat = city->find("lat");
            const auto lon = city->find("lon");
            // A city without numeric coordinates cannot be measured; the search passes it by.
            if (lat == city->end() || lon == city->end() || !lat->is_number() || !lon->is_number()) continue;
            const double la = lat->get<double>();
            city_index_.push_back(
                {la, lon->get<double>(), std::cos(la * deg::kToRad), &country.key(), &city.key()});
        }
    }
}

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
        if (a >= best_a) continue;
        const double s_lon = std::sin((c.lon - lon) * deg::kToRad / 2);
        a += cos_lat * c.cos_lat * s_lon * s_lon;
        if (a >= best_a) continue;
        const double d = haversine_km(lat, lon, c.lat, c.lon);
        if (d < best_dist) {
            best_dist = d;
            best_a = a;
            best = &c;
        }
    }
    if (best == nullptr) return std::nullopt;
    return NearestCity{*best->country, *best->city, best->lat, best->lon, best_dist};
}

std::optional<City> CityDirectory::city(std::string_view country, std::string_view name) const {
    const auto c = cities_.find(country);
    if (c == cities_.end() || !c->is_object()) return std::nullopt;
    const auto cities = c->find("cities");
    if (cities == c->end() || !cities->is_object()) return std::nullopt;
    const auto entry = cities->find(name);
    if (entry == cities->end() || !entry->is_object()) return std::nullopt;
    City place;
    place.country = c.key();
    place.name = entry.key();
    const auto number = [&](const char* key) -> std::optional<double> {
        const auto it = entry->find(key);
        return it != entry->end() && it->is_number() ? std::optional(it->get<double>()) : std::nullopt;
    };
    place.lat = number("lat");
    place.lon = number("lon");
    if (!place.lat || !place.lon) place.lat = place.lon = std::nullopt;
    place.tz = number("tz").value_or(0.0);
    place.alt_m = number("alt");
    place.zone = place_zone(*c, *entry);
    place.population = place_population(*entry);
    return place;
}

std::string CityDirectory::zone_of(std::string_view country, std::string_view city) const {
    const auto c = cities_.find(country);
    if (c == cities_.end() || !c->is_object()) return {};
    const auto cities = c->find("cities");
    if (cities == c->end() || !cities->is_object()) return {};
    const auto entry = cities->find(city);
    return entry == cities->end() ? std::string() : place_zone(*c, *entry);
}

Record* CityDirectory::get_city_coords(std::string_view country, std::string_view city) {
    const auto c = cities_.find(country);
    if (c == cities_.end() || !c->is_object()) return nullptr;
    const auto cities = c->find("cities");
    if (cities == c->end() || !cities->is_object()) return nullptr;
    const auto entry = cities->find(city);
    if (entry == cities->end()) return nullptr;
    if (entry->is_object() && !entry->contains("tz")) (*entry)["tz"] = 0.0;
    return &*entry;
}

}  // namespace orv
