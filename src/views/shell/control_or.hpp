// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ControlOR: the façade of the main window that the QML binds to. It holds the focused pieces and
// wires them: the daily cycle (the calculation, the tick, the date's roll-over), the main screen's
// model (labels, sky colours, the table, the dial and the globe), the window mode (normal or
// mini), the settings menu and its popups (one open at a time), the options draft and the
// articles. Its properties and slots are the ones the views and the settings menu name; each
// forwards to the piece that owns the state.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "autostart/auto_start.hpp"
#include "calc/calc_settings.hpp"
#include "calc/day_times.hpp"
#include "shell/all_times_model.hpp"
#include "shell/all_times_table.hpp"
#include "shell/articles.hpp"
#include "shell/clock.hpp"
#include "shell/daily_cycle.hpp"
#include "services/day_services.hpp"
#include "shell/main_screen_model.hpp"
#include "shell/options_draft.hpp"
#include "shell/popup_menu.hpp"
#include "shell/window_mode.hpp"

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
class Settings;
class HijriCalendar;
class PrayerCalc;
class Takvim;
class Takvimcik;

class ControlOR : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("notify/notification_options.hpp")
    // Normal-mode labels.
    Q_PROPERTY(QString Saat READ Saat NOTIFY SaatChanged)
    Q_PROPERTY(QString Vakit READ Vakit NOTIFY VakitChanged)
    Q_PROPERTY(QString Vakit2 READ Vakit2 NOTIFY Vakit2Changed)
    Q_PROPERTY(QString Vakit3 READ Vakit3 NOTIFY Vakit3Changed)
    Q_PROPERTY(QString KalanVakit READ KalanVakit NOTIFY KalanVakitChanged)
    Q_PROPERTY(QString Hicri READ Hicri NOTIFY HicriChanged)
    Q_PROPERTY(QString Miladi READ Miladi NOTIFY MiladiChanged)
    Q_PROPERTY(orv::MiniStrip* Minik READ Minik CONSTANT)
    // The day dial and the globe.
    Q_PROPERTY(orv::DayDial* dial READ dial CONSTANT)
    Q_PROPERTY(orv::Dunya* dunya READ dunya CONSTANT)
    // The sky: the colour multiplier of BG.
    Q_PROPERTY(QColor BG READ BG NOTIFY skyChanged)
    // The main screen's model: the place, the polar line, the method, the time since the adhan,
    // the card's colours and the all-times table, which the views bind there.
    Q_PROPERTY(orv::MainScreenModel* screen READ screen_model CONSTANT FINAL)
    // False on systems without a desktop of the widget's kind: the drag handle, Close, the mini
    // button and the resize grip hide.
    Q_PROPERTY(bool no_mobil READ no_mobil NOTIFY no_mobilChanged)
    // Whether the setup wizard has been completed; the screen shows a hint until it is.
    Q_PROPERTY(bool ayarlar_tamam READ ayarlar_tamam NOTIFY ayarlar_tamamChanged)
    // The language in force ("tr", "en", ...); every binding of a translated text depends on it.
    Q_PROPERTY(QString dil READ dil NOTIFY dilChanged)

    // ---- window modes and menus ----
    // The mode on screen: true while the mini strip is shown; the normal screen's widgets hide.
    Q_PROPERTY(bool minik READ minik NOTIFY minikChanged)
    Q_PROPERTY(orv::WindowMode* window_mode READ window_mode CONSTANT)
    // The popup open, if any (PopupMenu.Popup).
    Q_PROPERTY(orv::PopupMenu* menu READ menu CONSTANT)
    // The settings menu and the popups it opens, shown or hidden; at most one is open. Hiding
    // SeceneklerPop takes the options over; hiding Notlar stores the notes.
    Q_PROPERTY(bool AyarlarPop READ AyarlarPop WRITE set_AyarlarPop NOTIFY popupsChanged)
    Q_PROPERTY(bool SeceneklerPop READ SeceneklerPop WRITE set_SeceneklerPop NOTIFY popupsChanged)
    Q_PROPERTY(bool YazilarPop READ YazilarPop WRITE set_YazilarPop NOTIFY popupsChanged)
    Q_PROPERTY(bool Notlar READ Notlar WRITE set_Notlar NOTIFY popupsChanged)
    Q_PROPERTY(bool HakkindaPop READ HakkindaPop WRITE set_HakkindaPop NOTIFY popupsChanged)
    Q_PROPERTY(bool HakkimizdaPop READ HakkimizdaPop WRITE set_HakkimizdaPop NOTIFY popupsChanged)
    Q_PROPERTY(bool Sifirci READ Sifirci NOTIFY popupsChanged)
    // The all-times table, opened from the main screen's "more" button.
    Q_PROPERTY(bool AllTimesPop READ AllTimesPop WRITE set_AllTimesPop NOTIFY popupsChanged)
    // The options popup's controls: start with the system, the language (its index among the
    // languages offered), the all-times table's sections (v1-v3) and the main screen's displays
    // (g1-g4: the Hijri date, the Gregorian date, the weekday, the globe).
    Q_PROPERTY(bool OtoS READ OtoS WRITE set_OtoS NOTIFY optionsChanged)
    Q_PROPERTY(int Dil READ Dil WRITE set_Dil NOTIFY optionsChanged)
    Q_PROPERTY(bool v1 READ v1 WRITE set_v1 NOTIFY optionsChanged)
    Q_PROPERTY(bool v2 READ v2 WRITE set_v2 NOTIFY optionsChanged)
    Q_PROPERTY(bool v3 READ v3 WRITE set_v3 NOTIFY optionsChanged)
    Q_PROPERTY(bool g1 READ g1 WRITE set_g1 NOTIFY optionsChanged)
    Q_PROPERTY(bool g2 READ g2 WRITE set_g2 NOTIFY optionsChanged)
    Q_PROPERTY(bool g3 READ g3 WRITE set_g3 NOTIFY optionsChanged)
    Q_PROPERTY(bool g4 READ g4 WRITE set_g4 NOTIFY optionsChanged)
    // The Hijri day adjustment, -2..2 days, and the clock (0: the language's, 1: 24 hours, 2: 12
    // hours), as the options show them until they close.
    Q_PROPERTY(int hicri_duzeltme READ hicri_duzeltme WRITE set_hicri_duzeltme NOTIFY optionsChanged)
    Q_PROPERTY(int saat_bicimi READ saat_bicimi WRITE set_saat_bicimi NOTIFY optionsChanged)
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
    Q_PROPERTY(orv::NotificationOptions* bildirimler READ bildirimler CONSTANT)
    // Neither the desktop's notification service nor a system tray answers: notices cannot show.
    Q_PROPERTY(bool bildirim_yok READ bildirim_yok NOTIFY bildirim_yokChanged)
    // Why the settings could not be saved (the settings model's reason, as logged); empty while they can.
    Q_PROPERTY(QString kayit_hatasi READ kayit_hatasi NOTIFY kayit_hatasiChanged)
    // A notice's sound (or the options' preview) is playing: the main screen offers "Sustur".
    Q_PROPERTY(bool ses_caliyor READ ses_caliyor NOTIFY ses_caliyorChanged)
    // The folder where the options say to keep one's own sounds, as a local file URL for the file
    // dialog (made when the dialog opens), and as the user reads it ("~/.local/share/...").
    Q_PROPERTY(QUrl ses_klasoru READ ses_klasoru CONSTANT)
    Q_PROPERTY(QString ses_klasoru_yazi READ ses_klasoru_yazi CONSTANT)

public:
    // `global` is the window side of the settings (its saves, the window), `settings` the
    // settings model. `data_directory` holds the shipped data files (empty: the application's
    // data directory). `console` takes the "Load warnings:" and "[HATA]: " lines (null: standard
    // output).
    ControlOR(Global& global, Settings& settings, const Clock& clock, std::filesystem::path data_directory = {},
              std::ostream* console = nullptr, QObject* parent = nullptr);
    ~ControlOR() override;

    // Start-up of the main screen, after Global's own. The clock that drives tick() is the
    // composition root's (Heartbeat): the main screen has none of its own.
    void start();

    // The daily calculation and every display after it. A failed calculation prints "[HATA]: "
    // with its text and changes nothing on screen.
    Q_INVOKABLE void start_calc();
    // One beat of the application's clock: the notifications due, then the daily cycle's tick
    // (the date's roll-over, else the displays' moment).
    Q_INVOKABLE void tick();
    // The settings file changed on disk and the settings took the new values: the day is calculated
    // again, its notifications planned again, and the option controls show the new values.
    void settings_reloaded();
    // The period labels of the current mode for minute `xx` (seconds as a fraction).
    void the_vakit(const DayTimes& day, double xx);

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

    // ---- window modes and menus ----
    // Mini mode: the window becomes the 232 x 60 strip, and back. Each switch runs one tick at
    // once, so that the labels of the mode shown are filled. A switch to the mode on screen does
    // nothing.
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

    // Seams for tests: the system whose desktop-only widgets show, and the browser.
    void set_system(DesktopSystem system) { system_ = system; }
    void set_url_opener(std::function<bool(const QUrl&)> opener) { open_url_ = std::move(opener); }
    // The start-with-system entry to use (not owned), handed in before start().
    void use_autostart(AutoStart* autostart) { autoS_ = autostart; }
    // The notice deliverers to use, handed in before start(): the desktop's notification service
    // and its fallback, the system tray (not owned).
    void use_notifiers(DBusNotifier* bus, TrayNotifier* tray) {
        bus_notifier_ = bus;
        tray_notifier_ = tray;
    }

    // ---- the pieces, read by tests and by the composition root ----
    PrayerCalc& pc() { return services_->calc(); }
    HijriCalendar& conv() { return services_->converter(); }
    Takvim& takvim_veri() { return services_->calendar(); }
    // The day's services, handed in before start() (the composition root's; a test's own); they
    // must outlive this.
    void use_services(DayServices& services) { services_ = &services; }
    Takvimcik* takvim_ui = nullptr;  // the calendar window, created on first use
    DailyCycle& cycle() { return *cycle_; }
    MainScreenModel& screen() { return *screen_; }
    MainScreenModel* screen_model() const { return screen_; }
    WindowMode* window_mode() const { return mode_; }
    PopupMenu* menu() const { return menu_; }

    // The published day, with the qibla time; empty before the first successful calculation.
    std::optional<DayTimes> resS2() const;
    CalcOptions last_options() const;
    const AllTimesTable& table() const { return screen_->table(); }
    bool table_built() const { return screen_->table_built(); }

    // ---- property readers ----
    QString Saat() const { return screen_->Saat(); }
    QString Vakit() const { return screen_->Vakit(); }
    QString Vakit2() const { return screen_->Vakit2(); }
    QString Vakit3() const { return screen_->Vakit3(); }
    QString KalanVakit() const { return screen_->KalanVakit(); }
    QString GecenVakit() const { return screen_->GecenVakit(); }
    QString Hicri() const { return screen_->Hicri(); }
    QString Miladi() const { return screen_->Miladi(); }
    QString yontem() const { return screen_->yontem(); }
    MiniStrip* Minik() const { return screen_->mini_strip(); }
    DayDial* dial() const { return screen_->dial(); }
    Dunya* dunya() const { return screen_->dunya(); }
    AllTimesModel* tablo() const { return screen_->table_model(); }
    const AllTimesModel& table_model() const { return *screen_->table_model(); }
    QString konum() const { return screen_->konum(); }
    QString kutup() const { return screen_->kutup(); }
    QColor BG() const { return screen_->BG(); }
    QColor BG_sun_top() const { return screen_->BG_sun_top(); }
    QColor BG_sun_bottom() const { return screen_->BG_sun_bottom(); }
    bool BG_sun_dark() const { return screen_->BG_sun_dark(); }
    bool no_mobil() const { return no_mobil_; }
    bool ayarlar_tamam() const;
    QString dil() const { return dil_; }
    bool minik() const { return mode_->mini(); }
    bool AyarlarPop() const { return menu_->is_open(PopupMenu::Popup::Menu); }
    bool SeceneklerPop() const { return menu_->is_open(PopupMenu::Popup::Options); }
    bool YazilarPop() const { return menu_->is_open(PopupMenu::Popup::Articles); }
    bool Notlar() const { return menu_->is_open(PopupMenu::Popup::Notes); }
    bool HakkindaPop() const { return menu_->is_open(PopupMenu::Popup::AboutProgram); }
    bool HakkimizdaPop() const { return menu_->is_open(PopupMenu::Popup::AboutMakers); }
    bool Sifirci() const { return menu_->is_open(PopupMenu::Popup::ResetConfirm); }
    bool AllTimesPop() const { return menu_->is_open(PopupMenu::Popup::AllTimes); }
    void set_AllTimesPop(bool on) { menu_->show(PopupMenu::Popup::AllTimes, on); }
    void set_AyarlarPop(bool on) { menu_->show(PopupMenu::Popup::Menu, on); }
    void set_SeceneklerPop(bool on) { menu_->show(PopupMenu::Popup::Options, on); }
    void set_YazilarPop(bool on) { menu_->show(PopupMenu::Popup::Articles, on); }
    void set_Notlar(bool on) { menu_->show(PopupMenu::Popup::Notes, on); }
    void set_HakkindaPop(bool on) { menu_->show(PopupMenu::Popup::AboutProgram, on); }
    void set_HakkimizdaPop(bool on) { menu_->show(PopupMenu::Popup::AboutMakers, on); }
    bool OtoS() const { return options_->autostart(); }
    int Dil() const { return dil_index_; }
    bool v1() const { return options_->sections()[0]; }
    bool v2() const { return options_->sections()[1]; }
    bool v3() const { return options_->sections()[2]; }
    bool g1() const { return options_->displays()[OptionsDraft::HijriDate]; }
    bool g2() const { return options_->displays()[OptionsDraft::GregorianDate]; }
    bool g3() const { return options_->displays()[OptionsDraft::Weekday]; }
    bool g4() const { return options_->displays()[OptionsDraft::Globe]; }
    void set_OtoS(bool on) { options_->set_autostart(on); }
    void set_Dil(int index);
    void set_v1(bool on) { options_->set_section(0, on); }
    void set_v2(bool on) { options_->set_section(1, on); }
    void set_v3(bool on) { options_->set_section(2, on); }
    void set_g1(bool on) { options_->set_display(OptionsDraft::HijriDate, on); }
    void set_g2(bool on) { options_->set_display(OptionsDraft::GregorianDate, on); }
    void set_g3(bool on);
    void set_g4(bool on) { options_->set_display(OptionsDraft::Globe, on); }
    int hicri_duzeltme() const { return options_->hijri_adjustment(); }
    void set_hicri_duzeltme(int days) { options_->set_hijri_adjustment(days); }
    int saat_bicimi() const;
    void set_saat_bicimi(int index);
    QString notlar() const { return notlar_; }
    void set_notlar(const QString& text);
    int yazi() const { return articles_->shown(); }
    QStringList yazi_basliklari() const { return Articles::titles(); }
    QStringList yazilar() const { return Articles::texts(); }
    QString hakkinda() const { return Articles::about_program(); }
    QString hakkimizda() const { return Articles::about_makers(web_adresi()); }
    QString web_adresi() const;

    // The day's notifications; their notifier can be replaced (tests give a fake one).
    NotificationScheduler* notification_scheduler() const { return scheduler_; }
    // The scheduler to plan into (not owned), handed in before start().
    void use_scheduler(NotificationScheduler* scheduler) { scheduler_ = scheduler; }
    NotificationOptions* bildirimler() const;
    // The scheduler's notifier (nothing without a scheduler).
    void set_notifier(Notifier* notifier);
    bool bildirim_yok() const;
    QString kayit_hatasi() const;
    // The options' try-outs: a notification at once, and the sound chosen in the options (a
    // second click, while it plays, stops it); imsak's own file the same.
    Q_INVOKABLE void deneme_bildirimi();
    Q_INVOKABLE void ses_dene();
    Q_INVOKABLE void imsak_ses_dene();
    // Stops the sound that plays: the main screen's "Sustur" and the bell's second click.
    Q_INVOKABLE void Sustur();
    bool ses_caliyor() const;
    QUrl ses_klasoru() const;
    QString ses_klasoru_yazi() const;
    // Makes the sounds folder, for the file dialog that opens in it.
    Q_INVOKABLE void ses_klasoru_hazirla() const;

signals:
    void SaatChanged();
    void VakitChanged();
    void Vakit2Changed();
    void Vakit3Changed();
    void KalanVakitChanged();
    void GecenVakitChanged();
    void HicriChanged();
    void MiladiChanged();
    void yontemChanged();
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
    // The settings menu asked for the setup wizard (on its place page, from the menu).
    void wizard_requested();

    void minikChanged();
    void popupsChanged();
    void optionsChanged();
    void notlarChanged();
    void yaziChanged();
    void bildirim_yokChanged();
    void kayit_hatasiChanged();
    void ses_caliyorChanged();

private:
    // The sound's state reaches the screen from whichever scheduler plans.
    void follow_scheduler_sound();
    // The load record's errors as one "Load warnings:" line, when there are any.
    void print_load_warnings(const std::vector<std::string>& errors) const;
    // Runs `then` once the city directory is read: at once, or when the worker that reads it has
    // finished (the day is then calculated again from the directory's coordinates).
    void need_city_directory(std::function<void()> then);
    // The nearest directory place with its names in the interface's language.
    std::optional<NearestCity> nearest_in_language(const std::optional<NearestCity>& nearest) const;
    // In a language other than Turkish the city's names come with the directory: it is asked for
    // (after the first frame) when it is not read yet.
    void want_names_in_language();
    // Where the times are for, in the interface's language: the city, or the coordinates (the
    // stored name until the directory is read).
    QString place_name();
    // After the cycle published a day: every display, then the day's notifications.
    void show_day();
    // After a tick of the published day: the hand, the sky, the clock and the periods.
    void show_moment();
    // Plans the day's notifications, and the holy-day reminders when they are on, from the last
    // beat on.
    void schedule_notifications();
    // The options popup's controls and the notes editor from the settings.
    void set_controls_from_settings();
    // What a popup held, when it closes: the options draft, the notes, the article list.
    void popup_gone(PopupMenu::Popup p);
    // The options draft into the settings, the file, the autostart entry and the displays.
    void take_over_options();
    // The stored Hijri day adjustment into the converter, and the clock of the stored choice in
    // the present language into the screens' texts.
    void apply_display_settings();
    // Before a quit: an open options popup or notes editor is closed, so that what it holds is
    // taken over and saved rather than lost.
    void settle_popups();
    // After every switch of the service: the texts written here, in the new language.
    void language_applied(const QString& code);
    void forward_screen_signals();

    Global& g_;
    Settings& settings_;
    const Clock& clock_;
    std::filesystem::path data_directory_;
    std::ostream* console_;
    DayServices* services_ = nullptr;
    AutoStart* autoS_ = nullptr;
    NotificationScheduler* scheduler_ = nullptr;
    TrayNotifier* tray_notifier_ = nullptr;
    DBusNotifier* bus_notifier_ = nullptr;
    NotificationOptions* notification_options_ = nullptr;
    QQmlEngine* engine_ = nullptr;
    LanguageService* language_ = nullptr;

    DailyCycle* cycle_;
    MainScreenModel* screen_;
    WindowMode* mode_;
    PopupMenu* menu_;
    OptionsDraft* options_;
    Articles* articles_;

    DesktopSystem system_;
    std::function<bool(const QUrl&)> open_url_;
    bool no_mobil_ = true;
    QString dil_ = QStringLiteral("tr");
    int dil_index_ = 0;
    QString notlar_;
};

}  // namespace orv
