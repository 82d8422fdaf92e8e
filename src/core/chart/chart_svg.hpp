// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart as an SVG document: a title, the axis labels, the legend, the night and
// Ramadan shading, the six curves as polylines (one per unbroken run, in a group per time that
// names it), today's line and the observance ticks. Pure: no Qt.
#include <string>

#include "chart_drawing.hpp"

namespace orv {

std::string chart_svg(const ChartGeometry& geometry);

// "#rrggbb" of a colour, alpha left out.
std::string hex_colour(const Rgba& c);

}  // namespace orv
