#pragma once
// The CalcOptions record that the daily calculation hands to calculate_all_times_for, built
// from the stored calculation settings.
#include <string>

#include "common/record.hpp"

namespace orv {

// The stored calculation settings, with the defaults of a fresh settings file.
struct CalcSettings {
    double timezone_offset_hours = 0.0;
    double altitude_m = 0.0;
    std::string temkin_mode = "standart";  // "standart", "none" or "manual"
    Record temkin_min = nullptr;           // minutes; passed on only with "manual"
    Record factor;                         // time key -> factor; null means the default table
    std::string midnight_mode = "one_seventh";
    std::string method_choice;  // "" or "hybrid": the hybrid method
    double adim5 = 48.5;
    std::string mid_angle_mode = "csv";
    bool apply_atmospheric = true;
    bool apply_bias_cor = true;
    double adim1 = 40, adim2 = 50, adim3 = 60, adim4 = 66;
    std::string nearest_mod = "dinamik";
    std::string midnight_style = "hesap";
    double fajr_angle = 19, isha_angle = 17;
    double asr_shadow_ratio = 1.0;
};

bool is_hybrid_method(const std::string& method_choice);  // "" or "hybrid"

// The record, keys in this order: timezone_offset_hours, altitude_m, temkin_mode,
// temkin_factors (a copy of `factor`), midnight_mode, temkin_min (only with "manual"); then the
// twelve hybrid keys for the hybrid method, else method_choice and adim5.
Record build_calc_options(const CalcSettings& s);

// The method names that the calculator knows, besides "" and "hybrid".
bool is_known_method(const std::string& method_choice);

}  // namespace orv
