// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart's drawing, once for every medium: what is drawn over a laid-out geometry, in
// which order, colour, width and size. A medium gives a ChartSurface (the SVG text, cairo's
// image, the window's QPainter) and draw_chart tells it each shape. Pure: no Qt.
#include <optional>
#include <string_view>
#include <vector>

#include "chart_geometry.hpp"

namespace orv {

// How a stroked line ends. Round ends also join a line's segments round and draw a line of a
// single point as a dot.
enum class LineEnd { flat, square, round };

struct ChartStroke {
    Rgba colour;
    double width = 1;  // pixels
    LineEnd end = LineEnd::flat;
    bool dashed = false;
    bool operator==(const ChartStroke&) const = default;
};

// A named part of the drawing ("night", "grid", "curve", ...). A medium with groups (SVG) makes
// one of it, with the id and the title when given, and the stroke that its lines share; the
// others draw its shapes as they come.
struct ChartLayer {
    std::string_view kind;
    std::string_view id;
    std::string_view title;
    std::optional<ChartStroke> stroke;
};

class ChartSurface {
public:
    virtual ~ChartSurface() = default;
    virtual void begin_layer(const ChartLayer&) {}
    virtual void end_layer() {}
    virtual void fill_rect(const ChartRect& r, const Rgba& fill) = 0;
    virtual void stroke_rect(const ChartRect& r, const ChartStroke& stroke) = 0;
    virtual void line(ChartPoint from, ChartPoint to, const ChartStroke& stroke) = 0;
    // The closed polygons filled as one shape.
    virtual void fill_polygons(const std::vector<std::vector<ChartPoint>>& polygons, const Rgba& fill) = 0;
    virtual void polyline(const std::vector<ChartPoint>& points, const ChartStroke& stroke) = 0;
    // A label in the chart's face (chart_style::kFontFamily) at size_px pixels.
    virtual void text(const ChartLabel& label, const Rgba& colour, double size_px, bool bold) = 0;
};

struct ChartDrawOptions {
    bool background = true;         // the dark ground under the whole frame; a window has its own
    bool ramadan = true;            // the Ramadan bands
    std::optional<double> hover_x;  // the hovered day's column, marked with a dashed line
};

void draw_chart(const ChartGeometry& geometry, ChartSurface& surface, const ChartDrawOptions& options = {});

namespace chart_style {
inline constexpr std::string_view kFontFamily = "Quicksand";
inline constexpr double kTitleScale = 1.45;  // the title's size in label sizes
}  // namespace chart_style

}  // namespace orv
