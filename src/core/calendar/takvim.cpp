// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "takvim.hpp"

#include <algorithm>
#include <cstdint>

#include "calendar/calendar_names.hpp"
#include "common/date.hpp"

namespace orv {

namespace {

constexpr std::string_view kNoConverter = "HijriCalendar nesnesi setup() ile aktarilmadi.";
constexpr std::string_view kInvalidDate = "Secilen Miladi tarih gecersiz.";
constexpr std::string_view kInvalidMonth = "Miladi ay 1 ile 12 arasinda olmalidir.";
constexpr std::string_view kInvalidHijriMonth = "Hicri ay 1 ile 12 arasinda olmalidir.";
constexpr std::string_view kHijriOutOfRange = "Bu Hicri tarih donusturucunun veri araliginda bulunamadi.";
constexpr std::string_view kNextMonthOutOfRange =
    "Hicri ayin sonraki baslangic tarihi bulunamadi. Umm al-Qura JSON araligini kontrol et.";
constexpr std::string_view kNoMonthLength = "Hicri ay uzunlugu hesaplanamadi: ";
constexpr std::string_view kDayNotConverted = " Hicri gunu Miladi tarihe donusturulemedi.";

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;

// The Gregorian date of a conversion to it; its years fit an int.
DateRecord gregorian_date(const ConvertedDate& date) { return {static_cast<int>(date.year), date.month, date.day}; }

double day_number(const ConvertedDate& date) {
    const DateRecord g = gregorian_date(date);
    return HijriCalendar::jd_from_date(g.year, g.month, g.day);
}

std::string_view month_name_of(const std::array<std::string_view, 13>& names, int month) {
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month)] : std::string_view{};
}

template <class T>
Checked<T> failed(std::string_view text) {
    return Checked<T>::failure(std::string(text));
}

}  // namespace

Takvim::Takvim() {
    for (std::size_t i = 0; i < CATEGORY_TABLE.size(); ++i) color_enabled_[i] = CATEGORY_TABLE[i].on_by_default;
}

void Takvim::setup(HijriCalendar* hijri_converter, std::string_view conversion_method) {
    converter_ = hijri_converter;
    set_method(conversion_method);
}

void Takvim::set_method(std::string_view conversion_method) {
    if (conversion_method == "basic" || conversion_method == "ummalqura" || conversion_method == "diyanet")
        method_ = conversion_method;
}

void Takvim::set_week_end_day(int day) { week_end_day_ = std::clamp(day, 1, kDaysPerWeek); }

void Takvim::set_color_settings(const Record& settings) {
    if (!settings.is_object()) return;
    for (const auto& [key, value] : settings.items()) {
        const auto i = category_index(key);
        if (!i) continue;
        bool on = false;
        if (value.is_boolean()) {
            on = value.get<bool>();
        } else if (value.is_number()) {
            on = value.get<double>() != 0.0;
        } else if (value.is_string() || value.is_array() || value.is_object()) {
            on = !value.empty();  // a stored value of another type: its truth as a value
        }
        color_enabled_[*i] = on;
    }
}

Record Takvim::get_color_settings() const {
    Record r = Record::object();
    for (std::size_t i = 0; i < CATEGORY_TABLE.size(); ++i)
        r[std::string(CATEGORY_TABLE[i].id)] = color_enabled_[i];
    return r;
}

void Takvim::set_category_enabled(std::string_view category, bool enabled) {
    if (const auto i = category_index(category)) color_enabled_[*i] = enabled;
}

bool Takvim::is_category_enabled(std::string_view category) const {
    const auto i = category_index(category);
    return i ? color_enabled_[*i] : true;
}

int Takvim::weekday_of(int year, int month, int day) const {
    const auto n = static_cast<std::int64_t>(HijriCalendar::jd_from_date(year, month, day));
    return static_cast<int>(((n % kDaysPerWeek) + kDaysPerWeek) % kDaysPerWeek);
}

int Takvim::hijri_month_length(int hijri_year, int hijri_month) const {
    const bool last_month = hijri_month == kMonthsPerYear;
    const DateConversion first = converter_->gregorian_of(hijri_year, hijri_month, 1, method_);
    const DateConversion next = converter_->gregorian_of(last_month ? hijri_year + 1 : hijri_year,
                                                         last_month ? 1 : hijri_month + 1, 1, method_);
    if (!first || !next) return 0;
    const auto length = static_cast<std::int64_t>(day_number(*next) - day_number(*first));
    return length == 29 || length == 30 ? static_cast<int>(length) : 0;
}

Checked<CalendarDay> Takvim::day(int year, int month, int day) const {
    if (!converter_) return failed<CalendarDay>(kNoConverter);
    if (!is_valid_date({year, month, day})) return failed<CalendarDay>(kInvalidDate);
    return build_day(year, month, day);
}

CalendarDay Takvim::build_day(int year, int month, int day) const {
    CalendarDay d;
    d.gregorian = {year, month, day};
    d.weekday = weekday_of(year, month, day);
    d.hijri = converted_date(converter_->hijri_of(year, month, day, method_));
    if (d.hijri) {
        const int hy = static_cast<int>(d.hijri->year);  // as the rules and the month length take it
        const int hm = d.hijri->month;
        // Only a few months have a rule that looks at the month's length.
        const int length = IslamicEvents::needs_month_length(hm) ? hijri_month_length(hy, hm) : 30;
        d.events = event_engine_.events(hy, hm, d.hijri->day, d.weekday, length);
        if (d.hijri->month_name.empty()) d.hijri->month_name = std::string(month_name_of(HIJRI_MONTH_NAMES, hm));
    }
    d.visible.reserve(d.events.size());
    for (const Observance& e : d.events)
        if (is_category_enabled(e.category)) d.visible.push_back(e);
    return d;
}

Checked<CalendarMonth> Takvim::month(int year, int month) const {
    if (!converter_) return failed<CalendarMonth>(kNoConverter);
    if (month < 1 || month > 12) return failed<CalendarMonth>(kInvalidMonth);
    CalendarMonth m;
    m.type = CalendarType::gregorian;
    m.year = year;
    m.month = month;
    m.month_name = GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(month)];
    m.first_weekday = weekday_of(year, month, 1);
    m.first_column_weekday = first_column_weekday();
    const int day_count = days_in_month(year, month);
    m.days.reserve(static_cast<std::size_t>(day_count));
    for (int day = 1; day <= day_count; ++day) m.days.push_back(build_day(year, month, day));
    return m;
}

Checked<CalendarYear> Takvim::year(int year) const {
    CalendarYear y;
    y.type = CalendarType::gregorian;
    y.year = year;
    y.months.reserve(kMonthsPerYear);
    for (int month = 1; month <= kMonthsPerYear; ++month) {
        auto m = this->month(year, month);
        if (!m) return failed<CalendarYear>(m.error());
        y.months.push_back(std::move(m));
    }
    return y;
}

Checked<CalendarMonth> Takvim::hijri_month(int hijri_year, int hijri_month) const {
    if (!converter_) return failed<CalendarMonth>(kNoConverter);
    if (hijri_month < 1 || hijri_month > 12) return failed<CalendarMonth>(kInvalidHijriMonth);
    const DateConversion start = converter_->gregorian_of(hijri_year, hijri_month, 1, method_);
    if (!start) return failed<CalendarMonth>(kHijriOutOfRange);
    const bool last_month = hijri_month == 12;
    const DateConversion next = converter_->gregorian_of(last_month ? hijri_year + 1 : hijri_year,
                                                         last_month ? 1 : hijri_month + 1, 1, method_);
    if (!next) return failed<CalendarMonth>(kNextMonthOutOfRange);
    const auto day_count = static_cast<std::int64_t>(day_number(*next) - day_number(*start));
    if (day_count != 29 && day_count != 30)
        return failed<CalendarMonth>(std::string(kNoMonthLength) + std::to_string(day_count));

    CalendarMonth m;
    m.type = CalendarType::hijri;
    m.year = hijri_year;
    m.month = hijri_month;
    m.month_name = HIJRI_MONTH_NAMES[static_cast<std::size_t>(hijri_month)];
    const DateRecord first = gregorian_date(*start);
    m.first_weekday = weekday_of(first.year, first.month, first.day);
    m.first_column_weekday = first_column_weekday();
    m.days.reserve(static_cast<std::size_t>(day_count));
    for (int h = 1; h <= day_count; ++h) {
        const DateConversion converted = converter_->gregorian_of(hijri_year, hijri_month, h, method_);
        if (!converted) return failed<CalendarMonth>(std::to_string(h) + std::string(kDayNotConverted));
        const DateRecord g = gregorian_date(*converted);
        auto day = this->day(g.year, g.month, g.day);
        CalendarDay shown = day ? std::move(day.value()) : CalendarDay{};
        if (!day) shown.error = day.error();
        shown.calendar_day = h;
        m.days.push_back(std::move(shown));
    }
    m.gregorian_start = *start;
    m.gregorian_next_month = *next;
    return m;
}

CalendarYear Takvim::hijri_year(int hijri_year) const {
    CalendarYear y;
    y.type = CalendarType::hijri;
    y.year = hijri_year;
    y.months.reserve(kMonthsPerYear);
    for (int month = 1; month <= kMonthsPerYear; ++month) y.months.push_back(hijri_month(hijri_year, month));
    return y;
}

}  // namespace orv
