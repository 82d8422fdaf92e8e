// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui.hpp"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "language/language_service.hpp"
#include "calc/prayer_calc.hpp"
#include "common/date.hpp"
#include "settings/settings_schema.hpp"
#include "setup/coordinate_text.hpp"
#include "settings/settings.hpp"
#include "zone/zone.hpp"

namespace orv {

namespace {

double rounded(double v, double scale) { return std::round(v * scale) / scale; }

// A spin box's value: clamped into its range and rounded to its decimals.
double spin_value(double v, double lo, double hi, double scale) {
    if (!std::isfinite(v)) return rounded(std::clamp(0.0, lo, hi), scale);
    return rounded(std::clamp(v, lo, hi), scale);
}

std::optional<double> number_of(const Record& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// The place a zone was chosen for: its coordinates.
QString place_key(double lat, double lon) { return QStringLiteral("%1 %2").arg(lat, 0, 'g', 12).arg(lon, 0, 'g', 12); }

// "Europe/Berlin · UTC+01:00": the zone and its offset now (the offset alone for UTC itself); ""
// for a name the database lacks. Isolated from the text around it, so a right-to-left sentence
// that begins with it still runs right to left.
QString zone_text(const QString& name) {
    const auto zone = Zone::named(name.toStdString());
    if (!zone) return QString();
    // The offset as a fixed zone names it ("UTC+01:00"), with the typographic minus sign.
    const QString offset =
        QString::fromStdString(Zone::fixed(zone->offset_hours_at(unix_time_now())).name()).replace('-', QChar(0x2212));
    const bool utc_itself = name == QLatin1String("UTC") || name.startsWith(QLatin1String("Etc/"));
    return QStringLiteral("\u2066%1\u2069").arg(utc_itself ? offset : name + QStringLiteral(" · ") + offset);
}

}  // namespace

UI::UI(Settings& settings, QObject* parent)
    : QObject(parent),
      settings_(settings),
      device_zone_(QString::fromUtf8(QTimeZone::systemTimeZoneId())),
      device_locale_(QLocale::system()) {
    set_language_service(nullptr);
    take_draft();
    // The two lists span the page's width: their popups are kept inside the window sideways too.
    ulke_list_.setProperty("x_auto", true);
    sehir_list_.setProperty("x_auto", true);
    // The lists hand out the directory's own names as their data; the texts are in the language.
    connect(&ulke_list_, &ListButton::item_selected, this, [this](const QString&, const QString& data) {
        if (!relisting_) country_chosen(data);
    });
    connect(&sehir_list_, &ListButton::item_selected, this, [this](const QString&, const QString& data) {
        if (!relisting_) city_chosen(data);
    });
}

UI::~UI() = default;

const Record* UI::cities() const { return pc_ ? &pc_->city_directory().cities_by_country() : nullptr; }

// ---------------------------------------------------------------- the lists

void UI::basla() {
    // Without a directory at hand (the main screen hands it over at its start) the list is filled
    // at the next call.
    if (!baslandi_ && cities()) {
        baslandi_ = true;
        ulke_list_.add_entries(country_entries());
        suggest_place();
    }
    // Opening, the wizard starts from the settings in force; already open, it keeps its edits.
    if (!visible_) {
        typed_[0].reset();
        typed_[1].reset();
        set_koordinat_hata(QString());
        emit coordinate_textsChanged();
        take_draft();
        take_stored_place();
    }
    set_visible(true);
}

void UI::menuden_ac() {
    set_p2_1(false);
    go_to(Page::Place);
    basla();
    set_vazgec(true);
}

void UI::take_stored_place() {
    // Before the first setup there is no place of the user's: the lists' first city stands.
    if (!settings_.ayarlar_tamam() || !cities() || !cities()->is_object()) return;
    // The zone as stored: the device's, the place's by name, or the fixed offset.
    const std::optional<Zone> stored_zone =
        chosen_zone(settings_.cihaz_zaman(), settings_.timezone_offset_hours(), settings_.timezone_name());
    const bool device = !stored_zone;
    if (stored_zone) set_Zaman(settings_.timezone_offset_hours().get<double>());
    cihaz_zaman_.reset();

    // The lists show the stored city, or for own coordinates the city nearest to them; the
    // coordinate boxes show the stored coordinates either way.
    QString country, city;
    if (settings_.ulke() && settings_.sehir()) {
        country = QString::fromStdString(*settings_.ulke());
        city = QString::fromStdString(*settings_.sehir());
    } else if (pc_) {
        const Record nearest = pc_->city_directory().find_nearest_city(settings_.lat(), settings_.lon());
        if (nearest.is_object() && nearest["country"].is_string() && nearest["city"].is_string()) {
            country = QString::fromStdString(nearest["country"].get<std::string>());
            city = QString::fromStdString(nearest["city"].get<std::string>());
        }
    }
    relisting_ = true;
    ++country_generation_;  // a city list still to come for another country is not wanted
    if (const int i = ulke_list_.index_of_data(country); i >= 0) {
        ulke_list_.pick_item(i);
        ulke_ = country;
        sehir_list_.clear();
        sehir_list_.add_entries(city_entries(country));
        if (const int j = sehir_list_.index_of_data(city); j >= 0) sehir_list_.pick_item(j);
    }
    relisting_ = false;
    // The chosen city as city_chosen() takes it, but with the stored coordinates in the boxes.
    city_chosen(sehir_list_.index_of_data(city) >= 0 ? city : QString());
    // The place's zone: the stored one, else the directory's for the city (or the nearest one).
    place_zone_ = stored_zone && !stored_zone->is_fixed() ? QString::fromStdString(stored_zone->name())
                                                          : directory_zone(country, city);
    zone_place_ = place_key(settings_.lat(), settings_.lon());
    zone_choice_ = device ? DeviceZone : stored_zone->is_fixed() ? FixedZone : PlaceZone;
    emit cihazChanged();
    // With the device's zone, the offset box shows the place's offset for a switch to a fixed one.
    if (device) {
        if (const auto zone = Zone::named(place_zone_.toStdString()))
            set_Zaman(zone->offset_hours_at(unix_time_now()));
        else if (koor_)
            if (const auto tz = number_of(*koor_, "tz")) set_Zaman(*tz);
    }
    set_Enlem(settings_.lat());
    set_Boylam(settings_.lon());
    const bool city_is_place = settings_.ulke() && settings_.sehir() && koor_;
    if (!city_is_place) {
        // Own coordinates stay own coordinates, also where they round to the nearest city's.
        koor_ = nullptr;
        city_reference_.reset();
    } else {
        city_reference_ = {enlem_box_, boylam_box_};
    }
    city_is_place_ = city_is_place;
    enlem_ = settings_.lat();
    boylam_ = settings_.lon();
    place_country_ = stored_country_ = country;
    emit oneriChanged();
    emit p4Changed();
    stored_place_ = true;
}

void UI::country_chosen(const QString& name) {
    stored_place_ = false;
    ulke_ = name;
    emit oneriChanged();
    sehir_.clear();
    koor_ = nullptr;
    sehir_list_.clear();
    // The cities follow one frame later. A later country choice within that frame supersedes
    // this one, so a list is never filled twice.
    const int generation = ++country_generation_;
    QTimer::singleShot(0, this, [this, generation] { fill_cities(generation); });
}

void UI::fill_cities(int generation) {
    if (generation != country_generation_) return;
    sehir_list_.add_entries(city_entries(ulke_));
    // The suggested city is the first choice of its country, not always the country's first city.
    if (suggested_place_ && suggested_place_->first == ulke_)
        if (const int i = sehir_list_.index_of_data(suggested_place_->second); i > 0) sehir_list_.pick_item(i);
}

void UI::suggest_place() {
    // Only a first start guesses: a stored place is the user's own. The guess is only shown as
    // the lists' first choice; nothing is stored before the user finishes the wizard.
    if (settings_.ayarlar_tamam() || settings_.ulke() || !cities() || !cities()->is_object()) return;
    if (const auto place = place_of_zone(*cities(), device_zone_.toStdString())) {
        suggested_place_ = {QString::fromStdString(place->first), QString::fromStdString(place->second)};
    } else if (device_locale_.territory() != QLocale::AnyTerritory) {
        // A zone that names no place (UTC, an old alias): the country of the device's locale,
        // found by its English name ("Austria" for de_AT), with its first, largest place.
        const std::string name = QLocale::territoryToString(device_locale_.territory()).toStdString();
        const auto country = find_country(*cities(), name);
        if (country == cities()->end() || !country->is_object()) return;
        const auto cities = country->find("cities");
        if (cities == country->end() || !cities->is_object() || cities->empty()) return;
        suggested_place_ = {QString::fromStdString(country.key()), QString::fromStdString(cities->begin().key())};
    } else {
        return;
    }
    if (const int i = ulke_list_.index_of_data(suggested_place_->first); i > 0) ulke_list_.pick_item(i);
}

std::vector<ListButton::Entry> UI::country_entries() const {
    std::vector<ListButton::Entry> out;
    if (!cities() || !cities()->is_object()) return out;
    const std::string language = dil().toStdString();
    out.reserve(cities()->size());
    for (const auto& [name, country] : cities()->items())
        out.push_back({QString::fromStdString(shown_name(name, country, language)), QString::fromStdString(name),
                       entry_names(name, country)});
    // The directory is in Turkish alphabetical order; in another language the names shown are
    // sorted in that language's order. The first country (the home country, the one chosen
    // before the user picks) stays first.
    if (language != "tr" && out.size() > 1) {
        QCollator collator{QLocale(dil())};
        std::stable_sort(out.begin() + 1, out.end(), [&](const ListButton::Entry& a, const ListButton::Entry& b) {
            return collator.compare(a.text, b.text) < 0;
        });
    }
    return out;
}

std::vector<ListButton::Entry> UI::city_entries(const QString& country_name) const {
    std::vector<ListButton::Entry> out;
    if (!cities() || !cities()->is_object()) return out;
    const auto country = cities()->find(country_name.toStdString());
    if (country == cities()->end() || !country->is_object()) return out;
    const auto cities = country->find("cities");
    if (cities == country->end() || !cities->is_object()) return out;
    const std::string language = dil().toStdString();
    out.reserve(cities->size());
    for (const auto& [name, entry] : cities->items())
        out.push_back({QString::fromStdString(shown_name(name, entry, language)), QString::fromStdString(name),
                       entry_names(name, entry)});
    return out;
}

void UI::relist() {
    if (!baslandi_) return;
    relisting_ = true;
    const QString country = ulke_;
    // A city list still to come for a suggested place comes with the suggested city.
    const QString city = sehir_.isEmpty() && suggested_place_ && suggested_place_->first == country
                             ? suggested_place_->second
                             : sehir_;
    ulke_list_.clear();
    ulke_list_.add_entries(country_entries());
    if (const int i = ulke_list_.index_of_data(country); i >= 0) ulke_list_.pick_item(i);
    // A city list still to come for the country is filled here instead.
    ++country_generation_;
    sehir_list_.clear();
    if (!country.isEmpty()) {
        sehir_list_.add_entries(city_entries(country));
        if (const int i = sehir_list_.index_of_data(city); i >= 0) sehir_list_.pick_item(i);
    }
    relisting_ = false;
    // The city list was still to come: the city it now shows is the choice, as the fill would
    // have made it (else the list would show a city that the wizard does not hold).
    if (sehir_.isEmpty() && !country.isEmpty() && sehir_list_.selected().size() == 2)
        city_chosen(sehir_list_.selected().at(1));
}

void UI::city_chosen(const QString& name) {
    sehir_ = name;
    koor_ = nullptr;
    stored_place_ = false;
    if (!cities() || !cities()->is_object()) return;
    const auto country = cities()->find(ulke_.toStdString());
    if (country == cities()->end() || !country->is_object() || !country->contains("cities")) return;
    const Record& cities = (*country)["cities"];
    const auto entry = cities.find(name.toStdString());
    if (entry == cities.end() || !entry->is_object()) return;
    const auto lat = number_of(*entry, "lat");
    const auto lon = number_of(*entry, "lon");
    // A city without coordinates cannot be the place; the coordinate tab keeps its values.
    if (!lat || !lon) return;
    koor_ = &*entry;
    set_Enlem(*lat);
    set_Boylam(*lon);
    city_reference_ = {enlem_box_, boylam_box_};
}

// ---------------------------------------------------------------- the page moves

void UI::on_p1_pressed() {
    go_to(Page::Place);
}

void UI::on_p2_pressed() {
    if (!commit_coordinates()) return;
    // The stored place, untouched, stays as it is stored, with its zone and altitude.
    if (stored_place_) {
        set_p2_hata(QString());
        go_to(Page::Zone);
        return;
    }
    // The chosen city is the place while the coordinate tab still shows exactly its values; the
    // directory's own coordinates then count, not the spin boxes' rounded ones.
    if (koor_ && !sehir_.isEmpty() && city_reference_ && enlem_box_ == city_reference_->first &&
        boylam_box_ == city_reference_->second) {
        city_is_place_ = true;
        enlem_ = *number_of(*koor_, "lat");
        boylam_ = *number_of(*koor_, "lon");
    } else {
        city_is_place_ = false;
        enlem_ = enlem_box_;
        boylam_ = boylam_box_;
    }

    const Record nearest =
        pc_ ? pc_->city_directory().find_nearest_city(enlem_, boylam_) : Record(nullptr);
    const Record* entry = nullptr;
    if (nearest.is_object() && nearest["country"].is_string() && nearest["city"].is_string() && cities()) {
        const auto country = cities()->find(nearest["country"].get<std::string>());
        if (country != cities()->end() && country->contains("cities")) {
            const Record& cities = (*country)["cities"];
            const auto city = cities.find(nearest["city"].get<std::string>());
            if (city != cities.end() && city->is_object()) entry = &*city;
        }
    }
    if (!entry) {
        set_p2_hata(
            tr("Şehir rehberi okunamadığı için saat dilimi ve rakım bulunamıyor; kurulum "
               "bu adımda kalır. Programı yeniden kurmak sorunu giderebilir."));
        return;
    }
    set_p2_hata(QString());
    // A new place: its zone by name (the city's, or the nearest city's for own coordinates)
    // becomes the choice, as its clocks keep summer time. A city without a zone leaves the choice
    // (the place's zone turns into the fixed offset). The offset box shows the place's offset now;
    // a city without either leaves it as it was (the previous place's, or the user's): a better
    // guess than UTC, and the next page shows it. A city without an altitude counts as at sea
    // level: the advanced page is seldom opened, and a stale altitude would go unnoticed.
    const QString key = place_key(enlem_, boylam_);
    if (key != zone_place_) {
        zone_place_ = key;
        place_zone_ = city_is_place_ ? directory_zone(ulke_, sehir_)
                                     : directory_zone(QString::fromStdString(nearest["country"].get<std::string>()),
                                                      QString::fromStdString(nearest["city"].get<std::string>()));
        if (!place_zone_.isEmpty())
            zone_choice_ = PlaceZone;
        else if (zone_choice_ == PlaceZone)
            zone_choice_ = FixedZone;
        emit cihazChanged();
        if (const auto zone = Zone::named(place_zone_.toStdString()))
            set_Zaman(zone->offset_hours_at(unix_time_now()));
        else if (const auto tz = number_of(*entry, "tz"))
            set_Zaman(*tz);
    }
    set_altitude(number_of(*entry, "alt").value_or(0.0));

    // A place in a country whose mosques keep an authority's timetable gets that timetable,
    // unless the place is still in the stored place's country (the user's method stays).
    const QString country =
        city_is_place_ ? ulke_ : QString::fromStdString(nearest["country"].get<std::string>());
    if (country != place_country_) {
        place_country_ = country;
        const std::string utf8 = country.toStdString();
        if (const CountryAuthority* a = authority_of_country(utf8); a && country != stored_country_) {
            official_ = a->method;
            set_model(static_cast<int>(CalcFamily::official));
            emit advancedChanged();
        }
        emit p4Changed();
    }

    go_to(Page::Zone);
}

void UI::on_p2_1_pressed() {
    go_to(Page::Welcome);
}

void UI::on_p3_pressed() {
    cihaz_zaman_ = cihaz();
    go_to(Page::Choice);
}

void UI::on_p3_2_pressed() {
    go_to(Page::Place);
}

void UI::on_p4_pressed() {
    go_to(Page::Advanced);
    sehir_list_.set_s(0);
}

void UI::on_p4_3_pressed() {
    go_to(Page::Zone);
}

void UI::on_bitir_pressed() { finish(); }
void UI::on_tamamla_pressed() { finish(); }

void UI::on_p5_4_pressed() {
    go_to(Page::Choice);
}

void UI::on_yardim_pressed() {
    p5_yardim_ = true;
    emit dialogsChanged();
}

void UI::on_Button_pressed() {
    koordinat_yardim_ = true;
    emit dialogsChanged();
}

void UI::on_vazgec_pressed() { set_visible(false); }

void UI::on_kayit_hatasi_accepted() {
    kayit_hatasi_.clear();
    emit kayit_hatasiChanged();
    set_visible(false);
}

void UI::finish() {
    if (ayarlar_kaydet()) {
        set_visible(false);
        return;
    }
    // The settings are in force for this run (the day is calculated with them); only the file
    // lacks them, so the next start asks again. The wizard says so before it closes.
    kayit_hatasi_ =
        tr("Ayarlar diske yazılamadı. Vakitler bu oturumda seçtiğiniz ayarlarla "
           "hesaplanıyor, ancak program bir sonraki açılışta kurulumu yeniden soracak.");
    emit kayit_hatasiChanged();
}

// ---------------------------------------------------------------- writing the settings

bool UI::ayarlar_kaydet() {
    // 1. Place: the chosen city, or the working coordinates (also when no city was ever chosen);
    // the stored place, untouched, as it is.
    if (stored_place_) {
        // kept
    } else if (city_is_place_ && koor_) {
        settings_.set_ulke(ulke_.toStdString());
        settings_.set_sehir(sehir_.toStdString());
        settings_.set_lat(*number_of(*koor_, "lat"));
        settings_.set_lon(*number_of(*koor_, "lon"));
    } else {
        settings_.set_ulke(std::nullopt);
        settings_.set_sehir(std::nullopt);
        settings_.set_lat(enlem_);
        settings_.set_lon(boylam_);
    }
    // 2. Zone. The place's zone by name keeps beside it the offset in force now (the one a
    // reader of the fixed offset alone takes); an unchanged one keeps the stored offset.
    switch (zone_choice_) {
    case DeviceZone:
        settings_.set_timezone_offset_hours("cihaz");
        settings_.set_timezone_name(std::nullopt);
        break;
    case PlaceZone:
        if (!(settings_.timezone_name() &&
              QString::fromStdString(*settings_.timezone_name()) == place_zone_ &&
              settings_.timezone_offset_hours().is_number()))
            settings_.set_timezone_offset_hours(Zone::named(place_zone_.toStdString())->offset_hours_at(unix_time_now()));
        settings_.set_timezone_name(place_zone_.toStdString());
        break;
    default:
        settings_.set_timezone_offset_hours(zaman_);
        settings_.set_timezone_name(std::nullopt);
        break;
    }
    // 3. The calculation settings as the advanced page holds them.
    settings_.set_calc(draft_);
    settings_.set_cihaz_zaman(cihaz_zaman_.value_or(cihaz()));
    settings_.set_method(takvim().toStdString());
    settings_.set_hafta_son_gun(week_end_);
    settings_.set_ayarlar_tamam(true);

    const bool saved = settings_.save_all();
    emit kayit_tamam();
    return saved;
}

// ---------------------------------------------------------------- language

void UI::set_language(const QString& code) { language_->set_language(code); }

void UI::choose_language(const QString& code) {
    if (LanguageService::index_of(code) < 0) return;
    settings_.set_dil(code.toStdString());  // reaches the file with the wizard's save
    set_language(code);
}

void UI::set_language_service(LanguageService* service) {
    language_ = LanguageService::attach(language_, service, this, &UI::language_applied);
}

QString UI::dil() const { return language_->language(); }

void UI::language_applied(const QString&) {
    // The selectors' labels are written here, not by the QML engine's retranslation.
    relist();
    emit coordinate_textsChanged();  // the decimal sign of the language
    if (!koordinat_hata_.isEmpty()) {
        for (int axis : {0, 1})
            if (typed_[axis]) set_koordinat_hata(coordinate_problem(axis, *typed_[axis]));
    }
    emit choicesChanged();
    emit p4Changed();
    emit dilChanged();
}

// ---------------------------------------------------------------- widgets

void UI::set_visible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    if (!on && (koordinat_yardim_ || p5_yardim_)) {
        koordinat_yardim_ = p5_yardim_ = false;
        emit dialogsChanged();
    }
    emit visibleChanged();
}

void UI::go_to(Page page) {
    if (page == page_) return;
    page_ = page;
    emit pagesChanged();
}

void UI::show_page(Page page, bool on) {
    if (on)
        go_to(page);
    else if (page_ == page)
        go_to(Page::None);
}

void UI::set_p2_1(bool on) {
    if (on == p2_1_) return;
    p2_1_ = on;
    emit pagesChanged();
}

void UI::set_vazgec(bool on) {
    if (on == vazgec_) return;
    vazgec_ = on;
    emit pagesChanged();
}

void UI::set_p2_hata(const QString& text) {
    if (text == p2_hata_) return;
    p2_hata_ = text;
    emit p2_hataChanged();
}

void UI::set_Enlem(double deg) {
    const double v = spin_value(deg, -kLatMax, kLatMax, kCoordScale);
    if (v == enlem_box_) return;
    stored_place_ = false;
    enlem_box_ = v;
    emit EnlemChanged();
    if (!typing_) {
        typed_[0].reset();
        if (!typed_[1]) set_koordinat_hata(QString());
        emit coordinate_textsChanged();
    }
}

void UI::set_Boylam(double deg) {
    const double v = spin_value(deg, -kLonMax, kLonMax, kCoordScale);
    if (v == boylam_box_) return;
    stored_place_ = false;
    boylam_box_ = v;
    emit BoylamChanged();
    if (!typing_) {
        typed_[1].reset();
        if (!typed_[0]) set_koordinat_hata(QString());
        emit coordinate_textsChanged();
    }
}

QString UI::Enlem_metni() const { return typed_[0] ? *typed_[0] : coordinate_shown(enlem_box_, dil()); }

QString UI::Boylam_metni() const { return typed_[1] ? *typed_[1] : coordinate_shown(boylam_box_, dil()); }

QString UI::coordinate_problem(int axis, const QString& text) const {
    const auto read = read_coordinate_text(text);
    const auto out_of_range = [](int a, double v) { return std::abs(v) > (a == 0 ? kLatMax : kLonMax); };
    if (!read)
        return tr("“%1” bir koordinat olarak okunamadı. Dereceyi ondalık sayı olarak yazın, "
                  "noktayla ya da virgülle (41.0138 ya da 41,0138); enlem ve boylamı birlikte de "
                  "yapıştırabilirsiniz (41.0138, 28.9497).")
            .arg(text.trimmed());
    const bool lat_bad = out_of_range(axis, read->first);
    const bool lon_bad = read->second && out_of_range(1, *read->second);
    if ((axis == 0 && lat_bad) || (read->second && lat_bad))
        return tr("Enlem -90 ile 90 derece arasında olmalı; “%1” bunun dışında.").arg(text.trimmed());
    if (lat_bad || lon_bad)
        return tr("Boylam -180 ile 180 derece arasında olmalı; “%1” bunun dışında.").arg(text.trimmed());
    return {};
}

void UI::type_coordinate(int axis, const QString& text) {
    if (axis != 0 && axis != 1) return;
    typed_[axis] = text;
    // A single value is taken as it is typed; a pair (still being typed, perhaps) when the box is
    // left, and anything unreadable is told then.
    if (!coordinate_problem(axis, text).isEmpty()) return;
    const CoordinateText read = *read_coordinate_text(text);
    if (read.second) return;
    typing_ = true;
    if (axis == 0)
        set_Enlem(read.first);
    else
        set_Boylam(read.first);
    typing_ = false;
}

bool UI::commit_coordinates() {
    for (int axis : {0, 1}) {
        if (!typed_[axis]) continue;
        const QString problem = coordinate_problem(axis, *typed_[axis]);
        if (!problem.isEmpty()) {
            set_koordinat_hata(problem);
            return false;
        }
    }
    for (int axis : {0, 1}) {
        if (!typed_[axis]) continue;
        const CoordinateText read = *read_coordinate_text(*typed_[axis]);
        typed_[axis].reset();
        typing_ = true;
        if (read.second) {  // a pasted pair: latitude and longitude, each in its box
            typed_[1 - axis].reset();
            set_Enlem(read.first);
            set_Boylam(*read.second);
        } else if (axis == 0) {
            set_Enlem(read.first);
        } else {
            set_Boylam(read.first);
        }
        typing_ = false;
    }
    set_koordinat_hata(QString());
    emit coordinate_textsChanged();
    return true;
}

void UI::set_koordinat_hata(const QString& text) {
    if (text == koordinat_hata_) return;
    koordinat_hata_ = text;
    emit koordinat_hataChanged();
}

void UI::set_Zaman(double hours) {
    const double v = spin_value(hours, kZoneMin, kZoneMax, kZoneScale);
    if (v == zaman_) return;
    zaman_ = v;
    emit ZamanChanged();
}

void UI::set_cihaz(bool on) {
    if (on)
        set_zone_choice(DeviceZone);
    else if (zone_choice_ == DeviceZone)
        set_zone_choice(FixedZone);
}

void UI::set_zone_choice(int choice) {
    if (choice < DeviceZone || choice > FixedZone || choice == zone_choice_) return;
    if (choice == PlaceZone && place_zone_.isEmpty()) return;
    zone_choice_ = choice;
    emit cihazChanged();
}

QString UI::place_zone_text() const { return zone_text(place_zone_); }

QString UI::device_zone_text() const {
    const QString text = zone_text(device_zone_);
    return text.isEmpty() ? device_zone_ : text;
}

QString UI::directory_zone(const QString& country, const QString& city) const {
    if (!pc_ || country.isEmpty() || city.isEmpty()) return QString();
    const std::string name = pc_->city_directory().zone_of(country.toStdString(), city.toStdString());
    return Zone::named(name) ? QString::fromStdString(name) : QString();
}

void UI::set_altitude(double metres) {
    const double v = spin_value(metres, kAltMin, kAltMax, 1);
    if (v == draft_.altitude_m) return;
    draft_.altitude_m = v;
    emit altitudeChanged();
}

// ---------------------------------------------------------------- the calculation draft

void UI::take_draft() {
    draft_ = settings_.calc();
    family_ = family_of(draft_.method_choice);
    if (family_ == CalcFamily::conventional) conventional_ = draft_.method_choice;
    if (family_ == CalcFamily::official) official_ = draft_.method_choice;
    if (draft_.temkin_mode == TemkinMode::manual && draft_.temkin_min) temkin_minutes_ = *draft_.temkin_min;
    // The Hijri rule and the week's end as stored; a value no row offers is kept as it is. Before
    // the first setup the rule follows the method until the user picks one (Diyanet's methods take
    // Diyanet's own months).
    hijri_rule_ = QString::fromStdString(settings_.method());
    hijri_rule_chosen_ = settings_.ayarlar_tamam();
    week_end_ = settings_.hafta_son_gun();
    emit modelChanged();
    emit advancedChanged();
    emit p4Changed();
    emit altitudeChanged();
    emit temikin_min_metodChanged();
    update_groups();
}

void UI::update_groups() {
    p5_hibrit_ = family_ == CalcFamily::hybrid;
    // adim5 is the conventional and almanac methods' own; an authority's timetable has its rule.
    p5_praytimes_ = family_ == CalcFamily::conventional || family_ == CalcFamily::almanac;
    label2_ = family_ == CalcFamily::conventional;
    // An authority's timetable applies no temkin: its factors are not asked for.
    p5_temkin_factors_ = draft_.temkin_mode != TemkinMode::none && family_ != CalcFamily::official;
    temikin_min_metod_min_shown_ =
        draft_.temkin_mode == TemkinMode::manual && family_ != CalcFamily::official;
    emit groupsChanged();
}

void UI::set_model(int family) {
    if (!offers(family_choices(), static_cast<CalcFamily>(family))) return;
    const auto f = static_cast<CalcFamily>(family);
    if (f != family_) {
        family_ = f;
        emit modelChanged();
    }
    switch (family_) {
        case CalcFamily::hybrid:
            draft_.method_choice = Method::hybrid;
            break;
        case CalcFamily::conventional:
            draft_.method_choice = conventional_;
            break;
        case CalcFamily::almanac:
            draft_.method_choice = Method::turktakvim;
            break;
        case CalcFamily::official:
            draft_.method_choice = official_;
            break;
    }
    emit oneriChanged();
    emit p4Changed();
    // The groups follow the user's choice, also a choice of the row already chosen.
    update_groups();
}

QString UI::metod() const { return spelled(method_spellings(), conventional_); }

void UI::set_metod(const QString& method) {
    const auto m = offered_value(method_spellings(), method);
    if (!m || *m == conventional_) return;
    conventional_ = *m;
    if (family_ == CalcFamily::conventional) draft_.method_choice = conventional_;
    emit advancedChanged();
}

QString UI::resmi() const { return spelled(method_spellings(), official_); }

void UI::set_resmi(const QString& method) {
    const std::string utf8 = method.toStdString();
    const auto m = parse_spelling(method_spellings(), std::string_view(utf8));
    if (!m || !official_label(*m) || *m == official_) return;
    official_ = *m;
    if (family_ == CalcFamily::official) draft_.method_choice = official_;
    emit advancedChanged();
    emit oneriChanged();
    emit p4Changed();
}

QString UI::oneri() const {
    const std::string country = ulke_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a || draft_.method_choice == a->method) return {};
    //: %1: where ("Türkiye'deki"), %2: whose timetable ("Diyanet")
    return QCoreApplication::translate("AdvancedPage",
                                       "%1 camiler %2 takvimini kullanır — %2 resmi takvimini seç")
        .arg(choice_text(a->where), choice_text(a->whose));
}

void UI::oneriyi_sec() {
    const std::string country = ulke_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return;
    official_ = a->method;
    set_model(static_cast<int>(CalcFamily::official));
    emit advancedChanged();
}

QString UI::p4_resmi() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return {};
    //: %1: the authority's name ("Diyanet İşleri Başkanlığı")
    return QCoreApplication::translate("ChoicePage", "%1 — camilerin vakitleri").arg(choice_text(a->name));
}

QString UI::p4_resmi_satir() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return {};
    //: %1: where ("Türkiye'deki")
    return QCoreApplication::translate("ChoicePage",
                                       "%1 camilerin uyduğu takvim: ezan bu vakitlerde okunur.")
        .arg(choice_text(a->where));
}

int UI::p4_secim() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (a && draft_.method_choice == a->method) return 0;
    if (draft_.method_choice == Method::hybrid) return 1;
    return -1;
}

void UI::p4_sec(int choice) {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (choice == 0 && a) {
        official_ = a->method;
        set_model(static_cast<int>(CalcFamily::official));
        emit advancedChanged();
    } else if (choice == 1) {
        set_model(static_cast<int>(CalcFamily::hybrid));
    }
}

QString UI::mid_metod() const { return spelled(mid_angle_mode_spellings(), draft_.mid_angle_mode); }

void UI::set_mid_metod(const QString& mode) {
    if (const auto m = offered_value(mid_angle_mode_spellings(), mode)) set_field(draft_.mid_angle_mode, *m);
}

QString UI::nearest() const { return spelled(nearest_mode_spellings(), draft_.nearest_mod); }

void UI::set_nearest(const QString& mode) {
    if (const auto m = offered_value(nearest_mode_spellings(), mode)) set_field(draft_.nearest_mod, *m);
}

QString UI::gece() const { return spelled(midnight_style_spellings(), draft_.midnight_style); }

void UI::set_gece(const QString& style) {
    if (const auto s = offered_value(midnight_style_spellings(), style)) set_field(draft_.midnight_style, *s);
}

void UI::set_asr(double ratio) {
    if (offers(asr_shadow_choices(), ratio)) set_field(draft_.asr_shadow_ratio, ratio);
}

QString UI::temikin_min_metod() const { return spelled(temkin_mode_spellings(), draft_.temkin_mode); }

void UI::set_temikin_min_metod(const QString& mode) {
    const auto m = offered_value(temkin_mode_spellings(), mode);
    if (!m) return;
    if (*m != draft_.temkin_mode) {
        draft_.temkin_mode = *m;
        emit temikin_min_metodChanged();
    }
    // No temkin stores no minutes (0), the manual one the box's; the standard one computes its own.
    switch (draft_.temkin_mode) {
        case TemkinMode::none:
            draft_.temkin_min = 0.0;
            break;
        case TemkinMode::manual:
            draft_.temkin_min = temkin_minutes_;
            break;
        case TemkinMode::standard:
            draft_.temkin_min.reset();
            break;
    }
    update_groups();
}

void UI::set_temikin_min_metod_min(double minutes) {
    if (minutes == temkin_minutes_) return;
    temkin_minutes_ = minutes;
    if (draft_.temkin_mode == TemkinMode::manual) draft_.temkin_min = minutes;
    emit advancedChanged();
}

double UI::faktor(int n) const {
    const auto order = factor_order();
    if (n < 1 || n > static_cast<int>(order.size())) return 0;
    return draft_.factor.of(order[static_cast<std::size_t>(n - 1)]);
}

void UI::set_faktor(int n, double factor) {
    const auto order = factor_order();
    if (n < 1 || n > static_cast<int>(order.size())) return;
    const TimeId id = order[static_cast<std::size_t>(n - 1)];
    const auto named = draft_.factor.named();
    if (draft_.factor.of(id) == factor && std::find(named.begin(), named.end(), id) != named.end()) return;
    draft_.factor.set(id, factor);
    emit advancedChanged();
}

QString UI::takvim() const {
    if (hijri_rule_chosen_) return hijri_rule_;
    return QString::fromLatin1(default_hijri_method(draft_.method_choice).data(),
                               static_cast<qsizetype>(default_hijri_method(draft_.method_choice).size()));
}

QString UI::geceyarisi() const { return spelled(midnight_mode_spellings(), draft_.midnight_mode); }

void UI::set_geceyarisi(const QString& mode) {
    if (const auto m = offered_value(midnight_mode_spellings(), mode)) set_field(draft_.midnight_mode, *m);
}

void UI::set_takvim(const QString& rule) {
    if (!offers(hijri_rule_choices(), std::string_view(rule.toStdString()))) return;
    if (rule == takvim() && hijri_rule_chosen_) return;
    hijri_rule_ = rule;
    hijri_rule_chosen_ = true;
    emit advancedChanged();
}

void UI::set_hafta(int day) {
    if (day == week_end_ || !offers(week_end_choices(), day)) return;
    week_end_ = day;
    emit advancedChanged();
}

// ---------------------------------------------------------------- the selectors' rows

QVariantList UI::model_choices() const {
    return labeled_rows(family_choices(), [](CalcFamily f) { return QVariant(static_cast<int>(f)); });
}
QVariantList UI::metod_choices() const { return spelled_rows(method_spellings()); }
QVariantList UI::resmi_choices() const {
    QVariantList rows;
    for (const OfficialMethod& m : official_methods())
        rows.append(QVariantMap{{QStringLiteral("label"), choice_text(official_label(m.method))},
                                {QStringLiteral("value"), spelled(method_spellings(), m.method)}});
    return rows;
}
QVariantList UI::mid_metod_choices() const { return spelled_rows(mid_angle_mode_spellings()); }
QVariantList UI::nearest_choices() const { return spelled_rows(nearest_mode_spellings()); }
QVariantList UI::gece_choices() const { return spelled_rows(midnight_style_spellings()); }
QVariantList UI::asr_choices() const {
    return labeled_rows(asr_shadow_choices(), [](double r) { return QVariant(r); });
}
QVariantList UI::temikin_min_metod_choices() const { return spelled_rows(temkin_mode_spellings()); }
QVariantList UI::geceyarisi_choices() const { return spelled_rows(midnight_mode_spellings()); }
QVariantList UI::takvim_choices() const {
    return labeled_rows(hijri_rule_choices(), [](std::string_view r) {
        return QVariant(QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size())));
    });
}
QVariantList UI::hafta_choices() const {
    return labeled_rows(week_end_choices(), [](int day) { return QVariant(day); });
}

}  // namespace orv
