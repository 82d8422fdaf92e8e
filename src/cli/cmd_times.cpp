// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli times: one day's prayer times, or a timetable of many days.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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
#include "common/text_catalogue.hpp"
#include "output.hpp"
#include "words.hpp"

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

// The --csv timetable's columns.
std::vector<TimeId> csv_columns() {
    std::vector<TimeId> columns;
    for (const auto& t : time_catalogue())
        if (t.groups & kTimetable) columns.push_back(t.id);
    return columns;
}

// A timetable's text goes out in blocks of about this size rather than a day at a time.
constexpr std::size_t kOutputBlock = 1 << 16;

// The calculator of the authorities' timetables: Ramadan from the shipped Umm al-Qura calendar.
const PrayerCalc& official_calc() {
    static const PrayerCalc calc = [] {
        PrayerCalc c(cli_warnings());
        auto hijri = std::make_shared<HijriCalendar>();
        c.set_hijri_month_of([hijri](const DateRecord& d) -> std::optional<int> {
            const DateConversion h = hijri->published_hijri_of(d.year, d.month, d.day, "ummalqura");
            if (!h) return std::nullopt;
            return h->month;
        });
        return c;
    }();
    return calc;
}

// The words of the readable table in one language.
struct TableWords {
    Language language;
    std::string_view qibla;
    std::string_view fallback_latitude;
    std::string_view name(const TimeInfo& t) const { return time_name(t.id, language); }
};
TableWords table_words(Language language) {
    return {language, catalogue_text(language, "AllTimesPop", "Kıble Açısı"), cli_words(language).fallback_latitude};
}

// One day of the readable table, appended to `out`: the date, then label and time rows aligned.
void print_day(TextBuffer& out, const DateRecord& date, const DayResult& r, const TableWords& words) {
    struct Row {
        TimeId id;
        std::string_view label;
        std::size_t width;
    };
    const auto rows_in = [](const TableWords& language) {
        std::vector<Row> v;
        for (const TimeId id : table_rows()) {
            const std::string_view label = language.name(time_info(id));
            v.push_back({id, label, display_width(label)});
        }
        return v;
    };
    static const std::array<std::vector<Row>, kLanguages.size()> rows_of = [&] {
        std::array<std::vector<Row>, kLanguages.size()> all;
        for (const Language l : kLanguages) all[static_cast<std::size_t>(l)] = rows_in(table_words(l));
        return all;
    }();
    const std::vector<Row>& rows = rows_of[static_cast<std::size_t>(words.language)];
    const std::string_view kQibla = words.qibla;
    const std::string_view kFallback = words.fallback_latitude;
    const std::size_t kQiblaWidth = display_width(kQibla);
    out.append_date(date);
    out.append('\n');
    if (!r.ok()) {
        out.append("  ");
        out.append(r.error());
        out.append('\n');
        return;
    }
    const DayTimes& day = r.day();
    // A timetable's days differ only in their clock times: the last day's lines are kept with
    // the places of its times, and a day with the same rows, all with a time, the same qibla and
    // fallback, takes them and writes its own times in.
    struct Layout {
        std::uint32_t rows = 0;  // the rows present
        Language language = Language::tr;
        bool has_qibla = false, has_fallback = false;
        double qibla = 0, fallback = 0;
        bool twelve_hours = false;  // a 12-hour time has no fixed width: its lines are never reused
        bool operator==(const Layout& o) const {
            return rows == o.rows && language == o.language && has_qibla == o.has_qibla && has_fallback == o.has_fallback &&
                   qibla == o.qibla && fallback == o.fallback && twelve_hours == o.twelve_hours;
        }
    };
    static std::optional<Layout> last_layout;
    static TextBuffer last_lines;
    static std::vector<std::pair<std::size_t, TimeId>> clock_at;  // offset in last_lines, time
    Layout layout{0, words.language, day.qibla_azimuth_deg.has_value(), day.fallback.has_value(),
                  day.qibla_azimuth_deg.value_or(0.0), day.fallback ? day.fallback->lat : 0.0,
                  readable_clock().twelve_hours};
    bool every_time = true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (day.has(rows[i].id)) {
            layout.rows |= std::uint32_t(1) << i;
            const auto m = day.shown_at(rows[i].id);
            every_time = every_time && m && std::isfinite(*m);
        }
    if (every_time && !layout.twelve_hours && last_layout == layout) {
        const std::string_view lines = last_lines.view();
        char* p = out.append_room(lines.size());
        std::memcpy(p, lines.data(), lines.size());
        for (const auto& [offset, id] : clock_at)
            std::memcpy(p + offset, TextBuffer::clock_chars(*day.shown_at(id)), 5);
        return;
    }
    const std::size_t start = out.size();
    std::size_t width = kQiblaWidth;
    for (const Row& row : rows)
        if (day.has(row.id)) width = std::max(width, row.width);
    // Each row's "  label" and the spaces up to the time column, for the width of the last day
    // (the same from day to day but where a time comes or goes).
    static std::size_t last_width = 0;
    static Language last_language = Language::tr;
    static std::vector<std::string> lead(rows.size() + 2);
    const auto lead_of = [](std::string_view label) {
        return "  " + std::string(label) + std::string(last_width - display_width(label) + 2, ' ');
    };
    if (width != last_width || words.language != last_language) {
        last_width = width;
        last_language = words.language;
        // A row wider than the column is not in this day, and is left without a lead.
        for (std::size_t i = 0; i < rows.size(); ++i)
            lead[i] = rows[i].width <= width ? lead_of(rows[i].label) : std::string();
        lead[rows.size()] = lead_of(kQibla);
        lead[rows.size() + 1] = lead_of(kFallback);
    }
    std::vector<std::pair<std::size_t, TimeId>> clocks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!day.has(rows[i].id)) continue;
        out.append(lead[i]);
        clocks.emplace_back(out.size() - start, rows[i].id);
        out.append_readable_clock(day.shown_at(rows[i].id));
        out.append('\n');
    }
    if (day.qibla_azimuth_deg) {
        // The place stays the same from day to day, and so does its qibla text.
        static double last_azimuth = std::nan("");
        static std::string last_text;
        if (*day.qibla_azimuth_deg != last_azimuth) {
            last_azimuth = *day.qibla_azimuth_deg;
            last_text = shown_text(Record(last_azimuth), Shown::Angle);
        }
        out.append(lead[rows.size()]);
        out.append(last_text);
        out.append('\n');
    }
    if (day.fallback) {
        // The fallback latitude follows the declination: an angle like the qibla's, to 0.01°.
        out.append(lead[rows.size() + 1]);
        out.append(shown_text(Record(day.fallback->lat), Shown::Angle));
        out.append('\n');
    }
    if (every_time) {
        last_layout = layout;
        last_lines.clear();
        last_lines.append(out.view().substr(start));
        clock_at = std::move(clocks);
    }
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
CalcOptions times_options(const Args& args, double tz) {
    CalcSettings s;
    s.altitude_m = args.number("alt", -500.0, 9000.0).value_or(0.0);
    const std::string method = args.value("method").value_or("hybrid");
    // An unknown name is refused, as every other command refuses it: times of another method
    // than the one asked for, with exit 0, would be taken for the asked ones.
    const auto known = parse_spelling(method_spellings(), method);
    if (!known) throw UsageError("--method: unknown method '" + shortened_text(method, 80) + "' (see --help)");
    s.method_choice = *known;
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
    // A zone by name gives each day the offset in force on it, and on a change day each time
    // its own; hours are one fixed offset for every day.
    const Zone zone = args.zone();
    const double tz = zone.offset_hours_at(unix_time_now());
    const int days = args.integer("days", 1, kMaxDays).value_or(1);
    const bool json = args.flag("json");
    const bool csv = args.flag("csv");
    if (json && csv) throw UsageError("--json and --csv exclude each other");
    const TableWords words = table_words(language_of(output_language(args)));
    const CalcOptions opts = times_options(args, tz);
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
    static const std::vector<TimeId> columns = csv_columns();
    TextBuffer text;  // the days not yet written
    const auto flush = [&] {
        out.write(text.view().data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    // The calculator writes its warnings (the almanac's unreachable asr, a lookup in an empty
    // angle table) to standard output itself: where a day may warn, the lines before it go first.
    const bool may_warn =
        opts.method_choice ? *opts.method_choice == Method::turktakvim : calc.angle_table().empty();
    for (int i = 0; i < days; ++i) {
        const DateRecord date = civil_from_days(first_day + i);
        if (may_warn && !text.empty()) flush();
        const DayResult r = day_times_in_zone(calc, lat, lon, date, opts, zone);
        failed = failed || !r.ok();
        if (json) {
            all.push_back(to_times_record(r));
        } else if (csv) {
            text.append_date(date);
            for (const TimeId id : columns) {
                text.append(',');
                if (r.ok())
                    text.append_clock(r.day().shown_at(id));
                else
                    text.append("—");
            }
            text.append('\n');
            if (!r.ok()) {
                flush();  // the error follows its line, as on a terminal that shows both
                err << "orvanta-cli times: " << iso_date_text(date) << ": " << r.error() << '\n';
            }
        } else {
            if (i > 0) text.append('\n');
            print_day(text, date, r, words);
        }
        if (text.size() >= kOutputBlock) flush();
    }
    flush();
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
        {"csv", "", "print a timetable: date, fajr, sunrise, ishrak, zuhr, asr, maghrib, isha", false},
        clock_option()};
    c.run = run;
    return c;
}

}  // namespace orv::cli
