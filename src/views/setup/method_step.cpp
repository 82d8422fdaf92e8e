// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "method_step.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "calc/official.hpp"
#include "setup/coordinate_text.hpp"

namespace orv {

// The rows exist from construction on, so the selectors can be bound before take_stored supplies a
// draft.
MethodStep::MethodStep(QObject* parent) : QObject(parent) { fill_choices(); }

// Labels alone depend on the language. The rows' values, and with them the draft, stay as they
// are.
void MethodStep::retranslate() {
    fill_choices();
    emit choicesChanged();
}

// The page holds the models through CONSTANT properties, so their rows are replaced inside the
// same objects.
void MethodStep::fill_choices() {
    model_choices_.set_rows(model_rows());
    metod_choices_.set_rows(metod_rows());
    resmi_choices_.set_rows(resmi_rows());
    mid_metod_choices_.set_rows(mid_metod_rows());
    nearest_choices_.set_rows(nearest_rows());
    gece_choices_.set_rows(gece_rows());
    asr_choices_.set_rows(asr_rows());
    temikin_min_metod_choices_.set_rows(temikin_min_metod_rows());
    geceyarisi_choices_.set_rows(geceyarisi_rows());
    takvim_choices_.set_rows(takvim_rows());
    hafta_choices_.set_rows(hafta_rows());
}

// Overwrites the whole draft, then announces it. The fields are assigned before the first signal,
// so that a handler reading a property finds the new values; the group flags follow last, since
// they derive from the family and the temkin mode.
void MethodStep::take_stored(const CalcSettings& calc, const std::string& hijri_rule, int week_end,
                             bool setup_complete) {
    draft_ = calc;
    family_ = family_of(draft_.method_choice);
    // Just the stored family's method is remembered. With a stored hybrid method both
    // conventional_ and official_ keep what they held, ready for when the user switches family.
    if (family_ == CalcFamily::conventional) conventional_ = draft_.method_choice;
    if (family_ == CalcFamily::official) official_ = draft_.method_choice;
    // In the other modes the minutes box keeps its number, since the draft's minutes are then not
    // the user's own.
    if (draft_.temkin_mode == TemkinMode::manual && draft_.temkin_min) temkin_minutes_ = *draft_.temkin_min;
    // The Hijri rule and the week's end as stored; a value no row offers is kept as it is. Before
    // the first setup the rule follows the method until the user picks one (Diyanet's methods take
    // Diyanet's own months).
    hijri_rule_ = QString::fromStdString(hijri_rule);
    // When false, takvim() ignores hijri_rule_ and derives the rule from the draft's method.
    hijri_rule_chosen_ = setup_complete;
    week_end_ = week_end;
    emit modelChanged();
    emit advancedChanged();
    emit methodChanged();
    emit altitudeChanged();
    emit temikin_min_metodChanged();
    update_groups();
}

// The suggestion's text is not stored: oneri() works it out from country_ at each read, so the
// signal is all that is needed.
void MethodStep::set_country(const QString& country) {
    country_ = country;
    emit oneriChanged();
}

// official_ has to be set before set_model, which copies it into the draft. The method is not
// checked here, so the caller must pass one that has an official label. The last signal is for
// resmi, which set_model does not announce.
void MethodStep::choose_official(Method method) {
    official_ = method;
    set_model(static_cast<int>(CalcFamily::official));
    emit advancedChanged();
}

// Scale 1 gives whole metres: 12.6 becomes 13, and 9500 becomes 9000. The comparison uses the
// adjusted value, so 12.6 is no change when the draft holds 13.
void MethodStep::set_altitude(double metres) {
    const double v = spin_value(metres, kAltMin, kAltMax, 1);
    if (v == draft_.altitude_m) return;
    draft_.altitude_m = v;
    emit altitudeChanged();
}

// ---------------------------------------------------------------- the calculation draft

void MethodStep::update_groups() {
    // These flags are copies derived from family_ and the temkin mode, so this must run after
    // either changes. p5_resmi() reads the family directly but relies on the same signal.
    p5_hibrit_ = family_ == CalcFamily::hybrid;
    // adim5 is the conventional and almanac methods' own; an authority's timetable has its rule.
    p5_praytimes_ = family_ == CalcFamily::conventional || family_ == CalcFamily::almanac;
    label2_ = family_ == CalcFamily::conventional;
    // An authority's timetable applies no temkin: its factors are not asked for.
    p5_temkin_factors_ = draft_.temkin_mode != TemkinMode::none && family_ != CalcFamily::official;
    // Hiding the box leaves the temkin mode and minutes in the draft, so they reappear when
    // another family is chosen.
    temikin_min_metod_min_shown_ =
        draft_.temkin_mode == TemkinMode::manual && family_ != CalcFamily::official;
    emit groupsChanged();
}

void MethodStep::set_model(int family) {
    // An int from the page can lie outside the enum; this check keeps such a value from reaching
    // family_ and the switch.
    if (!offers(family_choices(), static_cast<CalcFamily>(family))) return;
    const auto f = static_cast<CalcFamily>(family);
    if (f != family_) {
        family_ = f;
        emit modelChanged();
    }
    // The method is written even if the family did not change: choose_official and oneriyi_sec
    // rely on this when the family is already official and just official_ is new.
    switch (family_) {
        case CalcFamily::hybrid:
            draft_.method_choice = Method::hybrid;
            break;
        case CalcFamily::conventional:
            draft_.method_choice = conventional_;
            break;
        case CalcFamily::almanac:
            draft_.method_choice = Method::turktakvim;
            break;
        case CalcFamily::official:
            draft_.method_choice = official_;
            break;
    }
    // Sent after the draft has its method, because oneri() compares that method with the
    // authority's.
    emit oneriChanged();
    emit methodChanged();
    // The groups follow the user's choice, also a choice of the row already chosen.
    update_groups();
}

// Shows the remembered conventional method, which differs from the draft's method while another
// family is chosen.
QString MethodStep::metod() const { return spelled(method_spellings(), conventional_); }

// Under another family the pick is merely remembered, and set_model puts it into the draft later.
// Names of hybrid or official methods are refused, as choice_label covers the conventional ones.
void MethodStep::set_metod(const QString& method) {
    const auto m = offered_value(method_spellings(), method);
    if (!m || *m == conventional_) return;
    conventional_ = *m;
    if (family_ == CalcFamily::conventional) draft_.method_choice = conventional_;
    emit advancedChanged();
}

QString MethodStep::resmi() const { return spelled(method_spellings(), official_); }

void MethodStep::set_resmi(const QString& method) {
    const std::string utf8 = method.toStdString();
    // offered_value would refuse every authority here, since it asks choice_label; the official
    // label decides instead.
    const auto m = parse_spelling(method_spellings(), std::string_view(utf8));
    if (!m || !official_label(*m) || *m == official_) return;
    official_ = *m;
    if (family_ == CalcFamily::official) draft_.method_choice = official_;
    emit advancedChanged();
    emit oneriChanged();
    emit methodChanged();
}

QString MethodStep::oneri() const {
    const std::string country = country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    // Compared with the draft's method, not official_: an authority that is remembered while
    // another family is active is still suggested.
    if (!a || draft_.method_choice == a->method) return {};
    //: %1: where ("Türkiye'deki"), %2: whose timetable ("Diyanet")
    return QCoreApplication::translate("AdvancedPage",
                                       "%1 camiler %2 takvimini kullanır — %2 resmi takvimini seç")
        .arg(choice_text(a->where), choice_text(a->whose));
}

// Looks the country up again, so it does nothing if the country has no known authority. As in
// choose_official, official_ is set before the family.
void MethodStep::oneriyi_sec() {
    const std::string country = country_.toStdString();
    const CountryAuthority* a = authority_of_country(country);
    if (!a) return;
    official_ = a->method;
    set_model(static_cast<int>(CalcFamily::official));
    emit advancedChanged();
}

QString MethodStep::mid_metod() const { return spelled(mid_angle_mode_spellings(), draft_.mid_angle_mode); }

// Any known spelling is accepted, but the draft holds the enum value, so the getter returns the
// written spelling.
void MethodStep::set_mid_metod(const QString& mode) {
    if (const auto m = offered_value(mid_angle_mode_spellings(), mode)) set_field(draft_.mid_angle_mode, *m);
}

QString MethodStep::nearest() const { return spelled(nearest_mode_spellings(), draft_.nearest_mod); }

void MethodStep::set_nearest(const QString& mode) {
    if (const auto m = offered_value(nearest_mode_spellings(), mode)) set_field(draft_.nearest_mod, *m);
}

QString MethodStep::gece() const { return spelled(midnight_style_spellings(), draft_.midnight_style); }

void MethodStep::set_gece(const QString& style) {
    if (const auto s = offered_value(midnight_style_spellings(), style)) set_field(draft_.midnight_style, *s);
}

void MethodStep::set_asr(double ratio) {
    // Doubles are compared exactly, which works because the page hands back the row's own value; a
    // merely close ratio is ignored.
    if (offers(asr_shadow_choices(), ratio)) set_field(draft_.asr_shadow_ratio, ratio);
}

QString MethodStep::temikin_min_metod() const { return spelled(temkin_mode_spellings(), draft_.temkin_mode); }

// The draft's minutes are set again even when the mode is unchanged. Going from manual with 7
// minutes to none stores 0, and going back restores 7, because temkin_minutes_ is left alone.
void MethodStep::set_temikin_min_metod(const QString& mode) {
    const auto m = offered_value(temkin_mode_spellings(), mode);
    if (!m) return;
    if (*m != draft_.temkin_mode) {
        draft_.temkin_mode = *m;
        emit temikin_min_metodChanged();
    }
    // No temkin stores no minutes (0), the manual one the box's; the standard one computes its own.
    switch (draft_.temkin_mode) {
        case TemkinMode::none:
            draft_.temkin_min = 0.0;
            break;
        case TemkinMode::manual:
            draft_.temkin_min = temkin_minutes_;
            break;
        case TemkinMode::standard:
            draft_.temkin_min.reset();
            break;
    }
    update_groups();
}

void MethodStep::set_temikin_min_metod_min(double minutes) {
    if (minutes == temkin_minutes_) return;
    temkin_minutes_ = minutes;
    // In the other modes the draft's minutes belong to the mode, so the number waits in
    // temkin_minutes_.
    if (draft_.temkin_mode == TemkinMode::manual) draft_.temkin_min = minutes;
    emit advancedChanged();
}

// n counts from 1, so faktor(1) reads order[0]; a number outside the list gives 0.
double MethodStep::faktor(int n) const {
    const auto order = factor_order();
    if (n < 1 || n > static_cast<int>(order.size())) return 0;
    return draft_.factor.of(order[static_cast<std::size_t>(n - 1)]);
}

void MethodStep::set_faktor(int n, double factor) {
    const auto order = factor_order();
    if (n < 1 || n > static_cast<int>(order.size())) return;
    const TimeId id = order[static_cast<std::size_t>(n - 1)];
    const auto named = draft_.factor.named();
    // An equal value is reason to stop only if the time is also among named(). Otherwise the
    // factor is still set, so that the user's entry is recorded for that time.
    if (draft_.factor.of(id) == factor && std::find(named.begin(), named.end(), id) != named.end()) return;
    draft_.factor.set(id, factor);
    emit advancedChanged();
}

// Until a rule is picked, the answer is worked out from the draft's method at each read and so
// changes with it.
QString MethodStep::takvim() const {
    if (hijri_rule_chosen_) return hijri_rule_;
    return QString::fromLatin1(default_hijri_method(draft_.method_choice).data(),
                               static_cast<qsizetype>(default_hijri_method(draft_.method_choice).size()));
}

QString MethodStep::geceyarisi() const { return spelled(midnight_mode_spellings(), draft_.midnight_mode); }

void MethodStep::set_geceyarisi(const QString& mode) {
    if (const auto m = offered_value(midnight_mode_spellings(), mode)) set_field(draft_.midnight_mode, *m);
}

void MethodStep::set_takvim(const QString& rule) {
    // The temporary string lives until the end of this condition, which keeps the view valid
    // during the call; a view kept in a variable would dangle.
    if (!offers(hijri_rule_choices(), std::string_view(rule.toStdString()))) return;
    // Picking the rule already shown still counts the first time: it fixes the rule, so that a
    // later change of method no longer moves it.
    if (rule == takvim() && hijri_rule_chosen_) return;
    hijri_rule_ = rule;
    hijri_rule_chosen_ = true;
    emit advancedChanged();
}

void MethodStep::set_hafta(int day) {
    // A stored day without a row stays in week_end_ until an offered one is picked.
    if (day == week_end_ || !offers(week_end_choices(), day)) return;
    week_end_ = day;
    emit advancedChanged();
}

// ---------------------------------------------------------------- the selectors' rows

QVariantList MethodStep::model_rows() const {
    // The enum travels as its int, which set_model casts back.
    return labeled_rows(family_choices(), [](CalcFamily f) { return QVariant(static_cast<int>(f)); });
}
QVariantList MethodStep::metod_rows() const { return spelled_rows(method_spellings()); }
QVariantList MethodStep::resmi_rows() const {
    QVariantList rows;
    // Built from the authorities' own list, because spelled_rows would skip methods that
    // choice_label does not name.
    for (const OfficialMethod& m : official_methods())
        rows.append(QVariantMap{{QStringLiteral("label"), choice_text(official_label(m.method))},
                                {QStringLiteral("value"), spelled(method_spellings(), m.method)}});
    return rows;
}
QVariantList MethodStep::mid_metod_rows() const { return spelled_rows(mid_angle_mode_spellings()); }
QVariantList MethodStep::nearest_rows() const { return spelled_rows(nearest_mode_spellings()); }
QVariantList MethodStep::gece_rows() const { return spelled_rows(midnight_style_spellings()); }
QVariantList MethodStep::asr_rows() const {
    return labeled_rows(asr_shadow_choices(), [](double r) { return QVariant(r); });
}
QVariantList MethodStep::temikin_min_metod_rows() const { return spelled_rows(temkin_mode_spellings()); }
QVariantList MethodStep::geceyarisi_rows() const { return spelled_rows(midnight_mode_spellings()); }
QVariantList MethodStep::takvim_rows() const {
    return labeled_rows(hijri_rule_choices(), [](std::string_view r) {
        // The length is passed along because a string_view need not end in a null character.
        return QVariant(QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size())));
    });
}
QVariantList MethodStep::hafta_rows() const {
    return labeled_rows(week_end_choices(), [](int day) { return QVariant(day); });
}

}  // namespace orv
