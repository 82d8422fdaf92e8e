// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli cities: the countries of the city directory, one country's cities, or the cities
// that a search finds.
#include <algorithm>
#include <vector>

#include "calc/prayer_calc.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/search_text.hpp"
#include "common/text.hpp"
#include "words.hpp"

namespace orv::cli {

namespace {

// Lists the city directory as JSON or as aligned text. run fetches the country list, stops early
// when it is empty, then picks a view: a search text goes to run_search, a country name gives that
// country's cities, and with neither the countries are printed. JSON is written from the
// directory's keys and records, while the text views first turn names into the output language and
// make them printable, then measure them, then print rows padded to the widest. Numbers a city
// lacks appear there as a dash. Unusable input leaves as a UsageError.
std::string cell(const std::optional<double>& value) { return value ? number_text(*value) : "—"; }

using Found = PlaceIndex::Match;

// A place as the JSON output gives it: its country's and its own key, then the CityEntry's
// fields, with the zone in force for it also where the country names it.
Record json_row(const Country& country, const CityEntry& city) {
    Record row = {{"country", country.names.key}, {"city", city.names.key}};
    Record entry = to_record(city);
    // The values are moved out because entry is a local copy that nothing reads afterwards.
    for (auto& [key, value] : entry.items()) row[key] = std::move(value);
    // Set after the copy so that it replaces a zone the entry brought along; an empty result
    // leaves the row as it is.
    if (const std::string zone = place_zone(country, city); !zone.empty()) row["zone"] = zone;
    return row;
}

// The country's and the city's names as the readable output shows them in `lang`.
struct ShownNames {
    std::string city, country;
};

int run_search(const std::vector<Country>& countries, const std::string& typed, bool json, const std::string& lang,
               std::ostream& out) {
    // Only spaces are trimmed, at both ends. For "  van " first is 2 and the last other character
    // is at 4, so 4 - 2 + 1 = 3 characters remain: "van". A text of nothing but spaces is refused
    // here, before the length is worked out.
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) throw UsageError("--search needs a text to search for");
    const std::string text = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    // The index is a temporary that ends with this statement, while the matches are read further
    // down, so what they point at must outlive it.
    const std::vector<Found> found = PlaceIndex(countries).find(text);
    // No match still prints a valid document, an empty array.
    if (json) {
        Record list = Record::array();
        for (const Found& f : found) list.push_back(json_row(*f.country, *f.city));
        print_json(out, list);
        return kExitOk;
    }
    const CliWords& w = cli_words(language_of(lang));
    std::vector<ShownNames> names;
    names.reserve(found.size());
    // Both widths start at the headings' own, so a heading longer than every name still fits its
    // column.
    std::size_t width = display_width(w.city);
    std::size_t country_width = display_width(w.country);
    for (const Found& f : found) {
        // The directory's names reach a terminal: no control character among them.
        names.push_back({printable_text(shown_name(f.city->names, lang)),
                         printable_text(shown_name(f.country->names, lang))});
        width = std::max(width, display_width(names.back().city));
        country_width = std::max(country_width, display_width(names.back().country));
    }
    // The subtractions are unsigned: each name passed in must have been counted in the widths
    // above, or the padding would wrap to a huge number. With width 8, a name of 5 columns gets 8
    // - 5 + 2 = 5 spaces.
    const auto row = [&](std::string_view city, std::string_view country, std::string_view lat,
                         std::string_view lon, std::string_view tz, std::string_view alt) {
        out << city << std::string(width - display_width(city) + 2, ' ') << country
            << std::string(country_width - display_width(country) + 2, ' ') << lat << '\t' << lon << '\t' << tz
            << '\t' << alt << '\n';
    };
    // Finding nothing is an answer and not a failure, so the message goes to the normal output
    // with the success code.
    if (found.empty()) {
        out << w.no_place << '\n';
        return kExitOk;
    }
    row(w.city, w.country, w.lat, w.lon, w.tz, w.alt);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Found& f = found[i];
        row(names[i].city, names[i].country, cell(f.city->lat), cell(f.city->lon), cell(f.city->tz),
            cell(f.city->alt_m));
    }
    return kExitOk;
}

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string lang = output_language(args);
    const std::vector<Country>& root = shipped_calc(err).city_directory().countries();
    if (root.empty()) return no_city_directory(err, "cities");
    // Tested before the country, so --country has no effect when both are given.
    if (const auto text = args.value("search")) return run_search(root, *text, args.flag("json"), lang, out);
    const auto country = args.value("country");
    if (!country) {
        // JSON gives the keys in directory order, whatever the output language.
        if (args.flag("json")) {
            Record names = Record::array();
            for (const Country& c : root) names.push_back(c.names.key);
            print_json(out, names);
        } else {
            // The directory is in Turkish alphabetical order; in English the names are sorted by
            // their letters without diacritics, the home country first as in the directory.
            std::vector<std::string> names;
            for (const Country& c : root) names.push_back(printable_text(shown_name(c.names, lang)));
            // Every language but Turkish is sorted. Starting at the second name keeps the first in
            // place, and the stable sort leaves names with equal search keys in directory order.
            if (lang != "tr" && names.size() > 1)
                std::stable_sort(names.begin() + 1, names.end(), [](const std::string& a, const std::string& b) {
                    return search_key(a) < search_key(b);
                });
            for (const std::string& name : names) out << name << '\n';
        }
        return kExitOk;
    }
    const Country* found = orv::find_country(root, *country);
    // A country that is unknown, damaged or without cities gets the same message.
    if (found == nullptr || found->damaged || !found->has_cities)
        throw UsageError("no country '" + *country + "' in the city directory (see 'orvanta-cli cities')");
    const std::vector<CityEntry>& cities = found->cities;
    if (args.flag("json")) {
        // Each city with the zone in force for it, also where the country names it for all.
        Record listed = Record::object();
        for (const CityEntry& city : cities) {
            Record entry = to_record(city);
            // A damaged city is still listed, but without a zone worked out for it.
            if (const std::string zone = place_zone(*found, city); !city.damaged && !zone.empty())
                entry["zone"] = zone;
            listed[city.names.key] = std::move(entry);
        }
        print_json(out, listed);
        return kExitOk;
    }
    const CliWords& w = cli_words(language_of(lang));
    std::size_t width = display_width(w.city);
    std::vector<std::string> names;
    names.reserve(cities.size());
    for (const CityEntry& city : cities) {
        names.push_back(printable_text(shown_name(city.names, lang)));
        width = std::max(width, display_width(names.back()));
    }
    const auto row = [&](std::string_view name, std::string_view lat, std::string_view lon, std::string_view tz,
                         std::string_view alt) {
        out << name << std::string(width - display_width(name) + 2, ' ') << lat << '\t' << lon << '\t' << tz
            << '\t' << alt << '\n';
    };
    row(w.city, w.lat, w.lon, w.tz, w.alt);
    // names was filled in the order of cities, so one index serves both.
    for (std::size_t i = 0; i < cities.size(); ++i)
        row(names[i], cell(cities[i].lat), cell(cities[i].lon), cell(cities[i].tz), cell(cities[i].alt_m));
    return kExitOk;
}

}  // namespace

Command cities_command() {
    Command c;
    c.name = "cities";
    c.summary =
        "the countries of the city directory, with --country its cities (lat, lon, tz, alt), with --search "
        "the cities that a search finds, the best match first";
    // Neither option is required: run tells the views apart by which value is absent.
    c.options = {{"country", "NAME", "a country by any of its names (Turkish, English, German, Arabic), in any case, with or without diacritics, e.g. Turkiye, Turkey, Türkei", false},
                 {"search", "TEXT", "the beginning of any of a city's names (Turkish, English, German, Arabic, ASCII, local) or of one of their words, e.g. sanliurfa, londra, münchen; the best match first, the larger place first among equal ones", false},
                 lang_option()};
    c.run = run;
    return c;
}

}  // namespace orv::cli
