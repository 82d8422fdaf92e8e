// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one schema of the calculation settings. Each choice is an enum whose stored spellings live
// in one table; `CalcSettings` holds the stored settings with the defaults of a fresh settings
// file, `CalcOptions` is the typed form of the CalcOptions record that a calculation receives
// (every key optional, each method with its own default for an absent key).
//
// Where the two defaults differ on purpose, it is written down here once:
//  - apply_atmospheric: a fresh settings file turns it on (the wizard's suggestion for a place
//    with a clear horizon); a record without the key computes without it, so a caller that
//    passes a bare record gets the plain angles.
//  - temkin_mode: the stored default is "standart"; a record without the key applies the
//    factors in the hybrid method (reported as "standard" by the almanac method) and none in
//    the conventional methods, which are defined without precaution minutes.
//  - midnight_mode: "one_seventh" when stored and for the hybrid method; the conventional
//    methods fall back to "half" for an absent or unknown text.
//  - asr_shadow_ratio: the stored 1.0 always reaches the hybrid method; the conventional and
//    almanac methods keep their own shadow factor unless the record carries one.
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/record.hpp"
#include "time_catalogue.hpp"

namespace orv {

enum class Method {
    hybrid,
    MWL,
    ISNA,
    Egypt,
    UmmalQura,
    Karachi,
    France,
    Russia,
    Diyanet,
    MABIMS,
    turktakvim,
    // The authorities' own timetables (official.hpp).
    DiyanetOfficial,
    UmmalQuraOfficial,
    JAKIM,
    MUIS,
    Kemenag,
    Dubai,
    Kuwait,
    Qatar,
    Tehran,
    MoonsightingCommittee,
};
enum class TemkinMode { standard, none, manual };
enum class MidnightMode { one_seventh, third, half, angle, other };
enum class MidnightStyle { whole_night, split_at_midnight };  // stored as "hesap", "geceYarisi"
enum class MidAngleMode { csv, linear };
enum class NearestMode { dynamic, geographic };  // stored as "dinamik", "cografi"

// A stored spelling of an enum value. The first row of a value is the one written.
template <class E>
struct Spelling {
    E value;
    std::string_view text;
};

std::span<const Spelling<Method>> method_spellings();  // "" and "hybrid" both read as the hybrid method
std::span<const Spelling<TemkinMode>> temkin_mode_spellings();
std::span<const Spelling<MidnightMode>> midnight_mode_spellings();
std::span<const Spelling<MidnightStyle>> midnight_style_spellings();
std::span<const Spelling<MidAngleMode>> mid_angle_mode_spellings();
std::span<const Spelling<NearestMode>> nearest_mode_spellings();

template <class E>
std::optional<E> parse_spelling(std::span<const Spelling<E>> table, std::string_view text) {
    for (const auto& row : table)
        if (row.text == text) return row.value;
    return std::nullopt;
}
template <class E>
std::string_view spelling_of(std::span<const Spelling<E>> table, E value) {
    for (const auto& row : table)
        if (row.value == value) return row.text;
    return {};
}

// The conventional method of a method_choice text: its exact name, or MWL for any other text.
Method method_of_choice(std::string_view text);
// One of the authorities' own timetables (official.hpp), which come last in the enum.
bool is_official_method(Method m);
// The name the conventional methods' table and the record use ("MWL", "turktakvim").
std::string_view method_name(Method m);
// The Hijri calendar that a method's users expect by default, in the converter's spelling:
// "diyanet" (Diyanet's own months) for the Diyanet methods, "ummalqura" for every other one.
std::string_view default_hijri_method(std::optional<Method> m);

// Temkin factors by time: the settings' `factor` record and the record's `temkin_factors`, in the
// order in which they were given. Entries that do not name a time of the catalogue, or whose
// value is not a number, are left out.
class TemkinFactors {
public:
    static const TemkinFactors& hybrid_defaults();   // the hybrid and conventional table
    static const TemkinFactors& almanac_defaults();  // the almanac method's own
    static TemkinFactors from_record(const Record& r);
    Record to_record() const;

    void set(TimeId id, double factor);
    double of(TimeId id) const { return factor_[index_of(id)]; }  // 0 when not named
    std::span<const TimeId> named() const { return order_; }
    bool operator==(const TemkinFactors& o) const { return order_ == o.order_ && factor_ == o.factor_; }

private:
    std::array<double, kTimeCount> factor_{};
    std::vector<TimeId> order_;
};

// The typed CalcOptions record. An empty field is an absent key.
struct CalcOptions {
    std::optional<double> timezone_offset_hours;
    std::optional<double> altitude_m;
    std::optional<double> temkin_min;
    std::optional<TemkinMode> temkin_mode;
    std::string temkin_mode_text;  // the text as given; the almanac method reports it
    std::optional<TemkinFactors> temkin_factors;
    std::optional<MidnightMode> midnight_mode;
    std::optional<Method> method_choice;  // empty: the hybrid method
    std::optional<double> adim5;
    std::optional<MidAngleMode> mid_angle_mode;
    std::optional<bool> apply_atmospheric;
    std::optional<bool> apply_bias_cor;
    std::optional<double> adim1, adim2, adim3, adim4;
    std::optional<NearestMode> nearest_mod;
    std::optional<MidnightStyle> midnight_style;
    std::optional<double> fajr_angle;
    bool fajr_angle_whole = false;  // given as a whole number; the conventional record echoes it so
    std::optional<double> isha_angle;
    std::optional<double> asr_shadow_ratio;
};

// A CalcOptions record read into its typed form. A key that is absent or null stays empty. A
// number is taken as it is, a boolean as 1 or 0, a text that reads wholly as a number as that
// number; any other value leaves the key empty. Texts compare exactly; a text a choice does not
// name takes the choice's "any other text" value (temkin_mode: the factors apply; midnight_mode:
// other; midnight_style: the mid-night-based night; mid_angle_mode: the linear run-out;
// nearest_mod: the dynamic search; method_choice: the MWL angles). Booleans by truthiness.
CalcOptions calc_options_from_record(const Record& opts);
// The record of typed options, keys in the order the daily calculation passes them.
Record to_record(const CalcOptions& o);

// The stored calculation settings, with the defaults of a fresh settings file.
struct CalcSettings {
    double altitude_m = 0.0;
    Method method_choice = Method::hybrid;
    double adim5 = 48.5;
    MidAngleMode mid_angle_mode = MidAngleMode::csv;
    bool apply_atmospheric = true;
    bool apply_bias_cor = true;
    double adim1 = 40, adim2 = 50, adim3 = 60, adim4 = 66;
    NearestMode nearest_mod = NearestMode::dynamic;
    MidnightStyle midnight_style = MidnightStyle::whole_night;
    double asr_shadow_ratio = 1.0;
    TemkinMode temkin_mode = TemkinMode::standard;
    std::optional<double> temkin_min;  // the user's minutes with "manual"
    double fajr_angle = 19, isha_angle = 17;
    TemkinFactors factor = TemkinFactors::hybrid_defaults();
    MidnightMode midnight_mode = MidnightMode::one_seventh;

    bool operator==(const CalcSettings&) const = default;
};

// What the daily calculation passes for a day in zone `tz`: the zone, altitude, temkin mode and
// factors and midnight mode always, the temkin minutes only with "manual"; then the hybrid
// method's band settings, angles and asr factor, or the method and adim5.
CalcOptions options_for_day(const CalcSettings& s, double tz);

// One key of the settings file's calculation section: its name, how it is written, how a stored
// value is read back (false: wrong type or unknown spelling, the field keeps its value) and
// whether an absent key clears the field.
struct CalcSettingKey {
    const char* key;
    Record (*store)(const CalcSettings&);
    bool (*read)(CalcSettings&, const Record&);
    void (*clear)(CalcSettings&);  // for an absent key; nullptr: the field keeps its value
};
// In the settings file's order: altitude_m ... midnight_mode. A stored number outside its key's
// range (calc_number_range) reads as a wrong value.
std::span<const CalcSettingKey> calc_setting_keys();

// The values that make sense for a number, both ends included.
struct NumberRange {
    double lo = 0, hi = 0;
    bool holds(double v) const { return std::isfinite(v) && v >= lo && v <= hi; }
};
// The range of a numeric key of the settings file or of the CalcOptions record: the zone's
// offset -14..14 hours, altitude_m -500..9000 m, the angles 0..30 degrees, temkin_min 0..60
// minutes, the bands' latitudes (adim1..adim5) 0..90, asr_shadow_ratio 0.5..3 and each temkin
// factor ("factor", "temkin_factors") -10..10. nullopt for a key that holds no number.
std::optional<NumberRange> calc_number_range(std::string_view key);
// "a number from -14 to 14".
std::string range_text(const NumberRange& r);
// What a key of the settings file's calculation section accepts, for a warning about a value
// that does not read ("a number from 0 to 30", "one of \"csv\", \"linear\"").
std::string calc_setting_expected(std::string_view key);
// Why `value` cannot stand for CalcOptions key `key` ("expected a number from 0 to 30", "is not a
// calculation option ..."), or empty when it can: a number key takes a number or a text that
// reads wholly as one, within its range; a flag a bool or a number; a choice a text (a text that
// names no choice is its documented "any other text"); temkin_factors a record of time keys and
// factors in range. Null (an absent key) is always acceptable.
std::string calc_option_problem(std::string_view key, const Record& value);

}  // namespace orv
