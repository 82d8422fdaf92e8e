// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/calendar_texts.hpp"

#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "common/colour.hpp"

namespace orv::calendar_window {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kShortHijriMonths{{
    {"Rebiülevvel", "Reb.I"},
    {"Rebiülahir", "Reb.II"},
    {"Cemaziyelevvel", "Cem.I"},
    {"Cemaziyelahir", "Cem.II"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kShortWeekdays{{
    {"Pazartesi", "Pzt"},
    {"Salı", "Sal"},
    {"Çarşamba", "Çar"},
    {"Perşembe", "Per"},
    {"Cuma", "Cum"},
    {"Cumartesi", "Cmt"},
    {"Pazar", "Paz"},
}};

// The Hijri month name of a day, "" when its conversion failed.
std::string hijri_month_name(const CalendarDay& day) { return day.hijri ? day.hijri->month_name : std::string(); }

}  // namespace

std::string short_hijri_month(std::string_view name) {
    for (const auto& [full, short_name] : kShortHijriMonths)
        if (name == full) return std::string(short_name);
    return std::string(name);
}

std::string short_weekday(std::string_view name) {
    for (const auto& [full, short_name] : kShortWeekdays)
        if (name == full) return std::string(short_name);
    // Three characters, not three bytes: the names are UTF-8.
    const QString cut = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(3);
    return cut.toStdString();
}

bool has(const Record& r, std::string_view key) { return r.is_object() && r.contains(key); }

bool is_full_date(const Record& r) { return has(r, "year") && has(r, "month") && has(r, "day"); }

int whole(const Record& r, std::string_view key) {
    if (!has(r, key)) return 0;
    const Record& v = r[std::string(key)];
    return v.is_number() ? static_cast<int>(std::lround(v.get<double>())) : 0;
}

std::string hijri_range_text(const std::vector<CalendarDay>& days) {
    if (days.empty()) return {};
    const CalendarDay& first = days.front();
    const CalendarDay& last = days.back();
    const std::string first_name = hijri_month_name(first);
    const std::string last_name = hijri_month_name(last);
    if (first_name.empty() || last_name.empty()) return {};
    const ConvertedDate& fh = *first.hijri;
    const ConvertedDate& lh = *last.hijri;
    if (fh.year == lh.year && fh.month == lh.month) return short_hijri_month(first_name) + " " + std::to_string(fh.year);
    return short_hijri_month(first_name) + "–" + short_hijri_month(last_name) + " " + std::to_string(lh.year);
}

std::string month_hijri_names_text(const std::vector<CalendarDay>& days) {
    std::vector<std::string> names;
    for (const CalendarDay& day : days) {
        const std::string name = hijri_month_name(day);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names.empty()) return {};
    if (names.size() == 1) return short_hijri_month(names.front());
    return short_hijri_month(names.front()) + "–" + short_hijri_month(names.back());
}

std::optional<Rgba> month_main_colour(const std::vector<CalendarDay>& days) {
    std::optional<Rgba> best;
    bool found = false;
    int best_priority = 0;
    for (const CalendarDay& day : days)
        for (const DayMarker& marker : day.markers())
            if (!found || marker.priority > best_priority) {
                found = true;
                best_priority = marker.priority;
                best = marker.color;
            }
    return best;
}

std::vector<DayMarker> month_markers(const std::vector<CalendarDay>& days) {
    std::vector<DayMarker> markers;
    std::set<std::string_view> seen;
    for (const CalendarDay& day : days)
        for (const DayMarker& marker : day.markers())
            if (seen.insert(marker.category).second) markers.push_back(marker);
    return markers;
}

QColor to_qcolor(const std::optional<Rgba>& colour, const QColor& fallback) {
    if (!colour) return fallback;
    return QColor::fromRgbF(static_cast<float>(colour->r), static_cast<float>(colour->g),
                            static_cast<float>(colour->b), static_cast<float>(colour->a));
}

QList<QColor> marker_colours(const std::vector<DayMarker>& markers) {
    QList<QColor> colours;
    for (const DayMarker& marker : markers) colours.append(to_qcolor(marker.color, QColor(Qt::white)));
    return colours;
}

}  // namespace orv::calendar_window
