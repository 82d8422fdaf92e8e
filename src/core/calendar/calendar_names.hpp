#pragma once
// The Turkish names of the calendar: months of both calendars (index = month number, index 0
// the empty text that is never shown) and weekdays (index 0 = Monday).
#include <array>
#include <string_view>

namespace orv {

inline constexpr std::array<std::string_view, 13> HIJRI_MONTH_NAMES{
    "",      "Muharrem", "Safer",   "Rebiülevvel", "Rebiülahir", "Cemaziyelevvel", "Cemaziyelahir",
    "Receb", "Şaban",    "Ramazan", "Şevval",      "Zilkade",    "Zilhicce"};

inline constexpr std::array<std::string_view, 13> GREGORIAN_MONTH_NAMES{
    "",       "Ocak",    "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
    "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};

inline constexpr std::array<std::string_view, 7> WEEKDAY_NAMES{
    "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};

}  // namespace orv
