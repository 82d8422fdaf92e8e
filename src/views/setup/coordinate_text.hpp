// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Coordinates as the user types or pastes them: a decimal dot or a decimal comma ("69.65",
// "69,65"), a sign (also U+2212), a trailing degree sign, Arabic-Indic digits, and both values at
// once as map sites copy them ("69.65, 18.95", "69,65 18,95", "69.65;18.95"). Read in degrees.
#include <QString>
#include <optional>

namespace orv {

struct CoordinateText {
    double first = 0;                  // degrees
    std::optional<double> second;      // degrees; present when the text held two values
};

// The one or two numbers of `text`; empty when it is neither one number nor a pair.
std::optional<CoordinateText> read_coordinate_text(const QString& text);

// A value as the coordinate boxes show it: four decimals, Latin digits, the decimal sign of the
// interface language `code` (a comma in Turkish and German, a dot otherwise).
QString coordinate_shown(double deg, const QString& code);

// A spin box's value: clamped into [lo, hi] and rounded to 1/scale (a non-finite value reads as
// 0, clamped).
double spin_value(double v, double lo, double hi, double scale);

}  // namespace orv
