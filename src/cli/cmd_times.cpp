// orvanta-cli times: one day's prayer times, or a timetable of many days.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_settings.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/time_catalogue.hpp"
#include "calendar/hijri_calendar.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

constexpr int kMaxDays = 3660;  // ten years of timetable

// The readable table lists the times as the all-times table does: the times, the night's
// thirds, the day's thirds, dahve and mid-night.
std::vector<TimeId> table_rows() {
    std::vector<TimeId> rows;
    for (const std::uint16_t group : {std::uint16_t(kTableTime), std::uint16_t(kNightThird),
                                      std::uint16_t(kDayThird), std::uint16_t(kMidpoint)})
        for (const auto& t : time_catalogue())
            if (t.groups & group) rows.push_back(t.id);
    return rows;
}

std::string text_of(const DayTimes& day, TimeId id) { return day.text(id); }

// The calculator of the authorities' timetables: Ramadan from the shipped Umm al-Qura calendar.
const PrayerCalc& official_calc() {
    static const PrayerCalc calc = [] {
        PrayerCalc c;
        auto hijri = std::make_shared<HijriCalendar>();
        c.set_hijri_month_of([hijri](const DateRecord& d) -> std::optional<int> {
            const Record h = hijri->gregorian_to_hijri(d.year, d.month, d.day, "ummalqura");
            if (!h.contains("month")) return std::nullopt;
            return h["month"].get<int>();
        });
        return c;
    }();
    return calc;
}

// The words of the readable table in Turkish and in English.
struct TableWords {
    bool english;
    std::string_view qibla;
    std::string_view fallback_latitude;
    std::string_view name(const TimeInfo& t) const { return english ? t.name_en : t.name; }
};
constexpr TableWords kTurkishWords{false, "Kıble Açısı", "Yedek enlem"};
constexpr TableWords kEnglishWords{true, "Qibla Direction", "Fallback latitude"};

// One day of the readable table, appended to `out`: the date, then label and time rows aligned.
void print_day(std::string& out, const DateRecord& date, const DayResult& r, const TableWords& words) {
    static const std::vector<TimeId> rows = table_rows();
    const std::string_view kQibla = words.qibla;
    out += iso_date_text(date);
    out += '\n';
    if (!r.ok()) {
        out += "  " + r.error() + '\n';
        return;
    }
    const DayTimes& day = r.day();
    const auto widths = [](const TableWords& language) {
        std::array<std::size_t, kTimeCount> w{};
        for (const auto& t : time_catalogue()) w[index_of(t.id)] = display_width(language.name(t));
        return w;
    };
    static const std::array<std::size_t, kTimeCount> turkish_width = widths(kTurkishWords);
    static const std::array<std::size_t, kTimeCount> english_width = widths(kEnglishWords);
    const auto& label_width = words.english ? english_width : turkish_width;
    std::size_t width = display_width(kQibla);
    for (const TimeId id : rows)
        if (day.has(id)) width = std::max(width, label_width[index_of(id)]);
    const auto line = [&](std::string_view label, std::size_t label_w, const std::string& value) {
        out += "  ";
        out += label;
        out.append(width - label_w + 2, ' ');
        out += value;
        out += '\n';
    };
    for (const TimeId id : rows)
        if (day.has(id)) line(words.name(time_info(id)), label_width[index_of(id)], text_of(day, id));
    if (day.qibla_azimuth_deg) {
        // The place stays the same from day to day, and so does its qibla text.
        static double last_azimuth = std::nan("");
        static std::string last_text;
        if (*day.qibla_azimuth_deg != last_azimuth) {
            last_azimuth = *day.qibla_azimuth_deg;
            last_text = shown_text(Record(last_azimuth), Shown::Angle);
        }
        line(kQibla, display_width(kQibla), last_text);
    }
    if (day.fallback)
        line(words.fallback_latitude, display_width(words.fallback_latitude), number_text(day.fallback->lat) + "°");
}

Record parse_json_value(const std::string& key, const std::string& text) {
    try {
        return Record::parse(text);
    } catch (const Record::exception&) {  // a syntax error, or a number beyond a double's range (1e999)
        throw UsageError("--set " + key + ": '" + text +
                         "' is not a JSON value (write texts in quotes: --set temkin_mode='\"none\"')");
    }
}

}  // namespace

// The options of the daily calculation, from the settings of a fresh installation, --tz, --alt,
// --method, then each --set and --unset.
CalcOptions times_options(const Args& args, double tz, std::ostream& err) {
    CalcSettings s;
    s.altitude_m = args.number("alt", -500.0, 9000.0).value_or(0.0);
    const std::string method = args.value("method").value_or("hybrid");
    if (const auto known = parse_spelling(method_spellings(), method)) {
        s.method_choice = *known;
    } else {
        err << "orvanta-cli times: warning: unknown method '" << method
            << "'; the calculator uses the MWL angles for it\n";
        s.method_choice = Method::MWL;
    }
    const auto assignments = args.values("set");
    const auto removals = args.values("unset");
    if (assignments.empty() && removals.empty()) return options_for_day(s, tz);
    Record opts = to_record(options_for_day(s, tz));
    for (const auto& assignment : assignments) {
        const auto eq = assignment.find('=');
        if (eq == std::string::npos || eq == 0)
            throw UsageError("--set: '" + assignment + "' is not KEY=JSON (for example --set fajr_angle=18)");
        const std::string key = assignment.substr(0, eq);
        const std::string text = assignment.substr(eq + 1);
        Record value = parse_json_value(key, text);
        // A value the calculation cannot use is refused here, never computed as a default.
        if (const std::string why = calc_option_problem(key, value); !why.empty())
            throw UsageError("--set " + key + ": " + why + ", got '" + text + "'");
        opts[key] = std::move(value);
    }
    for (const auto& key : removals) {
        if (const std::string why = calc_option_problem(key, nullptr); !why.empty())
            throw UsageError("--unset " + key + ": " + why);
        opts.erase(key);
    }
    return calc_options_from_record(opts);
}

namespace {

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const double lat = args.latitude();
    const double lon = args.longitude();
    const double tz = args.timezone();
    const int days = args.integer("days", 1, kMaxDays).value_or(1);
    const bool json = args.flag("json");
    const bool csv = args.flag("csv");
    if (json && csv) throw UsageError("--json and --csv exclude each other");
    const TableWords& words = output_language(args) == "en" ? kEnglishWords : kTurkishWords;
    const CalcOptions opts = times_options(args, tz, err);
    const DateRecord first = date_or_today(args, tz);
    // Only the hybrid method reads the angle table; the others need no data at all.
    const PrayerCalc& calc = !opts.method_choice                    ? angle_table_calc(err)
                             : is_official_method(*opts.method_choice) ? official_calc()
                                                                       : bare_calc();

    bool failed = false;
    Record all = Record::array();
    if (csv) {
        out << "date";
        for (const auto& t : time_catalogue())
            if (t.groups & kTimetable) out << ',' << t.column;
        out << '\n';
    }
    const std::int64_t first_day = days_from_civil(first);
    std::string text;  // one day's lines, written at once
    for (int i = 0; i < days; ++i) {
        text.clear();
        const DateRecord date = civil_from_days(first_day + i);
        const DayResult r = calc.day_times(lat, lon, date, opts);
        failed = failed || !r.ok();
        if (json) {
            all.push_back(to_times_record(r));
        } else if (csv) {
            text += iso_date_text(date);
            for (const auto& t : time_catalogue()) {
                if (!(t.groups & kTimetable)) continue;
                text += ',';
                text += r.ok() ? text_of(r.day(), t.id) : "—";
            }
            text += '\n';
            out << text;
            if (!r.ok()) err << "orvanta-cli times: " << iso_date_text(date) << ": " << r.error() << '\n';
        } else {
            if (i > 0) text += '\n';
            print_day(text, date, r, words);
            out << text;
        }
    }
    if (json) print_json(out, days == 1 ? all[0] : all);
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
        {"method", "NAME", method_option_help(), false},
        {"set", "KEY=JSON", "set one calculation option, e.g. fajr_angle=18 or temkin_mode='\"none\"'", false,
         true},
        {"unset", "KEY", "remove one calculation option", false, true},
        lang_option(),
        {"csv", "", "print a timetable: date, fajr, sunrise, ishrak, zuhr, asr, maghrib, isha", false}};
    c.run = run;
    return c;
}

}  // namespace orv::cli
