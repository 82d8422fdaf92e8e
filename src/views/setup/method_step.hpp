// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MethodStep: the advanced page's controller. Its widgets edit a draft of the calculation
// settings (the family, the method, the angles, the temkin, the Hijri rule and the week's end), a
// copy of the stored ones taken each time the wizard opens; completing the wizard stores the
// draft, cancelling drops it. The selectors' values: model the family (0 hybrid, 1
// conventional, 2 almanac, 3 official), hafta the stored week-end day (0 Sunday ... 6 Saturday),
// asr the shadow factor, the others the settings file's text of the choice ("MWL",
// "geceYarisi", "standart" ...). A selector's setter takes only a value that its rows offer; any
// other leaves it as it is. Each selector's rows are <name>_choices, a model of {label, value}
// rows in the order shown, labels in the wizard's language.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <string>

#include "calc/calc_settings.hpp"
#include "setup/choice_model.hpp"
#include "setup/choices.hpp"

namespace orv {

class MethodStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The advanced page's controller belongs to the wizard's UI.")
    Q_PROPERTY(int model READ model WRITE set_model NOTIFY modelChanged FINAL)
    Q_PROPERTY(QString metod READ metod WRITE set_metod NOTIFY advancedChanged FINAL)
    // The authority's timetable that the family "official" stands for ("DiyanetOfficial"), and
    // the one-click suggestion of the chosen country's authority: its text, empty when the
    // country has none or its timetable is already chosen.
    Q_PROPERTY(QString resmi READ resmi WRITE set_resmi NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString oneri READ oneri NOTIFY oneriChanged FINAL)
    Q_PROPERTY(double adim5 READ adim5 WRITE set_adim5 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString mid_metod READ mid_metod WRITE set_mid_metod NOTIFY advancedChanged FINAL)
    Q_PROPERTY(bool atmosfer READ atmosfer WRITE set_atmosfer NOTIFY advancedChanged FINAL)
    Q_PROPERTY(bool bolge READ bolge WRITE set_bolge NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double altitude READ altitude WRITE set_altitude NOTIFY altitudeChanged FINAL)
    Q_PROPERTY(double adim1 READ adim1 WRITE set_adim1 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double adim2 READ adim2 WRITE set_adim2 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double adim3 READ adim3 WRITE set_adim3 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double adim4 READ adim4 WRITE set_adim4 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString nearest READ nearest WRITE set_nearest NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString gece READ gece WRITE set_gece NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double asr READ asr WRITE set_asr NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString temikin_min_metod READ temikin_min_metod WRITE set_temikin_min_metod NOTIFY
                   temikin_min_metodChanged FINAL)
    Q_PROPERTY(double temikin_min_metod_min READ temikin_min_metod_min WRITE set_temikin_min_metod_min NOTIFY
                   advancedChanged FINAL)
    Q_PROPERTY(double fecr_aci READ fecr_aci WRITE set_fecr_aci NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double isha_aci READ isha_aci WRITE set_isha_aci NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor1 READ faktor1 WRITE set_faktor1 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor2 READ faktor2 WRITE set_faktor2 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor3 READ faktor3 WRITE set_faktor3 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor4 READ faktor4 WRITE set_faktor4 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor5 READ faktor5 WRITE set_faktor5 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor6 READ faktor6 WRITE set_faktor6 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor7 READ faktor7 WRITE set_faktor7 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor8 READ faktor8 WRITE set_faktor8 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(double faktor9 READ faktor9 WRITE set_faktor9 NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString geceyarisi READ geceyarisi WRITE set_geceyarisi NOTIFY advancedChanged FINAL)
    Q_PROPERTY(QString takvim READ takvim WRITE set_takvim NOTIFY advancedChanged FINAL)
    Q_PROPERTY(int hafta READ hafta WRITE set_hafta NOTIFY advancedChanged FINAL)

    Q_PROPERTY(orv::ChoiceModel* model_choices READ model_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* metod_choices READ metod_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* resmi_choices READ resmi_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* mid_metod_choices READ mid_metod_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* nearest_choices READ nearest_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* gece_choices READ gece_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* asr_choices READ asr_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* temikin_min_metod_choices READ temikin_min_metod_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* geceyarisi_choices READ geceyarisi_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* takvim_choices READ takvim_choices CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceModel* hafta_choices READ hafta_choices CONSTANT FINAL)

    // The page's widget groups, shown or hidden together. Label2 stands for the conventional
    // method's selector metod and its caption.
    Q_PROPERTY(bool p5_hibrit READ p5_hibrit NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_praytimes READ p5_praytimes NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool Label2 READ Label2 NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_resmi READ p5_resmi NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_temkin_factors READ p5_temkin_factors NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool temikin_min_metod_min_shown READ temikin_min_metod_min_shown NOTIFY groupsChanged FINAL)

public:
    static constexpr double kAltMin = -500, kAltMax = 9000;

    explicit MethodStep(QObject* parent = nullptr);

    // The draft from stored settings: the calculation settings, the Hijri rule ("" for none), the
    // week-end day, and whether setup was completed (before it, the Hijri rule follows the method
    // until the user picks one).
    void take_stored(const CalcSettings& calc, const std::string& hijri_rule, int week_end, bool setup_complete);
    // The country whose authority the suggestion names (the country list's choice).
    void set_country(const QString& country);
    // The language changed: the rows' labels are read again.
    void retranslate();
    // Makes the authority's timetable `method` the choice.
    void choose_official(Method method);

    // The calculation settings that completing the wizard stores.
    const CalcSettings& draft() const { return draft_; }

    int model() const { return static_cast<int>(family_); }
    void set_model(int family);
    QString metod() const;
    void set_metod(const QString& method);
    QString resmi() const;
    void set_resmi(const QString& method);
    QString oneri() const;
    // Takes the suggested authority's timetable; the suggestion never does so by itself.
    Q_INVOKABLE void oneriyi_sec();
    double adim5() const { return draft_.adim5; }
    void set_adim5(double deg) { set_field(draft_.adim5, deg); }
    QString mid_metod() const;
    void set_mid_metod(const QString& mode);
    bool atmosfer() const { return draft_.apply_atmospheric; }
    void set_atmosfer(bool on) { set_field(draft_.apply_atmospheric, on); }
    bool bolge() const { return draft_.apply_bias_cor; }
    void set_bolge(bool on) { set_field(draft_.apply_bias_cor, on); }
    double altitude() const { return draft_.altitude_m; }
    void set_altitude(double metres);
    double adim1() const { return draft_.adim1; }
    void set_adim1(double deg) { set_field(draft_.adim1, deg); }
    double adim2() const { return draft_.adim2; }
    void set_adim2(double deg) { set_field(draft_.adim2, deg); }
    double adim3() const { return draft_.adim3; }
    void set_adim3(double deg) { set_field(draft_.adim3, deg); }
    double adim4() const { return draft_.adim4; }
    void set_adim4(double deg) { set_field(draft_.adim4, deg); }
    QString nearest() const;
    void set_nearest(const QString& mode);
    QString gece() const;
    void set_gece(const QString& style);
    double asr() const { return draft_.asr_shadow_ratio; }
    void set_asr(double ratio);
    QString temikin_min_metod() const;
    void set_temikin_min_metod(const QString& mode);
    double temikin_min_metod_min() const { return temkin_minutes_; }
    void set_temikin_min_metod_min(double minutes);
    double fecr_aci() const { return draft_.fajr_angle; }
    void set_fecr_aci(double deg) { set_field(draft_.fajr_angle, deg); }
    double isha_aci() const { return draft_.isha_angle; }
    void set_isha_aci(double deg) { set_field(draft_.isha_angle, deg); }
    // faktor1..faktor9: the temkin factors of the times in factor_order() (fajr ... isha).
    double faktor(int n) const;
    void set_faktor(int n, double factor);
    double faktor1() const { return faktor(1); }
    double faktor2() const { return faktor(2); }
    double faktor3() const { return faktor(3); }
    double faktor4() const { return faktor(4); }
    double faktor5() const { return faktor(5); }
    double faktor6() const { return faktor(6); }
    double faktor7() const { return faktor(7); }
    double faktor8() const { return faktor(8); }
    double faktor9() const { return faktor(9); }
    void set_faktor1(double f) { set_faktor(1, f); }
    void set_faktor2(double f) { set_faktor(2, f); }
    void set_faktor3(double f) { set_faktor(3, f); }
    void set_faktor4(double f) { set_faktor(4, f); }
    void set_faktor5(double f) { set_faktor(5, f); }
    void set_faktor6(double f) { set_faktor(6, f); }
    void set_faktor7(double f) { set_faktor(7, f); }
    void set_faktor8(double f) { set_faktor(8, f); }
    void set_faktor9(double f) { set_faktor(9, f); }
    QString geceyarisi() const;
    void set_geceyarisi(const QString& mode);
    // The Hijri rule: the user's pick, or before it the method's own (Diyanet's for its methods).
    QString takvim() const;
    void set_takvim(const QString& rule);
    int hafta() const { return week_end_; }
    void set_hafta(int day);

    // The selectors' rows, as models for the page and as {label, value} maps.
    ChoiceModel* model_choices() { return &model_choices_; }
    ChoiceModel* metod_choices() { return &metod_choices_; }
    ChoiceModel* resmi_choices() { return &resmi_choices_; }
    ChoiceModel* mid_metod_choices() { return &mid_metod_choices_; }
    ChoiceModel* nearest_choices() { return &nearest_choices_; }
    ChoiceModel* gece_choices() { return &gece_choices_; }
    ChoiceModel* asr_choices() { return &asr_choices_; }
    ChoiceModel* temikin_min_metod_choices() { return &temikin_min_metod_choices_; }
    ChoiceModel* geceyarisi_choices() { return &geceyarisi_choices_; }
    ChoiceModel* takvim_choices() { return &takvim_choices_; }
    ChoiceModel* hafta_choices() { return &hafta_choices_; }
    QVariantList model_rows() const;
    QVariantList metod_rows() const;
    QVariantList resmi_rows() const;
    QVariantList mid_metod_rows() const;
    QVariantList nearest_rows() const;
    QVariantList gece_rows() const;
    QVariantList asr_rows() const;
    QVariantList temikin_min_metod_rows() const;
    QVariantList geceyarisi_rows() const;
    QVariantList takvim_rows() const;
    QVariantList hafta_rows() const;

    bool p5_hibrit() const { return p5_hibrit_; }
    bool p5_praytimes() const { return p5_praytimes_; }
    bool Label2() const { return label2_; }
    bool p5_resmi() const { return family_ == CalcFamily::official; }
    bool p5_temkin_factors() const { return p5_temkin_factors_; }
    bool temikin_min_metod_min_shown() const { return temikin_min_metod_min_shown_; }

signals:
    void modelChanged();
    void advancedChanged();
    void altitudeChanged();
    void temikin_min_metodChanged();
    void groupsChanged();
    void oneriChanged();
    // The method chosen changed: page 4's choice follows.
    void methodChanged();
    // The language changed: the rows' labels were written again.
    void choicesChanged();

private:
    void update_groups();
    template <class T>
    void set_field(T& field, T value) {
        if (field == value) return;
        field = value;
        emit advancedChanged();
    }

    // The rows' labels in the language, again.
    void fill_choices();

    ChoiceModel model_choices_;
    ChoiceModel metod_choices_;
    ChoiceModel resmi_choices_;
    ChoiceModel mid_metod_choices_;
    ChoiceModel nearest_choices_;
    ChoiceModel gece_choices_;
    ChoiceModel asr_choices_;
    ChoiceModel temikin_min_metod_choices_;
    ChoiceModel geceyarisi_choices_;
    ChoiceModel takvim_choices_;
    ChoiceModel hafta_choices_;
    QString country_;
    CalcSettings draft_;
    // The family chosen, and the conventional method that the family "conventional" stands for:
    // kept while another family is chosen, so that the selector metod keeps its row.
    CalcFamily family_ = CalcFamily::hybrid;
    Method official_ = Method::DiyanetOfficial;
    Method conventional_ = Method::MWL;
    // The temkin minutes box: the stored minutes with "manual".
    double temkin_minutes_ = 0;
    QString hijri_rule_ = QStringLiteral("ummalqura");
    bool hijri_rule_chosen_ = false;  // the user picked the rule, or setup stored it
    int week_end_ = 0;                // Sunday, the settings' default week-end day

    bool p5_hibrit_ = true;
    bool p5_praytimes_ = false;
    bool label2_ = false;
    bool p5_temkin_factors_ = true;
    bool temikin_min_metod_min_shown_ = false;
};

}  // namespace orv
