#pragma once
// IslamicEvents: the fixed rules that mark the Islamic observances of a day, and the table of
// the thirteen colour categories that the calendar can switch on and off.
//
// An EventRecord holds, in this order: `category` (id), `title`, `description`, `color`
// ("#RRGGBB"), `priority` (whole number; the higher one decides a day's main colour) and
// `source` (Qur'an verses and hadith collections); a Qadr-night event adds `target_night_day`
// (the Ramadan night that begins at sunset of the day) and `starts_at_sunset` (true).
#include <array>
#include <optional>
#include <string_view>

#include "common/record.hpp"

namespace orv {

// One colour category.
struct CategoryRow {
    std::string_view id;
    std::string_view name;   // the label of the settings list
    std::string_view color;  // "#RRGGBB"
    int priority;
    bool on_by_default;
};

// The categories in table order: the order of the settings list, of the default record and of
// the stored colour settings.
inline constexpr std::array<CategoryRow, 13> CATEGORY_TABLE{{
    {"three_months_start", "Üç aylar başlangıcı", "#6684C5", 60, true},
    {"ramadan", "Ramazan", "#E6BD32", 100, true},
    {"qadr_nights", "Kadir gecesi arama", "#F07827", 110, true},
    {"eid_fitr", "Ramazan Bayramı", "#D94242", 120, true},
    {"eid_adha", "Kurban Bayramı", "#D94242", 120, true},
    {"tashriq", "Teşrik günleri", "#D94242", 120, true},
    {"first_ten_dhul_hijjah", "Zilhicce'nin ilk on günü", "#D5A64A", 80, true},
    {"arafah", "Arefe", "#D5A64A", 90, true},
    {"tasua_ashura", "Tasu'a ve Aşure", "#8970C6", 75, true},
    {"ayyam_al_bid", "Eyyâmü'l-Bîd", "#72C9D9", 70, true},
    {"monday", "Pazartesi", "#A4D936", 20, true},
    {"thursday", "Perşembe", "#A4D936", 20, true},
    {"friday", "Cuma", "#279B62", 20, true},
}};

// A Qadr-night event's description: QADR_OPENING, the number of the night, QADR_NIGHT_STARTS,
// then the rule's own description.
inline constexpr std::string_view QADR_OPENING = "Bu takvim gününün günbatımında ";
inline constexpr std::string_view QADR_NIGHT_STARTS = ". Ramazan gecesi başlar.";

// The position of a category id in CATEGORY_TABLE; nullopt for an id that is not in it.
std::optional<std::size_t> category_index(std::string_view id);

// A category's colour, "#FFFFFF" for an id that is not in the table, and its priority, 0 then.
std::string_view category_color(std::string_view id);
int category_priority(std::string_view id);

class IslamicEvents {
public:
    // The events of a day, in rule order; an empty list when no rule applies. Months are Hijri
    // (1 = Muharrem ... 12 = Zilhicce); `weekday_monday0` is the civil day's weekday, 0 = Monday
    // ... 6 = Sunday; `hijri_month_length` is the length of the Hijri month, and only 29 or 30
    // lets the Qadr-night rule apply. The year is accepted for completeness; no rule uses it.
    Record get_events(int hijri_year, int hijri_month, int hijri_day, int weekday_monday0,
                      int hijri_month_length = 30) const;

    // A fresh record from each category id to its default state (all true), in table order.
    Record get_default_enabled() const;

    // A fresh list of the CategoryInfo rows `id`, `name`, `color`, in table order.
    Record get_category_info() const;
};

}  // namespace orv
