// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts and colours that the calendar window derives from the data layer's records: short
// names, the Hijri range of a run of days, the texts and colours of a month cell, and colour
// values as Qt colours. Pure functions of their arguments.
#include <QColor>
#include <QList>
#include <QString>
#include <string>
#include <string_view>

#include <optional>
#include <vector>

#include "calendar/calendar_day.hpp"
#include "common/colour.hpp"
#include "common/record.hpp"

namespace orv::calendar_window {

// "Rebiülevvel" -> "Reb.I", "Cemaziyelahir" -> "Cem.II"; every other name is its own short name.
std::string short_hijri_month(std::string_view name);

// "Pazartesi" -> "Pzt" ... "Pazar" -> "Paz"; any other name cut to its first three characters.
std::string short_weekday(std::string_view name);

// A record that holds `key`; a non-object never does.
bool has(const Record& r, std::string_view key);
// A record with "year", "month" and "day": a usable converted date.
bool is_full_date(const Record& r);
// A whole-number entry, 0 when it is absent or not a number.
int whole(const Record& r, std::string_view key);

// The Hijri range of a run of days: "Ramazan 1446" when the first and the last day share
// the Hijri month, "Ramazan–Şevval 1446" (short names, the last day's year) when they do not, ""
// when either has no Hijri month name or the list is empty.
std::string hijri_range_text(const std::vector<CalendarDay>& days);

// The secondary text of a month cell in the combined mode: the distinct Hijri month names of its
// days in their order; none gives "", one its short name, several the first and the last short
// names joined by "–".
std::string month_hijri_names_text(const std::vector<CalendarDay>& days);

// The highest-priority marker colour of a month's days (the first one among equals); none when
// the month has no markers.
std::optional<Rgba> month_main_colour(const std::vector<CalendarDay>& days);

// The markers of a month's days in order, the first of each category only.
std::vector<DayMarker> month_markers(const std::vector<CalendarDay>& days);

// A colour as a Qt colour; `fallback` for none.
QColor to_qcolor(const std::optional<Rgba>& colour, const QColor& fallback = QColor());

// The marker dots' colours (white where a marker has none).
QList<QColor> marker_colours(const std::vector<DayMarker>& markers);

}  // namespace orv::calendar_window
