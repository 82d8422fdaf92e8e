// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loading the calculator's reference data: the angle table and the city directory, each from its
// file in the data directory, with a report of what went wrong.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "angle_table.hpp"
#include "city_directory.hpp"
#include "common/record.hpp"

namespace orv {

inline constexpr const char* kAngleTableFile = "global_fajr_0.5deg_monthly.csv";
inline constexpr const char* kCityDirectoryFile = "worldcities_by_country.json";

// What a reading of the reference data reported.
struct LoadReport {
    std::optional<bool> csv;          // whether the angle table was read; none when not attempted
    std::optional<bool> json;         // whether the city directory was parsed; none when not attempted
    std::vector<std::string> errors;  // in the order they came

    // Takes in a later reading's report: its flags where it has them, its errors after these.
    void add(const LoadReport& later);
    friend bool operator==(const LoadReport&, const LoadReport&) = default;
};

// The load result record {csv: read, json: parsed, errors: [texts in order]}, with `csv` and
// `json` only for a file that was attempted.
Record to_record(const LoadReport& report);
// The errors as the record's list.
Record errors_record(const std::vector<std::string>& errors);

// Reads the angle table from `csv_path` and the directory from `json_path`. Both are always
// attempted, the table first; a file that is missing or unreadable leaves its table empty.
LoadReport load_data(AngleTable& angles, CityDirectory& cities, const std::filesystem::path& csv_path,
                     const std::filesystem::path& json_path);

// The angle table alone (no `json`).
LoadReport load_angle_table(AngleTable& angles, const std::filesystem::path& csv_path);

// The city directory alone (no `csv`).
LoadReport load_city_directory(CityDirectory& cities, const std::filesystem::path& json_path);

}  // namespace orv
