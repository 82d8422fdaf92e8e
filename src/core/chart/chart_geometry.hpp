// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart's geometry in pixels, for one frame size: the plot area, the six curves (split
// into runs at every day without a value and wherever a time crosses midnight), the night shaded
// from isha to fajr, the Ramadan bands, today's line, the observance ticks under the plot, the
// hour and month grid with their labels, the axis titles and the legend. The window's painted
// item, the SVG writer and the PNG writer all draw this one geometry with the one drawing of
// chart_drawing.hpp. Pure: no Qt.
//
// The date runs left to right, one column per day; the clock time runs up, 00:00 at the bottom
// of the plot and 24:00 at its top.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart_texts.hpp"
#include "common/clock_format.hpp"
#include "common/colour.hpp"
#include "year_chart.hpp"

namespace orv {

struct ChartPoint {
    double x = 0, y = 0;
};
struct ChartRect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

enum class TextAnchor { start, middle, end };
struct ChartLabel {
    double x = 0, y = 0;  // the anchor point on the text's baseline
    std::string text;
    TextAnchor anchor = TextAnchor::start;
    bool vertical = false;  // turned a quarter anticlockwise about (x, y)
};

// The colours of the chart, on the calendar window's dark ground. The curves take the dial's
// sky colours of their moments: the violet of dawn for fajr, the orange of sunrise, the sun at
// noon, the afternoon blue, the red of sunset and the violet of dusk.
namespace chart_style {
inline constexpr Rgba kBackground{0x0f / 255.0, 0x1a / 255.0, 0x2c / 255.0, 1};
inline constexpr Rgba kPlot{0x1b / 255.0, 0x30 / 255.0, 0x50 / 255.0, 1};  // the day
inline constexpr Rgba kNight{0x06 / 255.0, 0x0b / 255.0, 0x1e / 255.0, 0.8};
inline constexpr Rgba kRamadan{0xe6 / 255.0, 0xbd / 255.0, 0x32 / 255.0, 0.16};
inline constexpr Rgba kRamadanEdge{0xe6 / 255.0, 0xbd / 255.0, 0x32 / 255.0, 0.75};
inline constexpr Rgba kToday{0x00 / 255.0, 0x7f / 255.0, 1, 1};
inline constexpr Rgba kGrid{1, 1, 1, 0.09};
inline constexpr Rgba kGridMajor{1, 1, 1, 0.18};
inline constexpr Rgba kText{0xee / 255.0, 0xf3 / 255.0, 0xfb / 255.0, 1};
inline constexpr Rgba kTextSoft{0x8f / 255.0, 0xa2 / 255.0, 0xbf / 255.0, 1};
inline constexpr std::array<Rgba, 6> kCurves{{
    {0xc3 / 255.0, 0x8f / 255.0, 0xd8 / 255.0, 1},  // fajr
    {0xf2 / 255.0, 0x9a / 255.0, 0x76 / 255.0, 1},  // sunrise
    {0xf6 / 255.0, 0xdc / 255.0, 0x6e / 255.0, 1},  // zuhr
    {0x6f / 255.0, 0xb2 / 255.0, 0xf0 / 255.0, 1},  // asr
    {0xe0 / 255.0, 0x5e / 255.0, 0x55 / 255.0, 1},  // maghrib
    {0x8c / 255.0, 0x84 / 255.0, 0xf0 / 255.0, 1},  // isha
}};
}  // namespace chart_style

struct ChartCurveGeometry {
    TimeId id = TimeId::fajr;
    Rgba colour;
    std::string name;
    std::vector<std::vector<ChartPoint>> runs;  // each run one unbroken line
    std::size_t point_count() const;
};

enum class LegendKind { line, band, tick };
struct LegendEntry {
    ChartRect swatch;
    ChartLabel label;
    Rgba colour;
    LegendKind kind = LegendKind::line;
};

struct ChartFrame {
    double width = 800, height = 500;  // pixels
    double font_px = 13;               // the size of the labels; the title is larger
    bool title = true;                 // the file has a title; the window has its own
    std::string title_text;
};

struct ChartGeometry {
    double width = 0, height = 0, font_px = 0, line_width = 0;
    ChartRect plot;
    std::vector<std::vector<ChartPoint>> night;  // closed polygons
    std::vector<ChartRect> ramadan;
    std::optional<double> today_x;
    ChartRect tick_band;
    struct Tick {
        ChartRect rect;
        Rgba colour;
    };
    std::vector<Tick> ticks;
    std::vector<double> hour_lines, month_lines;  // y of every hour line, x of every month start
    std::vector<bool> hour_major;                 // the six-hourly lines are stronger
    std::vector<ChartLabel> hour_labels, month_labels;
    std::optional<ChartLabel> title;
    ChartLabel axis_date, axis_time;
    std::vector<LegendEntry> legend;
    std::array<ChartCurveGeometry, 6> curves;

    // The day under a horizontal position inside the plot, or none.
    std::optional<std::size_t> day_at(double x) const;
    double day_centre(std::size_t day) const;
    std::size_t day_count = 0;
};

// The words a chart is drawn with: a language's own tables (chart_words), or a screen's, taken
// from its catalogue in any interface language. An empty legend word leaves its entry out.
struct ChartWords {
    std::array<std::string, 6> times;  // the curves' names, in the order of kChartTimes
    std::string night, ramadan, observance, axis_date, axis_time;
    std::array<std::string, 13> gregorian_months, hijri_months;  // short names, index = month, [0] ""
    ClockStyle clock;  // the hour labels: "06:00", or "6 AM" with 12 hours
};
ChartWords chart_words(ChartLanguage language);

ChartGeometry chart_geometry(const YearChart& chart, ChartLanguage language, const ChartFrame& frame);
ChartGeometry chart_geometry(const YearChart& chart, const ChartWords& words, const ChartFrame& frame);

}  // namespace orv
