// orvanta-cli times: one day's prayer times, or a timetable of many days.
#include <algorithm>
#include <string>
#include <vector>

#include "calc/calc_options.hpp"
#include "calc/prayer_calc.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

constexpr int kMaxDays = 3660;  // ten years of timetable

// The Turkish labels of the all-times table, in its order.
struct Row {
    const char* label;
    const char* key;
};
constexpr Row kRows[] = {
    {"İmsak", "fajr_min_hhmm"},
    {"Güneş", "tulu_min_hhmm"},
    {"Kuşluk", "ishrak_min_hhmm"},
    {"İşrak Vakti Sonu", "duha_min_hhmm"},
    {"Zeval", "zeval_min_hhmm"},
    {"Öğle", "zuhr_min_hhmm"},
    {"İkindi", "asr_min_hhmm"},
    {"İkindi Kerâhet", "ikindi_ker_min_hhmm"},
    {"Akşam", "maghrib_min_hhmm"},
    {"Akşam Kerâhet", "aksam_kerahat_min_hhmm"},
    {"Yatsı", "isha_min_hhmm"},
    {"Teheccüd", "teheccud_start_min_hhmm"},
    {"Seher", "seher_start_min_hhmm"},
    {"Gece İlk Üçte Bir", "night_first_third_start_min_hhmm"},
    {"Gece İkinci Üçte Bir", "night_second_third_start_min_hhmm"},
    {"Gece Son Üçte Bir", "night_last_third_start_min_hhmm"},
    {"Gün İlk Üçte Bir", "day_morning_third_start_min_hhmm"},
    {"Gün İkinci Üçte Bir", "day_noon_third_start_min_hhmm"},
    {"Gün Son Üçte Bir", "day_evening_third_start_min_hhmm"},
    {"Dahve-i Kübra", "dahve_min_hhmm"},
    {"Gece Yarısı", "nisfu_leyl_min_hhmm"},
};

// The timetable's columns.
constexpr Row kCsvColumns[] = {
    {"fajr", "fajr_min_hhmm"}, {"sunrise", "tulu_min_hhmm"}, {"ishrak", "ishrak_min_hhmm"},
    {"zuhr", "zuhr_min_hhmm"}, {"asr", "asr_min_hhmm"},      {"maghrib", "maghrib_min_hhmm"},
    {"isha", "isha_min_hhmm"},
};

bool is_error(const Record& r) { return r.is_object() && r.size() == 1 && r.contains("error"); }

std::string text_of(const Record& r, const char* key) {
    const auto it = r.find(key);
    return it != r.end() && it->is_string() ? it->get<std::string>() : "—";
}

void print_day(std::ostream& out, const DateRecord& date, const Record& r) {
    out << iso_date_text(date) << '\n';
    if (is_error(r)) {
        out << "  " << r["error"].get<std::string>() << '\n';
        return;
    }
    std::size_t width = 0;
    for (const auto& row : kRows)
        if (r.contains(row.key)) width = std::max(width, display_width(row.label));
    width = std::max(width, display_width("Kıble Açısı"));
    const auto line = [&](const std::string& label, const std::string& value) {
        out << "  " << label << std::string(width - display_width(label) + 2, ' ') << value << '\n';
    };
    for (const auto& row : kRows)
        if (r.contains(row.key)) line(row.label, text_of(r, row.key));
    if (r.contains("qibla_azimuth_deg"))
        line("Kıble Açısı", shown_text(r["qibla_azimuth_deg"], Shown::Angle));
    if (r.value("_fallback_used", false))
        line("Yedek enlem", number_text(r["_fallback_lat"].get<double>()) + "°");
}

Record parse_json_value(const std::string& key, const std::string& text) {
    try {
        return Record::parse(text);
    } catch (const Record::parse_error&) {
        throw UsageError("--set " + key + ": '" + text +
                         "' is not a JSON value (write texts in quotes: --set temkin_mode='\"none\"')");
    }
}

}  // namespace

// The options record of the daily calculation, from the default settings, --tz, --alt,
// --method, then each --set and --unset.
Record times_options(const Args& args, double tz, std::ostream& err) {
    CalcSettings s;
    s.timezone_offset_hours = tz;
    s.altitude_m = args.number("alt", -500.0, 9000.0).value_or(0.0);
    s.method_choice = args.value("method").value_or("hybrid");
    if (!is_known_method(s.method_choice))
        err << "orvanta-cli times: warning: unknown method '" << s.method_choice
            << "'; the calculator uses the MWL angles for it\n";
    Record opts = build_calc_options(s);
    for (const auto& assignment : args.values("set")) {
        const auto eq = assignment.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError("--set: '" + assignment + "' is not KEY=JSON (for example --set fajr_angle=18)");
        const std::string key = assignment.substr(0, eq);
        opts[key] = parse_json_value(key, assignment.substr(eq + 1));
    }
    for (const auto& key : args.values("unset")) opts.erase(key);
    return opts;
}

namespace {

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const double lat = args.latitude();
    const double lon = args.longitude();
    const double tz = args.timezone();
    const int days = args.integer("days", 1, kMaxDays).value_or(1);
    if (args.flag("json") && args.flag("csv")) throw UsageError("--json and --csv exclude each other");
    const Record opts = times_options(args, tz, err);
    const DateRecord first = date_or_today(args, tz);
    const PrayerCalc& calc = shipped_calc(err);

    bool failed = false;
    Record all = Record::array();
    if (args.flag("csv")) {
        out << "date";
        for (const auto& c : kCsvColumns) out << ',' << c.label;
        out << '\n';
    }
    for (int i = 0; i < days; ++i) {
        const DateRecord date = civil_from_days(days_from_civil(first) + i);
        Record r = calc.calculate_all_times_for(lat, lon, date, opts);
        failed = failed || is_error(r);
        if (args.flag("json")) {
            all.push_back(std::move(r));
        } else if (args.flag("csv")) {
            out << iso_date_text(date);
            for (const auto& c : kCsvColumns) out << ',' << text_of(r, c.key);
            out << '\n';
            if (is_error(r))
                err << "orvanta-cli times: " << iso_date_text(date) << ": " << r["error"].get<std::string>()
                    << '\n';
        } else {
            if (i > 0) out << '\n';
            print_day(out, date, r);
        }
    }
    if (args.flag("json")) print_json(out, days == 1 ? all[0] : all);
    return failed ? kExitErrorRecord : kExitOk;
}

}  // namespace

Command times_command() {
    Command c;
    c.name = "times";
    c.summary = "a day's prayer times, or a timetable of --days days (--csv)";
    c.options = {
        lat_option(),
        lon_option(),
        date_option(),
        {"days", "N", "number of days from --date on, 1..3660 (default 1)", false},
        tz_option(),
        {"alt", "M", "altitude in metres, -500..9000 (default 0)", false},
        {"method", "NAME",
         "hybrid (default), MWL, ISNA, Egypt, UmmalQura, Karachi, France, Russia, Diyanet, MABIMS or "
         "turktakvim",
         false},
        {"set", "KEY=JSON", "set one calculation option, e.g. fajr_angle=18 or temkin_mode='\"none\"'", false,
         true},
        {"unset", "KEY", "remove one calculation option", false, true},
        {"csv", "", "print a timetable: date, fajr, sunrise, ishrak, zuhr, asr, maghrib, isha", false}};
    c.run = run;
    return c;
}

}  // namespace orv::cli
