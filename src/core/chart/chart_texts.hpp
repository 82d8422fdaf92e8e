// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart's texts in the four interface languages, shared by the calendar window and the
// command line so that the file and the window read alike. The curves' names are the time
// catalogue's.
#include <array>
#include <string>
#include <string_view>

#include "calc/time_catalogue.hpp"
#include "year_chart.hpp"

namespace orv {

enum class ChartLanguage { tr, en, de, ar };

// "en", "de", "ar"; anything else the Turkish source.
ChartLanguage chart_language(std::string_view code);

struct ChartTexts {
    std::string_view title;       // "Namaz vakitleri"
    std::string_view night;       // legend of the shading
    std::string_view ramadan;     // legend of the Ramadan band
    std::string_view today;       // legend of today's line
    std::string_view observance;  // legend of the ticks
    std::string_view axis_date, axis_time;
    std::string_view fast;                              // the hover's fast line: "Oruç"
    std::string_view no_time;                           // a time the day does not have
    std::string_view hijri_suffix;                      // after a Hijri year: " H"
    std::array<std::string_view, 13> gregorian_months;  // short names, index = month, [0] ""
    std::array<std::string_view, 13> hijri_months;
};

const ChartTexts& chart_texts(ChartLanguage language);
// The name of a curve's time in the language.
std::string_view chart_time_name(TimeId id, ChartLanguage language);
// "Namaz vakitleri 2025", "Prayer times 1447 H", followed by " · place" when one is given.
std::string chart_title(const YearChart& chart, ChartLanguage language, std::string_view place = {});
// "4 Mart 2025" / "4 March 2025" and, when known, the Hijri date "· 4 Ramazan 1446".
std::string chart_day_text(const ChartDay& day, ChartLanguage language);

}  // namespace orv
