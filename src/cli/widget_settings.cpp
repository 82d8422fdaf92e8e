#include "widget_settings.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/date.hpp"
#include "common/ini_document.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

constexpr const char* kAyarlar = "Ayarlar";
constexpr const char* kSecenekler = "Seçenekler";

std::filesystem::path env_path(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}

// The value of a key, or null when absent.
const Record& stored(const IniDocument& doc, const char* section, const char* key) {
    static const Record kAbsent;
    const Record* v = doc.get(section, key);
    return v ? *v : kAbsent;
}

std::optional<double> finite_number(const Record& v) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
    return v.get<double>();
}

void wrong_type(std::ostream& err, const std::string& key) {
    err << "orvanta-cli: warning: opts.ini: " << key
        << " has a value of the wrong type or an unknown spelling; the default stays\n";
}

std::optional<IniDocument> read_settings(const std::filesystem::path& path, bool named, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (named) why = "no such file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = IniDocument::parse(text, &why);
    if (!doc) return std::nullopt;
    return doc;
}

// The settings of the file into `place`, with the widget's fallbacks. Returns whether the file
// names a place the widget would compute for (its setup is finished).
bool apply_document(const IniDocument& doc, WidgetPlace& place, std::ostream& err) {
    if (const auto lat = finite_number(stored(doc, kSecenekler, "lat"))) place.lat = *lat;
    if (const auto lon = finite_number(stored(doc, kSecenekler, "lon"))) place.lon = *lon;
    const Record& city = stored(doc, kSecenekler, "sehir");
    const Record& country = stored(doc, kSecenekler, "ulke");
    if (city.is_string() && country.is_string()) {
        place.city = city.get<std::string>();
        place.country = country.get<std::string>();
    }
    const Record& device = stored(doc, kSecenekler, "cihaz_zaman");
    const Record& tz = stored(doc, kSecenekler, "timezone_offset_hours");
    const bool use_device = device.is_boolean() ? device.get<bool>() : true;
    if (!use_device && finite_number(tz)) place.fixed_tz = tz.get<double>();
    for (const CalcSettingKey& key : calc_setting_keys()) {
        const Record* v = doc.get(kSecenekler, key.key);
        if (!v) {
            if (key.clear) key.clear(place.calc);
        } else if (!key.read(place.calc, *v)) {
            wrong_type(err, key.key);
        }
    }
    const Record& method = stored(doc, kSecenekler, "method");
    if (method.is_string()) place.hijri_method = method.get<std::string>();
    const Record& lang = stored(doc, kAyarlar, "Dil");
    if (lang.is_string()) place.lang = lang.get<std::string>();
    const Record& categories = stored(doc, kAyarlar, "takvim_renkleri");
    if (categories.is_object()) place.calendar_categories = categories;
    const Record& done = stored(doc, kAyarlar, "Kurulum");
    return done.is_boolean() && done.get<bool>();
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
    return fixed_tz ? *fixed_tz : device_utc_offset_hours_at(unix_seconds);
}

double WidgetPlace::tz_on(const DateRecord& date) const {
    if (fixed_tz) return *fixed_tz;
    constexpr std::int64_t kNoonSeconds = 12 * 3600;
    const std::int64_t noon_utc_guess = days_from_civil(date) * 86400 + kNoonSeconds;
    const double first = device_utc_offset_hours_at(noon_utc_guess);
    return device_utc_offset_hours_at(noon_utc_guess - std::llround(first * 3600.0));
}

std::string WidgetPlace::label() const {
    if (city && country) return *city + ", " + *country;
    return number_text(lat) + ", " + number_text(lon);
}

std::vector<OptionDef> widget_place_options() {
    return {
        {"settings", "FILE", "the widget's settings file (default: " + default_settings_path().string() + ")",
         false},
        {"lat", "DEG", "latitude, -90..90, north positive (default: the widget's place)", false},
        {"lon", "DEG", "longitude, -180..180, east positive (default: the widget's place)", false},
        {"tz", "HOURS", "offset from UTC, -14..14, fractions allowed (default: the widget's zone)", false},
        {"method", "NAME",
         "hybrid, MWL, ISNA, Egypt, UmmalQura, Karachi, France, Russia, Diyanet, MABIMS "
         "or turktakvim (default: the widget's)",
         false},
        {"lang", "tr|en", "the language of the names (default: the widget's)", false},
    };
}

WidgetPlace widget_place(const Args& args, std::ostream& err) {
    WidgetPlace place;
    const auto named = args.value("settings");
    const std::filesystem::path path = named ? std::filesystem::path(*named) : default_settings_path();
    bool has_place = false;
    if (!path.empty()) {
        std::string why;
        if (const auto doc = read_settings(path, named.has_value(), why)) {
            has_place = apply_document(*doc, place, err);
        } else if (!why.empty()) {
            throw UsageError("the widget's settings " + path.string() + " cannot be read (" + why +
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
    if (const auto tz = args.number("tz", -14, 14)) place.fixed_tz = *tz;

    if (const auto method = args.value("method")) {
        const auto known = parse_spelling(method_spellings(), *method);
        if (!known) throw UsageError("--method: unknown method '" + *method + "' (see --help)");
        place.calc.method_choice = *known;
    }
    if (const auto lang = args.value("lang")) {
        if (*lang != "tr" && *lang != "en")
            throw UsageError("--lang: expected tr or en, got '" + *lang + "'");
        place.lang = *lang;
    }
    if (place.lang != "en") place.lang = "tr";
    return place;
}

std::string method_text(Method m) { return m == Method::hybrid ? "hybrid" : std::string(method_name(m)); }

CalcOptions day_options(const WidgetPlace& place, double tz) { return options_for_day(place.calc, tz); }

}  // namespace orv::cli
