#include "city_directory.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "angles.hpp"
#include "common/json_read.hpp"
#include "common/search_text.hpp"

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

std::optional<std::string> CityDirectory::read_city_directory(std::string_view text) {
    std::string message;
    auto root = parse_json_ordered(text, message);
    if (!root) return "JSON parse error: " + message;
    // The directory is an object of countries; any other root would leave every walk over it
    // meaningless, so it counts as a file that did not parse.
    if (!root->is_object()) return std::string("JSON parse error: the root is not an object of countries");
    cities_ = std::move(*root);
    city_index_stale_ = true;
    std::size_t unplaced = 0;
    for (auto& country : cities_) {
        if (!country.is_object() || !country.contains("cities") || !country["cities"].is_object()) continue;
        for (auto& city : country["cities"]) {
            if (!city.is_object() || (!city.contains("lat") && !city.contains("lon"))) continue;
            const auto in = [&](const char* key, double limit) {
                const auto it = city.find(key);
                return it != city.end() && it->is_number() && std::fabs(it->get<double>()) <= limit;
            };
            if (in("lat", 90) && in("lon", 180)) continue;
            city.erase("lat");
            city.erase("lon");
            ++unplaced;
        }
    }
    if (unplaced > 0)
        warn_("[WARN] worldcities_by_country.json: cities left without a place, their coordinates not a latitude "
              "-90..90 and a longitude -180..180: " + std::to_string(unplaced));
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

Record CityDirectory::find_nearest_city(double lat, double lon) const {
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
    if (best == nullptr)
        return {
            {"country", nullptr}, {"city", nullptr}, {"lat", 0.0}, {"lon", 0.0}, {"dist", kNoCityDistanceKm}};
    return {{"country", *best->country},
            {"city", *best->city},
            {"lat", best->lat},
            {"lon", best->lon},
            {"dist", best_dist}};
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
