// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UI: the setup wizard's controller. Five pages, shown one at a time over the main screen, collect
// the place (a city of the directory, or own coordinates), the time zone (the device's or a fixed
// offset) and the calculation settings; completing the wizard writes all of them into the
// settings store, marks setup as complete, saves the whole file and sends kayit_tamam.
//
// Each page has a controller of its own, owned here and bound by its page: WelcomeStep (the
// language), PlaceStep (the lists and the coordinate boxes), ZoneStep, ChoiceStep (page 4) and
// MethodStep (the advanced page's calculation settings). UI moves between the pages, decides as
// the place page is left what the place is (and with it the zone, the altitude and an authority's
// timetable), and writes what the pages collected in one step (wizard_settings.hpp).
//
// Every widget that the wizard names is also a property or a slot of the same name here
// (forwarded to its page's controller), so that the wizard can be driven without a window:
//   - the page shown (`page`, also as p1..p5) and the buttons whose visibility changes (p2_1, vazgec): shown;
//   - value widgets: their value (spin boxes as numbers, check boxes and toggles as bool,
//     selectors as the value of the chosen row);
//   - each selector's rows: <name>_choices, a list of {label, value} maps in the order shown;
//   - the list buttons Ulke and Sehir: ListButton objects;
//   - presses: on_<name>_pressed().
// The calculation widgets edit a draft of the calculation settings, a copy of the stored ones
// taken each time the wizard opens; completing the wizard stores the draft, cancelling drops it.
// Once setup is complete, opening the wizard also shows the stored place and zone; a place the
// user leaves untouched is kept exactly as stored (with its zone and altitude). Before that,
// within a run the place and zone widgets keep what the user last set.
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "calc/calc_settings.hpp"
#include "calc/city_directory.hpp"
#include "common/record.hpp"
#include "setup/ListButton/list_button.hpp"
#include "setup/choice_step.hpp"
#include "setup/choices.hpp"
#include "setup/method_step.hpp"
#include "setup/place_step.hpp"
#include "setup/welcome_step.hpp"
#include "setup/wizard_settings.hpp"
#include "setup/zone_step.hpp"


class QJSEngine;
class QQmlEngine;

namespace orv {

class LanguageService;

class PrayerCalc;
class Settings;

class UI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The pages' own controllers.
    Q_PROPERTY(orv::WelcomeStep* welcome_step READ welcome_step CONSTANT FINAL)
    Q_PROPERTY(orv::PlaceStep* place_step READ place_step CONSTANT FINAL)
    Q_PROPERTY(orv::ZoneStep* zone_step READ zone_step CONSTANT FINAL)
    Q_PROPERTY(orv::ChoiceStep* choice_step READ choice_step CONSTANT FINAL)
    Q_PROPERTY(orv::MethodStep* method_step READ method_step CONSTANT FINAL)
    // The languages offered on the welcome page, in the order shown: {code, name} maps.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT FINAL)
    // What a number box takes while the user types: a sign, digits, either decimal sign.
    Q_PROPERTY(QRegularExpression number_pattern READ number_pattern CONSTANT FINAL)
    // The wizard shown over the main screen.
    Q_PROPERTY(bool visible READ visible WRITE set_visible NOTIFY visibleChanged FINAL)
    // Pages and the buttons that come and go.
    // The page shown, one at a time; p1..p5 say the same page by page.
    Q_PROPERTY(Page page READ page WRITE go_to NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p1 READ p1 WRITE set_p1 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p2 READ p2 WRITE set_p2 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p3 READ p3 WRITE set_p3 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p4 READ p4 WRITE set_p4 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p5 READ p5 WRITE set_p5 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool p2_1 READ p2_1 WRITE set_p2_1 NOTIFY pagesChanged FINAL)
    Q_PROPERTY(bool vazgec READ vazgec WRITE set_vazgec NOTIFY pagesChanged FINAL)

    // Place page: the two list buttons and the coordinate tab (degrees, 4 decimals).
    Q_PROPERTY(orv::ListButton* Ulke READ Ulke CONSTANT FINAL)
    Q_PROPERTY(orv::ListButton* Sehir READ Sehir CONSTANT FINAL)
    Q_PROPERTY(double Enlem READ Enlem WRITE set_Enlem NOTIFY EnlemChanged FINAL)
    Q_PROPERTY(double Boylam READ Boylam WRITE set_Boylam NOTIFY BoylamChanged FINAL)
    // The boxes' texts: the value in the language's decimal sign, or what the user is typing. A
    // text is read with a dot or a comma, and a pasted pair ("69.65, 18.95") fills both boxes.
    Q_PROPERTY(QString Enlem_metni READ Enlem_metni WRITE set_Enlem_metni NOTIFY coordinate_textsChanged FINAL)
    Q_PROPERTY(QString Boylam_metni READ Boylam_metni WRITE set_Boylam_metni NOTIFY coordinate_textsChanged FINAL)
    // Why a typed coordinate is not taken, "" when both are.
    Q_PROPERTY(QString koordinat_hata READ koordinat_hata NOTIFY koordinat_hataChanged FINAL)
    // Why the place page cannot be left, "" while it can; shown on the page.
    Q_PROPERTY(QString p2_hata READ p2_hata NOTIFY p2_hataChanged FINAL)

    // Time-zone page: the device's zone, the place's zone (by name, followed date by date: the
    // default once a place is chosen) or a fixed offset in hours (steps of a quarter hour), which
    // is read-only unless it is the choice. `cihaz` is the device's zone.
    Q_PROPERTY(double Zaman READ Zaman WRITE set_Zaman NOTIFY ZamanChanged FINAL)
    Q_PROPERTY(bool cihaz READ cihaz WRITE set_cihaz NOTIFY cihazChanged FINAL)
    Q_PROPERTY(bool Zaman_readonly READ Zaman_readonly NOTIFY cihazChanged FINAL)
    Q_PROPERTY(int zone_choice READ zone_choice WRITE set_zone_choice NOTIFY cihazChanged FINAL)
    // The IANA names of the place's zone ("" when the directory names none) and the device's,
    // each with its offset now ("Europe/Berlin · UTC+01:00").
    Q_PROPERTY(QString place_zone READ place_zone NOTIFY cihazChanged FINAL)
    Q_PROPERTY(QString place_zone_text READ place_zone_text NOTIFY cihazChanged FINAL)
    Q_PROPERTY(QString device_zone_text READ device_zone_text NOTIFY cihazChanged FINAL)

    // The help dialogs AcceptDialog of the coordinate tab and of the advanced page.
    Q_PROPERTY(bool koordinat_yardim MEMBER koordinat_yardim_ NOTIFY dialogsChanged FINAL)
    Q_PROPERTY(bool p5_yardim MEMBER p5_yardim_ NOTIFY dialogsChanged FINAL)
    // The settings could not be written to disk: the wizard says so before it closes.
    Q_PROPERTY(QString kayit_hatasi READ kayit_hatasi NOTIFY kayit_hatasiChanged FINAL)
    // The interface language's code, chosen on the welcome page (Language.languages lists them).
    Q_PROPERTY(QString dil READ dil NOTIFY dilChanged FINAL)

    // Advanced page P5_ayars. The selectors' values: model the family (0 hybrid, 1 conventional,
    // 2 almanac), hafta the stored week-end day (0 Sunday ... 6 Saturday), asr the shadow factor,
    // the others the settings file's text of the choice ("MWL", "geceYarisi", "standart" ...).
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

    // Page 4, where the place's country has an authority: its timetable offered first
    // ("Diyanet İşleri Başkanlığı — camilerin vakitleri", with a line on where it is used) and the
    // hybrid method beside it; both "" where there is none. p4_secim: 0 the timetable is chosen,
    // 1 the hybrid method, -1 another method (the advanced page's).
    Q_PROPERTY(QString p4_resmi READ p4_resmi NOTIFY p4Changed FINAL)
    Q_PROPERTY(QString p4_resmi_satir READ p4_resmi_satir NOTIFY p4Changed FINAL)
    Q_PROPERTY(int p4_secim READ p4_secim NOTIFY p4Changed FINAL)

    // The selectors' rows, labels in the wizard's language.
    Q_PROPERTY(QVariantList model_choices READ model_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList metod_choices READ metod_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList resmi_choices READ resmi_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList mid_metod_choices READ mid_metod_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList nearest_choices READ nearest_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList gece_choices READ gece_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList asr_choices READ asr_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList temikin_min_metod_choices READ temikin_min_metod_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList geceyarisi_choices READ geceyarisi_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList takvim_choices READ takvim_choices NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QVariantList hafta_choices READ hafta_choices NOTIFY choicesChanged FINAL)

    // The advanced page's widget groups, shown or hidden together. Label2 stands for the
    // conventional method's selector metod and its caption.
    Q_PROPERTY(bool p5_hibrit READ p5_hibrit NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_praytimes READ p5_praytimes NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool Label2 READ Label2 NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_resmi READ p5_resmi NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool p5_temkin_factors READ p5_temkin_factors NOTIFY groupsChanged FINAL)
    Q_PROPERTY(bool temikin_min_metod_min_shown READ temikin_min_metod_min_shown NOTIFY groupsChanged FINAL)

public:
    // The wizard's pages, in their order.
    enum class Page { None, Welcome, Place, Zone, Choice, Advanced };
    Q_ENUM(Page)

    // The spin boxes' limits that the wizard's own logic depends on (the place and zone fields
    // round and clamp as their spin boxes do).
    static constexpr double kLatMax = PlaceStep::kLatMax, kLonMax = PlaceStep::kLonMax;
    static constexpr double kCoordScale = PlaceStep::kCoordScale;
    static constexpr double kZoneMin = ZoneStep::kZoneMin, kZoneMax = ZoneStep::kZoneMax;
    static constexpr double kZoneScale = ZoneStep::kZoneScale;
    static constexpr double kAltMin = MethodStep::kAltMin, kAltMax = MethodStep::kAltMax;

    // The city directory and the calculator, asked for when they are needed: the main screen
    // loads them after the wizard exists.
    using DirectorySource = std::function<const CityDirectory*()>;
    using CalculatorSource = std::function<const PrayerCalc*()>;

    // The settings are read from `settings` when the wizard opens and written into it when the
    // wizard is completed (wizard_settings.hpp). The directory and the calculator are none until
    // use_calculator() or set_sources() hands them in.
    explicit UI(Settings& settings, QObject* parent = nullptr);
    ~UI() override;
    void set_sources(DirectorySource directory, CalculatorSource calculator);
    // The calculator whose city directory fills the lists and names the nearest place (not
    // owned): the composition root hands it in before the wizard first opens.
    void use_calculator(const PrayerCalc* pc);

    // The instance behind the QML singleton UI: handed over by the composition root (or a test)
    // before an engine loads a view (an engine takes it once, the first time a view reads it);
    // it stays owned by C++.
    static void expose_to_qml(UI* instance);
    static UI* create(QQmlEngine* qml, QJSEngine* js);

    WelcomeStep* welcome_step() { return &welcome_; }
    PlaceStep* place_step() { return &place_; }
    ZoneStep* zone_step() { return &zone_; }
    ChoiceStep* choice_step() { return &choice_; }
    MethodStep* method_step() { return &method_; }
    QVariantList languages() const;
    static QRegularExpression number_pattern();

    // Fills the country list once per run, then shows the wizard. At the first start it opens on
    // the welcome page p1.
    Q_INVOKABLE void basla();
    // The wizard again, from the settings menu: on the place page p2, without the way back to p1
    // and with vazgec; every widget shows what the user last set in it.
    Q_INVOKABLE void menuden_ac();
    // Writes every setting the wizard collects into the store, saves the whole file and sends
    // kayit_tamam. Returns whether the file was written.
    Q_INVOKABLE bool ayarlar_kaydet();

    // Switches the language through the language service (the wizard's selectors' labels
    // follow every switch).
    Q_INVOKABLE void set_language(const QString& code);
    // The welcome page's language choice: the user's, stored and applied at once.
    Q_INVOKABLE void choose_language(const QString& code);
    // The language service the screens share (not owned; null: an own one).
    void set_language_service(LanguageService* service);
    QString dil() const;

    // ---- button presses ----
    Q_INVOKABLE void on_p1_pressed();
    Q_INVOKABLE void on_p2_pressed();  // leaves the place page
    Q_INVOKABLE void on_p2_1_pressed();
    Q_INVOKABLE void on_p3_pressed();  // takes cihaz_zaman
    Q_INVOKABLE void on_p3_2_pressed();
    Q_INVOKABLE void on_p4_pressed();
    Q_INVOKABLE void on_p4_3_pressed();  // back from the last choice to the zone page
    Q_INVOKABLE void on_bitir_pressed();
    Q_INVOKABLE void on_tamamla_pressed();
    Q_INVOKABLE void on_p5_4_pressed();
    Q_INVOKABLE void on_yardim_pressed();
    Q_INVOKABLE void on_Button_pressed();
    Q_INVOKABLE void on_vazgec_pressed();  // hides the wizard; nothing is written
    // The save-failure message was read: the wizard closes.
    Q_INVOKABLE void on_kayit_hatasi_accepted();

    // The device's IANA zone ("Europe/Berlin") and its locale ("de_AT"), from which a first start
    // suggests the place: the zone's city, else the largest place of the locale's country. The
    // system's unless a test sets others before basla().
    void set_device_zone(const QString& zone) { zone_.set_device_zone(zone); }
    void set_device_locale(const QLocale& locale) { device_locale_ = locale; }
    // The place suggested from the device's zone as {country, city} keys, while a first start
    // shows it; nullopt when there is none (a stored place, or a zone no place of the directory has).
    const std::optional<std::pair<QString, QString>>& suggested_place() const { return suggested_place_; }

    // ---- the wizard's state ----
    bool baslandi() const { return baslandi_; }
    const QString& ulke() const { return ulke_; }
    const QString& sehir() const { return sehir_; }
    const CityEntry* koor() const { return koor_; }
    // The chosen city is the place (false once the coordinates were edited by hand).
    bool city_is_place() const { return city_is_place_; }
    double enlem() const { return enlem_; }
    double boylam() const { return boylam_; }
    std::optional<bool> cihaz_zaman() const { return cihaz_zaman_; }

    // ---- property readers and writers ----
    bool visible() const { return visible_; }
    void set_visible(bool on);
    Page page() const { return page_; }
    // Shows `page`, in place of the one shown.
    void go_to(Page page);
    bool p1() const { return page_ == Page::Welcome; }
    bool p2() const { return page_ == Page::Place; }
    bool p3() const { return page_ == Page::Zone; }
    bool p4() const { return page_ == Page::Choice; }
    bool p5() const { return page_ == Page::Advanced; }
    void set_p1(bool on) { show_page(Page::Welcome, on); }
    void set_p2(bool on) { show_page(Page::Place, on); }
    void set_p3(bool on) { show_page(Page::Zone, on); }
    void set_p4(bool on) { show_page(Page::Choice, on); }
    void set_p5(bool on) { show_page(Page::Advanced, on); }
    bool p2_1() const { return p2_1_; }
    void set_p2_1(bool on);
    bool vazgec() const { return vazgec_; }
    void set_vazgec(bool on);

    ListButton* Ulke() { return place_.Ulke(); }
    ListButton* Sehir() { return place_.Sehir(); }
    double Enlem() const { return place_.Enlem(); }
    void set_Enlem(double deg) { place_.set_Enlem(deg); }
    double Boylam() const { return place_.Boylam(); }
    void set_Boylam(double deg) { place_.set_Boylam(deg); }
    QString p2_hata() const { return place_.p2_hata(); }
    QString Enlem_metni() const { return place_.Enlem_metni(); }
    void set_Enlem_metni(const QString& text) { place_.set_Enlem_metni(text); }
    QString Boylam_metni() const { return place_.Boylam_metni(); }
    void set_Boylam_metni(const QString& text) { place_.set_Boylam_metni(text); }
    QString koordinat_hata() const { return place_.koordinat_hata(); }
    Q_INVOKABLE bool commit_coordinates() { return place_.commit_coordinates(); }

    double Zaman() const { return zone_.Zaman(); }
    void set_Zaman(double hours) { zone_.set_Zaman(hours); }
    enum ZoneChoice { DeviceZone = ZoneStep::DeviceZone, PlaceZone = ZoneStep::PlaceZone, FixedZone = ZoneStep::FixedZone };
    bool cihaz() const { return zone_.cihaz(); }
    void set_cihaz(bool on) { zone_.set_cihaz(on); }
    bool Zaman_readonly() const { return zone_.Zaman_readonly(); }
    int zone_choice() const { return zone_.zone_choice(); }
    void set_zone_choice(int choice) { zone_.set_zone_choice(choice); }
    const QString& place_zone() const { return zone_.place_zone(); }
    QString place_zone_text() const { return zone_.place_zone_text(); }
    QString device_zone_text() const { return zone_.device_zone_text(); }
    QString kayit_hatasi() const { return kayit_hatasi_; }

    // The calculation settings that completing the wizard stores.
    const CalcSettings& draft() const { return method_.draft(); }

    // The advanced page's and page 4's widgets, as their controllers hold them.
    int model() const { return method_.model(); }
    void set_model(int family) { method_.set_model(family); }
    QString metod() const { return method_.metod(); }
    void set_metod(const QString& method) { method_.set_metod(method); }
    QString resmi() const { return method_.resmi(); }
    void set_resmi(const QString& method) { method_.set_resmi(method); }
    QString oneri() const { return method_.oneri(); }
    Q_INVOKABLE void oneriyi_sec() { method_.oneriyi_sec(); }
    QString p4_resmi() const { return choice_.p4_resmi(); }
    QString p4_resmi_satir() const { return choice_.p4_resmi_satir(); }
    int p4_secim() const { return choice_.p4_secim(); }
    Q_INVOKABLE void p4_sec(int choice) { choice_.p4_sec(choice); }
    const QString& place_country() const { return choice_.place_country(); }
    double adim5() const { return method_.adim5(); }
    void set_adim5(double deg) { method_.set_adim5(deg); }
    QString mid_metod() const { return method_.mid_metod(); }
    void set_mid_metod(const QString& mode) { method_.set_mid_metod(mode); }
    bool atmosfer() const { return method_.atmosfer(); }
    void set_atmosfer(bool on) { method_.set_atmosfer(on); }
    bool bolge() const { return method_.bolge(); }
    void set_bolge(bool on) { method_.set_bolge(on); }
    double altitude() const { return method_.altitude(); }
    void set_altitude(double metres) { method_.set_altitude(metres); }
    double adim1() const { return method_.adim1(); }
    void set_adim1(double deg) { method_.set_adim1(deg); }
    double adim2() const { return method_.adim2(); }
    void set_adim2(double deg) { method_.set_adim2(deg); }
    double adim3() const { return method_.adim3(); }
    void set_adim3(double deg) { method_.set_adim3(deg); }
    double adim4() const { return method_.adim4(); }
    void set_adim4(double deg) { method_.set_adim4(deg); }
    QString nearest() const { return method_.nearest(); }
    void set_nearest(const QString& mode) { method_.set_nearest(mode); }
    QString gece() const { return method_.gece(); }
    void set_gece(const QString& style) { method_.set_gece(style); }
    double asr() const { return method_.asr(); }
    void set_asr(double ratio) { method_.set_asr(ratio); }
    QString temikin_min_metod() const { return method_.temikin_min_metod(); }
    void set_temikin_min_metod(const QString& mode) { method_.set_temikin_min_metod(mode); }
    double temikin_min_metod_min() const { return method_.temikin_min_metod_min(); }
    void set_temikin_min_metod_min(double minutes) { method_.set_temikin_min_metod_min(minutes); }
    double fecr_aci() const { return method_.fecr_aci(); }
    void set_fecr_aci(double deg) { method_.set_fecr_aci(deg); }
    double isha_aci() const { return method_.isha_aci(); }
    void set_isha_aci(double deg) { method_.set_isha_aci(deg); }
    double faktor(int n) const { return method_.faktor(n); }
    void set_faktor(int n, double factor) { method_.set_faktor(n, factor); }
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
    QString geceyarisi() const { return method_.geceyarisi(); }
    void set_geceyarisi(const QString& mode) { method_.set_geceyarisi(mode); }
    QString takvim() const { return method_.takvim(); }
    void set_takvim(const QString& rule) { method_.set_takvim(rule); }
    int hafta() const { return method_.hafta(); }
    void set_hafta(int day) { method_.set_hafta(day); }

    QVariantList model_choices() const { return method_.model_rows(); }
    QVariantList metod_choices() const { return method_.metod_rows(); }
    QVariantList resmi_choices() const { return method_.resmi_rows(); }
    QVariantList mid_metod_choices() const { return method_.mid_metod_rows(); }
    QVariantList nearest_choices() const { return method_.nearest_rows(); }
    QVariantList gece_choices() const { return method_.gece_rows(); }
    QVariantList asr_choices() const { return method_.asr_rows(); }
    QVariantList temikin_min_metod_choices() const { return method_.temikin_min_metod_rows(); }
    QVariantList geceyarisi_choices() const { return method_.geceyarisi_rows(); }
    QVariantList takvim_choices() const { return method_.takvim_rows(); }
    QVariantList hafta_choices() const { return method_.hafta_rows(); }

    bool p5_hibrit() const { return method_.p5_hibrit(); }
    bool p5_praytimes() const { return method_.p5_praytimes(); }
    bool Label2() const { return method_.Label2(); }
    bool p5_resmi() const { return method_.p5_resmi(); }
    bool p5_temkin_factors() const { return method_.p5_temkin_factors(); }
    bool temikin_min_metod_min_shown() const { return method_.temikin_min_metod_min_shown(); }

signals:
    void dilChanged();
    // The settings are in the store and the file was saved (or could not be: kayit_hatasi says
    // so); the day is to be calculated with them.
    void kayit_tamam();

    void visibleChanged();
    void pagesChanged();
    void EnlemChanged();
    void BoylamChanged();
    void p2_hataChanged();
    void coordinate_textsChanged();
    void koordinat_hataChanged();
    void ZamanChanged();
    void cihazChanged();
    void dialogsChanged();
    void kayit_hatasiChanged();
    void modelChanged();
    void advancedChanged();
    void altitudeChanged();
    void temikin_min_metodChanged();
    void groupsChanged();
    void oneriChanged();
    void p4Changed();
    // The language changed: the rows' labels are to be read again.
    void choicesChanged();

private:
    // Shows `page`, or hides it when it is the one shown.
    void show_page(Page page, bool on);
    void country_chosen(const QString& name);
    // After the first setup: the stored place and zone in the widgets, as untouched.
    void take_stored_place();
    void fill_cities(int generation);
    void suggest_place();
    // The lists' entries: each country or city of the directory shown in the interface language,
    // its directory name as the data, found by every name it has.
    std::vector<ListButton::Entry> country_entries() const;
    std::vector<ListButton::Entry> city_entries(const QString& country) const;
    // After a switch of the language: both lists again with their names in it, the choices kept.
    void relist();
    void city_chosen(const QString& name);
    void finish();
    // The draft from the stored calculation settings, and the widgets that follow it.
    void take_draft();

    Settings& settings_;
    DirectorySource directory_;
    CalculatorSource calculator_;
    LanguageService* language_ = nullptr;
    WelcomeStep welcome_{[this] { return dil(); }, [this] { return languages(); }};
    PlaceStep place_{[this] { return dil(); }};
    ZoneStep zone_;
    MethodStep method_;
    ChoiceStep choice_{method_};
    ListButton& ulke_list_ = *place_.Ulke();
    ListButton& sehir_list_ = *place_.Sehir();
    void language_applied(const QString& code);

    // The wizard's state for the whole run.
    bool baslandi_ = false;
    QString ulke_;
    QString sehir_;
    const CityEntry* koor_ = nullptr;  // the chosen city's entry in the directory
    std::optional<std::pair<double, double>> city_reference_;
    double enlem_ = 0, boylam_ = 0;
    bool city_is_place_ = true;
    std::optional<bool> cihaz_zaman_;
    // Counts the country choices: a city fill that waits for its frame runs only for the last one.
    int country_generation_ = 0;
    bool relisting_ = false;  // relist() is at work: the lists' picks are not the user's
    QLocale device_locale_;
    std::optional<std::pair<QString, QString>> suggested_place_;
    // The place widgets show the stored place and the user has not changed it: it is kept as stored.
    bool stored_place_ = false;
    QString stored_country_;  // the stored place's country, "" before the first setup

    // The directory's zone of a place that the zone database knows; "" otherwise.
    QString directory_zone(const QString& country, const QString& city) const;
    // What the pages collected, as completing the wizard stores it.
    WizardResult result() const;

    // Widgets. The values start as the settings' defaults.
    bool visible_ = false;
    Page page_ = Page::Welcome;
    bool p2_1_ = true;
    bool vazgec_ = false;
    // The place whose zone was last made the choice: going back and on again keeps the user's.
    QString zone_place_;
    bool koordinat_yardim_ = false, p5_yardim_ = false;
    QString kayit_hatasi_;
};

}  // namespace orv
