#pragma once
// The sky's colour over the day and the background tint of the main screen.
#include "common/colour.hpp"

namespace orv {

// The sky gradient at `offset` = minute-of-day / 1440 (0 midnight, 0.5 noon), interpolated
// linearly between its colour points and held at the end points outside 0..1. These built-in
// points serve until the dial's sky gradient file takes their place.
Rgba sky_colour(double offset);

// c + (1 - c) * f and c * (1 - f) per channel; alpha stays.
Rgba lighten(const Rgba& c, double f);
Rgba darken(const Rgba& c, double f);

// The background multiplier for minute `x`: (1, 1, 1) at noon, (0.15, 0.25, 0.4) at midnight,
// linear in the distance from noon.
Rgba background_tint(double x);

}  // namespace orv
