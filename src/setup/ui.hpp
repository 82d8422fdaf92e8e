#pragma once
// UI: the setup wizard's controller. Five pages, shown one at a time over the main screen, collect
// the place (a city of the directory, or own coordinates), the time zone (the device's or a fixed
// offset) and the calculation settings; completing the wizard writes all of them into the
// settings store, marks setup as complete, saves the whole file and sends kayit_tamam.
//
// Every widget that the wizard names is a property or a slot of the same name here, so that the
// wizard can be driven without a window:
//   - pages (p1..p5) and the buttons whose visibility changes (p2_1, vazgec): bool, shown;
//   - value widgets: their value (spin boxes as numbers, selectors as the item index, check boxes
//     and toggles as bool), starting from the settings' defaults;
//   - the list buttons Ulke and Sehir: ListButton objects;
//   - presses: on_<name>_pressed().
// The widgets never take the stored settings back: within a run they keep what the user last set.
#include <QObject>
#include <QString>
#include <optional>

#include "common/record.hpp"
#include "setup/ListButton/list_button.hpp"

class QTranslator;

namespace orv {

class Global;

class UI : public QObject {
    Q_OBJECT
    // The wizard shown over the main screen.
    Q_PROPERTY(bool visible READ visible WRITE set_visible NOTIFY visibleChanged)
    // Pages and the buttons that come and go.
    Q_PROPERTY(bool p1 READ p1 WRITE set_p1 NOTIFY pagesChanged)
    Q_PROPERTY(bool p2 READ p2 WRITE set_p2 NOTIFY pagesChanged)
    Q_PROPERTY(bool p3 READ p3 WRITE set_p3 NOTIFY pagesChanged)
    Q_PROPERTY(bool p4 READ p4 WRITE set_p4 NOTIFY pagesChanged)
    Q_PROPERTY(bool p5 READ p5 WRITE set_p5 NOTIFY pagesChanged)
    Q_PROPERTY(bool p2_1 READ p2_1 WRITE set_p2_1 NOTIFY pagesChanged)
    Q_PROPERTY(bool vazgec READ vazgec WRITE set_vazgec NOTIFY pagesChanged)

    // Place page: the two list buttons and the coordinate tab (degrees, 4 decimals).
    Q_PROPERTY(orv::ListButton* Ulke READ Ulke CONSTANT)
    Q_PROPERTY(orv::ListButton* Sehir READ Sehir CONSTANT)
    Q_PROPERTY(double Enlem READ Enlem WRITE set_Enlem NOTIFY EnlemChanged)
    Q_PROPERTY(double Boylam READ Boylam WRITE set_Boylam NOTIFY BoylamChanged)
    // Why the place page cannot be left, "" while it can; shown on the page.
    Q_PROPERTY(QString p2_hata READ p2_hata NOTIFY p2_hataChanged)

    // Time-zone page: the offset in hours (steps of a quarter hour) and the device toggle; the
    // offset is read-only while the toggle is on.
    Q_PROPERTY(double Zaman READ Zaman WRITE set_Zaman NOTIFY ZamanChanged)
    Q_PROPERTY(bool cihaz READ cihaz WRITE set_cihaz NOTIFY cihazChanged)
    Q_PROPERTY(bool Zaman_readonly READ Zaman_readonly NOTIFY cihazChanged)

    // The help dialogs AcceptDialog of the coordinate tab and of the advanced page.
    Q_PROPERTY(bool koordinat_yardim MEMBER koordinat_yardim_ NOTIFY dialogsChanged)
    Q_PROPERTY(bool p5_yardim MEMBER p5_yardim_ NOTIFY dialogsChanged)
    // The settings could not be written to disk: the wizard says so before it closes.
    Q_PROPERTY(QString kayit_hatasi READ kayit_hatasi NOTIFY kayit_hatasiChanged)

    // Advanced page P5_ayars.
    Q_PROPERTY(int model READ model WRITE set_model NOTIFY modelChanged)
    Q_PROPERTY(int metod MEMBER metod_ NOTIFY advancedChanged)
    Q_PROPERTY(double adim5 MEMBER adim5_ NOTIFY advancedChanged)
    Q_PROPERTY(int mid_metod MEMBER mid_metod_ NOTIFY advancedChanged)
    Q_PROPERTY(bool atmosfer MEMBER atmosfer_ NOTIFY advancedChanged)
    Q_PROPERTY(bool bolge MEMBER bolge_ NOTIFY advancedChanged)
    Q_PROPERTY(double altitude READ altitude WRITE set_altitude NOTIFY altitudeChanged)
    Q_PROPERTY(double adim1 MEMBER adim1_ NOTIFY advancedChanged)
    Q_PROPERTY(double adim2 MEMBER adim2_ NOTIFY advancedChanged)
    Q_PROPERTY(double adim3 MEMBER adim3_ NOTIFY advancedChanged)
    Q_PROPERTY(double adim4 MEMBER adim4_ NOTIFY advancedChanged)
    Q_PROPERTY(int nearest MEMBER nearest_ NOTIFY advancedChanged)
    Q_PROPERTY(int gece MEMBER gece_ NOTIFY advancedChanged)
    Q_PROPERTY(int asr MEMBER asr_ NOTIFY advancedChanged)
    Q_PROPERTY(int temikin_min_metod READ temikin_min_metod WRITE set_temikin_min_metod NOTIFY
                   temikin_min_metodChanged)
    Q_PROPERTY(double temikin_min_metod_min MEMBER temikin_min_metod_min_ NOTIFY advancedChanged)
    Q_PROPERTY(double fecr_aci MEMBER fecr_aci_ NOTIFY advancedChanged)
    Q_PROPERTY(double isha_aci MEMBER isha_aci_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor1 MEMBER faktor1_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor2 MEMBER faktor2_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor3 MEMBER faktor3_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor4 MEMBER faktor4_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor5 MEMBER faktor5_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor6 MEMBER faktor6_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor7 MEMBER faktor7_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor8 MEMBER faktor8_ NOTIFY advancedChanged)
    Q_PROPERTY(double faktor9 MEMBER faktor9_ NOTIFY advancedChanged)
    Q_PROPERTY(int geceyarisi MEMBER geceyarisi_ NOTIFY advancedChanged)
    Q_PROPERTY(int takvim MEMBER takvim_ NOTIFY advancedChanged)
    Q_PROPERTY(int hafta MEMBER hafta_ NOTIFY advancedChanged)

    // The advanced page's widget groups, shown or hidden together. Label2 stands for the
    // conventional method's selector metod and its caption.
    Q_PROPERTY(bool p5_hibrit READ p5_hibrit NOTIFY groupsChanged)
    Q_PROPERTY(bool p5_praytimes READ p5_praytimes NOTIFY groupsChanged)
    Q_PROPERTY(bool Label2 READ Label2 NOTIFY groupsChanged)
    Q_PROPERTY(bool p5_temkin_factors READ p5_temkin_factors NOTIFY groupsChanged)
    Q_PROPERTY(bool temikin_min_metod_min_shown READ temikin_min_metod_min_shown NOTIFY groupsChanged)

public:
    // The spin boxes' limits that the wizard's own logic depends on (the place and zone fields
    // round and clamp as their spin boxes do).
    static constexpr double kLatMax = 90, kLonMax = 180;
    static constexpr double kCoordScale = 1e4;  // 4 decimals, about 11 m
    static constexpr double kZoneMin = -12, kZoneMax = 14;
    static constexpr double kZoneScale = 100;  // hundredths: every quarter-hour zone in use
    static constexpr double kAltMin = -500, kAltMax = 9000;

    // The wizard reads the city directory and the calculator from `global` (Global.citi and
    // Global.pc) when they are needed: the main screen sets them after the wizard exists.
    explicit UI(Global& global, QObject* parent = nullptr);
    ~UI() override;

    // Fills the country list once per run, then shows the wizard. At the first start it opens on
    // the welcome page p1.
    Q_INVOKABLE void basla();
    // The wizard again, from the settings menu: on the place page p2, without the way back to p1
    // and with vazgec; every widget shows what the user last set in it.
    Q_INVOKABLE void menuden_ac();
    // Writes every setting the wizard collects into the store, saves the whole file and sends
    // kayit_tamam. Returns whether the file was written.
    Q_INVOKABLE bool ayarlar_kaydet();

    // Loads the catalogue of the wizard's texts for `code` ("en"; anything else: the Turkish
    // source texts). The caller retranslates the QML engine afterwards.
    Q_INVOKABLE void set_language(const QString& code);

    // ---- button presses ----
    Q_INVOKABLE void on_p1_pressed();
    Q_INVOKABLE void on_p2_pressed();  // leaves the place page
    Q_INVOKABLE void on_p2_1_pressed();
    Q_INVOKABLE void on_p3_pressed();  // takes cihaz_zaman
    Q_INVOKABLE void on_p3_2_pressed();
    Q_INVOKABLE void on_p4_pressed();
    Q_INVOKABLE void on_bitir_pressed();
    Q_INVOKABLE void on_tamamla_pressed();
    Q_INVOKABLE void on_p5_4_pressed();
    Q_INVOKABLE void on_yardim_pressed();
    Q_INVOKABLE void on_Button_pressed();
    Q_INVOKABLE void on_vazgec_pressed();  // hides the wizard; nothing is written
    // The save-failure message was read: the wizard closes.
    Q_INVOKABLE void on_kayit_hatasi_accepted();

    // ---- the wizard's state ----
    bool baslandi() const { return baslandi_; }
    const QString& ulke() const { return ulke_; }
    const QString& sehir() const { return sehir_; }
    const Record* koor() const { return koor_; }
    bool ses() const { return ses_; }
    double enlem() const { return enlem_; }
    double boylam() const { return boylam_; }
    std::optional<bool> cihaz_zaman() const { return cihaz_zaman_; }

    // ---- property readers and writers ----
    bool visible() const { return visible_; }
    void set_visible(bool on);
    bool p1() const { return p_[0]; }
    bool p2() const { return p_[1]; }
    bool p3() const { return p_[2]; }
    bool p4() const { return p_[3]; }
    bool p5() const { return p_[4]; }
    void set_p1(bool on) { set_page(0, on); }
    void set_p2(bool on) { set_page(1, on); }
    void set_p3(bool on) { set_page(2, on); }
    void set_p4(bool on) { set_page(3, on); }
    void set_p5(bool on) { set_page(4, on); }
    bool p2_1() const { return p2_1_; }
    void set_p2_1(bool on);
    bool vazgec() const { return vazgec_; }
    void set_vazgec(bool on);

    ListButton* Ulke() { return &ulke_list_; }
    ListButton* Sehir() { return &sehir_list_; }
    double Enlem() const { return enlem_box_; }
    void set_Enlem(double deg);
    double Boylam() const { return boylam_box_; }
    void set_Boylam(double deg);
    QString p2_hata() const { return p2_hata_; }

    double Zaman() const { return zaman_; }
    void set_Zaman(double hours);
    bool cihaz() const { return cihaz_; }
    void set_cihaz(bool on);
    bool Zaman_readonly() const { return cihaz_; }
    QString kayit_hatasi() const { return kayit_hatasi_; }

    int model() const { return model_; }
    void set_model(int index);
    double altitude() const { return altitude_; }
    void set_altitude(double metres);
    int temikin_min_metod() const { return temikin_min_metod_; }
    void set_temikin_min_metod(int index);

    bool p5_hibrit() const { return p5_hibrit_; }
    bool p5_praytimes() const { return p5_praytimes_; }
    bool Label2() const { return label2_; }
    bool p5_temkin_factors() const { return p5_temkin_factors_; }
    bool temikin_min_metod_min_shown() const { return temikin_min_metod_min_shown_; }

signals:
    // The settings are in the store and the file was saved (or could not be: kayit_hatasi says
    // so); the day is to be calculated with them.
    void kayit_tamam();

    void visibleChanged();
    void pagesChanged();
    void EnlemChanged();
    void BoylamChanged();
    void p2_hataChanged();
    void ZamanChanged();
    void cihazChanged();
    void dialogsChanged();
    void kayit_hatasiChanged();
    void modelChanged();
    void advancedChanged();
    void altitudeChanged();
    void temikin_min_metodChanged();
    void groupsChanged();

private:
    void set_page(int index, bool on);
    void set_p2_hata(const QString& text);
    void country_chosen(const QString& name);
    void fill_cities(int generation);
    void city_chosen(const QString& name);
    void finish();

    Global& g_;
    ListButton ulke_list_;
    ListButton sehir_list_;
    QTranslator* translator_ = nullptr;

    // The wizard's state for the whole run.
    bool baslandi_ = false;
    QString ulke_;
    QString sehir_;
    const Record* koor_ = nullptr;  // the chosen city's entry in the directory
    std::optional<std::pair<double, double>> city_reference_;
    double enlem_ = 0, boylam_ = 0;
    bool ses_ = true;
    std::optional<bool> cihaz_zaman_;
    // Counts the country choices: a city fill that waits for its frame runs only for the last one.
    int country_generation_ = 0;

    // Widgets. The values start as the settings' defaults.
    bool visible_ = false;
    bool p_[5] = {true, false, false, false, false};
    bool p2_1_ = true;
    bool vazgec_ = false;
    double enlem_box_ = 0, boylam_box_ = 0;
    QString p2_hata_;
    double zaman_ = 0;
    bool cihaz_ = true;
    bool koordinat_yardim_ = false, p5_yardim_ = false;
    QString kayit_hatasi_;

    int model_ = 0;
    int metod_ = 0;
    double adim5_ = 48.5;
    int mid_metod_ = 0;
    bool atmosfer_ = true;
    bool bolge_ = true;
    double altitude_ = 0;
    double adim1_ = 40, adim2_ = 50, adim3_ = 60, adim4_ = 66;
    int nearest_ = 0;
    int gece_ = 0;
    int asr_ = 0;
    int temikin_min_metod_ = 0;
    double temikin_min_metod_min_ = 0;
    double fecr_aci_ = 19, isha_aci_ = 17;
    // The temkin factors of fajr, ishrak, tulu, zeval, zuhr, asr, ikindi kerahat, maghrib, isha.
    double faktor1_ = -1, faktor2_ = 1, faktor3_ = -1, faktor4_ = -1, faktor5_ = 2, faktor6_ = 1,
           faktor7_ = -1, faktor8_ = 1, faktor9_ = 1;
    int geceyarisi_ = 0;
    int takvim_ = 0;
    int hafta_ = 3;  // Monday, the settings' default week-end day

    bool p5_hibrit_ = true;
    bool p5_praytimes_ = false;
    bool label2_ = false;
    bool p5_temkin_factors_ = true;
    bool temikin_min_metod_min_shown_ = false;
};

}  // namespace orv
