// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui.hpp"

#include <QCollator>
#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <cmath>

#include "language/language_service.hpp"
#include "calc/prayer_calc.hpp"
#include "common/date.hpp"
#include "settings/settings_schema.hpp"
#include "setup/coordinate_text.hpp"
#include "zone/zone.hpp"

namespace orv {

namespace {

// The place a zone was chosen for: its coordinates.
QString place_key(double lat, double lon) { return QStringLiteral("%1 %2").arg(lat, 0, 'g', 12).arg(lon, 0, 'g', 12); }

}  // namespace

UI::UI(Settings& settings, QObject* parent)
    : QObject(parent),
      settings_(settings),
      directory_([] { return nullptr; }),
      calculator_([] { return nullptr; }),
      device_locale_(QLocale::system()) {
    // The pages' controllers' changes are the wizard's too (its properties of the same names).
    connect(&welcome_, &WelcomeStep::language_chosen, this, &UI::choose_language);
    connect(this, &UI::dilChanged, &welcome_, &WelcomeStep::dilChanged);
    // An edited coordinate box: the stored place is no longer the place shown.
    connect(&place_, &PlaceStep::EnlemChanged, this, [this] {
        stored_place_ = false;
        emit EnlemChanged();
    });
    connect(&place_, &PlaceStep::BoylamChanged, this, [this] {
        stored_place_ = false;
        emit BoylamChanged();
    });
    connect(&place_, &PlaceStep::coordinate_textsChanged, this, &UI::coordinate_textsChanged);
    connect(&place_, &PlaceStep::koordinat_hataChanged, this, &UI::koordinat_hataChanged);
    connect(&place_, &PlaceStep::p2_hataChanged, this, &UI::p2_hataChanged);
    connect(&zone_, &ZoneStep::ZamanChanged, this, &UI::ZamanChanged);
    connect(&zone_, &ZoneStep::cihazChanged, this, &UI::cihazChanged);
    connect(&method_, &MethodStep::modelChanged, this, &UI::modelChanged);
    connect(&method_, &MethodStep::advancedChanged, this, &UI::advancedChanged);
    connect(&method_, &MethodStep::altitudeChanged, this, &UI::altitudeChanged);
    connect(&method_, &MethodStep::temikin_min_metodChanged, this, &UI::temikin_min_metodChanged);
    connect(&method_, &MethodStep::groupsChanged, this, &UI::groupsChanged);
    connect(&method_, &MethodStep::oneriChanged, this, &UI::oneriChanged);
    connect(&method_, &MethodStep::choicesChanged, this, &UI::choicesChanged);
    connect(&choice_, &ChoiceStep::p4Changed, this, &UI::p4Changed);
    set_language_service(nullptr);
    take_draft();
    // The lists hand out the directory's own names as their data; the texts are in the language.
    connect(&ulke_list_, &ListButton::item_selected, this, [this](const QString&, const QString& data) {
        if (!relisting_) country_chosen(data);
    });
    connect(&sehir_list_, &ListButton::item_selected, this, [this](const QString&, const QString& data) {
        if (!relisting_) city_chosen(data);
    });
}

UI::~UI() = default;

void UI::set_sources(DirectorySource directory, CalculatorSource calculator) {
    directory_ = std::move(directory);
    calculator_ = std::move(calculator);
}

void UI::use_calculator(const PrayerCalc* pc) {
    set_sources([pc] { return pc ? &pc->city_directory() : nullptr; }, [pc] { return pc; });
}

namespace {
UI* g_qml_instance = nullptr;
}  // namespace

void UI::expose_to_qml(UI* instance) { g_qml_instance = instance; }

UI* UI::create(QQmlEngine*, QJSEngine*) {
    // The engine must not delete the instance that C++ owns when the engine goes.
    if (g_qml_instance) QJSEngine::setObjectOwnership(g_qml_instance, QJSEngine::CppOwnership);
    return g_qml_instance;
}

QVariantList UI::languages() const { return language_->languages(); }

QRegularExpression UI::number_pattern() {
    // The minus sign stands as itself (U+2212) beside the hyphen-minus.
    static const QRegularExpression pattern(QStringLiteral("[-+\u2212]?[0-9]*([.,][0-9]*)?"));
    return pattern;
}

// ---------------------------------------------------------------- the lists

void UI::basla() {
    // Without a directory at hand (the main screen hands it over at its start) the list is filled
    // at the next call.
    if (!baslandi_ && directory_()) {
        baslandi_ = true;
        ulke_list_.add_entries(country_entries());
        suggest_place();
    }
    // Opening, the wizard starts from the settings in force; already open, it keeps its edits.
    if (!visible_) {
        place_.drop_typed();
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
    const StoredSetup g = read_stored_setup(settings_);
    if (!g.setup_complete || !directory_()) return;
    // The zone as stored: the device's, the place's by name, or the fixed offset.
    const std::optional<Zone> stored_zone = chosen_zone(g.device_clock, g.timezone_offset_hours, g.timezone_name);
    const bool device = !stored_zone;
    if (stored_zone) set_Zaman(g.timezone_offset_hours.get<double>());
    cihaz_zaman_.reset();

    // The lists show the stored city, or for own coordinates the city nearest to them; the
    // coordinate boxes show the stored coordinates either way.
    QString country, city;
    if (g.country && g.city) {
        country = QString::fromStdString(*g.country);
        city = QString::fromStdString(*g.city);
    } else if (const PrayerCalc* pc = calculator_()) {
        if (const auto nearest = pc->city_directory().nearest_city(g.lat, g.lon)) {
            country = QString::fromStdString(nearest->country);
            city = QString::fromStdString(nearest->city);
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
    zone_.take(stored_zone && !stored_zone->is_fixed() ? QString::fromStdString(stored_zone->name())
                                                       : directory_zone(country, city),
               device ? DeviceZone : stored_zone->is_fixed() ? FixedZone : PlaceZone);
    zone_place_ = place_key(g.lat, g.lon);
    // With the device's zone, the offset box shows the place's offset for a switch to a fixed one.
    if (device) {
        if (const auto zone = Zone::named(place_zone().toStdString()))
            set_Zaman(zone->offset_hours_at(unix_time_now()));
        else if (koor_)
            if (koor_->tz) set_Zaman(*koor_->tz);
    }
    set_Enlem(g.lat);
    set_Boylam(g.lon);
    const bool city_is_place = g.country && g.city && koor_;
    if (!city_is_place) {
        // Own coordinates stay own coordinates, also where they round to the nearest city's.
        koor_ = nullptr;
        city_reference_.reset();
    } else {
        city_reference_ = {Enlem(), Boylam()};
    }
    city_is_place_ = city_is_place;
    enlem_ = g.lat;
    boylam_ = g.lon;
    stored_country_ = country;
    method_.set_country(ulke_);
    choice_.set_place_country(country);
    stored_place_ = true;
}

void UI::country_chosen(const QString& name) {
    stored_place_ = false;
    ulke_ = name;
    method_.set_country(name);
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
    const StoredSetup stored = read_stored_setup(settings_);
    const CityDirectory* cities = directory_();
    if (stored.setup_complete || stored.country || !cities) return;
    if (const auto place = place_of_zone(cities->countries(), zone_.device_zone().toStdString())) {
        suggested_place_ = {QString::fromStdString(place->first), QString::fromStdString(place->second)};
    } else if (device_locale_.territory() != QLocale::AnyTerritory) {
        // A zone that names no place (UTC, an old alias): the country of the device's locale,
        // found by its English name ("Austria" for de_AT), with its first, largest place.
        const std::string name = QLocale::territoryToString(device_locale_.territory()).toStdString();
        const Country* country = find_country(cities->countries(), name);
        if (country == nullptr || country->damaged || country->cities.empty()) return;
        suggested_place_ = {QString::fromStdString(country->names.key),
                            QString::fromStdString(country->cities.front().names.key)};
    } else {
        return;
    }
    if (const int i = ulke_list_.index_of_data(suggested_place_->first); i > 0) ulke_list_.pick_item(i);
}

std::vector<ListButton::Entry> UI::country_entries() const {
    std::vector<ListButton::Entry> out;
    const CityDirectory* cities = directory_();
    if (!cities) return out;
    const std::string language = dil().toStdString();
    out.reserve(cities->countries().size());
    for (const Country& country : cities->countries())
        out.push_back({QString::fromStdString(shown_name(country.names, language)),
                       QString::fromStdString(country.names.key), entry_names(country.names)});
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
    const CityDirectory* directory = directory_();
    if (!directory) return out;
    const Country* country = directory->country(country_name.toStdString());
    if (country == nullptr) return out;
    const std::string language = dil().toStdString();
    out.reserve(country->cities.size());
    for (const CityEntry& city : country->cities)
        out.push_back({QString::fromStdString(shown_name(city.names, language)),
                       QString::fromStdString(city.names.key), entry_names(city.names)});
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
    const CityDirectory* directory = directory_();
    if (!directory) return;
    const CityEntry* entry = directory->entry(ulke_.toStdString(), name.toStdString());
    // A city without coordinates cannot be the place; the coordinate tab keeps its values.
    if (entry == nullptr || !entry->lat || !entry->lon) return;
    koor_ = entry;
    set_Enlem(*entry->lat);
    set_Boylam(*entry->lon);
    city_reference_ = {Enlem(), Boylam()};
}

// ---------------------------------------------------------------- the page moves

void UI::on_p1_pressed() {
    go_to(Page::Place);
}

void UI::on_p2_pressed() {
    if (!commit_coordinates()) return;
    // The stored place, untouched, stays as it is stored, with its zone and altitude.
    if (stored_place_) {
        place_.set_p2_hata(QString());
        go_to(Page::Zone);
        return;
    }
    // The chosen city is the place while the coordinate tab still shows exactly its values; the
    // directory's own coordinates then count, not the spin boxes' rounded ones.
    if (koor_ && !sehir_.isEmpty() && city_reference_ && Enlem() == city_reference_->first &&
        Boylam() == city_reference_->second) {
        city_is_place_ = true;
        enlem_ = *koor_->lat;
        boylam_ = *koor_->lon;
    } else {
        city_is_place_ = false;
        enlem_ = Enlem();
        boylam_ = Boylam();
    }

    const std::optional<NearestCity> nearest =
        calculator_() ? calculator_()->city_directory().nearest_city(enlem_, boylam_) : std::nullopt;
    const CityEntry* entry = nullptr;
    if (const CityDirectory* directory = directory_(); nearest && directory)
        entry = directory->entry(nearest->country, nearest->city);
    if (!entry || entry->damaged) {
        place_.set_p2_hata(
            tr("Şehir rehberi okunamadığı için saat dilimi ve rakım bulunamıyor; kurulum "
               "bu adımda kalır. Programı yeniden kurmak sorunu giderebilir."));
        return;
    }
    place_.set_p2_hata(QString());
    // A new place: its zone by name (the city's, or the nearest city's for own coordinates)
    // becomes the choice, as its clocks keep summer time. A city without a zone leaves the choice
    // (the place's zone turns into the fixed offset). The offset box shows the place's offset now;
    // a city without either leaves it as it was (the previous place's, or the user's): a better
    // guess than UTC, and the next page shows it. A city without an altitude counts as at sea
    // level: the advanced page is seldom opened, and a stale altitude would go unnoticed.
    const QString key = place_key(enlem_, boylam_);
    if (key != zone_place_) {
        zone_place_ = key;
        zone_.place_moved(city_is_place_
                              ? directory_zone(ulke_, sehir_)
                              : directory_zone(QString::fromStdString(nearest->country),
                                               QString::fromStdString(nearest->city)));
        if (const auto zone = Zone::named(place_zone().toStdString()))
            set_Zaman(zone->offset_hours_at(unix_time_now()));
        else if (entry->tz)
            set_Zaman(*entry->tz);
    }
    set_altitude(entry->alt_m.value_or(0.0));

    // A place in a country whose mosques keep an authority's timetable gets that timetable,
    // unless the place is still in the stored place's country (the user's method stays).
    const QString country =
        city_is_place_ ? ulke_ : QString::fromStdString(nearest->country);
    if (country != place_country()) {
        choice_.set_place_country(country);
        const std::string utf8 = country.toStdString();
        if (const CountryAuthority* a = authority_of_country(utf8); a && country != stored_country_)
            method_.choose_official(a->method);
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

WizardResult UI::result() const {
    WizardResult r;
    // The place: the chosen city, or the working coordinates (also when no city was ever chosen);
    // the stored place, untouched, as it is.
    if (stored_place_) {
        r.place = WizardResult::Place::Kept;
    } else if (city_is_place_ && koor_) {
        r.place = WizardResult::Place::City;
        r.country = ulke_.toStdString();
        r.city = sehir_.toStdString();
        r.lat = *koor_->lat;
        r.lon = *koor_->lon;
    } else {
        r.place = WizardResult::Place::Coordinates;
        r.lat = enlem_;
        r.lon = boylam_;
    }
    switch (zone_choice()) {
        case DeviceZone:
            r.zone = WizardResult::ZoneChoice::Device;
            break;
        case PlaceZone:
            r.zone = WizardResult::ZoneChoice::PlaceZone;
            r.place_zone = place_zone().toStdString();
            break;
        default:
            r.zone = WizardResult::ZoneChoice::Fixed;
            r.fixed_offset = Zaman();
            break;
    }
    // The calculation settings as the advanced page holds them.
    r.calc = method_.draft();
    r.device_clock = cihaz_zaman_.value_or(cihaz());
    r.hijri_rule = takvim().toStdString();
    r.week_end = hafta();
    return r;
}

bool UI::ayarlar_kaydet() {
    const bool saved = save_wizard_result(result(), settings_);
    emit kayit_tamam();
    return saved;
}

// ---------------------------------------------------------------- language

void UI::set_language(const QString& code) { language_->set_language(code); }

void UI::choose_language(const QString& code) {
    if (LanguageService::index_of(code) < 0) return;
    store_language(code, settings_);  // reaches the file with the wizard's save
    set_language(code);
}

void UI::set_language_service(LanguageService* service) {
    language_ = LanguageService::attach(language_, service, this, &UI::language_applied);
}

QString UI::dil() const { return language_->language(); }

void UI::language_applied(const QString&) {
    // The selectors' labels are written here, not by the QML engine's retranslation.
    relist();
    place_.language_changed();
    method_.retranslate();  // page 4's texts follow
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

QString UI::directory_zone(const QString& country, const QString& city) const {
    const PrayerCalc* pc = calculator_();
    if (!pc || country.isEmpty() || city.isEmpty()) return QString();
    const std::string name = pc->city_directory().zone_of(country.toStdString(), city.toStdString());
    return Zone::named(name) ? QString::fromStdString(name) : QString();
}

// ---------------------------------------------------------------- the calculation draft

void UI::take_draft() {
    const StoredSetup stored = read_stored_setup(settings_);
    method_.take_stored(stored.calc, stored.hijri_rule, stored.week_end, stored.setup_complete);
}

}  // namespace orv
