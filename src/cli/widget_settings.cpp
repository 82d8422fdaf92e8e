// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_settings.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "calc/city_directory.hpp"
#include "calc/data_text.hpp"
#include "calc/prayer_data.hpp"
#include "common/date.hpp"
#include "common/data_dir.hpp"
#include "common/file_io.hpp"
#include "common/json_read.hpp"
#include "common/ini_document.hpp"
#include "common/text.hpp"
#include "command.hpp"
#include "common/text_catalogue.hpp"
#include "settings/settings_schema.hpp"

namespace orv::cli {

namespace {

std::filesystem::path env_path(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}

void warn(std::ostream& err, const std::string& text) {
    err << "orvanta-cli: warning: opts.ini: " << printable_text(text) << '\n';
}

// What the file holds, read as the widget reads it: every line that reads is kept and every key
// checked against the settings' schema; each line or value that does not read is one warning.
struct ReadSettings {
    StoredSettings values;
    std::string bad_place;  // why the stored place cannot stand ("lat = 1e308 is not ..."), or empty
    std::string bad_zone;   // the same for the stored fixed zone
};

ReadSettings read_document(std::string_view text, std::ostream& err) {
    std::vector<std::string> lines, unread;
    const IniDocument doc = IniDocument::read(text, &lines, &unread);
    for (const std::string& l : lines) warn(err, l);
    ReadSettings r;
    // A coordinate or a zone whose line does not read at all (lat = nan) is as damaged as one
    // out of its range.
    for (const std::string& key : unread) {
        if (key == "lat" || key == "lon") r.bad_place = "the value of " + key + " does not read";
        if (key == "timezone_offset_hours") r.bad_zone = "the value of " + key + " does not read";
    }
    std::vector<SettingsProblem> problems;
    read_settings(doc, r.values, SettingsReadContext{}, &problems);
    for (const SettingsProblem& p : problems) {
        warn(err, p.text());
        // Without its coordinates (or its zone) the place would silently be another one: the
        // widget's fallback of 0 is no answer for the command line.
        if (p.key == "lat" || p.key == "lon") r.bad_place = p.what();
        if (p.key == "timezone_offset_hours") r.bad_zone = p.what();
    }
    return r;
}

}  // namespace

std::filesystem::path default_settings_path() {
#if defined(_WIN32)
    const auto base = env_path("APPDATA");
    return base.empty() ? base : base / "orvanta" / "opts.ini";
#else
    const auto home = env_path("HOME");
#if defined(__APPLE__)
    return home.empty() ? home : home / "Library" / "Application Support" / "orvanta" / "opts.ini";
#else
    auto base = env_path("XDG_DATA_HOME");
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    if (base.empty() || base.is_relative()) base = home.empty() ? home : home / ".local" / "share";
    return base.empty() ? base : base / "orvanta" / "opts.ini";
#endif
#endif
}

double WidgetPlace::tz_at(std::int64_t unix_seconds) const {
    if (fixed_tz) return *fixed_tz;
    return zone ? zone->offset_hours_at(unix_seconds) : device_utc_offset_hours_at(unix_seconds);
}

double WidgetPlace::tz_on(const DateRecord& date) const {
    if (fixed_tz) return *fixed_tz;
    if (zone) return zone->offset_hours_on(date);
    constexpr std::int64_t kNoonSeconds = 12 * 3600;
    const std::int64_t noon_utc_guess = days_from_civil(date) * 86400 + kNoonSeconds;
    const double first = device_utc_offset_hours_at(noon_utc_guess);
    return device_utc_offset_hours_at(noon_utc_guess - std::llround(first * 3600.0));
}

std::string WidgetPlace::label() const {
    // The names come from a file anyone may have edited: no control character reaches a
    // terminal, a tooltip's markup or a calendar through them.
    if (city && country) return printable_text(*city + ", " + *country);
    return number_text(lat) + ", " + number_text(lon);
}

std::string WidgetPlace::shown_label() const {
    if (!city || !country) return label();
    // Only the place's country is read of the directory: a status bar asks every few seconds.
    std::string text, why;
    if (data_text::read_file(data_dir() / kCityDirectoryFile, text, why) != data_text::ReadStatus::ok) return label();
    std::string error;
    const auto entry = parse_json_ordered(top_level_member(text, *country), error);
    if (!entry || !entry->is_object()) return label();
    const Country place_country = country_from_record(*country, std::move(*entry));
    std::string city_name = *city;
    for (const CityEntry& found : place_country.cities)
        if (found.names.key == *city) {
            city_name = shown_name(found.names, lang);
            break;
        }
    const std::string comma = lang == "ar" ? "\u060c " : ", ";  // the Arabic comma
    return printable_text(city_name + comma + shown_name(place_country.names, lang));
}

std::vector<OptionDef> widget_place_options() {
    return {
        {"settings", "FILE", "the widget's settings file (default: " + default_settings_path().string() + ")",
         false},
        {"lat", "DEG", "latitude, -90..90, north positive (default: the widget's place)", false},
        {"lon", "DEG", "longitude, -180..180, east positive (default: the widget's place)", false},
        {"tz", "HOURS|ZONE", "hours from UTC, -14..14, fractions allowed, or a zone name such as Europe/Berlin (default: the widget's zone)", false},
        {"method", "NAME", method_names_text() + " (default: the widget's)", false},
        {"lang", "tr|en|de|ar", "the language of the names (default: the widget's)", false},
    };
}

WidgetPlace widget_place(const Args& args, std::ostream& err) {
    WidgetPlace place;
    const auto named = args.value("settings");
    if (named && named->empty()) throw UsageError("--settings: expected a file name");
    const std::filesystem::path path = named ? std::filesystem::path(*named) : default_settings_path();
    bool has_place = false;
    std::string bad_place, bad_zone;
    if (!path.empty()) {
        ReadError failure;
        if (const auto text = read_settings_text(path, &failure)) {
            ReadSettings read = read_document(*text, err);
            StoredSettings& s = read.values;
            place.lat = s.lat;
            place.lon = s.lon;
            if (s.sehir && s.ulke) {
                place.city = s.sehir;
                place.country = s.ulke;
            }
            // The place's zone by name, followed date by date; else the fixed offset; else the
            // device's.
            if (const auto zone = chosen_zone(s.cihaz_zaman, s.timezone_offset_hours, s.timezone_name)) {
                if (zone->is_fixed()) {
                    place.fixed_tz = s.timezone_offset_hours.get<double>();
                    bad_zone = read.bad_zone;
                } else {
                    place.zone = zone;
                }
            }
            place.calc = s.calc;
            place.hijri_method = s.method;
            if (!s.dil.empty()) place.lang = s.dil;
            place.calendar_categories = s.takvim_renkleri;
            has_place = s.ayarlar_tamam;
            bad_place = read.bad_place;
        } else if (failure.failure != ReadFailure::missing || named) {
            throw UsageError("the widget's settings " + path.string() + " cannot be read (" + failure.message +
                             "); give another with --settings, or the place with --lat and --lon");
        }
    }

    const auto lat = args.number("lat", -90, 90);
    const auto lon = args.number("lon", -180, 180);
    if (lat) place.lat = *lat;
    if (lon) place.lon = *lon;
    if (lat || lon) {  // another place than the directory city
        place.city.reset();
        place.country.reset();
    }
    if (!has_place && !(lat && lon))
        throw UsageError("no place: the widget's setup is not finished (" + path.string() +
                         "); run the widget's setup, or give --lat and --lon");
    if (!bad_place.empty() && !(lat && lon))
        throw UsageError("the place in the widget's settings " + path.string() + " is damaged (" + bad_place +
                         "); choose it again in the widget, or give --lat and --lon");
    const bool tz = args.has("tz");
    if (tz) {
        const Zone given = args.zone();
        if (given.is_fixed()) {
            place.fixed_tz = given.offset_hours_at(0);
        } else {
            place.fixed_tz.reset();
            place.zone = given;
        }
    }
    if (!bad_zone.empty() && !tz)
        throw UsageError("the zone in the widget's settings " + path.string() + " is damaged (" + bad_zone +
                         "); choose it again in the widget, or give --tz");

    if (const auto method = args.value("method")) {
        const auto known = parse_spelling(method_spellings(), *method);
        if (!known) throw UsageError("--method: unknown method '" + *method + "' (see --help)");
        place.calc.method_choice = *known;
    }
    if (const auto lang = args.value("lang")) {
        if (!language_of_code(*lang))
            throw UsageError("--lang: expected tr, en, de or ar, got '" + *lang + "'");
        place.lang = *lang;
    }
    if (!language_of_code(place.lang)) place.lang = "tr";
    return place;
}

WidgetDisplay widget_display(const Args& args) {
    WidgetDisplay shown;
    const auto named = args.value("settings");
    const std::filesystem::path path = named && !named->empty() ? std::filesystem::path(*named) : default_settings_path();
    if (path.empty()) return shown;
    ReadError failure;
    const auto text = read_settings_text(path, &failure);
    // The commands that need the place say what is wrong with the file; these only take what reads.
    if (!text) return shown;
    StoredSettings s;
    read_settings(IniDocument::read(*text, nullptr), s, SettingsReadContext{}, nullptr);
    shown.hijri_adjust = s.hicri_duzeltme;
    shown.twelve_hours = s.saat_bicimi == ClockChoice::h12 ||
                         (s.saat_bicimi == ClockChoice::locale && clock_style(ClockChoice::locale, s.dil).twelve_hours);
    return shown;
}

OptionDef hijri_adjust_option() {
    return {"hijri-adjust", "DAYS",
            "days added to the Hijri date for the local sighting of the crescent, -2..2 (default: the widget's, "
            "else 0)",
            false};
}

int hijri_adjustment(const Args& args) {
    const auto text = args.value("hijri-adjust");
    if (!text) return widget_display(args).hijri_adjust;
    const std::string digits = !text->empty() && text->front() == '+' ? text->substr(1) : *text;
    int days = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), days);
    const bool signed_twice = digits.size() < text->size() && (digits.empty() || digits.front() < '0' || digits.front() > '9');
    if (digits.empty() || signed_twice || ec != std::errc() || end != digits.data() + digits.size() ||
        days < kMinHijriAdjustment || days > kMaxHijriAdjustment)
        throw UsageError("--hijri-adjust: expected a whole number of days from -2 to 2, got '" + *text + "'");
    return days;
}

OptionDef clock_option() {
    return {"clock", "12|24", "the clock of the readable times (default: the widget's, else 24)", false};
}

ClockStyle output_clock(const Args& args, const std::string& lang) {
    bool twelve = false;
    if (const auto text = args.value("clock")) {
        if (*text != "12" && *text != "24") throw UsageError("--clock: expected 12 or 24, got '" + *text + "'");
        twelve = *text == "12";
    } else {
        twelve = widget_display(args).twelve_hours;
    }
    return clock_style(twelve ? ClockChoice::h12 : ClockChoice::h24, lang);
}

std::string method_text(Method m) { return m == Method::hybrid ? "hybrid" : std::string(method_name(m)); }

CalcOptions day_options(const WidgetPlace& place, double tz) { return options_for_day(place.calc, tz); }

}  // namespace orv::cli
