// orvanta-cli cities: the countries of the city directory, or one country's cities.
#include <algorithm>

#include "calc/prayer_calc.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

std::string cell(const Record& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_number() ? number_text(it->get<double>()) : "—";
}

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const Record& root = shipped_calc(err).city_directory().cities_by_country();
    const auto country = args.value("country");
    if (!country) {
        if (args.flag("json")) {
            Record names = Record::array();
            for (auto it = root.begin(); it != root.end(); ++it) names.push_back(it.key());
            print_json(out, names);
        } else {
            for (auto it = root.begin(); it != root.end(); ++it) out << it.key() << '\n';
        }
        return root.empty() ? kExitErrorRecord : kExitOk;
    }
    const auto found = root.find(*country);
    if (found == root.end() || !found->is_object() || !found->contains("cities"))
        throw UsageError("no country '" + *country + "' in the city directory (see 'orvanta-cli cities')");
    const Record& cities = (*found)["cities"];
    if (args.flag("json")) {
        print_json(out, cities);
        return kExitOk;
    }
    std::size_t width = display_width("city");
    for (auto it = cities.begin(); it != cities.end(); ++it) width = std::max(width, display_width(it.key()));
    const auto row = [&](const std::string& name, const std::string& lat, const std::string& lon,
                         const std::string& tz, const std::string& alt) {
        out << name << std::string(width - display_width(name) + 2, ' ') << lat << '\t' << lon << '\t' << tz
            << '\t' << alt << '\n';
    };
    row("city", "lat", "lon", "tz", "alt");
    for (auto it = cities.begin(); it != cities.end(); ++it)
        row(it.key(), cell(*it, "lat"), cell(*it, "lon"), cell(*it, "tz"), cell(*it, "alt"));
    return kExitOk;
}

}  // namespace

Command cities_command() {
    Command c;
    c.name = "cities";
    c.summary = "the countries of the city directory, or with --country its cities (lat, lon, tz, alt)";
    c.options = {{"country", "NAME", "a country as the directory names it, e.g. Türkiye", false}};
    c.run = run;
    return c;
}

}  // namespace orv::cli
