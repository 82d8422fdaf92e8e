// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dial_model.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace orv {

namespace {

// The rings of the drawing order, bottom to top: the thirds' inner ring, the main ring, the
// special-only arcs and the ishrak span above the main arcs they lie in, the line markers over
// everything. Each ring takes the catalogue's times that are in `groups` and not in `except`, in
// the catalogue's order (the day's thirds before the night's).
struct Ring {
    std::uint16_t groups;
    std::uint16_t except;
    IndicatorKind kind;
};
constexpr Ring kRings[] = {
    {kThirds, 0, IndicatorKind::third},
    {kMainPeriod, 0, IndicatorKind::main},
    {kSpecialPeriod, kMainPeriod, IndicatorKind::special},
    {kDialSpan, 0, IndicatorKind::span},
    {kDialMarker, 0, IndicatorKind::marker},
};

// The markers' own colours: dahve-i kübra a warm gold, mid-night a pale moonlight, the qibla
// time green; each reads on both the day and the night arcs.
struct MarkerTint {
    TimeId id;
    Rgba tint;
};
constexpr MarkerTint kMarkerTint[] = {{TimeId::dahwa_kubra, {1.0, 0.84, 0.42, 1}},
                                      {TimeId::midnight, {0.86, 0.90, 1.0, 1}},
                                      {TimeId::qibla_time, {0.45, 0.92, 0.62, 1}}};

constexpr double kSpecialShade = 0.1;  // special chain and ishrak span: a shade darker
constexpr double kThirdsShade = 0.1;   // thirds: a shade lighter

// Minutes folded into one day, [0, 1440); the almanac method's times are not normalised.
double wrap_day(double m) {
    const double r = std::fmod(m, kMinutesPerDay);
    return r < 0 ? r + kMinutesPerDay : r;
}

// The catalogue's times in `groups` and not in `except`, in catalogue order.
std::vector<TimeId> times_in(std::uint16_t groups, std::uint16_t except = 0) {
    std::vector<TimeId> ids;
    for (const TimeInfo& t : time_catalogue())
        if ((t.groups & groups) != 0 && (t.groups & except) == 0) ids.push_back(t.id);
    return ids;
}

const std::vector<TimeId>& main_times() {
    static const std::vector<TimeId> ids = times_in(kMainPeriod);
    return ids;
}
const std::vector<TimeId>& special_times() {
    static const std::vector<TimeId> ids = times_in(kSpecialPeriod);
    return ids;
}
const std::vector<TimeId>& thirds_times() {
    static const std::vector<TimeId> ids = times_in(kThirds);
    return ids;
}
const std::vector<TimeId>& span_times() {
    static const std::vector<TimeId> ids = times_in(kDialSpan);
    return ids;
}
const std::vector<TimeId>& marker_times() {
    static const std::vector<TimeId> ids = times_in(kDialMarker);
    return ids;
}

ChainTable chain_of(const DayTimes& day, const std::vector<TimeId>& ids) {
    ChainTable table;
    table.reserve(ids.size());
    for (const TimeId id : ids)
        if (const auto m = day.at(id)) table.push_back({id, *m});
    return table;
}

// The indicator's name: the time's record key without "_min" (a view into the catalogue).
std::string_view name_of(TimeId id) {
    constexpr std::string_view suffix = "_min";
    const std::string_view key = time_info(id).key;
    return key.ends_with(suffix) ? key.substr(0, key.size() - suffix.size()) : key;
}

}  // namespace

std::optional<double> fajr_anchor(const DayTimes& day) {
    const auto fm = day.at(TimeId::fajr);
    if (!fm) return std::nullopt;
    if (day.fajr_angle) return 270.0 - *day.fajr_angle;
    return 180.0 + *fm * kDegreesPerMinute;
}

ChainTable main_chain(const DayTimes& day) { return chain_of(day, main_times()); }
ChainTable special_chain(const DayTimes& day) { return chain_of(day, special_times()); }
ChainTable thirds_chain(const DayTimes& day) { return chain_of(day, thirds_times()); }

DialModel::DialModel(const SkyGradient& sky) : sky_(sky) {
    for (const Ring& ring : kRings)
        for (const TimeId id : times_in(ring.groups, ring.except))
            indicators_.push_back({name_of(id), ring.kind, id});
    for (const MarkerTint& m : kMarkerTint) {
        Indicator* marker = indicator_of(m.id);
        marker->value = kMarkerExtentMinutes;
        marker->tint = m.tint;
    }
}

const Indicator* DialModel::find(std::string_view name) const {
    for (const Indicator& i : indicators_)
        if (i.name == name) return &i;
    return nullptr;
}

Indicator* DialModel::find(std::string_view name) {
    return const_cast<Indicator*>(std::as_const(*this).find(name));
}

Indicator* DialModel::indicator_of(TimeId id) {
    for (Indicator& i : indicators_)
        if (i.id == id) return &i;
    return nullptr;
}

void DialModel::boya(const DayTimes& day, const ChainTable& table, ColourMode renkle, double arg) {
    const auto anchor = fajr_anchor(day);
    if (!anchor || table.empty()) return;
    const double fm = *day.at(TimeId::fajr);
    double a = *anchor + wrap_day(table.front().minute - fm) * kDegreesPerMinute;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [id, minute] = table[i];
        const double next = table[(i + 1) % table.size()].minute;
        Indicator* ind = indicator_of(id);
        if (!ind) continue;
        ind->value = wrap_day(next - minute);
        ind->start_angle = a;
        a += ind->value * kDegreesPerMinute;
        // Not wrapped: an arc whose middle lies past midnight takes the gradient's last colour.
        const Rgba c = sky_.sample((minute + ind->value / 2) / kMinutesPerDay);
        ind->tint = renkle == ColourMode::lighten  ? lightened(c, arg)
                    : renkle == ColourMode::darken ? darkened(c, arg)
                                                   : c;
        ind->visible = true;
    }
}

void DialModel::vakit_ciz(const DayTimes& day, const std::array<bool, 3>& vakit_goster) {
    for (Indicator& i : indicators_) i.visible = false;

    const auto anchor = fajr_anchor(day);
    has_fajr_ = anchor.has_value();
    midnight_angle_.reset();
    if (!anchor) {
        sun_visible_ = false;
        return;
    }
    const double fm = *day.at(TimeId::fajr);
    midnight_angle_ = *anchor + wrap_day(-fm) * kDegreesPerMinute;

    if (vakit_goster[1]) boya(day, thirds_chain(day), ColourMode::lighten, kThirdsShade);
    if (vakit_goster[0]) boya(day, special_chain(day), ColourMode::darken, kSpecialShade);

    // The ishrak span runs from ishrak to its own time (duha, the end of ishrak).
    const auto ishrak = day.at(TimeId::ishraq);
    for (const TimeId id : span_times()) {
        const auto end = day.at(id);
        if (!ishrak || !end) continue;
        Indicator* span = indicator_of(id);
        const double duration = wrap_day(*end - *ishrak);
        span->start_angle = *anchor + wrap_day(*ishrak - fm) * kDegreesPerMinute;
        span->value = duration;
        span->tint = darkened(sky_.sample(wrap_day(*ishrak + duration / 2) / kMinutesPerDay), kSpecialShade);
        span->visible = vakit_goster[0];
    }

    // Last: the arcs that the main and the special chains share end with the main chain's
    // angles, values and colours.
    boya(day, main_chain(day), ColourMode::normal);

    if (vakit_goster[2]) {
        for (const TimeId id : marker_times()) {
            const auto t = day.at(id);
            if (!t) continue;
            Indicator* marker = indicator_of(id);
            marker->start_angle = *anchor + wrap_day(*t - kMarkerLeadMinutes - fm) * kDegreesPerMinute;
            marker->visible = true;
        }
    }
}

void DialModel::the_sun(double fm, double im, int x, const DayTimes& day) {
    const auto anchor = fajr_anchor(day);
    current_ = {};
    if (!anchor || !std::isfinite(fm)) {
        sun_visible_ = false;
        return;
    }
    // The main arc under the hand: arcs lie end to end from the anchor, so minutes after fajr
    // compare directly with each arc's span.
    const double since_fajr = wrap_day(x - fm);
    for (const Indicator& i : indicators_) {
        if (i.kind != IndicatorKind::main || !i.visible) continue;
        const double from = wrap_day((i.start_angle - *anchor) / kDegreesPerMinute);
        if (wrap_day(since_fajr - from) < i.value) {
            current_ = i.name;
            break;
        }
    }
    sun_rotation_ = *anchor + wrap_day(x - fm) * kDegreesPerMinute + 1.0;
    // Before fajr or after isha the hand is grey. An isha past midnight (smaller than fajr: high
    // latitudes in summer) makes the night the span from isha to fajr; the plain comparisons would
    // grey the hand all day.
    const bool night = im < fm ? (x > im && x < fm) : (x < fm || x > im);
    sun_tint_ = night ? kSunNight : kSunDay;
    sun_visible_ = true;
}

}  // namespace orv
