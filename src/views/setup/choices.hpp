// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The advanced page's choices as the rows of its selectors. A row is a map {label, value}: the
// label translated (in the page's own translation context, "AdvancedPage"), the value what the
// wizard's property of that selector holds. A Selector shows the rows as they are; a ComboBox
// takes them with textRole "label" and valueRole "value".
//
// The rows of a calculation choice are built from the stored spellings of its enum, one row per
// value under its written (first) spelling, in the table's order, the value being that spelling;
// a value the wizard has no label for is not offered. So the selector, the controller and the
// settings file name a choice by one and the same text.
#include <QString>
#include <QVariantList>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_settings.hpp"

namespace orv {

// The first selector: the family of methods that computes the day.
enum class CalcFamily { hybrid, conventional, almanac, official };
// The family that a stored method belongs to.
CalcFamily family_of(Method m);

// The untranslated label of a value; nullptr when the wizard does not offer the value.
const char* choice_label(Method m);  // the conventional methods only
// The authorities' timetables: "Diyanet İşleri Başkanlığı (Türkiye)"; nullptr for other methods.
const char* official_label(Method m);

// The authority whose timetable the mosques of a directory country use, if the wizard knows one,
// and the one-click suggestion's two parts: where ("Türkiye'deki") and whose timetable ("Diyanet").
struct CountryAuthority {
    std::string_view country;  // the city directory's country name
    Method method;
    const char* where;  // untranslated
    const char* whose;  // untranslated
    const char* name;   // untranslated: the authority's own name, "Diyanet İşleri Başkanlığı"
};
const CountryAuthority* authority_of_country(std::string_view country);
const char* choice_label(MidAngleMode m);
const char* choice_label(NearestMode m);
const char* choice_label(MidnightStyle s);
const char* choice_label(TemkinMode m);
const char* choice_label(MidnightMode m);

// A labelled value of a choice that has no spelling table of its own.
template <class V>
struct LabeledValue {
    V value;
    const char* label;  // untranslated
};
// In the order of their selectors.
std::span<const LabeledValue<CalcFamily>> family_choices();
std::span<const LabeledValue<double>> asr_shadow_choices();            // the shadow factor
std::span<const LabeledValue<std::string_view>> hijri_rule_choices();  // the Hijri rule (the setting "method")
std::span<const LabeledValue<int>> week_end_choices();  // the stored day, 0 = Sunday ... 6 = Saturday

// A label in the current language.
QString choice_text(const char* label);

// The rows of a spelled choice.
template <class E>
QVariantList spelled_rows(std::span<const Spelling<E>> table) {
    QVariantList rows;
    for (const auto& s : table) {
        if (spelling_of(table, s.value) != s.text) continue;  // a further spelling of a listed value
        const char* label = choice_label(s.value);
        if (!label) continue;
        rows.append(QVariantMap{{QStringLiteral("label"), choice_text(label)},
                                {QStringLiteral("value"),
                                 QString::fromUtf8(s.text.data(), static_cast<qsizetype>(s.text.size()))}});
    }
    return rows;
}

// The rows of a labelled table; `value` turns a value into what the row holds.
template <class V, class F>
QVariantList labeled_rows(std::span<const LabeledValue<V>> table, F value) {
    QVariantList rows;
    for (const auto& c : table)
        rows.append(QVariantMap{{QStringLiteral("label"), choice_text(c.label)},
                                {QStringLiteral("value"), value(c.value)}});
    return rows;
}

// The value that a selector's text names, if the wizard offers it (any spelling of the value is
// taken); empty otherwise.
template <class E>
std::optional<E> offered_value(std::span<const Spelling<E>> table, const QString& text) {
    const std::string utf8 = text.toStdString();
    const auto value = parse_spelling(table, std::string_view(utf8));
    if (!value || !choice_label(*value)) return std::nullopt;
    return value;
}

// The written spelling of a value, as the selector's value.
template <class E>
QString spelled(std::span<const Spelling<E>> table, E value) {
    const std::string_view text = spelling_of(table, value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class V>
bool offers(std::span<const LabeledValue<V>> table, const V& value) {
    for (const auto& c : table)
        if (c.value == value) return true;
    return false;
}

}  // namespace orv
