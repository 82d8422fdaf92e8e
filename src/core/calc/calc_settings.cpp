// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc_settings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text.hpp"

namespace orv {

namespace {

constexpr Spelling<Method> kMethods[] = {
    {Method::hybrid, ""},         {Method::hybrid, "hybrid"}, {Method::MWL, "MWL"},
    {Method::ISNA, "ISNA"},       {Method::Egypt, "Egypt"},   {Method::UmmalQura, "UmmalQura"},
    {Method::Karachi, "Karachi"}, {Method::France, "France"}, {Method::Russia, "Russia"},
    {Method::Diyanet, "Diyanet"}, {Method::MABIMS, "MABIMS"}, {Method::turktakvim, "turktakvim"},
    {Method::DiyanetOfficial, "DiyanetOfficial"},
    {Method::UmmalQuraOfficial, "UmmalQuraOfficial"},
    {Method::JAKIM, "JAKIM"},
    {Method::MUIS, "MUIS"},
    {Method::Kemenag, "Kemenag"},
    {Method::Dubai, "Dubai"},
    {Method::Kuwait, "Kuwait"},
    {Method::Qatar, "Qatar"},
    {Method::Tehran, "Tehran"},
    {Method::MoonsightingCommittee, "MoonsightingCommittee"},
};
// "standard" is the calculator's name for the stored "standart".
constexpr Spelling<TemkinMode> kTemkinModes[] = {
    {TemkinMode::standard, "standart"},
    {TemkinMode::none, "none"},
    {TemkinMode::manual, "manual"},
    {TemkinMode::standard, "standard"},
};
constexpr Spelling<MidnightMode> kMidnightModes[] = {
    {MidnightMode::one_seventh, "one_seventh"},
    {MidnightMode::third, "third"},
    {MidnightMode::half, "half"},
    {MidnightMode::angle, "angle"},
};
constexpr Spelling<MidnightStyle> kMidnightStyles[] = {
    {MidnightStyle::whole_night, "hesap"},
    {MidnightStyle::split_at_midnight, "geceYarisi"},
};
constexpr Spelling<MidAngleMode> kMidAngleModes[] = {
    {MidAngleMode::csv, "csv"},
    {MidAngleMode::linear, "linear"},
};
constexpr Spelling<NearestMode> kNearestModes[] = {
    {NearestMode::dynamic, "dinamik"},
    {NearestMode::geographic, "cografi"},
};

const Record* find_option(const Record& opts, std::string_view key) {
    if (!opts.is_object()) return nullptr;
    const auto it = opts.find(key);
    if (it == opts.end() || it->is_null()) return nullptr;
    return &*it;
}

// A number as the record reads it: itself, a boolean as 1 or 0, a text that reads wholly as one.
std::optional<double> number_of(const Record* v) {
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        double out = 0;
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && ptr == s.data() + s.size()) return out;
    }
    return std::nullopt;
}

std::optional<double> number_option(const Record& opts, std::string_view key) {
    return number_of(find_option(opts, key));
}

std::optional<std::string> text_option(const Record& opts, std::string_view key) {
    const Record* v = find_option(opts, key);
    if (!v) return std::nullopt;
    return v->is_string() ? v->get<std::string>() : v->dump();
}

std::optional<bool> bool_option(const Record& opts, std::string_view key) {
    const Record* v = find_option(opts, key);
    if (!v) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0.0;
    return !v->empty() && !(v->is_string() && v->get_ref<const std::string&>().empty());
}

// A choice read from a record text: its value, or `other` for a text it does not name.
template <class E>
std::optional<E> choice_option(const Record& opts, std::string_view key, std::span<const Spelling<E>> table,
                               E other) {
    const auto text = text_option(opts, key);
    if (!text) return std::nullopt;
    return parse_spelling(table, *text).value_or(other);
}

// ---- the ranges that make sense ----

enum class Kind { number, flag, choice, factors };
struct OptionKind {
    std::string_view key;
    Kind kind;
    NumberRange range{};
};
// Hours east of UTC that civil zones use; metres from the Dead Sea shore to the highest towns;
// twilight angles below the horizon; latitudes of the hybrid method's bands; a shadow factor
// around the schools' 1 and 2; an hour of temkin at most; factors as the tables use them.
constexpr OptionKind kOptionKinds[] = {
    {"timezone_offset_hours", Kind::number, {-14, 14}},
    {"altitude_m", Kind::number, {-500, 9000}},
    {"temkin_min", Kind::number, {0, 60}},
    {"temkin_mode", Kind::choice},
    {"temkin_factors", Kind::factors, {-10, 10}},
    {"factor", Kind::factors, {-10, 10}},
    {"midnight_mode", Kind::choice},
    {"method_choice", Kind::choice},
    {"adim5", Kind::number, {0, 90}},
    {"mid_angle_mode", Kind::choice},
    {"apply_atmospheric", Kind::flag},
    {"apply_bias_cor", Kind::flag},
    {"adim1", Kind::number, {0, 90}},
    {"adim2", Kind::number, {0, 90}},
    {"adim3", Kind::number, {0, 90}},
    {"adim4", Kind::number, {0, 90}},
    {"nearest_mod", Kind::choice},
    {"midnight_style", Kind::choice},
    {"fajr_angle", Kind::number, {0, 30}},
    {"isha_angle", Kind::number, {0, 30}},
    {"asr_shadow_ratio", Kind::number, {0.5, 3}},
};

const OptionKind* option_kind(std::string_view key) {
    for (const auto& k : kOptionKinds)
        if (k.key == key) return &k;
    return nullptr;
}

// ---- the stored keys: value codecs ----

bool read_number(const Record& v, double& out) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    out = v.get<double>();
    return true;
}

bool read_bool(const Record& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

template <class E>
bool read_choice(const Record& v, std::span<const Spelling<E>> table, E& out) {
    if (!v.is_string()) return false;
    const auto value = parse_spelling(table, v.get_ref<const std::string&>());
    if (!value) return false;
    out = *value;
    return true;
}

template <class E>
Record choice_value(std::span<const Spelling<E>> table, E value) {
    return Record(std::string(spelling_of(table, value)));
}

// Each stored number within the range that makes sense for its key; a value outside it reads
// as a wrong value, so that the field keeps its default.
bool read_number_in(const Record& v, std::string_view key, double& out) {
    double x = 0;
    if (!read_number(v, x) || !calc_number_range(key)->holds(x)) return false;
    out = x;
    return true;
}

template <class E>
std::string choice_text(std::span<const Spelling<E>> table) {
    std::string out;
    for (const auto& row : table)
        if (!row.text.empty()) out += std::string(out.empty() ? "one of " : ", ") + '"' + std::string(row.text) + '"';
    return out;
}

// A stored number, read within its key's range.
#define ORV_NUMBER_KEY(name)                                                                       \
    CalcSettingKey {                                                                               \
        #name, [](const CalcSettings& s) { return Record(s.name); },                               \
            [](CalcSettings& s, const Record& v) { return read_number_in(v, #name, s.name); }, nullptr \
    }

template <bool CalcSettings::*F>
constexpr CalcSettingKey bool_key(const char* name) {
    return {name, [](const CalcSettings& s) { return Record(s.*F); },
            [](CalcSettings& s, const Record& v) { return read_bool(v, s.*F); }, nullptr};
}

template <class E, E CalcSettings::*F, std::span<const Spelling<E>> (*Table)()>
constexpr CalcSettingKey choice_key(const char* name) {
    return {name, [](const CalcSettings& s) { return choice_value(Table(), s.*F); },
            [](CalcSettings& s, const Record& v) { return read_choice(v, Table(), s.*F); }, nullptr};
}

using S = CalcSettings;
const CalcSettingKey kKeys[] = {
    ORV_NUMBER_KEY(altitude_m),
    choice_key<Method, &S::method_choice, method_spellings>("method_choice"),
    ORV_NUMBER_KEY(adim5),
    choice_key<MidAngleMode, &S::mid_angle_mode, mid_angle_mode_spellings>("mid_angle_mode"),
    bool_key<&S::apply_atmospheric>("apply_atmospheric"),
    bool_key<&S::apply_bias_cor>("apply_bias_cor"),
    ORV_NUMBER_KEY(adim1),
    ORV_NUMBER_KEY(adim2),
    ORV_NUMBER_KEY(adim3),
    ORV_NUMBER_KEY(adim4),
    choice_key<NearestMode, &S::nearest_mod, nearest_mode_spellings>("nearest_mod"),
    choice_key<MidnightStyle, &S::midnight_style, midnight_style_spellings>("midnight_style"),
    ORV_NUMBER_KEY(asr_shadow_ratio),
    choice_key<TemkinMode, &S::temkin_mode, temkin_mode_spellings>("temkin_mode"),
    {"temkin_min",
     [](const CalcSettings& s) { return s.temkin_min ? Record(*s.temkin_min) : Record(nullptr); },
     [](CalcSettings& s, const Record& v) {
         double m = 0;
         if (!read_number_in(v, "temkin_min", m)) return false;
         s.temkin_min = m;
         return true;
     },
     [](CalcSettings& s) { s.temkin_min.reset(); }},
    ORV_NUMBER_KEY(fajr_angle),
    ORV_NUMBER_KEY(isha_angle),
    {"factor", [](const CalcSettings& s) { return s.factor.to_record(); },
     [](CalcSettings& s, const Record& v) {
         if (!v.is_object()) return false;
         for (const auto& [k, x] : v.items()) {
             double f = 0;
             if (!read_number_in(x, "factor", f)) return false;
         }
         s.factor = TemkinFactors::from_record(v);
         return true;
     },
     nullptr},
    choice_key<MidnightMode, &S::midnight_mode, midnight_mode_spellings>("midnight_mode"),
};

#undef ORV_NUMBER_KEY

}  // namespace

std::span<const Spelling<Method>> method_spellings() { return kMethods; }
std::span<const Spelling<TemkinMode>> temkin_mode_spellings() { return kTemkinModes; }
std::span<const Spelling<MidnightMode>> midnight_mode_spellings() { return kMidnightModes; }
std::span<const Spelling<MidnightStyle>> midnight_style_spellings() { return kMidnightStyles; }
std::span<const Spelling<MidAngleMode>> mid_angle_mode_spellings() { return kMidAngleModes; }
std::span<const Spelling<NearestMode>> nearest_mode_spellings() { return kNearestModes; }

Method method_of_choice(std::string_view text) {
    const auto m = parse_spelling(method_spellings(), text);
    // A record's method_choice always names a method: "" and "hybrid" there are unknown names.
    return m && *m != Method::hybrid ? *m : Method::MWL;
}

bool is_official_method(Method m) { return m >= Method::DiyanetOfficial; }

std::string_view method_name(Method m) {
    return m == Method::hybrid ? std::string_view("hybrid") : spelling_of(method_spellings(), m);
}

// ---- temkin factors ----

void TemkinFactors::set(TimeId id, double factor) {
    if (std::find(order_.begin(), order_.end(), id) == order_.end()) order_.push_back(id);
    factor_[index_of(id)] = factor;
}

TemkinFactors TemkinFactors::from_record(const Record& r) {
    TemkinFactors f;
    if (!r.is_object()) return f;
    for (const auto& [key, value] : r.items()) {
        const auto id = time_of_key(key);
        if (id && value.is_number()) f.set(*id, value.get<double>());
    }
    return f;
}

Record TemkinFactors::to_record() const {
    Record r = Record::object();
    for (const TimeId id : order_) {
        const double f = factor_[index_of(id)];
        // Whole factors stay whole numbers in the file, as the defaults are written.
        if (f == std::trunc(f) && std::abs(f) < 1e9)
            r[std::string(time_info(id).key)] = static_cast<long long>(f);
        else
            r[std::string(time_info(id).key)] = f;
    }
    return r;
}

const TemkinFactors& TemkinFactors::hybrid_defaults() {
    static const TemkinFactors table = [] {
        TemkinFactors f;
        for (const TimeId id : factor_order()) f.set(id, *time_info(id).default_factor);
        return f;
    }();
    return table;
}

const TemkinFactors& TemkinFactors::almanac_defaults() {
    static const TemkinFactors table = [] {
        TemkinFactors f;
        for (const TimeId id : factor_order()) f.set(id, *time_info(id).almanac_factor);
        return f;
    }();
    return table;
}

// ---- the record ----

CalcOptions calc_options_from_record(const Record& opts) {
    CalcOptions o;
    o.timezone_offset_hours = number_option(opts, "timezone_offset_hours");
    o.altitude_m = number_option(opts, "altitude_m");
    o.temkin_min = number_option(opts, "temkin_min");
    if (const auto text = text_option(opts, "temkin_mode")) {
        o.temkin_mode = parse_spelling(temkin_mode_spellings(), *text).value_or(TemkinMode::standard);
        o.temkin_mode_text = *text;
    }
    if (const Record* f = find_option(opts, "temkin_factors"); f && f->is_object())
        o.temkin_factors = TemkinFactors::from_record(*f);
    o.midnight_mode = choice_option(opts, "midnight_mode", midnight_mode_spellings(), MidnightMode::other);
    if (const auto text = text_option(opts, "method_choice")) o.method_choice = method_of_choice(*text);
    o.adim5 = number_option(opts, "adim5");
    o.mid_angle_mode =
        choice_option(opts, "mid_angle_mode", mid_angle_mode_spellings(), MidAngleMode::linear);
    o.apply_atmospheric = bool_option(opts, "apply_atmospheric");
    o.apply_bias_cor = bool_option(opts, "apply_bias_cor");
    o.adim1 = number_option(opts, "adim1");
    o.adim2 = number_option(opts, "adim2");
    o.adim3 = number_option(opts, "adim3");
    o.adim4 = number_option(opts, "adim4");
    o.nearest_mod = choice_option(opts, "nearest_mod", nearest_mode_spellings(), NearestMode::dynamic);
    o.midnight_style =
        choice_option(opts, "midnight_style", midnight_style_spellings(), MidnightStyle::split_at_midnight);
    o.fajr_angle = number_option(opts, "fajr_angle");
    if (const Record* f = find_option(opts, "fajr_angle")) o.fajr_angle_whole = f->is_number_integer();
    o.isha_angle = number_option(opts, "isha_angle");
    o.asr_shadow_ratio = number_option(opts, "asr_shadow_ratio");
    return o;
}

Record to_record(const CalcOptions& o) {
    Record r = Record::object();
    const auto number = [&r](const char* key, const std::optional<double>& v) {
        if (v) r[key] = *v;
    };
    const auto flag = [&r](const char* key, const std::optional<bool>& v) {
        if (v) r[key] = *v;
    };
    number("timezone_offset_hours", o.timezone_offset_hours);
    number("altitude_m", o.altitude_m);
    if (o.temkin_mode)
        r["temkin_mode"] = o.temkin_mode_text.empty()
                               ? std::string(spelling_of(temkin_mode_spellings(), *o.temkin_mode))
                               : o.temkin_mode_text;
    if (o.temkin_factors) r["temkin_factors"] = o.temkin_factors->to_record();
    if (o.midnight_mode && *o.midnight_mode != MidnightMode::other)
        r["midnight_mode"] = std::string(spelling_of(midnight_mode_spellings(), *o.midnight_mode));
    number("temkin_min", o.temkin_min);
    if (o.mid_angle_mode)
        r["mid_angle_mode"] = std::string(spelling_of(mid_angle_mode_spellings(), *o.mid_angle_mode));
    flag("apply_atmospheric", o.apply_atmospheric);
    flag("apply_bias_cor", o.apply_bias_cor);
    number("adim1", o.adim1);
    number("adim2", o.adim2);
    number("adim3", o.adim3);
    number("adim4", o.adim4);
    if (o.nearest_mod) r["nearest_mod"] = std::string(spelling_of(nearest_mode_spellings(), *o.nearest_mod));
    if (o.midnight_style)
        r["midnight_style"] = std::string(spelling_of(midnight_style_spellings(), *o.midnight_style));
    if (o.fajr_angle) {
        if (o.fajr_angle_whole)
            r["fajr_angle"] = static_cast<long long>(*o.fajr_angle);
        else
            r["fajr_angle"] = *o.fajr_angle;
    }
    number("isha_angle", o.isha_angle);
    number("asr_shadow_ratio", o.asr_shadow_ratio);
    if (o.method_choice) r["method_choice"] = std::string(method_name(*o.method_choice));
    number("adim5", o.adim5);
    return r;
}

CalcOptions options_for_day(const CalcSettings& s, double tz) {
    CalcOptions o;
    o.timezone_offset_hours = tz;
    o.altitude_m = s.altitude_m;
    o.temkin_mode = s.temkin_mode;
    o.temkin_mode_text = std::string(spelling_of(temkin_mode_spellings(), s.temkin_mode));
    o.temkin_factors = s.factor;
    o.midnight_mode = s.midnight_mode;
    if (s.temkin_mode == TemkinMode::manual) o.temkin_min = s.temkin_min;
    if (s.method_choice == Method::hybrid) {
        o.mid_angle_mode = s.mid_angle_mode;
        o.apply_atmospheric = s.apply_atmospheric;
        o.apply_bias_cor = s.apply_bias_cor;
        o.adim1 = s.adim1;
        o.adim2 = s.adim2;
        o.adim3 = s.adim3;
        o.adim4 = s.adim4;
        o.nearest_mod = s.nearest_mod;
        o.midnight_style = s.midnight_style;
        o.fajr_angle = s.fajr_angle;
        o.isha_angle = s.isha_angle;
        o.asr_shadow_ratio = s.asr_shadow_ratio;
    } else {
        o.method_choice = s.method_choice;
        o.adim5 = s.adim5;
        // An authority's timetable keeps its own shadow unless the user chose another (the Hanafi 2).
        if (is_official_method(s.method_choice)) o.asr_shadow_ratio = s.asr_shadow_ratio;
    }
    return o;
}

std::span<const CalcSettingKey> calc_setting_keys() { return kKeys; }

std::optional<NumberRange> calc_number_range(std::string_view key) {
    const OptionKind* k = option_kind(key);
    if (!k || (k->kind != Kind::number && k->kind != Kind::factors)) return std::nullopt;
    return k->range;
}

std::string range_text(const NumberRange& r) {
    return "a number from " + number_text(r.lo) + " to " + number_text(r.hi);
}

std::string calc_setting_expected(std::string_view key) {
    if (key == "factor") return "a record of temkin factors, each " + range_text(*calc_number_range(key));
    if (const auto r = calc_number_range(key)) return range_text(*r);
    if (key == "apply_atmospheric" || key == "apply_bias_cor") return "true or false";
    if (key == "method_choice") return choice_text(method_spellings());
    if (key == "mid_angle_mode") return choice_text(mid_angle_mode_spellings());
    if (key == "nearest_mod") return choice_text(nearest_mode_spellings());
    if (key == "midnight_style") return choice_text(midnight_style_spellings());
    if (key == "temkin_mode") return choice_text(temkin_mode_spellings());
    if (key == "midnight_mode") return choice_text(midnight_mode_spellings());
    return {};
}

std::string calc_option_problem(std::string_view key, const Record& value) {
    const OptionKind* k = option_kind(key);
    if (!k || key == "factor") {
        std::string names;
        for (const auto& o : kOptionKinds)
            if (o.key != "factor") names += (names.empty() ? "" : ", ") + std::string(o.key);
        return "is not a calculation option (the options: " + names + ")";
    }
    if (value.is_null()) return {};
    switch (k->kind) {
        case Kind::number: {
            const auto x = number_of(&value);
            if (value.is_boolean() || !x || !k->range.holds(*x)) return "expected " + range_text(k->range);
            return {};
        }
        case Kind::flag:
            if (!value.is_boolean() && !value.is_number()) return "expected true or false";
            return {};
        case Kind::choice:
            if (!value.is_string()) return "expected a text in quotes, e.g. '\"none\"'";
            return {};
        case Kind::factors: {
            const std::string expected =
                "expected a record of times and factors, e.g. '{\"fajr_min\":-2}', each factor " +
                range_text(k->range);
            if (!value.is_object()) return expected;
            for (const auto& [time, f] : value.items())
                if (!time_of_key(time) || !f.is_number() || !k->range.holds(f.get<double>())) return expected;
            return {};
        }
    }
    return {};
}

std::string_view default_hijri_method(std::optional<Method> m) {
    return m == Method::DiyanetOfficial || m == Method::Diyanet ? "diyanet" : "ummalqura";
}

}  // namespace orv
