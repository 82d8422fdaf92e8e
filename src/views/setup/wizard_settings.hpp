// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The wizard's one meeting point with the settings model: what the pages read from it when the
// wizard opens (StoredSetup), and the one step that writes what the pages collected when the
// wizard is completed (apply_wizard_result). No other file of the wizard reads or writes the
// settings.
#include <QString>
#include <optional>
#include <string>

#include "calc/calc_settings.hpp"
#include "common/record.hpp"

namespace orv {

class Settings;

// The settings the pages start from.
struct StoredSetup {
    bool setup_complete = false;
    // The stored city as {country, city}; empty for own coordinates (or before the first setup).
    std::optional<std::string> country, city;
    double lat = 0, lon = 0;
    // The zone as stored (chosen_zone's inputs).
    bool device_clock = true;
    Record timezone_offset_hours = 0;
    std::optional<std::string> timezone_name;
    CalcSettings calc;
    std::string hijri_rule;
    int week_end = 0;
};

StoredSetup read_stored_setup(const Settings& settings);

// What the pages collected, as completing the wizard stores it.
struct WizardResult {
    enum class Place {
        Kept,         // the stored place, untouched: kept as stored (with its zone and altitude)
        City,         // a city of the directory, with its own coordinates
        Coordinates,  // own coordinates, no city
    };
    Place place = Place::Kept;
    std::string country, city;  // Place::City only
    double lat = 0, lon = 0;    // Place::City and Place::Coordinates
    enum class ZoneChoice { Device, PlaceZone, Fixed };
    ZoneChoice zone = ZoneChoice::Device;
    std::string place_zone;    // ZoneChoice::PlaceZone: the IANA name
    double fixed_offset = 0;   // ZoneChoice::Fixed: hours east of UTC
    CalcSettings calc;
    bool device_clock = true;
    std::string hijri_rule;
    int week_end = 0;
};

// The one step that writes the wizard's settings: every value of `result` into `settings`, setup
// marked as complete. The place's zone by name keeps beside it the offset in force now (the one a
// reader of the fixed offset alone takes); an unchanged one keeps the stored offset. Saving the
// file is save_wizard_result's.
void apply_wizard_result(const WizardResult& result, Settings& settings);
// apply_wizard_result, then the whole settings file saved; whether it was written.
bool save_wizard_result(const WizardResult& result, Settings& settings);

// The welcome page's language choice, which reaches the file with the wizard's save (or any other
// save of the settings).
void store_language(const QString& code, Settings& settings);

}  // namespace orv
