// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prayer_data.hpp"

#include <string>

#include "data_text.hpp"

namespace orv {

namespace {

using data_text::read_file;
using data_text::ReadStatus;

void read_angles(AngleTable& angles, const std::filesystem::path& csv_path, LoadReport& result) {
    auto& errors = result.errors;
    result.csv = false;
    std::string text;
    std::string why;
    switch (read_file(csv_path, text, why)) {
        case ReadStatus::missing:
            errors.push_back("CSV not found: " + csv_path.string());
            break;
        case ReadStatus::open_error:
            errors.push_back("CSV open error: " + csv_path.string() + " " + why);
            break;
        case ReadStatus::ok:
            angles.read_angle_table(text, csv_path.string());
            result.csv = true;
            break;
    }
}

}  // namespace

void LoadReport::add(const LoadReport& later) {
    if (later.csv) csv = later.csv;
    if (later.json) json = later.json;
    errors.insert(errors.end(), later.errors.begin(), later.errors.end());
}

Record errors_record(const std::vector<std::string>& errors) {
    Record list = Record::array();
    for (const std::string& e : errors) list.push_back(e);
    return list;
}

Record to_record(const LoadReport& report) {
    Record r = Record::object();
    if (report.csv) r["csv"] = *report.csv;
    if (report.json) r["json"] = *report.json;
    r["errors"] = errors_record(report.errors);
    return r;
}

LoadReport load_angle_table(AngleTable& angles, const std::filesystem::path& csv_path) {
    LoadReport result;
    read_angles(angles, csv_path, result);
    return result;
}

namespace {

void read_directory(CityDirectory& cities, const std::filesystem::path& json_path, LoadReport& result) {
    auto& errors = result.errors;
    result.json = false;
    std::string text;
    std::string why;
    switch (read_file(json_path, text, why)) {
        case ReadStatus::missing:
            errors.push_back("JSON not found: " + json_path.string());
            break;
        case ReadStatus::open_error:
            errors.push_back("JSON open error: " + json_path.string() + " " + why);
            break;
        case ReadStatus::ok:
            if (auto problem = cities.read_city_directory(text, json_path.string())) {
                errors.push_back(*problem + " (" + json_path.string() + ": a damaged data file)");
            } else {
                result.json = true;
            }
            break;
    }
}

}  // namespace

LoadReport load_data(AngleTable& angles, CityDirectory& cities, const std::filesystem::path& csv_path,
                     const std::filesystem::path& json_path) {
    LoadReport result;
    read_angles(angles, csv_path, result);
    read_directory(cities, json_path, result);
    return result;
}

LoadReport load_city_directory(CityDirectory& cities, const std::filesystem::path& json_path) {
    LoadReport result;
    read_directory(cities, json_path, result);
    return result;
}

}  // namespace orv
