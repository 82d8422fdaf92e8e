// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli nearest: the directory city nearest to a place.
#include "calc/prayer_calc.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text.hpp"
#include "words.hpp"

namespace orv::cli {

namespace {

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const double lat = args.latitude();
    const double lon = args.longitude();
    const std::string lang = output_language(args);
    const PrayerCalc& calc = shipped_calc(err);
    if (calc.city_directory().empty()) return no_city_directory(err, "nearest");
    const std::optional<NearestCity> nearest = calc.city_directory().nearest_city(lat, lon);
    if (args.flag("json")) {
        Record r = to_record(nearest);
        if (nearest) {
            const std::string zone = calc.city_directory().zone_of(nearest->country, nearest->city);
            if (!zone.empty()) r["zone"] = zone;
        }
        print_json(out, r);
    } else {
        // The readable form names the place in the language; the JSON keeps the directory's names.
        Record shown = to_record(nearest);
        if (nearest) {
            if (const Country* country = calc.city_directory().country(nearest->country)) {
                shown["country"] = printable_text(shown_name(country->names, lang));
                if (const CityEntry* city = calc.city_directory().entry(nearest->country, nearest->city))
                    shown["city"] = printable_text(shown_name(city->names, lang));
            }
        }
        const CliWords& w = cli_words(language_of(lang));
        print_table(out, shown,
                    {{"country", Shown::Plain, std::string(w.country)},
                     {"city", Shown::Plain, std::string(w.city)},
                     {"lat", Shown::Plain, std::string(w.lat)},
                     {"lon", Shown::Plain, std::string(w.lon)},
                     {"dist", Shown::Plain, std::string(w.dist)}});
    }
    // An empty directory has no nearest city: say so through the exit code too.
    return nearest ? kExitOk : kExitErrorRecord;
}

}  // namespace

Command nearest_command() {
    Command c;
    c.name = "nearest";
    c.summary = "the directory city nearest to a place (distance in km)";
    c.options = {lat_option(), lon_option(), lang_option()};
    c.run = run;
    return c;
}

}  // namespace orv::cli
