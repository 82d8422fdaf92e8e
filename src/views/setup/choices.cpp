// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choices.hpp"

#include <QCoreApplication>

namespace orv {

namespace {

// The page's texts share one translation context, whether its QML or this file holds them; the
// labels below name it literally, as the catalogue tools read them.
constexpr const char* kContext = "AdvancedPage";

constexpr LabeledValue<CalcFamily> kFamilies[] = {
    {CalcFamily::official, QT_TRANSLATE_NOOP("AdvancedPage", "Resmi takvimler")},
    {CalcFamily::hybrid, QT_TRANSLATE_NOOP("AdvancedPage", "Karma yöntem (önerilen)")},
    {CalcFamily::conventional, QT_TRANSLATE_NOOP("AdvancedPage", "Geleneksel yöntem")},
    {CalcFamily::almanac, QT_TRANSLATE_NOOP("AdvancedPage", "Almanak yöntemi")},
};
constexpr LabeledValue<double> kAsrShadow[] = {
    {1.0, QT_TRANSLATE_NOOP("AdvancedPage", "Bir misli (asr-ı evvel)")},
    {2.0, QT_TRANSLATE_NOOP("AdvancedPage", "İki misli (asr-ı sani, Hanefi)")},
    {1.33, QT_TRANSLATE_NOOP("AdvancedPage", "1,33 misli")},
};
constexpr LabeledValue<std::string_view> kHijriRules[] = {
    {"ummalqura", QT_TRANSLATE_NOOP("AdvancedPage", "Ümmü'l-Kurâ tabloları")},
    {"diyanet", QT_TRANSLATE_NOOP("AdvancedPage", "Diyanet'in hicri ayları")},
    {"basic", QT_TRANSLATE_NOOP("AdvancedPage", "Hesabi takvim")},
};
// Friday first: the days on which a week commonly ends come at the top.
constexpr LabeledValue<int> kWeekEnds[] = {
    {5, QT_TRANSLATE_NOOP("AdvancedPage", "Cuma")},     {6, QT_TRANSLATE_NOOP("AdvancedPage", "Cumartesi")},
    {0, QT_TRANSLATE_NOOP("AdvancedPage", "Pazar")},    {1, QT_TRANSLATE_NOOP("AdvancedPage", "Pazartesi")},
    {2, QT_TRANSLATE_NOOP("AdvancedPage", "Salı")},     {3, QT_TRANSLATE_NOOP("AdvancedPage", "Çarşamba")},
    {4, QT_TRANSLATE_NOOP("AdvancedPage", "Perşembe")},
};

constexpr CountryAuthority kCountryAuthorities[] = {
    {"Türkiye", Method::DiyanetOfficial, QT_TRANSLATE_NOOP("AdvancedPage", "Türkiye'deki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Diyanet"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Diyanet İşleri Başkanlığı")},
    {"Suudi Arabistan", Method::UmmalQuraOfficial, QT_TRANSLATE_NOOP("AdvancedPage", "Suudi Arabistan'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Ümmü'l-Kurâ"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Ümmü'l-Kurâ takvimi")},
    {"Malezya", Method::JAKIM, QT_TRANSLATE_NOOP("AdvancedPage", "Malezya'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "JAKIM"),
     QT_TRANSLATE_NOOP("AdvancedPage", "JAKIM e-Solat")},
    {"Singapur", Method::MUIS, QT_TRANSLATE_NOOP("AdvancedPage", "Singapur'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "MUIS"),
     QT_TRANSLATE_NOOP("AdvancedPage", "MUIS")},
    {"Endonezya", Method::Kemenag, QT_TRANSLATE_NOOP("AdvancedPage", "Endonezya'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Kemenag"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Kemenag")},
    {"Birleşik Arap Emirlikleri", Method::Dubai, QT_TRANSLATE_NOOP("AdvancedPage", "BAE'deki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "BAE Evkaf"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Evkaf Genel Müdürlüğü")},
    {"Kuveyt", Method::Kuwait, QT_TRANSLATE_NOOP("AdvancedPage", "Kuveyt'teki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Kuveyt Evkaf"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Kuveyt Evkaf ve İslami İşler Bakanlığı")},
    {"Katar", Method::Qatar, QT_TRANSLATE_NOOP("AdvancedPage", "Katar'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Katar Evkaf"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Katar Evkaf ve İslami İşler Bakanlığı")},
    {"İran", Method::Tehran, QT_TRANSLATE_NOOP("AdvancedPage", "İran'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Tahran Jeofizik Enstitüsü"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Tahran Üniversitesi Jeofizik Enstitüsü")},
    {"Birleşik Krallık", Method::MoonsightingCommittee,
     QT_TRANSLATE_NOOP("AdvancedPage", "Birleşik Krallık'taki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi")},
    {"Amerika Birleşik Devletleri", Method::MoonsightingCommittee,
     QT_TRANSLATE_NOOP("AdvancedPage", "ABD'deki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi")},
    {"Kanada", Method::MoonsightingCommittee, QT_TRANSLATE_NOOP("AdvancedPage", "Kanada'daki"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi"),
     QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi")},
};

}  // namespace

const CountryAuthority* authority_of_country(std::string_view country) {
    for (const auto& row : kCountryAuthorities)
        if (row.country == country) return &row;
    return nullptr;
}

const char* official_label(Method m) {
    switch (m) {
        case Method::DiyanetOfficial:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Diyanet İşleri Başkanlığı (Türkiye)");
        case Method::UmmalQuraOfficial:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Ümmü'l-Kurâ takvimi (Suudi Arabistan)");
        case Method::JAKIM:
            return QT_TRANSLATE_NOOP("AdvancedPage", "JAKIM e-Solat (Malezya)");
        case Method::MUIS:
            return QT_TRANSLATE_NOOP("AdvancedPage", "MUIS (Singapur)");
        case Method::Kemenag:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Kemenag (Endonezya)");
        case Method::Dubai:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Evkaf Genel Müdürlüğü (Birleşik Arap Emirlikleri)");
        case Method::Kuwait:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Evkaf ve İslami İşler Bakanlığı (Kuveyt)");
        case Method::Qatar:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Evkaf ve İslami İşler Bakanlığı (Katar)");
        case Method::Tehran:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Tahran Üniversitesi Jeofizik Enstitüsü (İran)");
        case Method::MoonsightingCommittee:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Hilal Gözlem Komitesi (Birleşik Krallık, ABD, Kanada)");
        default:
            return nullptr;
    }
}

CalcFamily family_of(Method m) {
    if (is_official_method(m)) return CalcFamily::official;
    switch (m) {
        case Method::hybrid:
            return CalcFamily::hybrid;
        case Method::turktakvim:
            return CalcFamily::almanac;
        default:
            return CalcFamily::conventional;
    }
}

const char* choice_label(Method m) {
    switch (m) {
        case Method::MWL:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Müslüman Dünya Birliği (MWL)");
        case Method::ISNA:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Kuzey Amerika İslam Topluluğu (ISNA)");
        case Method::Egypt:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Mısır Genel Araştırma Kurumu");
        case Method::UmmalQura:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Ümmü'l-Kurâ Üniversitesi, Mekke");
        case Method::Karachi:
            return QT_TRANSLATE_NOOP("AdvancedPage", "İslami İlimler Üniversitesi, Karaçi");
        case Method::France:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Fransa İslam Birliği (UOIF)");
        case Method::Russia:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Rusya Müslümanları Dini İdaresi");
        case Method::Diyanet:
            // Diyanet's two angles computed with the shadow factor 2: not its timetable, whose
            // ikindi is the first shadow length; the authorities' timetables are a family apart.
            return QT_TRANSLATE_NOOP("AdvancedPage", "Diyanet açılarıyla hesap (18°/17°, ikindi iki misli)");
        case Method::MABIMS:
            return QT_TRANSLATE_NOOP("AdvancedPage", "MABIMS (Malezya, Brunei, Endonezya, Singapur)");
        case Method::hybrid:      // the family selector's first row
        case Method::turktakvim:  // the almanac method, the family selector's last row
            return nullptr;
        default:  // the authorities' timetables have a selector of their own
            return nullptr;
    }
    return nullptr;
}

const char* choice_label(MidAngleMode m) {
    switch (m) {
        case MidAngleMode::csv:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Ölçülmüş açı tablosu");
        case MidAngleMode::linear:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Sabit açıdan tabloya doğrusal geçiş");
    }
    return nullptr;
}

const char* choice_label(NearestMode m) {
    switch (m) {
        case NearestMode::dynamic:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Güneşin yeterince alçaldığı en yakın enlem");
        case NearestMode::geographic:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Coğrafi olarak en yakın enlem");
    }
    return nullptr;
}

const char* choice_label(MidnightStyle s) {
    switch (s) {
        case MidnightStyle::whole_night:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Güneş batışından doğuşuna");
        case MidnightStyle::split_at_midnight:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Gece yarısı üzerinden");
    }
    return nullptr;
}

const char* choice_label(TemkinMode m) {
    switch (m) {
        case TemkinMode::standard:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Standart (yere göre hesaplanır)");
        case TemkinMode::none:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Temkin yok");
        case TemkinMode::manual:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Elle girilen süre");
    }
    return nullptr;
}

const char* choice_label(MidnightMode m) {
    switch (m) {
        case MidnightMode::one_seventh:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Yedide bir");
        case MidnightMode::third:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Üçte bir");
        case MidnightMode::half:
            return QT_TRANSLATE_NOOP("AdvancedPage", "Yarısı");
        case MidnightMode::angle:  // a stored setting the wizard keeps but does not offer
        case MidnightMode::other:
            return nullptr;
    }
    return nullptr;
}

std::span<const LabeledValue<CalcFamily>> family_choices() { return kFamilies; }
std::span<const LabeledValue<double>> asr_shadow_choices() { return kAsrShadow; }
std::span<const LabeledValue<std::string_view>> hijri_rule_choices() { return kHijriRules; }
std::span<const LabeledValue<int>> week_end_choices() { return kWeekEnds; }

QString choice_text(const char* label) { return QCoreApplication::translate(kContext, label); }

}  // namespace orv
