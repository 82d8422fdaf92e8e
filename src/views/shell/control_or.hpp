#pragma once
// ControlOR: the main screen's controller. It owns the calculator, the converter, the calendar
// data layer and the start-with-system component, runs the daily calculation `start_calc`, and
// keeps the labels of the main screen and of the mini strip as properties that the QML binds.
// Its timer TheSunT moves the displays on once a second and calculates the day again as soon as
// the date changes in the chosen zone. A property changes (and the screen redraws) only when its
// text does.
#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "calc/calc_settings.hpp"
#include "calc/day_times.hpp"
#include "common/date.hpp"
#include "common/record.hpp"
#include "autostart/auto_start.hpp"
#include "shell/all_times_model.hpp"
#include "shell/all_times_table.hpp"
#include "shell/clock.hpp"
#include "shell/day_services.hpp"
#include "dial/day_dial.hpp"
#include "dial/dunya.hpp"

class QQmlEngine;

namespace orv {

class LanguageService;

class AutoStart;
class NotificationScheduler;
class Notifier;
class DBusNotifier;
class TrayNotifier;
class NotificationOptions;
class Global;
class HijriCalendar;
class PrayerCalc;
class Takvim;
class Takvimcik;

// The labels of the mini strip `Minik`.
class MiniStrip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged)
    Q_PROPERTY(QString tarih READ tarih NOTIFY tarihChanged)
    // `tarih` shows while the pointer is over the button `year`.
    Q_PROPERTY(bool tarih_visible READ tarih_visible NOTIFY tarih_visibleChanged)
public:
    using QObject::QObject;
    QString Saat() const { return saat_; }
    QString Vakit() const { return vakit_; }
    QString Vakit2() const { return vakit2_; }
    QString KalanVakit() const { return kalan_; }
    QString tarih() const { return tarih_; }
    bool tarih_visible() const { return tarih_visible_; }
    void set_tarih_visible(bool on);

    void set_Saat(const QString& v);
    void set_Vakit(const QString& v);
    void set_Vakit2(const QString& v);
    void set_KalanVakit(const QString& v);
    void set_tarih(const QString& v);

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void KalanVakitChanged();
    void tarihChanged();
    void tarih_visibleChanged();

private:
    QString saat_, vakit_, vakit2_, kalan_, tarih_;
    bool tarih_visible_ = false;
};

class ControlOR : public QObject {
    Q_OBJECT
    // Normal-mode labels.
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed)
    Q_PROPERTY(QString Vakit3 READ Vakit3 NOTIFY Vakit3Changed)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged)
    Q_PROPERTY(QString Hicri READ Hicri NOTIFY HicriChanged)
    Q_PROPERTY(QString Miladi READ Miladi NOTIFY MiladiChanged)
    // The method in force, by name ("Diyanet resmi takvimi").
    Q_PROPERTY(QString yontem READ yontem NOTIFY yontemChanged)
    Q_PROPERTY(orv::MiniStrip* Minik READ Minik CONSTANT)
    // The day dial and the globe.
    Q_PROPERTY(orv::DayDial* dial READ dial CONSTANT)
    Q_PROPERTY(orv::Dunya* dunya READ dunya CONSTANT)
    // The rich text of AllTimesPop.
    Q_PROPERTY(QString AllTimesPop READ AllTimesPop NOTIFY AllTimesPopChanged)
    // The all-times table as a list, with the rows of the period in force and of the next marked.
    Q_PROPERTY(QAbstractItemModel* tablo READ tablo CONSTANT)
    // Where the times are for: the city, or the coordinates.
    Q_PROPERTY(QString konum READ konum NOTIFY konumChanged)
    // On a day without sunrise or sunset, the line that says so and where the times come from.
    Q_PROPERTY(QString kutup READ kutup NOTIFY kutupChanged)
    // The sky: the colour multiplier of BG and the two colours of BG_sun's gradient.
    Q_PROPERTY(QColor BG READ BG NOTIFY skyChanged)
    Q_PROPERTY(QColor BG_sun_top READ BG_sun_top NOTIFY skyChanged)
    Q_PROPERTY(QColor BG_sun_bottom READ BG_sun_bottom NOTIFY skyChanged)
    // Light or dark text, whichever reads better on BG_sun's gradient.
    Q_PROPERTY(bool BG_sun_dark READ BG_sun_dark NOTIFY skyChanged)
    // False on systems without a desktop of the widget's kind: the widgets of the set no_mobil hide.
    Q_PROPERTY(bool no_mobil READ no_mobil NOTIFY no_mobilChanged)
    // Whether the setup wizard has been completed; the screen shows a hint until it is.
    Q_PROPERTY(bool ayarlar_tamam READ ayarlar_tamam NOTIFY ayarlar_tamamChanged)
    // The language in force, "tr" or "en"; every binding of a translated text depends on it.
    Q_PROPERTY(QString dil READ dil NOTIFY dilChanged)

    // ---- window modes and menus ----
    // The mode on screen: true while the mini strip is shown.
    Q_PROPERTY(bool minik READ minik NOTIFY minikChanged)
    // The widget set maxi: member name -> shown. Mini mode hides the members that are shown and
    // brings back exactly those when it ends.
    Q_PROPERTY(QVariantMap maxi READ maxi NOTIFY maxiChanged)
    // The settings menu and the popups it opens, shown or hidden. Hiding SeceneklerPop takes the
    // options over; hiding Notlar stores the notes.
    Q_PROPERTY(bool AyarlarPop READ AyarlarPop WRITE set_AyarlarPop NOTIFY popupsChanged)
    Q_PROPERTY(bool SeceneklerPop READ SeceneklerPop WRITE set_SeceneklerPop NOTIFY popupsChanged)
    Q_PROPERTY(bool YazilarPop READ YazilarPop WRITE set_YazilarPop NOTIFY popupsChanged)
    Q_PROPERTY(bool Notlar READ Notlar WRITE set_Notlar NOTIFY popupsChanged)
    Q_PROPERTY(bool HakkindaPop READ HakkindaPop WRITE set_HakkindaPop NOTIFY popupsChanged)
    Q_PROPERTY(bool HakkimizdaPop READ HakkimizdaPop WRITE set_HakkimizdaPop NOTIFY popupsChanged)
    Q_PROPERTY(bool Sifirci READ Sifirci NOTIFY popupsChanged)
    // The options popup's controls: start with the system, the language (0 Turkish, 1 English),
    // the all-times table's sections (v1-v3) and the main screen's displays (g1-g4: the Hijri
    // date, the Gregorian date, the weekday, the globe).
    Q_PROPERTY(bool OtoS READ OtoS WRITE set_OtoS NOTIFY optionsChanged)
    Q_PROPERTY(int Dil READ Dil WRITE set_Dil NOTIFY optionsChanged)
    Q_PROPERTY(bool v1 READ v1 WRITE set_v1 NOTIFY optionsChanged)
    Q_PROPERTY(bool v2 READ v2 WRITE set_v2 NOTIFY optionsChanged)
    Q_PROPERTY(bool v3 READ v3 WRITE set_v3 NOTIFY optionsChanged)
    Q_PROPERTY(bool g1 READ g1 WRITE set_g1 NOTIFY optionsChanged)
    Q_PROPERTY(bool g2 READ g2 WRITE set_g2 NOTIFY optionsChanged)
    Q_PROPERTY(bool g3 READ g3 WRITE set_g3 NOTIFY optionsChanged)
    Q_PROPERTY(bool g4 READ g4 WRITE set_g4 NOTIFY optionsChanged)
    // The notes editor's text.
    Q_PROPERTY(QString notlar READ notlar WRITE set_notlar NOTIFY notlarChanged)
    // The article on show in YazilarPop: 0 for the list v, 1-6 for the views y1-y6.
    Q_PROPERTY(int yazi READ yazi NOTIFY yaziChanged)
    // The articles' titles and rich texts, and the about boxes, in the language in force.
    Q_PROPERTY(QStringList yazi_basliklari READ yazi_basliklari NOTIFY dilChanged)
    Q_PROPERTY(QStringList yazilar READ yazilar NOTIFY dilChanged)
    Q_PROPERTY(QString hakkinda READ hakkinda NOTIFY dilChanged)
    Q_PROPERTY(QString hakkimizda READ hakkimizda NOTIFY dilChanged)
    // The publisher's web site, a build setting.
    Q_PROPERTY(QString web_adresi READ web_adresi CONSTANT)
    // The options popup's notification page: a row per time, and the sound.
    Q_PROPERTY(QObject* bildirimler READ bildirimler CONSTANT)
    // Neither the desktop's notification service nor a system tray answers: notices cannot show.
    Q_PROPERTY(bool bildirim_yok READ bildirim_yok NOTIFY bildirim_yokChanged)

public:
    // `data_directory` holds the shipped data files (empty: the application's data directory).
    // `console` takes the "Load warnings:" and "[HATA]: " lines (null: standard output).
    ControlOR(Global& global, const Clock& clock, std::filesystem::path data_directory = {},
              std::ostream* console = nullptr, QObject* parent = nullptr);
    ~ControlOR() override;

    // Start-up of the main screen, after Global's own; starts TheSunT.
    void start();

    // The daily calculation: place, zone, today's date in it, options, the day's times, then every
    // display. A failed calculation prints "[HATA]: " with its text and changes nothing on screen.
    Q_INVOKABLE void start_calc();

    // One tick of TheSunT: the whole day again when the date in the zone has changed, else the
    // clock, the sky and the current period. Nothing happens before the first calculation.
    Q_INVOKABLE void tick();

    // The device's offset from UTC in hours, by the clock.
    double get_system_timezone_offset_hours() const;

    // The sun-hand update: stores the last hand inputs and refreshes the sky, the clock and the
    // current period for the present minute in zone `tz`.
    void the_sun(double fm, double im, double tz, const DayTimes& day);
    // The sky colours for a minute of the day.
    void the_sun2(double x);
    // The clock label of the current mode, "HH:MM".
    void the_time(int hour, int minute);
    // The period labels of the current mode for minute `xx`; requests the user's attention when the
    // main period changes after the first update. Removes the record's null time entries in place.
    // `xx` may carry the seconds as a fraction: a period begins at the second the clock reaches
    // the minute the screen shows for it.
    void the_vakit(const DayTimes& day, double xx);

    // The dial and the globe (drawn by their own display; here the record is prepared for it).
    void vakit_ciz(const DayTimes& day);
    void dunya_cevir(double lat, double lon);

    // The all-times table, from the arguments of a calculation; kept for rebuilds.
    void tum_vakitleri_yaz(const DateRecord& date, const Record& nearest, double lat, double lon,
                           const DayTimes& day, const Record& qib, const Record& deg);
    // Rebuilds the table from its last inputs (after the display toggles changed); false before any.
    bool rebuild_table();

    // Switches the language (through the language service) and writes every screen text again.
    Q_INVOKABLE void set_language(const QString& code);
    void set_engine(QQmlEngine* engine);
    // The language service that the screens share (not owned; null: an own one). The calendar
    // window takes the same one.
    void set_language_service(LanguageService* service);
    LanguageService* language_service() const { return language_; }

    // The Close button: save, then quit.
    Q_INVOKABLE void Close();
    // A click on the Close button: Close, unless a popup closed within the double-click interval
    // (the second click of a double click on a popup's cross). True when it closed.
    Q_INVOKABLE bool close_clicked();
    // A popup of the view's own (the all-times table) closed.
    Q_INVOKABLE void popup_closed();

    // ---- window modes and menus ----
    // Mini mode: the window becomes the 232 x 60 strip at the stored mini position, and back.
    // Each switch saves the position of the mode it leaves and runs one tick at once, so that the
    // labels of the mode shown are filled. A switch to the mode on screen does nothing.
    Q_INVOKABLE void Minimize();
    Q_INVOKABLE void Maximize();
    // The reset: Sifirla asks, Sifirci_confirmed saves, deletes the settings and restarts.
    Q_INVOKABLE void Sifirla();
    Q_INVOKABLE void Sifirci_confirmed();
    Q_INVOKABLE void Sifirci_cancelled();
    // The settings menu: Ayarlar opens it when hidden and hides it when shown; each entry hides it
    // and opens its popup.
    Q_INVOKABLE void Ayarlar();
    Q_INVOKABLE void Secenekler();
    Q_INVOKABLE void Yazilar();
    Q_INVOKABLE void Programlar();
    Q_INVOKABLE void Hakkinda();
    Q_INVOKABLE void Hakkimizda();
    // Re-runs the setup wizard on its place page, with the way back hidden and vazgec shown.
    Q_INVOKABLE void Ayarlarr();
    // The articles: show article n (1-6), or go back to the list.
    Q_INVOKABLE void Yazi(int n);
    Q_INVOKABLE void YaziKapat();
    // The publisher's web site in the default browser.
    Q_INVOKABLE void Web();
    // The calendar window, created on first use and handed the data layer, the week-end day, the
    // date of the last calculation and the stored colour settings before each opening.
    Q_INVOKABLE void TakvimAc();
    // The mini date: shown while the pointer is over `year`; a press copies it and hides it.
    Q_INVOKABLE void year_entered();
    Q_INVOKABLE void year_left();
    Q_INVOKABLE void year_pressed();

    // The calendar's last day of the week (1 = Monday ... 7 = Sunday) for a stored one (0 = Sunday
    // ... 6 = Saturday).
    static int calendar_week_end(int hafta_son_gun);

    // The setup wizard's controller (its menuden_ac opens it from the menu, its set_language
    // follows the language); not owned. Without one set here, the QML singleton UI of
    // Orvanta.Core that the wizard's view binds is taken, once the engine has it.
    void set_wizard(QObject* ui) { UI_ = ui; }
    QObject* wizard();
    // The list of the maxi members that mini mode hid.
    const QStringList& ne_gozukuyor() const { return ne_gozukuyor_; }
    // Seams for tests: the system whose desktop-only widgets show, and the browser.
    void set_system(DesktopSystem system) { system_ = system; }
    void set_url_opener(std::function<bool(const QUrl&)> opener) { open_url_ = std::move(opener); }

    // ---- components and cycle state, read by tests and by the features that join later;
    //      the components exist from start() on ----
    PrayerCalc& pc() { return services_->calc(); }
    HijriCalendar& conv() { return services_->converter(); }
    Takvim& takvim_veri() { return services_->calendar(); }
    // The day's services to use instead of creating them at start(); they must outlive this.
    void use_services(DayServices& services) { services_ = &services; }
    AutoStart* autoS() const { return autoS_; }
    Takvimcik* takvim_ui = nullptr;  // the calendar window, created on first use
    QTimer& TheSunT() { return the_sun_timer_; }

    QString son_hesaplanan_tarih;
    QString gunne;
    std::optional<double> fm2, im2, tz2;
    // The published day, with the qibla time; empty before the first successful calculation.
    const std::optional<DayTimes>& resS2() const { return day_; }
    const CalcOptions& last_options() const { return last_options_; }
    const AllTimesTable& table() const { return table_; }
    bool table_built() const { return table_inputs_.has_value(); }

    // ---- property readers ----
    QString Saat() const { return saat_; }
    QString Vakit() const { return vakit_; }
    QString Vakit2() const { return vakit2_; }
    QString Vakit3() const { return vakit3_; }
    QString KalanVakit() const { return kalan_; }
    QString Hicri() const { return hicri_; }
    QString Miladi() const { return miladi_; }
    QString yontem() const { return yontem_; }
    MiniStrip* Minik() const { return minik_; }
    DayDial* dial() const { return dial_; }
    Dunya* dunya() const { return dunya_; }
    QString AllTimesPop() const { return all_times_html_; }
    QAbstractItemModel* tablo() const;
    const AllTimesModel& table_model() const { return *tablo_; }
    QString konum() const { return konum_; }
    QString kutup() const { return kutup_; }
    QColor BG() const { return bg_; }
    QColor BG_sun_top() const { return sun_top_; }
    QColor BG_sun_bottom() const { return sun_bottom_; }
    bool BG_sun_dark() const { return sun_dark_; }
    bool no_mobil() const { return no_mobil_; }
    bool ayarlar_tamam() const;
    QString dil() const { return dil_; }
    bool minik() const { return mini_shown_; }
    QVariantMap maxi() const { return maxi_; }
    bool AyarlarPop() const { return ayarlar_pop_; }
    bool SeceneklerPop() const { return secenekler_pop_; }
    bool YazilarPop() const { return yazilar_pop_; }
    bool Notlar() const { return notlar_pop_; }
    bool HakkindaPop() const { return hakkinda_pop_; }
    bool HakkimizdaPop() const { return hakkimizda_pop_; }
    bool Sifirci() const { return sifirci_; }
    void set_AyarlarPop(bool on);
    void set_SeceneklerPop(bool on);
    void set_YazilarPop(bool on);
    void set_Notlar(bool on);
    void set_HakkindaPop(bool on);
    void set_HakkimizdaPop(bool on);
    bool OtoS() const { return oto_s_; }
    int Dil() const { return dil_index_; }
    bool v1() const { return v_[0]; }
    bool v2() const { return v_[1]; }
    bool v3() const { return v_[2]; }
    bool g1() const { return gun_[0]; }
    bool g2() const { return gun_[1]; }
    bool g3() const { return gun_[2]; }
    bool g4() const { return gun_[3]; }
    void set_OtoS(bool on);
    void set_Dil(int index);
    void set_v1(bool on) { set_toggle(v_[0], on); }
    void set_v2(bool on) { set_toggle(v_[1], on); }
    void set_v3(bool on) { set_toggle(v_[2], on); }
    void set_g1(bool on) { set_toggle(gun_[0], on); }
    void set_g2(bool on) { set_toggle(gun_[1], on); }
    void set_g3(bool on);
    void set_g4(bool on) { set_toggle(gun_[3], on); }
    QString notlar() const { return notlar_; }
    void set_notlar(const QString& text);
    int yazi() const { return yazi_; }
    QStringList yazi_basliklari() const;
    QStringList yazilar() const;
    QString hakkinda() const;
    QString hakkimizda() const;
    QString web_adresi() const;

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void Vakit3Changed();
    void KalanVakitChanged();
    void HicriChanged();
    void MiladiChanged();
    void yontemChanged();
    void AllTimesPopChanged();
    void konumChanged();
    void kutupChanged();
    void skyChanged();
    void ayarlar_tamamChanged();
    void dilChanged();
    void no_mobilChanged();
    // The main period changed: the window asks for the user's attention.
    void attention_requested();
    // Setup is not complete: the setup wizard should open.
    void setup_requested();
    // The language switched to `code`: the other windows load their catalogues (before the
    // screens are translated again).
    void language_switched(const QString& code);

    void minikChanged();
    void maxiChanged();
    void popupsChanged();
    void optionsChanged();
    void notlarChanged();
    void yaziChanged();

public:
    // The day's notifications; their notifier can be replaced (tests give a fake one).
    NotificationScheduler* notification_scheduler() const { return scheduler_; }
    QObject* bildirimler() const;
    void set_notifier(Notifier* notifier);
    bool bildirim_yok() const;
    // The options' try-outs: a notification at once, and the sound chosen in the options.
    Q_INVOKABLE void deneme_bildirimi();
    Q_INVOKABLE void ses_dene();
signals:
    void bildirim_yokChanged();

public:

private:
    void set_label(QString& field, const QString& value, void (ControlOR::*changed)());
    void render_date_labels();
    // Plans the day's notifications, and the holy-day reminders when they are on, from now on.
    void schedule_notifications();
    // Start-up step 9: the options popup's controls and the notes editor from the settings.
    void set_controls_from_settings();
    // The closing steps of SeceneklerPop.
    void take_over_options();
    void set_toggle(bool& field, bool on);
    void set_popup(bool& field, bool on);
    void set_maxi(const QString& name, bool shown);
    // Before a quit: an open options popup or notes editor is closed, so that what it holds is
    // taken over and saved rather than lost.
    void settle_popups();
    void init_menus();
    void hide_no_mobil();

    Global& g_;
    const Clock& clock_;
    std::filesystem::path data_directory_;
    std::ostream* console_;
    std::unique_ptr<DayServices> own_services_;
    DayServices* services_ = nullptr;
    AutoStart* autoS_ = nullptr;
    NotificationScheduler* scheduler_ = nullptr;
    std::unique_ptr<TrayNotifier> tray_notifier_;
    std::unique_ptr<DBusNotifier> bus_notifier_;
    NotificationOptions* bildirim_secenekleri_ = nullptr;
    // The day the notifications were last planned for, to plan it again when the choices change.
    DateRecord notified_date_;
    double notified_tz_ = 0;
    MiniStrip* minik_;
    DayDial* dial_;
    Dunya* dunya_;
    QTimer the_sun_timer_;
    QQmlEngine* engine_ = nullptr;
    LanguageService* language_ = nullptr;
    // After every switch of the service: the texts written here, in the new language.
    void language_applied(const QString& code);

    std::optional<DayTimes> day_;  // the day that every display reads
    CalcOptions last_options_;
    QString old_vakit1;

    // The arguments of the last table build.
    struct TableInputs {
        DateRecord date;
        Record nearest;
        double lat, lon;
        Record qib, deg;
    };
    std::optional<TableInputs> table_inputs_;
    AllTimesTable table_;

    // The last conversion, kept so that a language switch can write the date labels again.
    Record hijri_ = nullptr, gregorian_ = nullptr;
    int weekday_ = 0;

    QString saat_, vakit_, vakit2_, vakit3_, kalan_, hicri_, miladi_, all_times_html_, yontem_, konum_, kutup_;
    AllTimesModel* tablo_;
    QElapsedTimer popup_closed_at_;  // invalid until a popup closes
    QColor bg_{Qt::white}, sun_top_, sun_bottom_;
    bool sun_dark_ = false;
    bool no_mobil_ = true;
    QString dil_ = QStringLiteral("tr");

    // ---- window modes and menus ----
    DesktopSystem system_;
    std::function<bool(const QUrl&)> open_url_;
    QPointer<QObject> UI_;
    bool mini_shown_ = false;
    QVariantMap maxi_;
    QStringList ne_gozukuyor_;
    bool ayarlar_pop_ = false, secenekler_pop_ = false, yazilar_pop_ = false, notlar_pop_ = false,
         hakkinda_pop_ = false, hakkimizda_pop_ = false, sifirci_ = false;
    bool oto_s_ = true;
    int dil_index_ = 0;
    std::array<bool, 3> v_{true, true, true};
    std::array<bool, 4> gun_{true, true, true, true};
    QString notlar_;
    int yazi_ = 0;
};

}  // namespace orv
