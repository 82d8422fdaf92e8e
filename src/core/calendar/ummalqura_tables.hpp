#pragma once
// The three Umm al-Qura tables in memory, parsed once into hash maps keyed by the key texts of
// the files, so that a conversion is a handful of constant-time look-ups.
//
// A date table is year -> month -> day -> the text of the day number that joins it to the day
// table; the day table is that text -> the day's Hijri ("h") and Gregorian ("g") dates. Keys are
// the files' texts, unchanged: a table that keys March as "03" has nothing under "3".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orv {

// Hashing that lets a std::string-keyed map be searched with a std::string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// year -> month -> day -> day-number key text.
using DateTable = TextMap<TextMap<TextMap<std::string>>>;

// A calendar date read from a table entry: month 1..12, year and day as written.
struct TableDate {
    std::int64_t year = 0;
    int month = 0;
    std::int64_t day = 0;
};

// One day of the day table; a date that is absent or malformed in the file is nullopt.
struct DayEntry {
    std::optional<TableDate> hijri;
    std::optional<TableDate> gregorian;
};

using DayTable = TextMap<DayEntry>;

// Parses the text of `gregorian_to_rjd.json` or `hijri_to_rjd.json`. nullopt unless the text is
// JSON whose top-level value is an object. Entries of another shape than year -> month -> day ->
// day number are left out, so that looking them up finds nothing. A leaf that is a whole number
// becomes its decimal digits; a text leaf is kept as it is.
std::optional<DateTable> parse_date_table(std::string_view json_text);

// Parses the text of `rjd_to_all.json`; nullopt unless it is JSON with an object at the top.
std::optional<DayTable> parse_day_table(std::string_view json_text);

// "Y-M-D" with three decimal whole numbers (leading zeros allowed) and a month of 1..12.
std::optional<TableDate> parse_table_date(std::string_view text);

}  // namespace orv
