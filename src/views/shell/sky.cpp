#include "sky.hpp"

#include <array>
#include <cmath>

namespace orv {

namespace {

struct Stop {
    double at;
    Rgba colour;
};

// Night blue, dawn rose, morning and noon blue, evening amber, dusk violet, night blue.
constexpr std::array<Stop, 9> kSky{{
    {0.00, {0.06, 0.09, 0.20, 1}},
    {0.18, {0.10, 0.13, 0.30, 1}},
    {0.23, {0.86, 0.52, 0.47, 1}},
    {0.29, {0.53, 0.74, 0.93, 1}},
    {0.50, {0.36, 0.64, 0.95, 1}},
    {0.70, {0.50, 0.70, 0.92, 1}},
    {0.76, {0.96, 0.58, 0.34, 1}},
    {0.81, {0.34, 0.25, 0.50, 1}},
    {1.00, {0.06, 0.09, 0.20, 1}},
}};

double mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Rgba sky_colour(double offset) {
    if (!(offset > kSky.front().at)) return kSky.front().colour;  // NaN too
    if (offset >= kSky.back().at) return kSky.back().colour;
    for (std::size_t i = 1; i < kSky.size(); ++i) {
        if (offset > kSky[i].at) continue;
        const Stop& a = kSky[i - 1];
        const Stop& b = kSky[i];
        const double t = (offset - a.at) / (b.at - a.at);
        return {mix(a.colour.r, b.colour.r, t), mix(a.colour.g, b.colour.g, t),
                mix(a.colour.b, b.colour.b, t), 1};
    }
    return kSky.back().colour;
}

Rgba lighten(const Rgba& c, double f) {
    return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

Rgba darken(const Rgba& c, double f) { return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a}; }

Rgba background_tint(double x) {
    constexpr double kNoon = 720.0;
    const double d = std::abs(x - kNoon) / kNoon;
    return {1 - 0.85 * d, 1 - 0.75 * d, 1 - 0.6 * d, 1};
}

}  // namespace orv
