// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli hijri, calendar and events: the calendar core from the command line.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_names.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/islamic_events.hpp"
#include "calendar/takvim.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/text_catalogue.hpp"
#include "words.hpp"
#include "widget_settings.hpp"

namespace orv::cli {

namespace {

constexpr int kLastYear = 9999;  // the four digits of YYYY
constexpr int kDaysPerWeek = 7;

OptionDef method_option() {
    return {"method", "NAME",
            "the conversion method: ummalqura (the default), basic (arithmetic) or diyanet (Diyanet's months, "
            "by the crescent)",
            false};
}

// Where the widget's Hijri day adjustment is read from, for a run without --hijri-adjust.
OptionDef settings_option() {
    return {"settings", "FILE",
            "the widget's settings file, for its Hijri day adjustment (default: " + default_settings_path().string() +
                ")",
            false};
}

OptionDef data_dir_option() {
    return {"data-dir", "DIR", "the folder that holds the Umm al-Qura tables (default: the installed data)",
            false};
}

std::string method_of(const Args& args) {
    const std::string method = args.value("method").value_or("ummalqura");
    if (method != "ummalqura" && method != "basic" && method != "diyanet")
        throw UsageError("--method: expected ummalqura, basic or diyanet, got '" + method + "'");
    return method;
}

// The converter of one run, with its Hijri day adjustment. Its table problems are warnings on
// standard error, once.
HijriCalendar converter_of(const Args& args) {
    const int adjustment = hijri_adjustment(args);  // a bad value is named before any table is read
    HijriCalendar converter(args.value("data-dir").value_or(std::string{}), [](const std::string& message) {
        std::cerr << "orvanta-cli: warning: " << message << '\n';
    });
    converter.set_day_adjustment(adjustment);
    return converter;
}

bool whole_number(std::string_view text, int& out) {
    if (text.empty() || text.size() > 4) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "Y-M" or "Y-M-D" split at "-" into whole numbers of up to four digits; nullopt otherwise.
std::optional<std::vector<int>> numbers_of(std::string_view text, std::size_t count) {
    std::vector<int> parts;
    while (true) {
        const auto dash = text.find('-');
        int value = 0;
        if (!whole_number(text.substr(0, dash), value)) return std::nullopt;
        parts.push_back(value);
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
    }
    if (parts.size() != count) return std::nullopt;
    return parts;
}

struct HijriDate {
    int year, month, day;
};

// --NAME as a Hijri date: year 1..9999, month 1..12, day 1..30.
std::optional<HijriDate> hijri_date(const Args& args, const std::string& name) {
    const auto text = args.value(name);
    if (!text) return std::nullopt;
    const auto parts = numbers_of(*text, 3);
    if (!parts || (*parts)[0] < 1 || (*parts)[1] < 1 || (*parts)[1] > 12 || (*parts)[2] < 1 ||
        (*parts)[2] > 30)
        throw UsageError("--" + name +
                         ": expected a Hijri date as YYYY-MM-DD (month 1 to 12, day 1 to 30), got '" + *text +
                         "'");
    return HijriDate{(*parts)[0], (*parts)[1], (*parts)[2]};
}

struct YearMonth {
    int year, month;
};

// --NAME as YYYY-MM: year 1..9999, month 1..12.
std::optional<YearMonth> year_month(const Args& args, const std::string& name) {
    const auto text = args.value(name);
    if (!text) return std::nullopt;
    const auto parts = numbers_of(*text, 2);
    if (!parts || (*parts)[0] < 1 || (*parts)[1] < 1 || (*parts)[1] > 12)
        throw UsageError("--" + name + ": expected a year and month as YYYY-MM (month 1 to 12), got '" +
                         *text + "'");
    return YearMonth{(*parts)[0], (*parts)[1]};
}

// Exactly one of `names` must be given; returns it.
std::string one_of(const Args& args, const std::vector<std::string>& names) {
    std::vector<std::string> given;
    std::string forms;
    for (const auto& n : names) {
        if (args.has(n)) given.push_back(n);
        forms += (forms.empty() ? "--" : ", --") + n;
    }
    if (given.size() != 1) throw UsageError("give exactly one of " + forms);
    return given.front();
}

bool is_usable(const Record& date) {
    return date.contains("year") && date.contains("month") && date.contains("day");
}

// The words of the readable output: Turkish, as the records hold them, or the screens' words in
// another language.
class Words {
public:
    explicit Words(const std::string& lang) : language_(language_of(lang)) {}

    Language language() const { return language_; }

    // A month's or a weekday's name, as the records write it, in the output's language.
    std::string name(const Record& turkish) const {
        return std::string(catalogue_text(language_, "CalendarNames", turkish.get_ref<const std::string&>()));
    }

    // The short weekday name of the grid's header for a weekday's full Turkish name.
    std::string_view short_weekday(const Record& turkish) const {
        for (std::size_t i = 0; i < WEEKDAY_NAMES.size(); ++i)
            if (WEEKDAY_NAMES[i] == turkish.get_ref<const std::string&>())
                return catalogue_text(language_, "CalendarNames", WEEKDAY_SHORT_NAMES[i]);
        return "?";
    }

    std::string title(const Record& event) const {
        return std::string(observance_text(language_, event["title"].get_ref<const std::string&>()));
    }

    // A day record's dates as text: "1 Ramazan 1446", "1 Mart 2025".
    std::string hijri_text(const Record& day) const {
        if (language_ == Language::tr) return day["hijri_text"].get<std::string>();
        return is_usable(day["hijri"]) ? date_text(day["hijri"])
                                       : std::string(catalogue_text(language_, "CalendarNames", NO_HIJRI_DATE));
    }
    std::string gregorian_text(const Record& day) const {
        if (language_ == Language::tr) return day["gregorian_text"].get<std::string>();
        const Record& g = day["gregorian"];
        return std::to_string(g["day"].get<long long>()) + " " +
               std::string(catalogue_text(language_, "CalendarNames",
                                          GREGORIAN_MONTH_NAMES[g["month"].get<std::size_t>()])) +
               " " + std::to_string(g["year"].get<long long>());
    }

    // A converter's date record as text.
    std::string date_text(const Record& date) const {
        return std::to_string(date["day"].get<long long>()) + " " + name(date["month_name"]) + " " +
               std::to_string(date["year"].get<long long>());
    }

private:
    Language language_;
};

// Why a conversion gave nothing: the tables did not load, or the date lies outside them.
Record no_conversion(const HijriCalendar& converter, const std::string& method, const std::string& what) {
    std::string reason = method == "diyanet" ? "outside Diyanet's months, Hijri years 1300 to 1600"
                                             : "outside the range of the method";
    if (method == "ummalqura")
        reason = converter.loaded()            ? "not in the Umm al-Qura tables"
                 : !converter.damage().empty() ? converter.damage()
                                               : "the Umm al-Qura tables in " + converter.data_directory().string() +
                                                     " could not be read";
    return Record{{"error", "no " + what + " (" + reason + ")"}};
}

// The error record of a layer whose converter's tables are damaged: a month or a day whose
// Hijri dates no table can give is no answer. nullopt when the method needs no tables, they
// loaded, or they are missing (the Gregorian days still come, each without a Hijri date).
std::optional<Record> damaged_tables(HijriCalendar& converter, const std::string& method) {
    if (method != "ummalqura" || converter.load_ummalqura_jsons() || converter.damage().empty())
        return std::nullopt;
    return no_conversion(converter, method, "Hijri dates");
}

// hijri -------------------------------------------------------------------------------------------

Record hijri_compute(const Args& args) {
    const std::string direction = one_of(args, {"to-hijri", "to-gregorian"});
    const std::string method = method_of(args);
    HijriCalendar converter = converter_of(args);
    if (direction == "to-hijri") {
        const DateRecord g = *args.date("to-hijri");
        const DateConversion h = converter.hijri_of(g.year, g.month, g.day, method);
        return h ? conversion_record(h) : no_conversion(converter, method, "Hijri date for " + iso_date_text(g));
    }
    const HijriDate h = *hijri_date(args, "to-gregorian");
    const std::string named = std::to_string(h.day) + " " +
                              std::string(HIJRI_MONTH_NAMES[static_cast<std::size_t>(h.month)]) + " " +
                              std::to_string(h.year);
    const DateConversion g = converter.gregorian_of(h.year, h.month, h.day, method);
    if (!g) return no_conversion(converter, method, "Gregorian date for " + named);
    // A day 30 of a month that has 29 by this method names no day: a converter that counts on
    // from the month's start would answer with the next month's first day. The date must read
    // back as itself.
    const DateConversion back = converter.hijri_of(static_cast<int>(g->year), g->month, g->day, method);
    if (!back || back->year != h.year || back->month != h.month || back->day != h.day)
        return Record{{"error", "no Gregorian date for " + named + " (the month has no day " +
                                    std::to_string(h.day) + " by the " + method + " method)"}};
    return conversion_record(g);
}

void hijri_print(std::ostream& out, const Record& r, const std::string& lang) {
    out << Words(lang).date_text(r) << '\n';
}

// calendar ----------------------------------------------------------------------------------------

std::string padded(const std::string& text, std::size_t width, bool right_aligned) {
    const std::size_t used = display_width(text);
    const std::string fill(used < width ? width - used : 0, ' ');
    return right_aligned ? fill + text : text + fill;
}

// "Şaban – Ramazan 1445", "Zilhicce 1445 – Muharrem 1446" or "Ramazan 1445": the months of the
// other calendar that a month's days fall in.
std::string span_text(const Record& first, const Record& last, const Words& words) {
    if (!is_usable(first) || !is_usable(last)) return "";
    const auto name = [&words](const Record& d) { return words.name(d["month_name"]); };
    const auto year = [](const Record& d) { return std::to_string(d["year"].get<long long>()); };
    if (first["year"] != last["year"])
        return name(first) + " " + year(first) + " – " + name(last) + " " + year(last);
    if (first["month"] != last["month"]) return name(first) + " – " + name(last) + " " + year(last);
    return name(first) + " " + year(first);
}

// A day record's Gregorian date with its month name, as the converter writes dates.
Record named_gregorian(const Record& day) {
    if (!day.contains("gregorian")) return Record::object();  // a day that failed
    Record g = day["gregorian"];
    g["month_name"] = GREGORIAN_MONTH_NAMES[g["month"].get<std::size_t>()];
    return g;
}

// One month in the manner of cal: the title, the weekday header in column order, a row a week
// with each day and its day in the other calendar beside it, then the month's observances.
void print_month(std::ostream& out, const Record& month, const Words& words) {
    const bool hijri = month["calendar_type"] == "hijri";
    const Record& days = month["days"];
    const Record& front = days.front();
    const Record& back = days.back();
    const std::string span = hijri ? span_text(named_gregorian(front), named_gregorian(back), words)
                                   : span_text(front["hijri"], back["hijri"], words);
    out << words.name(month["month_name"]) << ' ' << month["year"].get<long long>()
        << (span.empty() ? "" : " · " + span) << '\n';

    constexpr std::size_t kCell = 5;  // "dd dd"
    std::string header;
    for (const auto& name : month["weekday_names"])
        header += padded(std::string(words.short_weekday(name)), kCell, false) + "  ";
    out << header.substr(0, header.find_last_not_of(' ') + 1) << '\n';

    for (const auto& week : month["weeks"]) {
        std::string line;
        for (const auto& cell : week) {
            if (cell.contains("error")) {
                line += padded(std::to_string(cell["calendar_day"].get<long long>()), 2, true) + " !!";
            } else if (cell["is_empty"] == true) {
                line += std::string(kCell, ' ');
            } else {
                const auto main_day = hijri ? cell["calendar_day"] : cell["gregorian_day"];
                const Record& other = hijri ? cell["gregorian"] : cell["hijri"];
                const std::string beside =
                    other.contains("day") ? std::to_string(other["day"].get<long long>()) : "—";
                line += padded(std::to_string(main_day.get<long long>()), 2, true) + " " +
                        padded(beside, 2, false);
            }
            line += "  ";
        }
        out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
    }

    bool any = false;
    for (const auto& day : days) {
        if (day.contains("error")) {  // a Hijri day whose Gregorian date the tables got wrong
            out << (any ? "" : "\n") << day["calendar_day"].get<long long>() << ' '
                << words.name(month["month_name"]) << ' ' << month["year"].get<long long>() << ": "
                << day["error"].get<std::string>() << '\n';
            any = true;
            continue;
        }
        const Record& events = day["visible_events"];
        if (events.empty()) continue;
        if (!any) out << '\n';
        any = true;
        std::string titles;
        for (const auto& e : events) titles += (titles.empty() ? "" : ", ") + words.title(e);
        const std::string first = hijri ? words.hijri_text(day) : words.gregorian_text(day);
        const std::string second = hijri ? words.gregorian_text(day) : words.hijri_text(day);
        out << first << " (" << second << "): " << titles << '\n';
    }
}

void calendar_print(std::ostream& out, const Record& r, const std::string& lang) {
    const Words words(lang);
    if (!r.contains("months")) {
        print_month(out, r, words);
        return;
    }
    bool first = true;
    for (const auto& month : r["months"]) {
        if (!first) out << '\n';
        first = false;
        if (month.contains("error")) {
            out << words.name(month["month_name"]) << ' ' << month["year"].get<long long>() << ": "
                << month["error"].get<std::string>() << '\n';
        } else {
            print_month(out, month, words);
        }
    }
}

std::string category_ids() {
    std::string ids;
    for (const auto& row : CATEGORY_TABLE) ids += (ids.empty() ? "" : ", ") + std::string(row.id);
    return ids;
}

// The layer of one run: the method, and the categories that --hide leaves out.
Takvim calendar_layer(const Args& args, HijriCalendar& converter) {
    Takvim takvim;
    takvim.setup(&converter, method_of(args));
    for (const auto& id : args.values("hide")) {
        if (!category_index(id))
            throw UsageError("--hide: expected one of " + category_ids() + ", got '" + id + "'");
        takvim.set_category_enabled(id, false);
    }
    return takvim;
}

Record calendar_compute(const Args& args) {
    const std::string which = one_of(args, {"month", "year", "hijri-month", "hijri-year"});
    method_of(args);  // a bad method is named before the other options
    const int week_end = args.integer("week-end", 1, kDaysPerWeek).value_or(kDaysPerWeek);
    HijriCalendar converter = converter_of(args);
    Takvim takvim = calendar_layer(args, converter);
    if (auto failed = damaged_tables(converter, takvim.method())) return std::move(*failed);
    takvim.set_week_end_day(week_end);
    if (which == "month") {
        const auto m = *year_month(args, "month");
        return takvim.get_month_data(m.year, m.month);
    }
    if (which == "hijri-month") {
        const auto m = *year_month(args, "hijri-month");
        return takvim.get_hijri_month_data(m.year, m.month);
    }
    const int year = *args.integer(which, 1, kLastYear);
    return which == "year" ? takvim.get_year_data(year) : takvim.get_hijri_year_data(year);
}

// events ------------------------------------------------------------------------------------------

constexpr std::int64_t kMaxRangeDays = 3660;  // ten years, as a timetable

Record events_compute(const Args& args) {
    const DateRecord date = date_or_today(args, args.timezone());
    HijriCalendar converter = converter_of(args);
    const Takvim takvim = calendar_layer(args, converter);
    if (auto failed = damaged_tables(converter, takvim.method())) return std::move(*failed);
    return takvim.get_day_data(date.year, date.month, date.day);
}

void events_print(std::ostream& out, const Record& day, const Words& words) {
    out << words.gregorian_text(day) << " · " << words.hijri_text(day) << " · " << words.name(day["weekday_name"])
        << '\n';
    const Record& events = day["visible_events"];
    if (events.empty()) {
        const CliWords& w = cli_words(words.language());
        out << (day["hijri"].empty() ? w.no_observances_no_hijri : w.no_observances) << '\n';
        return;
    }
    std::size_t width = 0;
    for (const auto& e : events) width = std::max(width, display_width(words.title(e)));
    for (const auto& e : events)
        out << padded(words.title(e), width, false) << "  " << e["category"].get<std::string>() << '\n';
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// "1445-08-14", or "" for a day without a Hijri date.
std::string hijri_iso(const Record& day) {
    const Record& h = day["hijri"];
    if (!is_usable(h)) return "";
    return iso_date_text({h["year"].get<int>(), h["month"].get<int>(), h["day"].get<int>()});
}

std::string joined(const Record& events, const char* key, std::string_view separator) {
    std::string out;
    for (const auto& e : events) {
        if (!out.empty()) out += separator;
        out += e[key].get<std::string>();
    }
    return out;
}

std::string joined_titles(const Record& events, const Words& words, std::string_view separator) {
    std::string out;
    for (const auto& e : events) {
        if (!out.empty()) out += separator;
        out += words.title(e);
    }
    return out;
}

// The observances of --from to --to, one line (a CSV row, or one JSON record) a day. A day
// without a Hijri date is listed without observances, named on standard error, and makes the
// exit code 1.
int events_range(const Args& args, std::ostream& out, std::ostream& err) {
    const auto from = args.date("from");
    const auto to = args.date("to");
    if (!from || !to) throw UsageError("--from and --to go together");
    if (args.has("date")) throw UsageError("--date and --from/--to exclude each other");
    const bool json = args.flag("json");
    const bool csv = args.flag("csv");
    if (json && csv) throw UsageError("--json and --csv exclude each other");
    const Words words(output_language(args));
    const std::int64_t first = days_from_civil(*from);
    const std::int64_t last = days_from_civil(*to);
    if (last < first)
        throw UsageError("--to: " + iso_date_text(*to) + " is before --from " + iso_date_text(*from));
    if (last - first + 1 > kMaxRangeDays)
        throw UsageError("--to: at most " + std::to_string(kMaxRangeDays) + " days from --from");
    HijriCalendar converter = converter_of(args);
    const Takvim takvim = calendar_layer(args, converter);

    if (csv) out << "date,weekday,hijri,categories,titles\n";
    Record all = Record::array();
    std::int64_t undated = 0;
    std::string line;  // one day's text, written at once
    for (std::int64_t n = first; n <= last; ++n) {
        const DateRecord date = civil_from_days(n);
        const Record day = takvim.get_day_data(date.year, date.month, date.day);
        if (!is_usable(day["hijri"]) && undated++ == 0)
            err << "orvanta-cli events: " << iso_date_text(date) << ": "
                << no_conversion(converter, takvim.method(), "Hijri date")["error"].get<std::string>()
                << '\n';
        const Record& events = day["visible_events"];
        if (json) {
            all.push_back({{"date", iso_date_text(date)},
                           {"weekday_name", day["weekday_name"]},
                           {"hijri", day["hijri"]},
                           {"hijri_text", day["hijri_text"]},
                           {"events", events}});
            continue;
        }
        line = iso_date_text(date);
        if (csv) {
            line += ',' + csv_field(words.name(day["weekday_name"])) + ',' + hijri_iso(day) + ',' +
                    csv_field(joined(events, "category", ";")) + ',' + csv_field(joined_titles(events, words, "; "));
        } else {
            line += "  " + std::string(words.short_weekday(day["weekday_name"])) + "  " +
                    padded(is_usable(day["hijri"]) ? words.hijri_text(day) : "—", 22, false) +
                    joined_titles(events, words, ", ");
            line.erase(line.find_last_not_of(' ') + 1);
        }
        out << line << '\n';
    }
    if (json) print_json(out, all);
    if (undated > 1) err << "orvanta-cli events: " << undated << " days have no Hijri date\n";
    return undated > 0 ? kExitErrorRecord : kExitOk;
}

// A day as before, or a range with --from and --to.
int events_run(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.has("from") || args.has("to")) return events_range(args, out, err);
    if (args.flag("csv")) throw UsageError("--csv lists a range: give --from and --to");
    const Words words(output_language(args));
    const Record day = events_compute(args);
    if (args.flag("json")) {
        print_json(out, day);
    } else if (day.contains("error")) {
        print_table(out, day, {{"error", Shown::Plain}});
    } else {
        events_print(out, day, words);
    }
    return day.contains("error") ? kExitErrorRecord : kExitOk;
}

}  // namespace

std::vector<Command> calendar_commands() {
    return {
        {"hijri",
         "convert a date between the Gregorian and the Hijri calendar",
         {{"to-hijri", "YYYY-MM-DD", "the Gregorian date to convert to Hijri", false},
          {"to-gregorian", "YYYY-MM-DD", "the Hijri date to convert to Gregorian", false},
          method_option(),
          hijri_adjust_option(),
          settings_option(),
          data_dir_option(),
          lang_option()},
         hijri_compute,
         nullptr,
         nullptr,
         hijri_print},
        {"calendar",
         "a month or a year of either calendar, with its observances",
         {{"month", "YYYY-MM", "a Gregorian month", false},
          {"year", "YYYY", "a Gregorian year", false},
          {"hijri-month", "YYYY-MM", "a Hijri month", false},
          {"hijri-year", "YYYY", "a Hijri year", false},
          {"week-end", "DAY", "the last day of the week, 1 = Monday ... 7 = Sunday (default 7)", false},
          {"hide", "CATEGORY", "leave out an observance category, e.g. friday (repeatable)", false, true},
          method_option(),
          hijri_adjust_option(),
          settings_option(),
          data_dir_option(),
          lang_option()},
         calendar_compute,
         nullptr,
         nullptr,
         calendar_print},
        {"events",
         "the observances of a day, or of each day from --from to --to",
         {date_option(),
          {"from", "YYYY-MM-DD", "the first day of a range (with --to)", false},
          {"to", "YYYY-MM-DD", "the last day of a range, at most ten years on (with --from)", false},
          {"csv", "", "print the range as CSV: date, weekday, hijri, categories, titles", false},
          {"hide", "CATEGORY", "leave out an observance category, e.g. friday (repeatable)", false, true},
          tz_option(),
          method_option(),
          hijri_adjust_option(),
          settings_option(),
          data_dir_option(),
          lang_option()},
         nullptr,
         nullptr,
         events_run},
    };
}

}  // namespace orv::cli
