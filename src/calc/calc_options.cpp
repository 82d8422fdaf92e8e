/*
 * Maps the stored calculation settings to the option record that the calculator reads, and sorts
 * method names into hybrid, known and unknown. The hybrid test decides which set of keys the
 * record gets. A hybrid record carries no method_choice, and that absence is what sends PrayerCalc
 * down its hybrid path.
 */
#include "calc_options.hpp"

#include <array>
#include <string_view>

#include "times_record.hpp"

namespace orv {

bool is_hybrid_method(const std::string& method_choice) {
    return method_choice.empty() || method_choice == "hybrid";
}

bool is_known_method(const std::string& method_choice) {
    static constexpr std::array<std::string_view, 10> kNames{"MWL",     "ISNA",      "Egypt",  "UmmalQura",
                                                             "Karachi", "France",    "Russia", "Diyanet",
                                                             "MABIMS",  "turktakvim"};
    if (is_hybrid_method(method_choice)) return true;
    for (const auto name : kNames)
        if (name == method_choice) return true;
    return false;
}

Record build_calc_options(const CalcSettings& s) {
    Record o = Record::object();
    o["timezone_offset_hours"] = s.timezone_offset_hours;
    o["altitude_m"] = s.altitude_m;
    o["temkin_mode"] = s.temkin_mode;
    o["temkin_factors"] = s.factor.is_null() ? default_temkin_factors() : s.factor;
    o["midnight_mode"] = s.midnight_mode;
    // Without this key the calculator works the length out from latitude and altitude.
    if (s.temkin_mode == "manual") o["temkin_min"] = s.temkin_min;
    if (is_hybrid_method(s.method_choice)) {
        o["mid_angle_mode"] = s.mid_angle_mode;
        o["apply_atmospheric"] = s.apply_atmospheric;
        o["apply_bias_cor"] = s.apply_bias_cor;
        o["adim1"] = s.adim1;
        o["adim2"] = s.adim2;
        o["adim3"] = s.adim3;
        o["adim4"] = s.adim4;
        o["nearest_mod"] = s.nearest_mod;
        o["midnight_style"] = s.midnight_style;
        o["fajr_angle"] = s.fajr_angle;
        o["isha_angle"] = s.isha_angle;
        o["asr_shadow_ratio"] = s.asr_shadow_ratio;
    } else {
        // The fajr and isha angles and the shadow ratio stay out here, because the calculator
        // would take them as overrides of the named method's own values.
        o["method_choice"] = s.method_choice;
        o["adim5"] = s.adim5;
    }
    return o;
}

}  // namespace orv
