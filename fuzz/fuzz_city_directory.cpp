// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the city directory: parsing, the nearest-city search and the city lookup must
// stay defined whatever the document holds.
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/city_directory.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orv::CityDirectory directory([](std::string_view) {});
    if (directory.read_city_directory(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    (void)directory.find_nearest_city(41.0, 29.0);
    const std::vector<orv::Country> countries = directory.countries();
    for (const orv::Country& country : countries) {
        if (!country.has_cities) {
            (void)directory.get_city_coords(country.names.key, "x");
            continue;
        }
        // No place with an offset or an altitude out of range is kept.
        for (const orv::CityEntry& city : country.cities) {
            if (city.tz && !(std::fabs(*city.tz) <= 14)) std::abort();
            if (city.alt_m && !(std::fabs(*city.alt_m) <= 9000)) std::abort();
            if (city.lat.has_value() != city.lon.has_value()) std::abort();
        }
        const std::string first = country.cities.empty() ? std::string() : country.cities.front().names.key;
        (void)directory.get_city_coords(country.names.key, first);
    }
    (void)directory.find_nearest_city(-33.0, 151.0);
    // The directory's record and the search over every name, the zone of a place and the place
    // of a zone.
    (void)directory.cities_by_country().dump();
    const orv::PlaceIndex index(directory.countries());
    for (const auto& match : index.find("a")) {
        (void)orv::shown_name(match.city->names, "ar");
        (void)directory.zone_of(match.country->names.key, match.city->names.key);
    }
    (void)orv::place_of_zone(directory.countries(), "Europe/Istanbul");
    return 0;
}
