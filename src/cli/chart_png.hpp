// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year chart as a PNG image: the chart's one drawing on a cairo image, its texts
// in the shipped Quicksand font (read through FreeType, so no font lookup of the system's).
#include <filesystem>
#include <string>

#include "chart/chart_drawing.hpp"

namespace orv::cli {

// The PNG file's bytes into `png`; an empty text on success, else what went wrong. When the
// font does not load (it is no regular file of at most 32 MiB, is damaged or lacks the chart's
// glyphs) the texts are drawn in the system's sans-serif face and *warning says so; when the
// system has none either, nothing is drawn and the error says why. The font is read once per
// process.
std::string draw_chart_png(const ChartGeometry& geometry, const std::filesystem::path& font_file, std::string& png,
                           std::string* warning = nullptr);

}  // namespace orv::cli
