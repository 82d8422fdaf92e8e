// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar/calendar_day.hpp"

#include <cstdint>

#include "calendar/calendar_names.hpp"
#include "calendar/record_building.hpp"

namespace orv {

namespace {

constexpr std::string_view kNoHijriDate = "Hicri tarih bulunamadi";
constexpr int kDaysPerWeek = 7;

std::string date_text(int day, std::string_view month_name, std::int64_t year) {
    std::string text = std::to_string(day);
    text += ' ';
    text += month_name;
    text += ' ';
    text += std::to_string(year);
    return text;
}

// The colour value {r, g, b, a}; null for none.
Record colour_value(const std::optional<Rgba>& rgba) {
    if (!rgba) return nullptr;
    Record r = object_with_room(4);
    r["r"] = rgba->r;
    r["g"] = rgba->g;
    r["b"] = rgba->b;
    r["a"] = rgba->a;
    return r;
}

// The colour of an event's colour text; the table's colours are read once.
std::optional<Rgba> event_colour(std::string_view hex) {
    static const auto table_colours = [] {
        std::array<std::pair<std::string_view, std::optional<Rgba>>, CATEGORY_TABLE.size()> colours;
        for (std::size_t i = 0; i < CATEGORY_TABLE.size(); ++i)
            colours[i] = {CATEGORY_TABLE[i].color, parse_hex_colour(CATEGORY_TABLE[i].color)};
        return colours;
    }();
    for (const auto& [known, value] : table_colours)
        if (known == hex) return value;
    return parse_hex_colour(hex);
}

Record event_list(const std::vector<Observance>& events) {
    Record list = list_with_room(events.size());
    for (const Observance& e : events) list.push_back(to_record(e));
    return list;
}

}  // namespace

Record error_record(std::string_view text) { return Record{{"error", text}}; }

namespace {

Record date_record(const ConvertedDate& date) {
    Record r = object_with_room(4);
    r["year"] = date.year;
    r["month"] = date.month;
    r["day"] = date.day;
    r["month_name"] = date.month_name;
    return r;
}

}  // namespace

Record to_record(const std::optional<ConvertedDate>& date) { return date ? date_record(*date) : Record::object(); }

Record conversion_record(const DateConversion& conversion) {
    return conversion ? date_record(*conversion) : Record::object();
}

std::optional<ConvertedDate> converted_date(const DateConversion& conversion) {
    if (!conversion) return std::nullopt;
    return *conversion;
}

std::optional<ConvertedDate> converted_date(const Record& record) {
    if (!record.is_object()) return std::nullopt;
    ConvertedDate date;
    const auto number = [&](const char* key) -> std::optional<std::int64_t> {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_number()) return std::nullopt;
        return it->get<std::int64_t>();
    };
    const auto year = number("year"), month = number("month"), day = number("day");
    if (!year || !month || !day) return std::nullopt;
    date.year = *year;
    date.month = static_cast<int>(*month);  // 1..12 and 1..30 from every method
    date.day = static_cast<int>(*day);
    const auto name = record.find("month_name");
    if (name != record.end() && name->is_string()) date.month_name = name->get<std::string>();
    return date;
}

std::string_view calendar_type_text(CalendarType type) {
    return type == CalendarType::hijri ? "hijri" : "gregorian";
}

std::string CalendarDay::gregorian_text() const {
    if (!error.empty()) return {};
    return date_text(gregorian.day, GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(gregorian.month)], gregorian.year);
}

std::string CalendarDay::hijri_text() const {
    if (!error.empty()) return {};
    if (!hijri) return std::string(kNoHijriDate);
    return date_text(hijri->day, hijri->month_name, hijri->year);
}

std::string_view CalendarDay::weekday_name() const { return WEEKDAY_NAMES[static_cast<std::size_t>(weekday)]; }

std::vector<DayMarker> CalendarDay::markers() const {
    std::vector<DayMarker> markers;
    markers.reserve(visible.size());
    for (const Observance& e : visible) markers.push_back({e.category, event_colour(e.color), e.title, e.priority});
    return markers;
}

const Observance* CalendarDay::main_event() const {
    const Observance* best = nullptr;
    for (const Observance& e : visible)
        if (!best || e.priority > best->priority) best = &e;
    return best;
}

std::vector<std::array<const CalendarDay*, 7>> CalendarMonth::weeks() const {
    constexpr std::size_t kMostWeeks = 6;
    std::vector<std::array<const CalendarDay*, 7>> weeks;
    weeks.reserve(kMostWeeks);
    std::array<const CalendarDay*, 7> week{};
    std::size_t filled = (static_cast<std::size_t>(first_weekday - first_column_weekday + kDaysPerWeek)) % kDaysPerWeek;
    for (const CalendarDay& day : days) {
        week[filled++] = &day;
        if (filled == kDaysPerWeek) {
            weeks.push_back(week);
            week = {};
            filled = 0;
        }
    }
    if (filled > 0) weeks.push_back(week);
    return weeks;
}

std::array<std::string_view, 7> CalendarMonth::weekday_names() const {
    std::array<std::string_view, 7> names;
    for (int i = 0; i < kDaysPerWeek; ++i)
        names[static_cast<std::size_t>(i)] =
            WEEKDAY_NAMES[static_cast<std::size_t>((first_column_weekday + i) % kDaysPerWeek)];
    return names;
}

Record to_record(const CalendarDay& day) {
    if (!day.error.empty()) {
        Record failed = error_record(day.error);
        if (day.calendar_day) {
            failed["calendar_day"] = *day.calendar_day;
            failed["calendar_type"] = "hijri";
        }
        return failed;
    }
    Record gregorian = object_with_room(3);
    gregorian["year"] = day.gregorian.year;
    gregorian["month"] = day.gregorian.month;
    gregorian["day"] = day.gregorian.day;

    Record markers = list_with_room(day.visible.size());
    for (const DayMarker& m : day.markers())
        markers.push_back({{"category", m.category},
                           {"color", colour_value(m.color)},
                           {"title", m.title},
                           {"priority", m.priority}});
    const Observance* main = day.main_event();

    Record r = object_with_room(15);
    r["is_empty"] = false;
    r["gregorian"] = std::move(gregorian);
    r["gregorian_day"] = day.gregorian.day;
    r["gregorian_text"] = day.gregorian_text();
    r["hijri"] = to_record(day.hijri);
    r["hijri_text"] = day.hijri_text();
    r["weekday"] = day.weekday;
    r["weekday_name"] = day.weekday_name();
    r["events"] = event_list(day.events);
    r["visible_events"] = event_list(day.visible);
    r["markers"] = std::move(markers);
    r["main_color"] = main ? colour_value(event_colour(main->color)) : Record(nullptr);
    r["main_category"] = main ? std::string(main->category) : std::string();
    if (day.calendar_day) {
        r["calendar_day"] = *day.calendar_day;
        r["calendar_type"] = "hijri";
    }
    return r;
}

Record to_record(const CalendarMonth& month) {
    const bool hijri = month.type == CalendarType::hijri;
    Record days = list_with_room(month.days.size());
    // A week's day is the day's own record, as in `days`.
    std::vector<const Record*> by_day;
    for (const CalendarDay& day : month.days) days.push_back(to_record(day));
    by_day.reserve(days.size());
    for (const Record& d : days) by_day.push_back(&d);

    const Record empty_cell{{"is_empty", true}};
    const auto all_weeks = month.weeks();
    Record weeks = list_with_room(all_weeks.size());
    for (const auto& week : all_weeks) {
        Record cells = list_with_room(kDaysPerWeek);
        for (const CalendarDay* day : week)
            cells.push_back(day ? *by_day[static_cast<std::size_t>(day - month.days.data())] : empty_cell);
        weeks.push_back(std::move(cells));
    }
    Record names = list_with_room(kDaysPerWeek);
    for (const std::string_view name : month.weekday_names()) names.push_back(name);

    constexpr std::size_t kEntries = 9;
    Record r = object_with_room(kEntries + (hijri ? 2 : 0));
    r["calendar_type"] = calendar_type_text(month.type);
    r["year"] = month.year;
    r["month"] = month.month;
    r["month_name"] = month.month_name;
    r["day_count"] = month.days.size();
    r["first_weekday"] = month.first_weekday;
    r["days"] = std::move(days);
    r["weeks"] = std::move(weeks);
    r["weekday_names"] = std::move(names);
    if (hijri) {
        r["gregorian_start"] = to_record(month.gregorian_start);
        r["gregorian_next_month"] = to_record(month.gregorian_next_month);
    }
    return r;
}

Record to_record(const CalendarYear& year) {
    Record months = list_with_room(year.months.size());
    int number = 0;
    for (const auto& m : year.months) {
        ++number;
        if (m) {
            months.push_back(to_record(*m));
            continue;
        }
        // A month that failed names itself beside its error.
        Record failed = error_record(m.error());
        failed["year"] = year.year;
        failed["month"] = number;
        failed["month_name"] = year.type == CalendarType::hijri
                                   ? HIJRI_MONTH_NAMES[static_cast<std::size_t>(number)]
                                   : GREGORIAN_MONTH_NAMES[static_cast<std::size_t>(number)];
        months.push_back(std::move(failed));
    }
    return Record{{"calendar_type", calendar_type_text(year.type)}, {"year", year.year}, {"months", std::move(months)}};
}

}  // namespace orv
