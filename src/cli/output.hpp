#pragma once
// How orvanta-cli prints records: as one JSON object (--json) or as an aligned table.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.hpp"
#include "common/record.hpp"

namespace orv::cli {

// How a record entry reads in the table form.
enum class Shown {
    Clock,       // minute-of-day as HH:MM
    HoursClock,  // hours as HH:MM
    Angle,       // degrees, two decimals and "°"
    Minutes,     // a length in minutes, two decimals
    Plain,       // the number as the screens write it, or the text
};

struct Field {
    std::string key;
    Shown shown = Shown::Plain;
};

// The record as one JSON object, keys in record order, numbers at full double precision.
void print_json(std::ostream& out, const Record& record);

// "label  value" rows with the values aligned. An absent or null entry shows "—".
void print_table(std::ostream& out, const Record& record, const std::vector<Field>& fields);

// Display width of UTF-8 text: code points, which is what a terminal shows for our labels.
std::size_t display_width(std::string_view s);

// One entry in its table form.
std::string shown_text(const Record& value, Shown shown);

// Appends the "hh:mm" text of a minute-of-day exactly as minutes_to_hhmm writes it ("—" for none),
// without a string of its own: a timetable writes thousands of them.
void append_clock(std::string& out, std::optional<double> minute);
// Appends the date exactly as iso_date_text writes it.
void append_date(std::string& out, const DateRecord& date);

}  // namespace orv::cli
