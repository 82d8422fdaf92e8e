// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choice_step.hpp"

#include <QCoreApplication>

#include "setup/choices.hpp"
#include "setup/method_step.hpp"

namespace orv {

ChoiceStep::ChoiceStep(MethodStep& method, QObject* parent) : QObject(parent), method_(method) {
    connect(&method_, &MethodStep::methodChanged, this, &ChoiceStep::p4Changed);
    // The authority's name and line are in the language.
    connect(&method_, &MethodStep::choicesChanged, this, &ChoiceStep::p4Changed);
}

void ChoiceStep::set_place_country(const QString& country) {
    place_country_ = country;
    emit p4Changed();
}

QString ChoiceStep::p4_resmi() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return {};
    //: %1: the authority's name ("Diyanet İşleri Başkanlığı")
    return QCoreApplication::translate("ChoicePage", "%1 — camilerin vakitleri").arg(choice_text(a->name));
}

QString ChoiceStep::p4_resmi_satir() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return {};
    //: %1: where ("Türkiye'deki")
    return QCoreApplication::translate("ChoicePage",
                                       "%1 camilerin uyduğu takvim: ezan bu vakitlerde okunur.")
        .arg(choice_text(a->where));
}

int ChoiceStep::p4_secim() const {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    const Method chosen = method_.draft().method_choice;
    if (a && chosen == a->method) return 0;
    if (chosen == Method::hybrid) return 1;
    return -1;
}

void ChoiceStep::p4_sec(int choice) {
    const std::string country = place_country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (choice == 0 && a)
        method_.choose_official(a->method);
    else if (choice == 1)
        method_.set_model(static_cast<int>(CalcFamily::hybrid));
}

}  // namespace orv
