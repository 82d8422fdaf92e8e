// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A value or why there is none (Checked), and the date that a conversion between the Gregorian
// and the Hijri calendar gives (ConvertedDate), with the converter's record of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "common/record.hpp"

namespace orv {

// A value, or the text of why there is none.
template <class T>
class Checked {
public:
    Checked(T value) : v_(std::move(value)) {}  // NOLINT: a value converts
    static Checked failure(std::string error) { return Checked(Error{std::move(error)}); }

    bool ok() const { return std::holds_alternative<T>(v_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(v_); }
    T& value() { return std::get<T>(v_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    // "" for a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<Error>(v_).text;
    }

private:
    struct Error {
        std::string text;
    };
    explicit Checked(Error e) : v_(std::move(e)) {}
    std::variant<T, Error> v_;
};

// The record {error: text}.
Record error_record(std::string_view text);

// A date that a conversion gave, with the month's Turkish name in its calendar.
struct ConvertedDate {
    std::int64_t year = 0;  // a Hijri year of a Gregorian year near the int's end lies beyond it
    int month = 0, day = 0;
    std::string month_name;
    friend bool operator==(const ConvertedDate&, const ConvertedDate&) = default;
};

// A conversion's result: the date, or why there is none ("Unknown method: x", a date that is no
// date, one outside the method's range).
using DateConversion = Checked<ConvertedDate>;

// The converter's record of the date: {year, month, day, month_name}; {} for none.
Record to_record(const std::optional<ConvertedDate>& date);
// The converter's record of a conversion: the date's record, or {} when it failed (the reason
// is not part of the record).
Record conversion_record(const DateConversion& conversion);
// The date of a conversion; nullopt when it failed.
std::optional<ConvertedDate> converted_date(const DateConversion& conversion);
// The date of a converter's record; nullopt for one without the whole date.
std::optional<ConvertedDate> converted_date(const Record& record);

}  // namespace orv
