// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hijri_calendar.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <cstdint>
#include <iostream>
#include <system_error>
#include <vector>

#include "calendar/calendar_names.hpp"
#include "calendar/crescent.hpp"
#include "calendar/record_building.hpp"
#include "calendar/ummalqura_cache.hpp"
#include "common/data_dir.hpp"
#include "common/file_io.hpp"
#include "common/date.hpp"

namespace orv {

namespace fs = std::filesystem;

namespace {

// 1 Muharram of year 1 of the arithmetic calendar begins at this Julian Date (16 July 622,
// Julian calendar, at midnight).
constexpr double kIslamicEpochJd = 1948439.5;
constexpr std::int64_t kIslamicEpochDay = 1948440;  // its day number
constexpr std::int64_t kUnixEpochDay = 2440588;     // the day number of 1 January 1970

// Floor and ceiling of a / b for b > 0, whatever the sign of a.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
constexpr std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

// Days from 1 Muharram to the 1st of month `month` of the arithmetic calendar: ceil(29.5 (m - 1)).
constexpr std::int64_t month_offset(std::int64_t month) { return ceil_div(59 * (month - 1), 2); }

// Days from the epoch to 1 Muharram of `year`: 354 a year and the leap days of the 30-year cycle.
constexpr std::int64_t year_start(std::int64_t year) {
    return 354 * (year - 1) + floor_div(3 + 11 * year, 30);
}

// The months of the arithmetic calendar, counted from 1 Muharram 1.
constexpr std::int64_t months_of(std::int64_t year, std::int64_t month) { return 12 * (year - 1) + month - 1; }

constexpr double kUnixEpochJd = 2440587.5;  // 1970-01-01 at 0h UT

// The first day (days since 1970-01-01) of Hijri month `index` (months_of) by Diyanet's rule: the
// day after the first evening on which the crescent after the month's conjunction meets the
// criterion (crescent.hpp). The arithmetic calendar's 1st of the month, which lies within a day or
// two, names the conjunction.
std::int64_t diyanet_month_start(std::int64_t index) {
    const std::int64_t year = floor_div(index, 12) + 1, month = index - 12 * (year - 1) + 1;
    const std::int64_t tabular = kIslamicEpochDay + year_start(year) + month_offset(month) - kUnixEpochDay;
    const double conjunction = crescent::conjunction_near(kUnixEpochJd + static_cast<double>(tabular) - 1.0);
    return crescent::month_start_after(conjunction);
}

// Diyanet's months are computed for the years of its published calendars and around them; far
// outside, the fixed difference of dynamical to universal time no longer holds.
constexpr std::int64_t kDiyanetFirstYear = 1300, kDiyanetLastYear = 1600;
constexpr std::string_view kDiyanetRange = "outside the years 1300 to 1600 of the diyanet method";

// The date of a conversion, named by its month in the target calendar; months are 1..12 and
// days 1..30 from every method.
DateConversion hijri_date(std::int64_t year, std::int64_t month, std::int64_t day) {
    return ConvertedDate{year, static_cast<int>(month), static_cast<int>(day),
                         std::string(HIJRI_MONTH_NAMES[static_cast<std::size_t>(month)])};
}
DateConversion gregorian_date(std::int64_t year, std::int64_t month, std::int64_t day) {
    return ConvertedDate{year, static_cast<int>(month), static_cast<int>(day),
                         std::string(GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(month)])};
}

DateConversion failed(std::string_view text) { return DateConversion::failure(std::string(text)); }

std::string date_text(int y, int m, int d) {
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}
DateConversion no_such_date(int y, int m, int d) { return failed("no such Gregorian date: " + date_text(y, m, d)); }

constexpr std::string_view kTablesNotLoaded = "the Umm al-Qura tables are not loaded";

// The whole text of a table file, or the warning that says why there is none.
struct FileText {
    std::string text;
    std::string problem;  // empty when the text was read
};

// The largest table that is read: many times the shipped ones, a guard against a link to
// /dev/zero or a runaway file.
constexpr std::size_t kMaxTableBytes = std::size_t(64) << 20;

FileText read_file(const fs::path& path) {
    ReadError error;
    auto text = read_regular_file(path, kMaxTableBytes, &error);
    if (text) return {std::move(*text), {}};
    if (error.failure == ReadFailure::missing) return {{}, "Missing file: " + path.string()};
    return {{}, "Could not open file: " + path.string()};  // a folder, a FIFO, a device, too large
}

// What in a date table no look-up will ever find, as one clause for the warning, or empty.
std::string table_problems(const DateTable& table) {
    const auto& p = table.problems();
    std::string out;
    if (p.days == 0) out = "no day at all";
    if (p.bad_keys) out += "keys not written as plain numbers in range (such as \"03\"): " + std::to_string(p.bad_keys);
    if (p.bad_leaves)
        out += std::string(out.empty() ? "" : ", ") + "day numbers that are not whole numbers: " + std::to_string(p.bad_leaves);
    return out;
}

// The day table leaves out days without a possible date, so that they convert to nothing.
std::string table_problems(const DayTable& table) {
    if (table.impossible()) return "days without a possible Hijri and Gregorian date: " + std::to_string(table.impossible());
    if (table.size() == 0) return "no day at all";
    return {};
}

// The days of a date table whose day number leads, in the day table, to another date than their
// own: none in a sound pair of tables; all of them when the two date tables trade names. A day
// number that the day table lacks converts to nothing and is not counted.
std::uint64_t days_leading_elsewhere(const DateTable& dates, const DayTable& days, bool hijri) {
    std::uint64_t elsewhere = 0;
    const auto check = [&](std::int32_t y, std::int32_t m, std::int32_t d, const DayKey& key) {
        const auto both = days.find(key);
        if (!both) return;
        const TableDate& own = hijri ? both->hijri : both->gregorian;
        if (own != TableDate{y, m, d}) ++elsewhere;
    };
    for (const auto& day : dates.numbers()) check(day.year, day.month, day.day, DayKey{day.number});
    for (const auto& day : dates.texts()) check(day.year, day.month, day.day, DayKey{day.text});
    return elsewhere;
}

}  // namespace

HijriCalendar::HijriCalendar(fs::path data_directory, WarningSink warn)
    : data_directory_(data_directory.empty() ? data_dir() : std::move(data_directory)),
      warn_(std::move(warn)) {
    if (!warn_) warn_ = [](const std::string& message) { std::cerr << message << '\n'; };
}

double HijriCalendar::jd_from_date(int y, int m, int d) {
    // The proleptic Gregorian Julian Day Number; every division truncates.
    const std::int64_t a = (14 - static_cast<std::int64_t>(m)) / 12;
    const std::int64_t y2 = static_cast<std::int64_t>(y) + 4800 - a;
    const std::int64_t m2 = static_cast<std::int64_t>(m) + 12 * a - 3;
    const std::int64_t n = d + (153 * m2 + 2) / 5 + 365 * y2 + y2 / 4 - y2 / 100 + y2 / 400 - 32045;
    return static_cast<double>(n);
}

double HijriCalendar::islamic_to_jd(int hy, int hm, int hd) {
    const std::int64_t days = hd + month_offset(hm) + year_start(hy) - 1;
    return static_cast<double>(days) + kIslamicEpochJd;
}

std::optional<DateRecord> HijriCalendar::gregorian_of_jd(double jd) {
    // The proleptic Gregorian calendar throughout: the textbook shift of 1537 days holds only from
    // 1 March 1900 to 28 February 2100 and would put 29 February 2100 where 1 March 2100 is. Up
    // to this bound every Julian Date of an int Hijri or Gregorian year gives a year that fits an int.
    constexpr double kLargestJd = 7.8e11;
    if (!std::isfinite(jd) || std::fabs(jd) > kLargestJd) return std::nullopt;
    const auto day_number = static_cast<std::int64_t>(std::floor(jd + 0.5));  // the day containing jd
    return civil_from_days(day_number - kUnixEpochDay);
}

Record HijriCalendar::jd_to_gregorian(double jd) {
    const auto date = gregorian_of_jd(jd);
    if (!date) return Record::object();
    Record r = object_with_room(3);
    r["year"] = date->year;
    r["month"] = date->month;
    r["day"] = date->day;
    return r;
}

std::string HijriCalendar::method_problem(std::string_view method) const {
    if (method == "basic" || method == "ummalqura" || method == "diyanet") return {};
    std::string problem = "Unknown method: " + std::string(method);
    warn_(problem);
    return problem;
}

void HijriCalendar::set_day_adjustment(int days) {
    day_adjustment_ = std::clamp(days, kMinDayAdjustment, kMaxDayAdjustment);
}

DateConversion HijriCalendar::published_hijri_of(int y, int m, int d, std::string_view method) {
    return to_hijri(y, m, d, method);
}

DateConversion HijriCalendar::hijri_of(int y, int m, int d, std::string_view method) {
    if (day_adjustment_ == 0) return to_hijri(y, m, d, method);
    // The day `day_adjustment_` later: only a real date has one.
    if (std::string problem = method_problem(method); !problem.empty()) return failed(problem);
    const DateRecord date{y, m, d};
    if (!is_valid_date(date)) return no_such_date(y, m, d);
    const DateRecord shifted = civil_from_days(days_from_civil(date) + day_adjustment_);
    return to_hijri(shifted.year, shifted.month, shifted.day, method);
}

DateConversion HijriCalendar::gregorian_of(int hy, int hm, int hd, std::string_view method) {
    DateConversion g = to_gregorian(hy, hm, hd, method);
    if (day_adjustment_ == 0 || !g) return g;
    const DateRecord date{static_cast<int>(g->year), g->month, g->day};
    const DateRecord shifted = civil_from_days(days_from_civil(date) - day_adjustment_);
    return gregorian_date(shifted.year, shifted.month, shifted.day);
}

DateConversion HijriCalendar::to_hijri(int y, int m, int d, std::string_view method) {
    if (std::string problem = method_problem(method); !problem.empty()) return failed(problem);
    if (method == "ummalqura") return table_conversion(json_g2r_, y, m, d, true);
    if (method == "diyanet") return diyanet_to_hijri(y, m, d);

    // The arithmetic calendar: the Hijri date whose day number is that of the Gregorian date.
    const auto days = static_cast<std::int64_t>(jd_from_date(y, m, d)) - kIslamicEpochDay;  // 0 on 1/1/1 AH
    const std::int64_t year = floor_div(30 * days + 10646, 10631);
    const std::int64_t day_of_year = days - year_start(year);  // 0..354
    std::int64_t month = floor_div(2 * day_of_year, 59) + 1;   // floor(day_of_year / 29.5) + 1
    if (month > 12) month = 12;                                // the leap day, 30 Zilhicce
    if (month < 1) month = 1;
    const std::int64_t day = day_of_year - month_offset(month) + 1;
    return hijri_date(year, month, day);
}

DateConversion HijriCalendar::to_gregorian(int hy, int hm, int hd, std::string_view method) {
    if (std::string problem = method_problem(method); !problem.empty()) return failed(problem);
    if (method == "ummalqura") return table_conversion(json_h2r_, hy, hm, hd, false);
    if (method == "diyanet") return diyanet_to_gregorian(hy, hm, hd);

    const auto g = gregorian_of_jd(islamic_to_jd(hy, hm, hd));
    if (!g || g->month < 1 || g->month > 12)
        return failed("no Gregorian date for the Hijri date " + date_text(hy, hm, hd));
    return gregorian_date(g->year, g->month, g->day);
}

DateConversion HijriCalendar::diyanet_to_hijri(int y, int m, int d) {
    const DateRecord date{y, m, d};
    if (!is_valid_date(date)) return no_such_date(y, m, d);
    const std::int64_t n = days_from_civil(date);
    // The arithmetic calendar's month first, then the one before or after it.
    const DateConversion guess = to_hijri(y, m, d, "basic");
    std::int64_t index = months_of(guess->year, guess->month);
    const std::int64_t first = months_of(kDiyanetFirstYear, 1), last = months_of(kDiyanetLastYear, 12);
    if (index < first || index > last) return failed(kDiyanetRange);
    while (n < diyanet_month_start(index)) --index;
    while (n >= diyanet_month_start(index + 1)) ++index;
    const std::int64_t year = floor_div(index, 12) + 1, month = index - 12 * (year - 1) + 1;
    return hijri_date(year, month, n - diyanet_month_start(index) + 1);
}

DateConversion HijriCalendar::diyanet_to_gregorian(int hy, int hm, int hd) {
    if (hy < kDiyanetFirstYear || hy > kDiyanetLastYear) return failed(kDiyanetRange);
    if (hm < 1 || hm > 12 || hd < 1) return failed("no such Hijri date: " + date_text(hy, hm, hd));
    const std::int64_t index = months_of(hy, hm);
    const std::int64_t start = diyanet_month_start(index);
    if (hd > diyanet_month_start(index + 1) - start)  // past the month's end
        return failed("no such Hijri date by the diyanet method: " + date_text(hy, hm, hd));
    const DateRecord g = civil_from_days(start + hd - 1);
    return gregorian_date(g.year, g.month, g.day);
}

DateConversion HijriCalendar::table_conversion(const DateTable& table, int y, int m, int d, bool to_hijri) {
    if (!load_ummalqura_jsons()) return failed(damage_.empty() ? kTablesNotLoaded : std::string_view(damage_));
    if (to_hijri && !is_valid_date({y, m, d})) return no_such_date(y, m, d);
    const auto day_key = table.find(y, m, d);
    const auto entry = day_key ? json_r2both_.find(*day_key) : std::nullopt;
    if (!entry)
        return failed(std::string(to_hijri ? "the Gregorian date " : "the Hijri date ") + date_text(y, m, d) +
                      " is not in the Umm al-Qura tables");
    const TableDate& date = to_hijri ? entry->hijri : entry->gregorian;
    return to_hijri ? hijri_date(date.year, date.month, date.day) : gregorian_date(date.year, date.month, date.day);
}

std::array<fs::path, 3> HijriCalendar::table_paths() const {
    return {data_directory_ / kGregorianTable, data_directory_ / kHijriTable, data_directory_ / kDayTable};
}

bool HijriCalendar::load_from_cache() {
    std::vector<fs::path> caches{data_directory_ / kTablesCacheFile};
    // A binary run from its build tree finds the cache the build made there (no path of the
    // build is compiled in).
    if (const fs::path build = build_tree_dir(); !build.empty())
        caches.push_back(build / "data" / kTablesCacheFile);
    const auto sources = table_paths();
    for (const auto& cache : caches) {
        auto tables = read_tables_cache(cache, sources);
        if (!tables) continue;
        json_g2r_ = std::move(tables->gregorian_to_day);
        json_h2r_ = std::move(tables->hijri_to_day);
        json_r2both_ = std::move(tables->days);
        return true;
    }
    return false;
}

bool HijriCalendar::load_ummalqura_jsons() {
    if (loaded_) return true;
    if (load_attempted_) return false;
    load_attempted_ = true;
    const auto paths = table_paths();

    // A table that reads but holds what no conversion can use is said once, by name.
    const auto say_problems = [&](const fs::path& path, const std::string& problems) {
        if (!problems.empty()) warn_(path.string() + ": " + problems + "; those dates are not converted");
    };
    if (load_from_cache()) {
        say_problems(paths[0], table_problems(json_g2r_));
        say_problems(paths[1], table_problems(json_h2r_));
        say_problems(paths[2], table_problems(json_r2both_));
        loaded_from_cache_ = true;
        loaded_ = tables_agree();
        return loaded_;
    }

    bool all_good = true;
    const auto load = [&](const fs::path& path, auto parse, auto& table) {
        FileText file = read_file(path);
        if (file.problem.empty()) {
            if (auto parsed = parse(file.text)) {
                table = std::move(*parsed);
                say_problems(path, table_problems(table));
                return;
            }
            file.problem = "Invalid JSON: " + path.string();
        }
        warn_(file.problem);
        all_good = false;
    };
    load(paths[0], parse_date_table, json_g2r_);
    load(paths[1], parse_date_table, json_h2r_);
    load(paths[2], parse_day_table, json_r2both_);
    loaded_ = all_good && tables_agree();
    return loaded_;
}

bool HijriCalendar::tables_agree() {
    // A date table whose days lead to other dates would convert every date to a wrong one, or
    // (swapped with the other) to none: no conversion by these tables can be right.
    const auto paths = table_paths();
    const std::uint64_t g = days_leading_elsewhere(json_g2r_, json_r2both_, false);
    const std::uint64_t h = days_leading_elsewhere(json_h2r_, json_r2both_, true);
    if (g == 0 && h == 0) return true;
    const auto about = [&](const fs::path& path, std::uint64_t n, const DateTable& table, const char* calendar) {
        if (n == 0) return std::string();
        return path.string() + ": " + std::to_string(n) + " of its " + std::to_string(table.size()) +
               " days lead in " + std::string(kDayTable) + " to another " + calendar + " date";
    };
    const std::string g_text = about(paths[0], g, json_g2r_, "Gregorian");
    const std::string h_text = about(paths[1], h, json_h2r_, "Hijri");
    damage_ = "damaged data file: " + g_text + (g_text.empty() || h_text.empty() ? "" : "; ") + h_text +
              (g > 0 && h > 0 ? " (are the two tables swapped?)" : "");
    warn_(damage_ + "; no date is converted by the Umm al-Qura tables");
    return false;
}

}  // namespace orv
