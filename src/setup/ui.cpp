#include "ui.hpp"

#include <QCoreApplication>
#include <QTimer>
#include <QTranslator>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/prayer_calc.hpp"
#include "shell/global.hpp"

namespace orv {

namespace {

// The conventional methods in the order of the selector metod.
constexpr std::array<const char*, 9> kMethods{"MWL",    "ISNA",   "Egypt",   "UmmalQura", "Karachi",
                                              "France", "Russia", "Diyanet", "MABIMS"};
// The week-end day stored for each item of hafta (0 = Sunday ... 6 = Saturday): the selector
// lists Friday to Thursday.
constexpr std::array<int, 7> kHaftaSonGun{5, 6, 0, 1, 2, 3, 4};
constexpr std::array<double, 3> kAsrShadow{1.0, 2.0, 1.33};
constexpr std::array<const char*, 3> kMidnightModes{"one_seventh", "third", "half"};
// The keys of the temkin factors, in the order of faktor1 to faktor9.
constexpr std::array<const char*, 9> kFactorKeys{"fajr_min",       "ishrak_min",  "tulu_min",
                                                 "zeval_min",      "zuhr_min",    "asr_min",
                                                 "ikindi_ker_min", "maghrib_min", "isha_min"};

double rounded(double v, double scale) { return std::round(v * scale) / scale; }

// A spin box's value: clamped into its range and rounded to its decimals.
double spin_value(double v, double lo, double hi, double scale) {
    if (!std::isfinite(v)) return rounded(std::clamp(0.0, lo, hi), scale);
    return rounded(std::clamp(v, lo, hi), scale);
}

template <std::size_t N, typename T>
T pick(const std::array<T, N>& table, int index) {
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

std::optional<double> number_of(const Record& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace

UI::UI(Global& global, QObject* parent) : QObject(parent), g_(global) {
    // The two lists span the page's width: their popups are kept inside the window sideways too.
    ulke_list_.setProperty("x_auto", true);
    sehir_list_.setProperty("x_auto", true);
    connect(&ulke_list_, &ListButton::item_selected, this,
            [this](const QString& text, const QString&) { country_chosen(text); });
    connect(&sehir_list_, &ListButton::item_selected, this,
            [this](const QString& text, const QString&) { city_chosen(text); });
}

UI::~UI() = default;

// ---------------------------------------------------------------- the lists

void UI::basla() {
    // Without a directory at hand (the main screen hands it over at its start) the list is filled
    // at the next call.
    if (!baslandi_ && g_.citi) {
        std::vector<std::pair<QString, QString>> countries;
        if (g_.citi->is_object()) {
            countries.reserve(g_.citi->size());
            for (const auto& [name, country] : g_.citi->items()) {
                const QString n = QString::fromStdString(name);
                countries.emplace_back(n, n);
            }
        }
        baslandi_ = true;
        ulke_list_.add_items(countries);
    }
    set_visible(true);
}

void UI::menuden_ac() {
    set_p2_1(false);
    set_page(4, false);
    set_page(3, false);
    set_page(2, false);
    set_page(1, true);
    set_page(0, false);
    basla();
    set_vazgec(true);
}

void UI::country_chosen(const QString& name) {
    ulke_ = name;
    sehir_.clear();
    koor_ = nullptr;
    sehir_list_.clear();
    // The cities follow one frame later. A later country choice within that frame supersedes
    // this one, so a list is never filled twice.
    const int generation = ++country_generation_;
    QTimer::singleShot(0, this, [this, generation] { fill_cities(generation); });
}

void UI::fill_cities(int generation) {
    if (generation != country_generation_ || !g_.citi || !g_.citi->is_object()) return;
    const auto country = g_.citi->find(ulke_.toStdString());
    if (country == g_.citi->end() || !country->is_object()) return;
    const auto cities = country->find("cities");
    if (cities == country->end() || !cities->is_object()) return;
    std::vector<std::pair<QString, QString>> names;
    names.reserve(cities->size());
    for (const auto& [name, entry] : cities->items()) {
        const QString n = QString::fromStdString(name);
        names.emplace_back(n, n);
    }
    sehir_list_.add_items(names);
}

void UI::city_chosen(const QString& name) {
    sehir_ = name;
    koor_ = nullptr;
    if (!g_.citi || !g_.citi->is_object()) return;
    const auto country = g_.citi->find(ulke_.toStdString());
    if (country == g_.citi->end() || !country->is_object() || !country->contains("cities")) return;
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
    set_page(0, false);
    set_page(1, true);
}

void UI::on_p2_pressed() {
    // The chosen city is the place while the coordinate tab still shows exactly its values; the
    // directory's own coordinates then count, not the spin boxes' rounded ones.
    if (koor_ && !sehir_.isEmpty() && city_reference_ && enlem_box_ == city_reference_->first &&
        boylam_box_ == city_reference_->second) {
        ses_ = true;
        enlem_ = *number_of(*koor_, "lat");
        boylam_ = *number_of(*koor_, "lon");
    } else {
        ses_ = false;
        enlem_ = enlem_box_;
        boylam_ = boylam_box_;
    }

    const Record nearest = g_.pc ? g_.pc->find_nearest_city(enlem_, boylam_) : Record(nullptr);
    const Record* entry = nullptr;
    if (nearest.is_object() && nearest["country"].is_string() && nearest["city"].is_string() && g_.citi) {
        const auto country = g_.citi->find(nearest["country"].get<std::string>());
        if (country != g_.citi->end() && country->contains("cities")) {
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
    // A city without an offset leaves the offset as it was (the previous place's, or the user's):
    // a better guess than UTC, and the next page shows it. A city without an altitude counts as at
    // sea level: the advanced page is seldom opened, and a stale altitude would go unnoticed.
    if (const auto tz = number_of(*entry, "tz")) set_Zaman(*tz);
    set_altitude(number_of(*entry, "alt").value_or(0.0));

    set_page(1, false);
    set_page(2, true);
}

void UI::on_p2_1_pressed() {
    set_page(0, true);
    set_page(1, false);
}

void UI::on_p3_pressed() {
    cihaz_zaman_ = cihaz_;
    set_page(2, false);
    set_page(3, true);
}

void UI::on_p3_2_pressed() {
    set_page(2, false);
    set_page(1, true);
}

void UI::on_p4_pressed() {
    set_page(3, false);
    set_page(4, true);
    sehir_list_.set_s(0);
}

void UI::on_bitir_pressed() { finish(); }
void UI::on_tamamla_pressed() { finish(); }

void UI::on_p5_4_pressed() {
    set_page(4, false);
    set_page(3, true);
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
    // 1. Place: the chosen city, or the working coordinates (also when no city was ever chosen).
    if (ses_ && koor_) {
        g_.ulke = ulke_.toStdString();
        g_.sehir = sehir_.toStdString();
        g_.lat = *number_of(*koor_, "lat");
        g_.lon = *number_of(*koor_, "lon");
    } else {
        g_.ulke.reset();
        g_.sehir.reset();
        g_.lat = enlem_;
        g_.lon = boylam_;
    }
    // 2. Zone.
    if (cihaz_) {
        g_.timezone_offset_hours = "cihaz";
    } else {
        g_.timezone_offset_hours = zaman_;
    }
    // 3. Method.
    switch (model_) {
        case 1:
            g_.method_choice = pick(kMethods, metod_);
            break;
        case 2:
            g_.method_choice = "turktakvim";
            break;
        default:
            g_.method_choice = "hybrid";
    }
    g_.adim5 = adim5_;
    g_.mid_angle_mode = mid_metod_ == 1 ? "linear" : "csv";
    g_.cihaz_zaman = cihaz_zaman_.value_or(cihaz_);
    g_.apply_atmospheric = atmosfer_;
    g_.apply_bias_cor = bolge_;
    g_.altitude_m = altitude_;
    g_.adim1 = adim1_;
    g_.adim2 = adim2_;
    g_.adim3 = adim3_;
    g_.adim4 = adim4_;
    g_.nearest_mod = nearest_ == 1 ? "cografi" : "dinamik";
    g_.midnight_style = gece_ == 1 ? "geceYarisi" : "hesap";
    g_.asr_shadow_ratio = pick(kAsrShadow, asr_);
    switch (temikin_min_metod_) {
        case 1:
            g_.temkin_mode = "none";
            g_.temkin_min = 0.0;
            break;
        case 2:
            g_.temkin_mode = "manual";
            g_.temkin_min = temikin_min_metod_min_;
            break;
        default:
            g_.temkin_mode = "standart";
            g_.temkin_min.reset();
    }
    g_.fajr_angle = fecr_aci_;
    g_.isha_angle = isha_aci_;
    const std::array<double, 9> factors{faktor1_, faktor2_, faktor3_, faktor4_, faktor5_,
                                        faktor6_, faktor7_, faktor8_, faktor9_};
    Record factor = Record::object();
    for (std::size_t i = 0; i < factors.size(); ++i) factor[kFactorKeys[i]] = factors[i];
    g_.factor = std::move(factor);
    g_.midnight_mode = pick(kMidnightModes, geceyarisi_);
    g_.method = takvim_ == 1 ? "basic" : "ummalqura";
    g_.hafta_son_gun = pick(kHaftaSonGun, hafta_);
    g_.ayarlar_tamam = true;

    const bool saved = g_.write_con(false, true);
    emit kayit_tamam();
    return saved;
}

// ---------------------------------------------------------------- language

void UI::set_language(const QString& code) {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    // The source texts are Turkish: only English needs a catalogue.
    if (code != QLatin1String("en")) return;
    translator_ = new QTranslator(this);
    if (translator_->load(QStringLiteral(":/i18n/setup_en.qm"))) {
        QCoreApplication::installTranslator(translator_);
    } else {
        qWarning("The wizard's English catalogue is missing; its texts stay Turkish.");
    }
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

void UI::set_page(int index, bool on) {
    bool& page = p_[index];
    if (page == on) return;
    page = on;
    emit pagesChanged();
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
    enlem_box_ = v;
    emit EnlemChanged();
}

void UI::set_Boylam(double deg) {
    const double v = spin_value(deg, -kLonMax, kLonMax, kCoordScale);
    if (v == boylam_box_) return;
    boylam_box_ = v;
    emit BoylamChanged();
}

void UI::set_Zaman(double hours) {
    const double v = spin_value(hours, kZoneMin, kZoneMax, kZoneScale);
    if (v == zaman_) return;
    zaman_ = v;
    emit ZamanChanged();
}

void UI::set_cihaz(bool on) {
    if (on == cihaz_) return;
    cihaz_ = on;
    emit cihazChanged();
}

void UI::set_altitude(double metres) {
    const double v = spin_value(metres, kAltMin, kAltMax, 1);
    if (v == altitude_) return;
    altitude_ = v;
    emit altitudeChanged();
}

void UI::set_model(int index) {
    // The groups follow the user's choice; until the first one the layout's visibility holds.
    if (index != model_) {
        model_ = index;
        emit modelChanged();
    }
    p5_hibrit_ = index == 0;
    p5_praytimes_ = index != 0;
    label2_ = index == 1;
    emit groupsChanged();
}

void UI::set_temikin_min_metod(int index) {
    if (index != temikin_min_metod_) {
        temikin_min_metod_ = index;
        emit temikin_min_metodChanged();
    }
    p5_temkin_factors_ = index != 1;
    temikin_min_metod_min_shown_ = index == 2;
    emit groupsChanged();
}

}  // namespace orv
