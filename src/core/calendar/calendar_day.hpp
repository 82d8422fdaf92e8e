// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calendar's typed values: a day with both dates, its weekday and its observances, and the
// months and years of either calendar with their days laid out in weeks. Takvim makes them; the
// records of the calendar (DayRecord, MonthRecord, YearRecord) are built from them by to_record.
//
// Records (keys in this order):
//   DayRecord   is_empty (false), gregorian {year, month, day}, gregorian_day, gregorian_text
//               ("5 Mart 2024"), hijri (the converter's record, empty when it failed), hijri_text
//               ("24 Şaban 1445" or "Hicri tarih bulunamadi"), weekday (0 = Monday), weekday_name,
//               events (all of the day), visible_events (those switched on), markers ({category,
//               color, title, priority} per visible event), main_color (of the visible event with
//               the highest priority, the first among equals; null when none), main_category (its
//               id or ""); in a Hijri month also calendar_day (1..30) and calendar_type "hijri"
//               (a Hijri month's day without a possible Gregorian date: {error, calendar_day,
//               calendar_type}).
//   MonthRecord calendar_type ("gregorian" | "hijri"), year, month, month_name, day_count,
//               first_weekday, days, weeks (lists of 7 cells: a DayRecord or {is_empty: true}),
//               weekday_names (column order); a Hijri month adds gregorian_start and
//               gregorian_next_month (the Gregorian dates of its 1st and of the next month's 1st).
//   YearRecord  calendar_type, year, months (12 entries, month 1 first).
// A colour value is {r, g, b, a} with r, g, b in 0..1 and a = 1. Failure is the record
// {error: text}.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calendar/converted_date.hpp"
#include "calendar/islamic_events.hpp"
#include "common/colour.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

// A visible observance's dot.
struct DayMarker {
    std::string_view category;
    std::optional<Rgba> color;  // none for a colour text that is no colour
    std::string_view title;
    int priority = 0;
};

enum class CalendarType { gregorian, hijri };
// "gregorian" or "hijri".
std::string_view calendar_type_text(CalendarType type);

struct CalendarDay {
    DateRecord gregorian;
    std::optional<ConvertedDate> hijri;  // none when the conversion failed
    int weekday = 0;                     // 0 = Monday
    std::vector<Observance> events;      // all of the day, in rule order
    std::vector<Observance> visible;     // those whose category is switched on
    // In a Hijri month: the day's number in it.
    std::optional<int> calendar_day;
    // A Hijri month's day whose Gregorian date the tables give as impossible (a damaged table):
    // why it has no dates; the day then has only its number. "" for a day.
    std::string error;

    // "" for a day with an error.
    std::string gregorian_text() const;  // "5 Mart 2024"
    std::string hijri_text() const;      // "24 Şaban 1445", or "Hicri tarih bulunamadi"
    std::string_view weekday_name() const;
    std::vector<DayMarker> markers() const;
    // The visible observance with the highest priority, the first among equals.
    const Observance* main_event() const;
};

struct CalendarMonth {
    CalendarType type = CalendarType::gregorian;
    int year = 0, month = 0;  // in the month's calendar
    std::string_view month_name;
    int first_weekday = 0;       // of its 1st, 0 = Monday
    int first_column_weekday = 0;  // of the weeks' first column
    std::vector<CalendarDay> days;
    // A Hijri month: the Gregorian dates of its 1st and of the next month's 1st.
    std::optional<ConvertedDate> gregorian_start, gregorian_next_month;

    // The weeks of seven cells, a day or none (before the 1st and after the last).
    std::vector<std::array<const CalendarDay*, 7>> weeks() const;
    // The weekday names in column order.
    std::array<std::string_view, 7> weekday_names() const;
};

struct CalendarYear {
    CalendarType type = CalendarType::gregorian;
    int year = 0;
    // Month 1 first. A Gregorian year's are all there; a Hijri year keeps a month that failed.
    std::vector<Checked<CalendarMonth>> months;
};

Record to_record(const CalendarDay& day);
Record to_record(const CalendarMonth& month);
Record to_record(const CalendarYear& year);
// The value's record, or {error: text}.
template <class T>
Record to_record(const Checked<T>& checked) {
    return checked ? to_record(*checked) : error_record(checked.error());
}

}  // namespace orv
