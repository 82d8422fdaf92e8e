#pragma once
// Text forms shared by every label of the system.
#include <optional>
#include <string>

namespace orv {

// A number as the screens write it: whole numbers in decimal, any other real rounded to six
// decimals with trailing zeros and a trailing decimal point removed (41.0 -> "41",
// 0.1234567 -> "0.123457"). Never "-0". NaN and infinities give "nan", "inf", "-inf".
std::string number_text(double value);

// The HH:MM text of a minute-of-day: null gives "—" (U+2014); otherwise the value is rounded to
// the nearest whole minute (halves away from zero) and wrapped into 0..1439 before it is split.
std::string minutes_to_hhmm(std::optional<double> mins);

// Two-digit, zero-padded decimal text of 0..99.
std::string two_digits(int value);

}  // namespace orv
