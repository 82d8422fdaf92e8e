#pragma once
// The current-period tracker's search: which period of a day's table is in force at a minute of
// the day, and how long until the next one. Names are the Turkish display names; the screens
// translate them when they show them.
#include <optional>
#include <string>
#include <vector>

#include "common/record.hpp"

namespace orv {

// One period: its display name and the minute-of-day at which it begins.
struct PeriodEntry {
    const char* name;
    double minute;
};
using PeriodTable = std::vector<PeriodEntry>;

// The three tables of a TimesRecord, in their fixed order; an entry only when the record holds
// its source key with a number.
PeriodTable main_periods(const Record& times);
PeriodTable special_periods(const Record& times);
PeriodTable thirds_periods(const Record& times);

// True when `name` is one of the main periods' names.
bool is_main_period_name(const std::string& name);

// Removes, in place, every entry whose key ends with "_min" and whose value is null.
void remove_null_minutes(Record& times);

// The search over `table` at minute `xx`, wrapping around midnight (each entry is also tried a
// day earlier and a day later). A period begins at its own minute; among equal times the first
// in table order wins. With `fark` false: the name of the period in force, or null for an empty
// table. With `fark` true: {"hour", "minute"} of the time left until the next entry, as
// two-digit texts (rounded to whole minutes, halves away from zero), or null.
Record the_vakit_x(const PeriodTable& table, double xx, bool fark = false);

}  // namespace orv
