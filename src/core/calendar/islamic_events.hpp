// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// IslamicEvents: the fixed rules that mark the Islamic observances of a day, and the table of
// the colour categories that the calendar can switch on and off: the thirteen of the fasting
// days and feasts, then the holy nights (kandil), the Hijri new year and the arefe of Ramazan.
//
// An EventRecord holds, in this order: `category` (id), `title`, `description`, `color`
// ("#RRGGBB"), `priority` (whole number; the higher one decides a day's main colour) and
// `source` (Qur'an verses and hadith collections); a Qadr-night event adds `target_night_day`
// (the Ramadan night that begins at sunset of the day) and `starts_at_sunset` (true).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record.hpp"
#include "common/text_catalogue.hpp"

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
inline constexpr std::array<CategoryRow, 20> CATEGORY_TABLE{{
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
    // A holy night is marked on the civil day at whose sunset it begins. Each wins over the
    // fasting days and White Days it meets; Kadir Gecesi also over the nights it is sought in.
    {"mevlid", "Mevlid Kandili", "#3FB8A0", 95, true},
    {"regaib", "Regaib Kandili", "#B98CE6", 95, true},
    {"mirac", "Miraç Kandili", "#5AA5F0", 95, true},
    {"berat", "Berat Kandili", "#E992C2", 95, true},
    {"kadir", "Kadir Gecesi", "#C2417F", 115, true},
    {"hijri_new_year", "Hicri Yılbaşı", "#9FB3C8", 85, true},
    // Above Ramazan, whose last day it is; the colour of the other arefe.
    {"arefe_ramadan", "Ramazan Bayramı Arefesi", "#D5A64A", 105, true},
}};

// The description of a Qadr-night event: this opening with the night's number in place of "%1",
// a space, then the search text. The calendar window translates the two parts.
inline constexpr std::string_view kQadrDescriptionOpening =
    "Bu takvim gününün günbatımında %1. Ramazan gecesi başlar.";
inline constexpr std::string_view kQadrDescriptionSearch =
    "Kadir Gecesi Ramazan'ın son on gecesinde, özellikle tek gecelerinde aranır; bu tarihin Kadir "
    "Gecesi olduğu kesin değildir.";

// The position of a category id in CATEGORY_TABLE; nullopt for an id that is not in it.
std::optional<std::size_t> category_index(std::string_view id);

// A category's colour, "#FFFFFF" for an id that is not in the table, and its priority, 0 then.
std::string_view category_color(std::string_view id);
int category_priority(std::string_view id);

// An observance text of this table or of the events (a title, a description, a category's name) in
// `language`, exactly as the calendar window's catalogue has it (context "Observance"), so that the
// command line and the widget say the same; the text itself when it is not one of them.
std::string_view observance_text(Language language, std::string_view turkish);
std::string_view observance_english(std::string_view turkish);

// An observance of a day, as the rules give it.
struct Observance {
    std::string_view category;  // a CATEGORY_TABLE id
    std::string_view title;     // Turkish; the catalogue translates it
    std::string description;    // a Qadr night's carries the night's number
    std::string_view color;     // "#RRGGBB", the category's
    int priority = 0;           // the category's
    std::string_view source;
    // A Qadr night: the Ramadan night that begins at sunset of the day.
    std::optional<int> target_night_day;
};

// The EventRecord of an observance; a Qadr night's adds target_night_day and starts_at_sunset.
Record to_record(const Observance& event);

// An event's description in `language`; a Qadr night's is made of its two parts with the night's
// number, as the Turkish one.
std::string observance_description(Language language, const Observance& event);
std::string observance_description(Language language, const Record& event);
std::string observance_description_english(const Record& event);

class IslamicEvents {
public:
    // The events of a day, in rule order; an empty list when no rule applies. Months are Hijri
    // (1 = Muharrem ... 12 = Zilhicce); `weekday_monday0` is the civil day's weekday, 0 = Monday
    // ... 6 = Sunday; `hijri_month_length` is the length of the Hijri month, and only 29 or 30
    // lets the Qadr-night rule apply, and the arefe of Ramazan (its last day) and the Regaib night
    // on the last day of Cemaziyelahir (before a Receb that begins on a Friday) need it too. The
    // year is accepted for completeness; no rule uses it.
    std::vector<Observance> events(int hijri_year, int hijri_month, int hijri_day, int weekday_monday0,
                                   int hijri_month_length = 30) const;
    // Their EventRecords.
    Record get_events(int hijri_year, int hijri_month, int hijri_day, int weekday_monday0,
                      int hijri_month_length = 30) const;

    // Whether the rules of `hijri_month` look at the month's length: Cemaziyelahir and Ramazan.
    static bool needs_month_length(int hijri_month);

    // A fresh record from each category id to its default state (all true), in table order.
    Record get_default_enabled() const;

    // A fresh list of the CategoryInfo rows `id`, `name`, `color`, in table order.
    Record get_category_info() const;
};

}  // namespace orv
