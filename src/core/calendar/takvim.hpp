// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Takvim: the calendar data layer. It builds the calendar's days - both dates, the weekday and the
// observances - and its months and years in either calendar with the days laid out in weeks
// (calendar_day.hpp), from the converter and the observance rules, shaped by three settings: the
// conversion method, the last day of the week and which colour categories are switched on. The
// get_*_data calls give their records. Nothing is cached: every call builds new values from the
// present settings.
#include <array>
#include <string>
#include <string_view>

#include "calendar/calendar_day.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/islamic_events.hpp"
#include "common/record.hpp"

namespace orv {

class Takvim {
public:
    Takvim();

    // Hands over the converter (kept, not owned; null leaves the layer without one) and the method.
    void setup(HijriCalendar* hijri_converter, std::string_view conversion_method = "ummalqura");

    // Stores "basic", "ummalqura" or "diyanet"; any other text keeps the present method.
    void set_method(std::string_view conversion_method);

    // The last day of the week, 1 = Monday ... 7 = Sunday, clamped into 1..7. Weeks begin on the
    // day after it.
    void set_week_end_day(int day);

    // Switches each category that `settings` names (a record from id to a boolean; a number counts
    // as true when not 0) and ignores other keys; categories not named keep their state.
    void set_color_settings(const Record& settings);

    // A copy of the states of the categories, in table order.
    Record get_color_settings() const;

    // An id that is not a category is ignored, and counts as switched on.
    void set_category_enabled(std::string_view category, bool enabled);
    bool is_category_enabled(std::string_view category) const;

    // The CategoryInfo rows, a fresh copy.
    Record get_category_info() const { return event_engine_.get_category_info(); }

    Checked<CalendarDay> day(int year, int month, int day) const;
    Checked<CalendarMonth> month(int year, int month) const;
    // The first failing month's error ends the year.
    Checked<CalendarYear> year(int year) const;
    Checked<CalendarMonth> hijri_month(int hijri_year, int hijri_month) const;
    // Always a year; a month that failed keeps its error.
    CalendarYear hijri_year(int hijri_year) const;

    // Their records (calendar_day.hpp); failure is {error: text}. A Hijri year's month that failed
    // is its error record with year, month and month_name.
    Record get_day_data(int year, int month, int day) const { return to_record(this->day(year, month, day)); }
    Record get_month_data(int year, int month) const { return to_record(this->month(year, month)); }
    Record get_year_data(int year) const { return to_record(this->year(year)); }
    Record get_hijri_month_data(int hijri_year, int hijri_month) const {
        return to_record(this->hijri_month(hijri_year, hijri_month));
    }
    Record get_hijri_year_data(int hijri_year) const { return to_record(this->hijri_year(hijri_year)); }

    HijriCalendar* converter() const { return converter_; }
    const std::string& method() const { return method_; }
    const IslamicEvents& event_engine() const { return event_engine_; }
    int week_end_day() const { return week_end_day_; }

private:
    CalendarDay build_day(int year, int month, int day) const;
    int first_column_weekday() const { return week_end_day_ % 7; }
    int weekday_of(int year, int month, int day) const;
    // 29 or 30; 0 when the month's bounds are not known or give another length.
    int hijri_month_length(int hijri_year, int hijri_month) const;

    HijriCalendar* converter_ = nullptr;
    std::string method_ = "ummalqura";
    IslamicEvents event_engine_;
    std::array<bool, CATEGORY_TABLE.size()> color_enabled_{};
    int week_end_day_ = 7;
};

}  // namespace orv
