// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wizard_settings.hpp"

#include "common/date.hpp"
#include "shell/global.hpp"
#include "zone/zone.hpp"

namespace orv {

StoredSetup read_stored_setup(const Global& g) {
    StoredSetup s;
    s.setup_complete = g.ayarlar_tamam;
    s.country = g.ulke;
    s.city = g.sehir;
    s.lat = g.lat;
    s.lon = g.lon;
    s.device_clock = g.cihaz_zaman;
    s.timezone_offset_hours = g.timezone_offset_hours;
    s.timezone_name = g.timezone_name;
    s.calc = g.calc;
    s.hijri_rule = g.method;
    s.week_end = g.hafta_son_gun;
    return s;
}

const Record* stored_directory(const Global& g) { return g.citi; }
const PrayerCalc* stored_calculator(const Global& g) { return g.pc; }

void apply_wizard_result(const WizardResult& r, Global& g) {
    switch (r.place) {
        case WizardResult::Place::Kept:
            break;
        case WizardResult::Place::City:
            g.ulke = r.country;
            g.sehir = r.city;
            g.lat = r.lat;
            g.lon = r.lon;
            break;
        case WizardResult::Place::Coordinates:
            g.ulke.reset();
            g.sehir.reset();
            g.lat = r.lat;
            g.lon = r.lon;
            break;
    }
    switch (r.zone) {
        case WizardResult::ZoneChoice::Device:
            g.timezone_offset_hours = "cihaz";
            g.timezone_name.reset();
            break;
        case WizardResult::ZoneChoice::PlaceZone:
            if (!(g.timezone_name && *g.timezone_name == r.place_zone && g.timezone_offset_hours.is_number()))
                g.timezone_offset_hours = Zone::named(r.place_zone)->offset_hours_at(unix_time_now());
            g.timezone_name = r.place_zone;
            break;
        case WizardResult::ZoneChoice::Fixed:
            g.timezone_offset_hours = r.fixed_offset;
            g.timezone_name.reset();
            break;
    }
    g.calc = r.calc;
    g.cihaz_zaman = r.device_clock;
    g.method = r.hijri_rule;
    g.hafta_son_gun = r.week_end;
    g.ayarlar_tamam = true;
}

bool save_wizard_result(const WizardResult& result, Global& g) {
    apply_wizard_result(result, g);
    return g.write_con(false, true);
}

void store_language(const QString& code, Global& g) { g.dil = code.toStdString(); }

}  // namespace orv
