#pragma once
// Reading a CalcOptions record and finishing a TimesRecord: the steps that every calculation
// method shares (option defaults, temkin shifts, normalisation into the day, HH:MM texts).
#include <string>
#include <string_view>

#include "common/record.hpp"

namespace orv {

// CalcOptions readers. A key that is absent or null gives the default. A number is taken as
// it is; a boolean counts as 1 or 0; a text that reads wholly as a number counts as that number.
double option_number(const Record& opts, std::string_view key, double fallback);
// A text as it is; any other non-null value as its JSON text.
std::string option_text(const Record& opts, std::string_view key, std::string_view fallback);
// Truthiness: false, 0, "" and empty lists or records are false.
bool option_bool(const Record& opts, std::string_view key, bool fallback);
bool has_option(const Record& opts, std::string_view key);  // present and not null

// The temkin factors of the hybrid and conventional methods: minutes of temkin per time key,
// in the order in which they are applied.
const Record& default_temkin_factors();

// The factor table in force: the options' `temkin_factors` when present (replacing the
// default whole), else `defaults`.
const Record& temkin_factor_table(const Record& opts, const Record& defaults);

// Shifts each time of `times` that the factor table names, in the table's order, by
// factor x `temkin_minutes`. Null times, zero factors and keys the record lacks stay as they are.
void apply_temkin(Record& times, const Record& factors, double temkin_minutes);

// Every number whose key ends in "_min" becomes fmod(v + 1440, 1440).
void normalise_minutes(Record& times);

// For every key ending in "_min", null included, sets key + "_hhmm" to its HH:MM text.
void add_hhmm_texts(Record& times);

// The error record {error: text}.
Record error_record(std::string_view text);
bool is_error(const Record& r);

}  // namespace orv
