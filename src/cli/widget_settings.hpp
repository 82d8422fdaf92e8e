#pragma once
// The widget's stored place and calculation settings, read for the command line: opts.ini is
// read, never written, and the options --lat, --lon, --tz and --method override what it holds.
// The commands that follow the widget (`next`, `ical`) compute exactly the day the widget shows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "args.hpp"
#include "calc/calc_settings.hpp"
#include "common/record.hpp"

namespace orv::cli {

// Where the widget keeps opts.ini: $XDG_DATA_HOME/orvanta (default ~/.local/share/orvanta) on
// Linux and other Unix systems, ~/Library/Application Support/orvanta on macOS,
// %APPDATA%/orvanta on Windows. Empty when the home directory is unknown.
std::filesystem::path default_settings_path();

// What a day's calculation needs from the widget's settings.
struct WidgetPlace {
    double lat = 0, lon = 0;
    std::optional<std::string> city, country;  // the directory city, when one was chosen
    std::optional<double> fixed_tz;            // hours east of UTC; empty: the device's zone
    CalcSettings calc;
    std::string hijri_method = "ummalqura";         // the calendar's conversion method
    Record calendar_categories = Record::object();  // the calendar's category switches
    std::string lang = "tr";

    // The zone's offset in hours at a Unix time: the fixed one, or the device's at that instant.
    double tz_at(std::int64_t unix_seconds) const;
    // The offset of a civil date: the device's at that date's local noon (a daylight-saving
    // change never falls at noon).
    double tz_on(const DateRecord& date) const;
    // "İstanbul, Türkiye" for a directory city, else the coordinates.
    std::string label() const;
};

// The options that select and override the settings, for the commands' option tables.
std::vector<OptionDef> widget_place_options();

// The stored settings with the command line's overrides. --settings names another file. Without
// a usable file --lat and --lon are needed; a file that exists but cannot be read or parsed, or
// a place that is neither stored nor given, is a UsageError that says which and what to do.
// Values of the wrong type are warned about on `err` and keep their defaults, as in the widget.
WidgetPlace widget_place(const Args& args, std::ostream& err);

// The method's name as --method spells it: "hybrid", "MWL", ...
std::string method_text(Method m);

// The calculation options of a day in zone `tz`, as the widget passes them.
CalcOptions day_options(const WidgetPlace& place, double tz);

}  // namespace orv::cli
