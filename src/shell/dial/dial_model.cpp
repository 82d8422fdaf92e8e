#include "dial_model.hpp"

#include <cmath>

namespace orv {

namespace {

struct Member {
    std::string_view name;
    IndicatorKind kind;
};

// Drawing order, bottom to top: the thirds' inner ring, the main ring, the special-only arcs and
// the ishrak span above the main arcs they lie in, the line markers over everything.
constexpr Member kMembers[] = {
    {"day_morning_third_start", IndicatorKind::third},
    {"day_noon_third_start", IndicatorKind::third},
    {"day_evening_third_start", IndicatorKind::third},
    {"night_first_third_start", IndicatorKind::third},
    {"night_second_third_start", IndicatorKind::third},
    {"night_last_third_start", IndicatorKind::third},
    {"fajr", IndicatorKind::main},
    {"tulu", IndicatorKind::main},
    {"ishrak", IndicatorKind::main},
    {"zeval", IndicatorKind::main},
    {"zuhr", IndicatorKind::main},
    {"asr", IndicatorKind::main},
    {"maghrib", IndicatorKind::main},
    {"isha", IndicatorKind::main},
    {"ikindi_ker", IndicatorKind::special},
    {"aksam_kerahat", IndicatorKind::special},
    {"teheccud_start", IndicatorKind::special},
    {"seher_start", IndicatorKind::special},
    {"duha", IndicatorKind::span},
    {"dahve", IndicatorKind::marker},
    {"nisfu_leyl", IndicatorKind::marker},
    {"qibla_time", IndicatorKind::marker},
};

constexpr const char* kMainKeys[] = {"fajr_min", "tulu_min", "ishrak_min",  "zeval_min",
                                     "zuhr_min", "asr_min",  "maghrib_min", "isha_min"};
constexpr const char* kSpecialKeys[] = {"fajr_min",       "tulu_min",           "ishrak_min",
                                        "zeval_min",      "zuhr_min",           "asr_min",
                                        "ikindi_ker_min", "maghrib_min",        "aksam_kerahat_min",
                                        "isha_min",       "teheccud_start_min", "seher_start_min"};
constexpr const char* kThirdsKeys[] = {"day_morning_third_start_min",  "day_noon_third_start_min",
                                       "day_evening_third_start_min",  "night_first_third_start_min",
                                       "night_second_third_start_min", "night_last_third_start_min"};
constexpr const char* kMarkerKeys[] = {"dahve_min", "nisfu_leyl_min", "qibla_time_min"};

// The markers' own colours: dahve-i kübra a warm gold, mid-night a pale moonlight, the qibla
// time green; each reads on both the day and the night arcs.
constexpr Rgba kMarkerTint[] = {{1.0, 0.84, 0.42, 1}, {0.86, 0.90, 1.0, 1}, {0.45, 0.92, 0.62, 1}};

constexpr double kSpecialShade = 0.1;  // special chain and ishrak span: a shade darker
constexpr double kThirdsShade = 0.1;   // thirds: a shade lighter

// Minutes folded into one day, [0, 1440); the record's almanac times are not normalised.
double wrap_day(double m) {
    const double r = std::fmod(m, kMinutesPerDay);
    return r < 0 ? r + kMinutesPerDay : r;
}

std::optional<double> number_at(const Record& res, const char* key) {
    const auto it = res.find(key);
    if (it == res.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

template <std::size_t N>
ChainTable chain_of(const Record& res, const char* const (&keys)[N]) {
    ChainTable table;
    table.reserve(N);
    for (const char* key : keys)
        if (const auto m = number_at(res, key)) table.emplace_back(key, *m);
    return table;
}

std::string_view without_min(std::string_view key) {
    constexpr std::string_view suffix = "_min";
    return key.ends_with(suffix) ? key.substr(0, key.size() - suffix.size()) : key;
}

}  // namespace

std::optional<double> fajr_anchor(const Record& res) {
    const auto fm = number_at(res, "fajr_min");
    if (!fm) return std::nullopt;
    if (const auto angle = number_at(res, "fajr_angle")) return 270.0 - *angle;
    return 180.0 + *fm * kDegreesPerMinute;
}

void remove_null_time_entries(Record& res) {
    if (!res.is_object()) return;
    for (auto it = res.begin(); it != res.end();) {
        if (it->is_null() && std::string_view(it.key()).ends_with("_min")) {
            it = res.erase(it);
        } else {
            ++it;
        }
    }
}

ChainTable main_chain(const Record& res) { return chain_of(res, kMainKeys); }
ChainTable special_chain(const Record& res) { return chain_of(res, kSpecialKeys); }
ChainTable thirds_chain(const Record& res) { return chain_of(res, kThirdsKeys); }

DialModel::DialModel(const SkyGradient& sky) : sky_(sky) {
    indicators_.reserve(std::size(kMembers));
    for (const Member& m : kMembers) indicators_.push_back({m.name, m.kind});
    for (std::size_t i = 0; i < std::size(kMarkerKeys); ++i) {
        Indicator* marker = find(without_min(kMarkerKeys[i]));
        marker->value = kMarkerExtentMinutes;
        marker->tint = kMarkerTint[i];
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

void DialModel::boya(const Record& res, const ChainTable& table, ColourMode renkle, double arg) {
    const auto anchor = fajr_anchor(res);
    if (!anchor || table.empty()) return;
    const double fm = *number_at(res, "fajr_min");
    double a = *anchor + wrap_day(table.front().second - fm) * kDegreesPerMinute;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& [key, minute] = table[i];
        const double next = table[(i + 1) % table.size()].second;
        Indicator* ind = find(without_min(key));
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

void DialModel::vakit_ciz(Record& res, const std::array<bool, 3>& vakit_goster) {
    for (Indicator& i : indicators_) i.visible = false;
    remove_null_time_entries(res);

    const auto anchor = fajr_anchor(res);
    has_fajr_ = anchor.has_value();
    midnight_angle_.reset();
    if (!anchor) {
        sun_visible_ = false;
        return;
    }
    const double fm = *number_at(res, "fajr_min");
    midnight_angle_ = *anchor + wrap_day(-fm) * kDegreesPerMinute;

    if (vakit_goster[1]) boya(res, thirds_chain(res), ColourMode::lighten, kThirdsShade);
    if (vakit_goster[0]) boya(res, special_chain(res), ColourMode::darken, kSpecialShade);

    const auto ishrak = number_at(res, "ishrak_min");
    const auto duha_min = number_at(res, "duha_min");
    if (ishrak && duha_min) {
        Indicator* duha = find("duha");
        const double duration = wrap_day(*duha_min - *ishrak);
        duha->start_angle = *anchor + wrap_day(*ishrak - fm) * kDegreesPerMinute;
        duha->value = duration;
        duha->tint = darkened(sky_.sample(wrap_day(*ishrak + duration / 2) / kMinutesPerDay), kSpecialShade);
        duha->visible = vakit_goster[0];
    }

    // Last: the arcs that the main and the special chains share end with the main chain's
    // angles, values and colours.
    boya(res, main_chain(res), ColourMode::normal);

    if (vakit_goster[2]) {
        for (const char* key : kMarkerKeys) {
            const auto t = number_at(res, key);
            if (!t) continue;
            Indicator* marker = find(without_min(key));
            marker->start_angle = *anchor + wrap_day(*t - kMarkerLeadMinutes - fm) * kDegreesPerMinute;
            marker->visible = true;
        }
    }
}

void DialModel::the_sun(double fm, double im, int x, const Record& res) {
    const auto anchor = fajr_anchor(res);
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
