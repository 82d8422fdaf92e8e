// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wizard_settings.hpp"

#include "common/date.hpp"
#include "settings/settings.hpp"
#include "zone/zone.hpp"

namespace orv {

StoredSetup read_stored_setup(const Settings& g) {
    StoredSetup s;
    s.setup_complete = g.ayarlar_tamam();
    s.country = g.ulke();
    s.city = g.sehir();
    s.lat = g.lat();
    s.lon = g.lon();
    s.device_clock = g.cihaz_zaman();
    s.timezone_offset_hours = g.timezone_offset_hours();
    s.timezone_name = g.timezone_name();
    s.calc = g.calc();
    s.hijri_rule = g.method();
    s.week_end = g.hafta_son_gun();
    return s;
}

void apply_wizard_result(const WizardResult& r, Settings& g) {
    switch (r.place) {
        case WizardResult::Place::Kept:
            break;
        case WizardResult::Place::City:
            g.set_ulke(r.country);
            g.set_sehir(r.city);
            g.set_lat(r.lat);
            g.set_lon(r.lon);
            break;
        case WizardResult::Place::Coordinates:
            g.set_ulke(std::nullopt);
            g.set_sehir(std::nullopt);
            g.set_lat(r.lat);
            g.set_lon(r.lon);
            break;
    }
    switch (r.zone) {
        case WizardResult::ZoneChoice::Device:
            g.set_timezone_offset_hours("cihaz");
            g.set_timezone_name(std::nullopt);
            break;
        case WizardResult::ZoneChoice::PlaceZone: {
            const auto& stored_name = g.timezone_name();
            if (!(stored_name && *stored_name == r.place_zone && g.timezone_offset_hours().is_number()))
                g.set_timezone_offset_hours(Zone::named(r.place_zone)->offset_hours_at(unix_time_now()));
            g.set_timezone_name(r.place_zone);
            break;
        }
        case WizardResult::ZoneChoice::Fixed:
            g.set_timezone_offset_hours(r.fixed_offset);
            g.set_timezone_name(std::nullopt);
            break;
    }
    g.set_calc(r.calc);
    g.set_cihaz_zaman(r.device_clock);
    g.set_method(r.hijri_rule);
    g.set_hafta_son_gun(r.week_end);
    g.set_ayarlar_tamam(true);
}

bool save_wizard_result(const WizardResult& result, Settings& g) {
    apply_wizard_result(result, g);
    return g.save_all();
}

void store_language(const QString& code, Settings& g) { g.set_dil(code.toStdString()); }

}  // namespace orv
