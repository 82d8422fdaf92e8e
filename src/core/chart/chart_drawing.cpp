// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_drawing.hpp"

#include <algorithm>

namespace orv {

namespace {

// The Ramadan bands' edges and the legend's line swatches are half as thick again as a curve;
// the legend's band swatches at least this opaque, its tick this wide.
constexpr double kAccentLineScale = 1.5;
constexpr double kSwatchBandAlpha = 0.6;
constexpr double kSwatchTickWidth = 4;

void draw_legend_entry(const ChartGeometry& g, ChartSurface& surface, const LegendEntry& e) {
    namespace s = chart_style;
    const ChartRect& r = e.swatch;
    switch (e.kind) {
        case LegendKind::line:
            surface.line({r.x, r.y}, {r.x + r.w, r.y}, {e.colour, g.line_width * kAccentLineScale, LineEnd::round});
            break;
        case LegendKind::band:
            surface.fill_rect(r, {e.colour.r, e.colour.g, e.colour.b, std::max(e.colour.a, kSwatchBandAlpha)});
            surface.stroke_rect(r, {s::kGridMajor, 1});
            break;
        case LegendKind::tick:
            surface.fill_rect({r.x + r.w / 2 - kSwatchTickWidth / 2, r.y, kSwatchTickWidth, r.h}, e.colour);
            break;
    }
    surface.text(e.label, s::kText, g.font_px, false);
}

}  // namespace

// The order is the stacking: the ground, the night over the day, the Ramadan bands, the grid,
// the curves over all of them, today's line, the observance ticks under the plot, then the words.
void draw_chart(const ChartGeometry& g, ChartSurface& surface, const ChartDrawOptions& options) {
    namespace s = chart_style;
    if (options.background) surface.fill_rect({0, 0, g.width, g.height}, s::kBackground);
    surface.fill_rect(g.plot, s::kPlot);

    surface.begin_layer({"night", {}, {}, {}});
    if (!g.night.empty()) surface.fill_polygons(g.night, s::kNight);
    surface.end_layer();

    surface.begin_layer({"ramadan", {}, {}, {}});
    if (options.ramadan)
        for (const auto& r : g.ramadan) {
            surface.fill_rect(r, s::kRamadan);
            surface.line({r.x, r.y}, {r.x + r.w, r.y}, {s::kRamadanEdge, g.line_width * kAccentLineScale});
        }
    surface.end_layer();

    surface.begin_layer({"grid", {}, {}, {}});
    const double right = g.plot.x + g.plot.w, bottom = g.plot.y + g.plot.h;
    for (std::size_t i = 0; i < g.hour_lines.size(); ++i)
        surface.line({g.plot.x, g.hour_lines[i]}, {right, g.hour_lines[i]},
                     {g.hour_major[i] ? s::kGridMajor : s::kGrid, 1});
    for (const double x : g.month_lines) surface.line({x, g.plot.y}, {x, bottom}, {s::kGrid, 1});
    surface.end_layer();

    for (const auto& c : g.curves) {
        const ChartStroke stroke{c.colour, g.line_width, LineEnd::round};
        surface.begin_layer({"curve", time_info(c.id).column, c.name, stroke});
        for (const auto& run : c.runs) surface.polyline(run, stroke);
        surface.end_layer();
    }
    if (g.today_x)
        surface.line({*g.today_x, g.plot.y}, {*g.today_x, bottom}, {s::kToday, g.line_width, LineEnd::round});

    surface.begin_layer({"ticks", {}, {}, {}});
    for (const auto& t : g.ticks) surface.fill_rect(t.rect, t.colour);
    surface.end_layer();
    if (options.hover_x)
        surface.line({*options.hover_x, g.plot.y}, {*options.hover_x, bottom}, {s::kText, 1, LineEnd::square, true});

    surface.begin_layer({"labels", {}, {}, {}});
    if (g.title) surface.text(*g.title, s::kText, g.font_px * s::kTitleScale, true);
    for (const auto& l : g.hour_labels) surface.text(l, s::kTextSoft, g.font_px, false);
    for (const auto& l : g.month_labels) surface.text(l, s::kTextSoft, g.font_px, false);
    surface.text(g.axis_date, s::kText, g.font_px, false);
    surface.text(g.axis_time, s::kText, g.font_px, false);
    surface.end_layer();

    surface.begin_layer({"legend", {}, {}, {}});
    for (const auto& e : g.legend) draw_legend_entry(g, surface, e);
    surface.end_layer();
}

}  // namespace orv
