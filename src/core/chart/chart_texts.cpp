// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_texts.hpp"


#include "common/text_catalogue.hpp"

namespace orv {

namespace {

const ChartTexts kTurkish{
    "Namaz vakitleri",
    "Gece (yatsı–imsak)",
    "Ramazan",
    "Bugün",
    "Dini gün",
    "Tarih",
    "Saat",
    "Oruç",
    "—",
    " H",
    {"", "Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"},
    {"", "Muh", "Saf", "Reb.I", "Reb.II", "Cem.I", "Cem.II", "Rec", "Şab", "Ram", "Şev", "Zlk", "Zlh"},
};

const ChartTexts kEnglish{
    "Prayer times",
    "Night (isha–fajr)",
    "Ramadan",
    "Today",
    "Observance",
    "Date",
    "Time",
    "Fast",
    "—",
    " AH",
    {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"", "Muh", "Saf", "Rab.I", "Rab.II", "Jum.I", "Jum.II", "Raj", "Sha", "Ram", "Shaw", "Dhu.Q", "Dhu.H"},
};

constexpr std::array<std::string_view, 13> kGregorianLong[2] = {
    {"", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım",
     "Aralık"},
    {"", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"}};
constexpr std::array<std::string_view, 13> kHijriLong[2] = {
    {"", "Muharrem", "Safer", "Rebiülevvel", "Rebiülahir", "Cemaziyelevvel", "Cemaziyelahir", "Receb",
     "Şaban", "Ramazan", "Şevval", "Zilkade", "Zilhicce"},
    {"", "Muharram", "Safar", "Rabi al-Awwal", "Rabi al-Thani", "Jumada al-Ula", "Jumada al-Akhirah", "Rajab",
     "Shaban", "Ramadan", "Shawwal", "Dhu al-Qadah", "Dhu al-Hijjah"}};

std::size_t month_index(int month) { return month >= 1 && month <= 12 ? static_cast<std::size_t>(month) : 0; }

Language language_of(ChartLanguage language) {
    switch (language) {
        case ChartLanguage::en: return Language::en;
        case ChartLanguage::de: return Language::de;
        case ChartLanguage::ar: return Language::ar;
        case ChartLanguage::tr: break;
    }
    return Language::tr;
}

// The chart's words in German or Arabic: the calendar window's (its "YearChart" and
// "CalendarNames" words), with the few that only the chart file writes.
ChartTexts catalogue_texts(Language language, std::string_view title, std::string_view today,
                           std::string_view hijri_suffix) {
    const auto chart = [language](std::string_view turkish) { return catalogue_text(language, "YearChart", turkish); };
    ChartTexts t = kTurkish;
    t.title = title;
    t.night = chart(kTurkish.night);
    t.ramadan = chart(kTurkish.ramadan);
    t.today = today;
    t.observance = chart(kTurkish.observance);
    t.axis_date = chart(kTurkish.axis_date);
    t.axis_time = chart(kTurkish.axis_time);
    t.fast = catalogue_text(language, "orv::YearChartModel", kTurkish.fast);
    t.hijri_suffix = hijri_suffix;
    for (std::size_t m = 1; m < 13; ++m) {
        t.gregorian_months[m] = chart(kTurkish.gregorian_months[m]);
        t.hijri_months[m] = chart(kTurkish.hijri_months[m]);
    }
    return t;
}

const ChartTexts kGerman = catalogue_texts(Language::de, "Gebetszeiten", "Heute", " n. H.");
const ChartTexts kArabic = catalogue_texts(Language::ar, "مواقيت الصلاة", "اليوم", " هـ");

}  // namespace

ChartLanguage chart_language(std::string_view code) {
    if (code == "en") return ChartLanguage::en;
    if (code == "de") return ChartLanguage::de;
    if (code == "ar") return ChartLanguage::ar;
    return ChartLanguage::tr;
}

const ChartTexts& chart_texts(ChartLanguage language) {
    switch (language) {
        case ChartLanguage::en: return kEnglish;
        case ChartLanguage::de: return kGerman;
        case ChartLanguage::ar: return kArabic;
        case ChartLanguage::tr: break;
    }
    return kTurkish;
}

std::string_view chart_time_name(TimeId id, ChartLanguage language) {
    const TimeInfo& t = time_info(id);
    return language == ChartLanguage::en ? t.name_en : catalogue_text(language_of(language), "YearChart", t.name);
}

std::string chart_title(const YearChart& chart, ChartLanguage language, std::string_view place) {
    const ChartTexts& t = chart_texts(language);
    std::string s(t.title);
    s += ' ';
    s += std::to_string(chart.year);
    if (chart.calendar == ChartCalendar::hijri) s += t.hijri_suffix;
    if (!place.empty()) {
        s += " · ";
        s += place;
    }
    return s;
}

std::string chart_day_text(const ChartDay& day, ChartLanguage language) {
    const auto l = static_cast<std::size_t>(language == ChartLanguage::en);
    const auto named = [language, l](const std::array<std::string_view, 13>* names, int month) {
        const std::string_view turkish = names[0][month_index(month)];
        if (language == ChartLanguage::tr || language == ChartLanguage::en) return names[l][month_index(month)];
        return catalogue_text(language_of(language), "CalendarNames", turkish);
    };
    std::string s = std::to_string(day.date.day) + ' ' + std::string(named(kGregorianLong, day.date.month)) + ' ' +
                    std::to_string(day.date.year);
    if (day.hijri_month) {
        s += " · " + std::to_string(day.hijri_day) + ' ' + std::string(named(kHijriLong, day.hijri_month)) + ' ' +
             std::to_string(day.hijri_year);
    }
    return s;
}

}  // namespace orv
