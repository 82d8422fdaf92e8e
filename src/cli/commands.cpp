// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command.hpp"

#include <iostream>
#include <mutex>
#include <string>
#include <unordered_set>

#include "calc/prayer_calc.hpp"
#include "calc/prayer_data.hpp"
#include "cli.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "common/text.hpp"
#include "common/text_catalogue.hpp"

namespace orv::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> all = [] {
        std::vector<Command> list{
            suntimes_command(), qibla_command(),   sun_command(),
            times_command(),    nearest_command(), cities_command(),
            methods_command(),
        };
        for (auto* c : {next_command, ical_command}) list.push_back(c());
        for (auto& c : calendar_commands()) list.push_back(std::move(c));
        list.push_back(chart_command());
        return list;
    }();
    return all;
}

OptionDef lat_option() { return {"lat", "DEG", "latitude, -90..90, north positive", true}; }

OptionDef lon_option() { return {"lon", "DEG", "longitude, -180..180, east positive", true}; }

OptionDef tz_option() {
    return {"tz", "HOURS|ZONE", "hours from UTC, -14..14, fractions allowed, or a zone name such as Europe/Berlin (default: this device's zone, date by date)", false};
}

OptionDef date_option() { return {"date", "YYYY-MM-DD", "the civil date (default: today in --tz)", false}; }

OptionDef lang_option() {
    return {"lang", "CODE", "the language of the readable output's words: tr (default), en, de or ar", false};
}

std::string output_language(const Args& args) {
    const auto lang = args.value("lang");
    if (!lang) return "tr";
    // The languages of the interface, whose words the catalogues and the directory have.
    if (language_of_code(*lang)) return *lang;
    throw UsageError("--lang: expected tr, en, de or ar, got '" + *lang + "'");
}

const WarningSink& cli_warnings() {
    // Standard output carries the result alone (JSON, a calendar file, a status line), and a
    // warning that every day of a range repeats is said once.
    static const WarningSink sink = [](std::string_view line) {
        static std::mutex lock;
        static std::unordered_set<std::string> said;
        const std::lock_guard<std::mutex> hold(lock);
        const auto first = line.find_first_not_of(' ');  // the cores indent their lines for a table
        line.remove_prefix(first == std::string_view::npos ? line.size() : first);
        if (said.emplace(line).second) std::cerr << "orvanta-cli: warning: " << printable_text(line) << '\n';
    };
    return sink;
}

namespace {

void print_load_warnings(const LoadReport& load, std::ostream& err) {
    if (load.errors.empty()) return;
    err << "Load warnings:\n";
    for (const std::string& e : load.errors) err << "  " << e << '\n';
}

}  // namespace

const PrayerCalc& shipped_calc(std::ostream& err) {
    // Never destroyed: freeing the directory's forty thousand records would only delay the exit.
    static const PrayerCalc& calc = *[&] {
        auto* c = new PrayerCalc(cli_warnings());
        print_load_warnings(c->read_data(), err);
        return c;
    }();
    return calc;
}

int no_city_directory(std::ostream& err, const std::string& command) {
    err << "orvanta-cli " << command << ": the city directory " << (data_dir() / kCityDirectoryFile).string()
        << " holds no place: a missing or damaged data file (see the load warnings)\n";
    return kExitErrorRecord;
}

const PrayerCalc& angle_table_calc(std::ostream& err) {
    static const PrayerCalc calc = [&] {
        PrayerCalc c(cli_warnings());
        print_load_warnings(c.load_angle_table(), err);
        return c;
    }();
    return calc;
}

const PrayerCalc& bare_calc() {
    static const PrayerCalc calc(cli_warnings());
    return calc;
}

DateRecord date_or_today(const Args& args, double tz_hours) {
    if (const auto d = args.date("date")) return *d;
    return local_moment(unix_time_now(), tz_hours).date;
}

}  // namespace orv::cli
