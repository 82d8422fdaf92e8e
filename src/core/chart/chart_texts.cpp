#include "chart_texts.hpp"

#include <cmath>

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

}  // namespace

ChartLanguage chart_language(std::string_view code) {
    return code == "en" ? ChartLanguage::en : ChartLanguage::tr;
}

const ChartTexts& chart_texts(ChartLanguage language) {
    return language == ChartLanguage::en ? kEnglish : kTurkish;
}

std::string_view chart_time_name(TimeId id, ChartLanguage language) {
    const TimeInfo& t = time_info(id);
    return language == ChartLanguage::en ? t.name_en : t.name;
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

std::string_view chart_month_name(const YearChart& chart, int month, ChartLanguage language) {
    const ChartTexts& t = chart_texts(language);
    return (chart.calendar == ChartCalendar::hijri ? t.hijri_months : t.gregorian_months)[month_index(month)];
}

std::string chart_day_text(const ChartDay& day, ChartLanguage language) {
    const auto l = static_cast<std::size_t>(language == ChartLanguage::en);
    std::string s = std::to_string(day.date.day) + ' ' +
                    std::string(kGregorianLong[l][month_index(day.date.month)]) + ' ' +
                    std::to_string(day.date.year);
    if (day.hijri_month) {
        s += " · " + std::to_string(day.hijri_day) + ' ' +
             std::string(kHijriLong[l][month_index(day.hijri_month)]) + ' ' + std::to_string(day.hijri_year);
    }
    return s;
}

std::string duration_text(double minutes, ChartLanguage language) {
    const long total = std::lround(minutes);
    const std::string h = std::to_string(total / 60), m = std::to_string(total % 60);
    return language == ChartLanguage::en ? h + " h " + m + " min" : h + " sa " + m + " dk";
}

}  // namespace orv
