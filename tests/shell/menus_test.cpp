// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen's window modes and menus, driven through the controller: mini mode and its
// sizes, the settings menu, the options and their closing steps, the language, the notes, the
// articles, the reset, the web link, the mini date and the calendar button.
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <sstream>

#include "calendar_window/takvimcik.hpp"
#include "common/data_dir.hpp"
#include "main_screen_parts.hpp"
#include "shipped_services.hpp"
#include "common/date.hpp"
#include "notify/notification_options.hpp"
#include "shell/control_or.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"

using namespace orv;

namespace {

// Days since the epoch become seconds, then hours and minutes are added without range checks.
// utc(2026, 3, 19, 9, 0) is day 20531, so 20531 * 86400 + 9 * 3600 = 1773910800.
std::int64_t utc(int y, int mo, int d, int h, int mi) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60;
}

// A file that cannot be opened reads as an empty text, so a contains() check on it fails like any
// other mismatch. Use QFile::exists where a missing file must be told from an empty one.
QString read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A wizard stand-in that records how it was opened.
class FakeWizard : public QObject {
    Q_OBJECT
public:
    // A count rather than a flag, so that a test can tell one request from two.
    int opened = 0;
    Q_INVOKABLE void menuden_ac() { ++opened; }
};

// A settings file in a throw-away home, a window, a store, a clock at 12:00 in Istanbul and a main
// screen. `settings` is the opts.ini shared by the starts of one test.
struct Start {
    // The member order is the construction order: the store, the clock and the output stream must
    // exist before the main screen, which is built from references to them. Destruction runs
    // backwards, so the main screen goes first, while what it refers to is still alive.
    QWindow window;
    std::ostringstream out;
    Settings g;
    Global global{g};
    // 09:00 UTC with an offset of 3 hours gives the 12:00 that the clock checks expect. The time
    // stands still until a test calls advance() or set().
    FixedClock clock{utc(2026, 3, 19, 9, 0), 3};
    MainScreenParts parts;
    ControlOR c;

    // Services, parts and window are handed over before the load, and the main screen is left
    // unstarted. A test can therefore change settings after construction and see what start()
    // makes of them.
    explicit Start(const QString& settings) : g(settings, &out), c(global, g, clock, data_dir(), &out) {
        c.use_services(shipped_services());
        parts.hand_to(c);
        global.setup_window(&window);
        global.load();
    }
    // Start-up of the main screen with setup complete and a city.
    void start_ready() {
        // These values must be set before start(). Tests that call c.start() directly leave setup
        // incomplete, and then no day is calculated and the table stays empty.
        g.set_ayarlar_tamam(true);
        // With the device's time switched off, the offset comes from the stored 3 hours, so the
        // result does not depend on the time zone of the machine that runs the tests.
        g.set_cihaz_zaman(false);
        g.set_timezone_offset_hours(3);
        g.set_ulke("Türkiye");
        g.set_sehir("İstanbul");
        c.start();
    }
};

// Declare a Home before the Start that uses it: locals are destroyed in reverse order, so the
// directory is removed after the main screen is gone. The environment variables belong to the
// whole process and are replaced by the next Home, not restored.
class Home {
public:
    QTemporaryDir dir;
    Home() {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    }
    QString opts() const { return dir.filePath("opts.ini"); }
    // The path lies under config because the constructor points XDG_CONFIG_HOME there; the two
    // must change together.
    QString entry() const { return dir.filePath("config/autostart/Orvanta.desktop"); }
};

// The all-times table's rows as one text, a row a line.
QString table_text(const ControlOR& c) {
    // An empty table gives an empty text, which the test without a calculated day relies on.
    QString out;
    for (const auto& row : c.table().rows()) out += row.label + '\t' + row.value + '\n';
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. The tests build their own Home and Start, so none depends on what
// an earlier one left behind.
class MenusTest : public QObject {
    Q_OBJECT
private slots:
    // ---- window modes ----

    void mini_mode_takes_its_size_and_the_widgets_place_and_fills_its_labels_at_once() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        // Deliberately different from the window's place below, so that opening at the stored mini
        // position would be noticed.
        s.g.set_small_pos({40, 50});
        s.window.setPosition(300, 100);  // wholly on the 800 x 800 offscreen screen
        // The spy is attached after the start, so its count holds just the changes made by the
        // switches below.
        QSignalSpy mode(&s.c, &ControlOR::minikChanged);
        s.c.Minimize();
        QCOMPARE(mode.count(), 1);
        QVERIFY(s.c.minik());
        QVERIFY(s.g.minik());
        QCOMPARE(s.window.size(), QSize(232, 60));
        // The strip opens where the widget stood, not at an older mini position.
        QCOMPARE(s.window.position(), QPoint(300, 100));
        // Going mini writes the widget's place into both positions: the mini one because the strip
        // opens there, the normal one so that Maximize can return to it.
        QCOMPARE(s.g.small_pos(), QPoint(300, 100));
        QCOMPARE(s.g.normal_pos(), QPoint(300, 100));
        QCOMPARE(s.c.window_mode()->mode(), WindowMode::Mode::Mini);
        // The tick ran at once: the strip's clock and period are there without waiting.
        QCOMPARE(s.c.Minik()->Saat(), QString("12:00"));
        QVERIFY(!s.c.Minik()->Vakit().isEmpty());
        // The first save of the switch was made before minik changed.
        QVERIFY(read_file(home.opts()).contains(QString::fromUtf8("Küçük = false")));

        // A repeated call must not emit the signal again, nor take the strip's geometry for the
        // normal window's.
        s.c.Minimize();  // already mini: nothing happens
        QCOMPARE(mode.count(), 1);

        // From here the strip and the widget have different places, so the checks after Maximize
        // can tell which position was stored and which was restored.
        s.window.setPosition(60, 70);
        // 120 seconds move the clock from 12:00 to 12:02, which shows that Maximize refreshes the
        // time by itself and does not leave the old text standing.
        s.clock.advance(120);
        s.c.Maximize();
        QVERIFY(!s.c.minik());
        // Leaving mini mode stores the strip's current place, then brings the window back to the
        // normal position remembered when it went mini.
        QCOMPARE(s.g.small_pos(), QPoint(60, 70));
        QCOMPARE(s.window.position(), QPoint(300, 100));
        QCOMPARE(s.window.size(), QSize(360, 640));
        QCOMPARE(s.window.minimumSize(), QSize(180, 320));
        QCOMPARE(s.c.Saat(), QString("12:02"));  // the normal clock refreshed at once
        // The file still names the mode that was left: the save in Maximize is made before the
        // mode changes, just as in Minimize. At this point the store says normal and the file says
        // mini.
        QVERIFY(read_file(home.opts()).contains(QString::fromUtf8("Küçük = true")));
        QVERIFY(s.window.flags() & Qt::WindowStaysOnTopHint);
    }

    void mini_mode_survives_close_and_the_next_start_opens_at_the_mini_position() {
        Home home;
        {
            // The inner block ends the first run completely, so the second Start can learn the
            // mode and the position from nothing but the file.
            Start s(home.opts());
            s.start_ready();
            s.c.Minimize();
            // No setter of the store is called for this move, so Close has to read the place from
            // the window itself.
            s.window.setPosition(25, 35);  // dragged by the window manager
            QSignalSpy quit(&s.global, &Global::quit_requested);
            s.c.Close();
            QCOMPARE(quit.count(), 1);
            QVERIFY(read_file(home.opts()).contains(QString::fromUtf8("Küçük = true")));
        }
        Start again(home.opts());
        // Checked before start_ready, because the stored mode is already loaded by the
        // constructor; the start then has to apply it to the window.
        QVERIFY(again.g.minik());
        again.start_ready();
        QVERIFY(again.c.minik());
        QCOMPARE(again.window.position(), QPoint(25, 35));
        QCOMPARE(again.window.size(), QSize(232, 60));
        QCOMPARE(again.c.Minik()->Saat(), QString("12:00"));
    }

    void a_mini_position_on_no_screen_comes_back_to_the_primary_screen() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        s.g.set_small_pos({-40000, -40000});  // its monitor was unplugged
        s.c.Minimize();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole rectangle is tested, not just the corner, so a strip hanging over the edge of
        // the screen fails too.
        QVERIFY(screen.contains(QRect(s.window.position(), s.window.size())));
        // The stored position must match the place actually used, or the next start would begin
        // from the unreachable one again.
        QCOMPARE(s.g.small_pos(), s.window.position());
    }

    void desktop_only_controls_stay_hidden_through_mini_mode() {
        Home home;
        Start s(home.opts());
        // The system is set before the start, and Maximize must not bring the controls back merely
        // because the window is normal again.
        s.c.set_system(DesktopSystem::Other);  // no desktop of the widget's kind: no_mobil hides
        s.start_ready();
        QVERIFY(!s.c.no_mobil());
        s.c.Minimize();
        QCOMPARE(s.c.window_mode()->mode(), WindowMode::Mode::Mini);
        s.c.Maximize();
        QCOMPARE(s.c.window_mode()->mode(), WindowMode::Mode::Normal);
        QVERIFY(!s.c.no_mobil());
    }

    // ---- settings menu ----

    void the_menu_button_opens_and_closes_the_menu_and_each_entry_opens_its_popup() {
        Home home;
        Start s(home.opts());
        // The same call opens and closes the menu. No setup or calculated day is needed for this,
        // so the main screen is not started here.
        s.c.Ayarlar();
        QVERIFY(s.c.AyarlarPop());
        s.c.Ayarlar();
        QVERIFY(!s.c.AyarlarPop());

        // Each pair holds the press of a menu entry and the getter that tells whether its popup is
        // open. A new entry is covered by adding a pair.
        const std::pair<void (ControlOR::*)(), bool (ControlOR::*)() const> entries[] = {
            {&ControlOR::Secenekler, &ControlOR::SeceneklerPop},
            {&ControlOR::Yazilar, &ControlOR::YazilarPop},
            {&ControlOR::Programlar, &ControlOR::Notlar},
            {&ControlOR::Hakkinda, &ControlOR::HakkindaPop},
            {&ControlOR::Hakkimizda, &ControlOR::HakkimizdaPop},
            {&ControlOR::Sifirla, &ControlOR::Sifirci}};
        for (const auto& [press, popup] : entries) {
            // Every turn begins with the menu closed, as the turn before has checked, so one press
            // opens it even while the previous popup is still showing.
            s.c.Ayarlar();
            (s.c.*press)();
            QVERIFY(!s.c.AyarlarPop());
            QVERIFY((s.c.*popup)());
        }
    }

    void the_wizard_is_run_again_from_the_menu() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        // Taken after the start, so that anything the start itself writes is not mistaken for a
        // change made by opening the wizard.
        const QString saved = read_file(home.opts());
        FakeWizard wizard;
        QObject::connect(&s.c, &ControlOR::wizard_requested, &wizard, &FakeWizard::menuden_ac);
        s.c.Ayarlar();
        s.c.Ayarlarr();
        QVERIFY(!s.c.AyarlarPop());
        QCOMPARE(wizard.opened, 1);
        // Opening it changes nothing: only completing it saves.
        QCOMPARE(read_file(home.opts()), saved);
    }

    void without_a_wizard_the_menu_entry_only_closes_the_menu() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        s.c.Ayarlar();
        // The expected warning has to be announced before the call that logs it. Qt Test also
        // fails the test when the message does not come.
        QTest::ignoreMessage(QtWarningMsg, "The setup wizard is not available.");
        s.c.Ayarlarr();
        QVERIFY(!s.c.AyarlarPop());
    }

    void opening_another_popup_takes_over_what_the_open_one_held() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        s.c.Secenekler();
        // v1, v2 and v3 stand for the entries 0, 1 and 2 of vakit_goster, so this choice is looked
        // up at index 1 below.
        s.c.set_v2(false);
        s.c.Programlar();  // the notes replace the options: the draft is taken over
        QVERIFY(!s.c.SeceneklerPop());
        QVERIFY(s.c.Notlar());
        QVERIFY(!s.g.vakit_goster()[1]);
        s.c.set_notlar("ezan 13:05");
        // No closing call is made for the notes. Replacing a popup has to run the same closing
        // step as closing it, or the typed text would be lost.
        s.c.Hakkinda();  // the about box replaces the notes: they are stored
        QCOMPARE(s.g.notlar(), std::string("ezan 13:05"));
        QCOMPARE(s.c.menu()->open(), PopupMenu::Popup::AboutProgram);
    }

    // ---- options ----

    void a_stored_choice_without_the_weekday_holds_from_the_first_day_shown() {
        Home home;
        Start s(home.opts());
        // The third entry, index 2, belongs to g3 and is the weekday. It is set before the start
        // to show that the first date drawn already follows the store.
        s.g.set_gun_goster({true, true, false, true});
        s.start_ready();
        QCOMPARE(s.c.Miladi(), QString("19 Mart\n2026"));  // no weekday line, before any change
        // No options popup is open here: the setter alone redraws the date.
        s.c.set_g3(true);
        QCOMPARE(s.c.Miladi(), QString("19 Mart\n2026\nPerşembe"));
    }

    void the_controls_start_from_the_settings() {
        Home home;
        Start s(home.opts());
        s.g.set_oto_ac(false);
        // The store keeps a language code while the control holds an index: 0 is tr and 1 is en.
        s.g.set_dil("en");
        s.g.set_vakit_goster({true, false, true});
        s.g.set_gun_goster({false, true, true, false});
        s.g.set_notlar("iki\nsatır");
        s.start_ready();
        QVERIFY(!s.c.OtoS());
        QCOMPARE(s.c.Dil(), 1);
        QVERIFY(s.c.v1() && !s.c.v2() && s.c.v3());
        QVERIFY(!s.c.g1() && s.c.g2() && s.c.g3() && !s.c.g4());
        QCOMPARE(s.c.notlar(), QString::fromUtf8("iki\nsatır"));
    }

    void closing_the_options_registers_stores_and_saves_even_unchanged() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        // Both files are removed after the start, so finding them again proves that closing the
        // options wrote them, although nothing was changed.
        QFile::remove(home.entry());
        QFile::remove(home.opts());
        s.c.Secenekler();
        s.c.set_SeceneklerPop(false);
        QVERIFY(QFile::exists(home.entry()));
        QVERIFY(QFile::exists(home.opts()));

        s.c.Secenekler();
        // Switching the automatic start off has to delete the autostart entry at closing, not just
        // store the choice.
        s.c.set_OtoS(false);
        s.c.set_v1(false);
        s.c.set_g4(false);
        s.c.set_SeceneklerPop(false);
        QVERIFY(!QFile::exists(home.entry()));
        QVERIFY(!s.g.oto_ac());
        QCOMPARE(s.g.vakit_goster(), (std::array<bool, 3>{false, true, true}));
        QCOMPARE(s.g.gun_goster(), (std::array<bool, 4>{true, true, true, false}));
        // A second store reads the file afresh, which separates what was saved from what is merely
        // held in memory.
        Settings saved(home.opts(), &s.out);
        saved.load();
        QVERIFY(!saved.oto_ac());
        QCOMPARE(saved.vakit_goster(), (std::array<bool, 3>{false, true, true}));
        QCOMPARE(saved.gun_goster(), (std::array<bool, 4>{true, true, true, false}));
    }

    void the_thirds_toggle_changes_the_table_at_once() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        const QString third = QString::fromUtf8("Gece İlk Üçte Bir");
        QVERIFY(table_text(s.c).contains(third));
        s.c.Secenekler();
        // While the popup is open the choice is a draft: the table is rebuilt by the closing step,
        // unlike the weekday, which is redrawn by its setter.
        s.c.set_v2(false);
        QVERIFY(table_text(s.c).contains(third));  // the table follows when the popup closes
        s.c.set_SeceneklerPop(false);
        QVERIFY(!table_text(s.c).contains(third));
        // A row outside the thirds must remain, so an emptied table cannot pass for a hidden row.
        QVERIFY(table_text(s.c).contains(QString::fromUtf8("Kıble Saati")));
        s.c.Secenekler();
        s.c.set_v2(true);
        s.c.set_SeceneklerPop(false);
        QVERIFY(table_text(s.c).contains(third));
    }

    void closing_the_options_before_any_day_leaves_the_table_empty() {
        Home home;
        Start s(home.opts());
        s.c.start();  // setup not complete
        s.c.Secenekler();
        // Closing normally refreshes the table; with no day calculated that step must leave it
        // empty and not marked as built.
        s.c.set_SeceneklerPop(false);
        QVERIFY(table_text(s.c).isEmpty());
        QVERIFY(!s.c.table_built());
    }

    void the_weekday_toggle_shows_at_once_on_the_gregorian_date() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        QVERIFY(s.c.Miladi().endsWith(QString::fromUtf8("Perşembe")));
        s.c.set_g3(false);
        QCOMPARE(s.c.Miladi(), QString("19 Mart\n2026"));
        // The strip's date is a text of its own that ignores the weekday choice, so it must not be
        // derived from the shortened Miladi.
        QVERIFY(s.c.Minik()->tarih().endsWith(QString::fromUtf8("Perşembe")));  // the copy keeps it
        s.c.set_g3(true);
        QVERIFY(s.c.Miladi().endsWith(QString::fromUtf8("Perşembe")));
    }

    void the_language_switches_every_text_at_once() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        // Two signals are watched: language_switched carries the new code as its argument, while
        // dilChanged announces the property. One switch must emit each of them once.
        QSignalSpy switched(&s.c, &ControlOR::language_switched);
        QSignalSpy dil(&s.c, &ControlOR::dilChanged);
        s.c.set_Dil(1);
        QCOMPARE(s.g.dil(), std::string("en"));
        QCOMPARE(s.c.dil(), QString("en"));
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toString(), QString("en"));
        QCOMPARE(dil.count(), 1);
        QVERIFY2(s.c.Miladi().endsWith("Thursday"), qPrintable(s.c.Miladi()));
        QVERIFY(s.c.KalanVakit().endsWith(" left"));
        QVERIFY(table_text(s.c).contains("Qibla"));
        // The store was given the Turkish spelling İstanbul; the English name appears in the
        // displayed texts.
        QVERIFY2(table_text(s.c).contains("Türkiye, Istanbul"), qPrintable(table_text(s.c)));  // the place in English
        QCOMPARE(s.c.konum(), QString("Istanbul"));
        QCOMPARE(s.c.yazi_basliklari().value(5), QString("The qibla direction and the qibla time"));
        QVERIFY(s.c.hakkinda().contains("Data sources"));
        // The notification rows are named again: the view is told, and reads English.
        QAbstractItemModel* rows = s.c.bildirimler();
        // The spy starts after the switch to English, so the single change it counts comes from
        // the switch to index 2.
        QSignalSpy renamed(rows, &QAbstractItemModel::dataChanged);
        s.c.set_Dil(2);
        QCOMPARE(renamed.size(), 1);
        QCOMPARE(rows->index(0, 0).data(Qt::DisplayRole).toString(), QString("Fadschr"));
        // Turkish is reached again from English, which shows that the texts are looked up anew and
        // do not keep parts of an earlier language.
        s.c.set_Dil(1);
        s.c.set_Dil(0);
        QCOMPARE(s.g.dil(), std::string("tr"));
        QVERIFY(s.c.Miladi().endsWith(QString::fromUtf8("Perşembe")));
        QCOMPARE(s.c.yazi_basliklari().value(5), QString::fromUtf8("Kıble yönü ve kıble saati"));
        // The choice reaches the file with the next save.
        s.c.set_Dil(1);
        s.c.Secenekler();
        s.c.set_SeceneklerPop(false);
        Settings saved(home.opts(), &s.out);
        saved.load();
        QCOMPARE(saved.dil(), std::string("en"));
    }

    // ---- notes, articles, about boxes ----

    void closing_the_notes_stores_and_saves_them() {
        Home home;
        Start s(home.opts());
        s.c.Programlar();
        // Quotation marks, a line break, a colon and Turkish letters are all characters that a
        // line-based settings file could damage, so the text must come back exactly.
        const QString notes = QString::fromUtf8("Cuma: \"Kehf\" suresi\nçarşamba oruç");
        s.c.set_notlar(notes);
        QVERIFY(s.g.notlar().empty());  // taken over at closing only
        s.c.set_Notlar(false);
        QCOMPARE(QString::fromStdString(s.g.notlar()), notes);
        Settings again(home.opts(), &s.out);
        again.load();
        QCOMPARE(QString::fromStdString(again.notlar()), notes);
    }

    void open_notes_and_options_are_kept_by_a_close() {
        Home home;
        Start s(home.opts());
        s.c.start();
        s.c.Programlar();
        s.c.set_notlar("yarım kalan not");
        s.c.Close();  // the Close button
        // Close has to run the open popup's closing step, otherwise notes still being typed would
        // be dropped.
        QCOMPARE(s.g.notlar(), std::string("yarım kalan not"));
        QVERIFY(!s.c.Notlar());

        // Close just asks for the quit by a signal, and nothing here acts on it, so the same main
        // screen can go on with the second case.
        s.c.Secenekler();
        s.c.set_v3(false);
        // Opening the notes takes over the options draft, so v3 reaches index 2 of vakit_goster
        // before the window is closed.
        s.c.Programlar();
        s.c.set_notlar("pencere kapanırken");
        QCloseEvent close;  // the window system's close request
        // sendEvent delivers at once and returns after the handling, so the results can be checked
        // on the next line without waiting.
        QCoreApplication::sendEvent(&s.window, &close);
        QVERIFY(!s.g.vakit_goster()[2]);
        Settings saved(home.opts(), &s.out);
        saved.load();
        QCOMPARE(saved.notlar(), std::string("pencere kapanırken"));
        QVERIFY(!saved.vakit_goster()[2]);
    }

    void the_articles_open_one_at_a_time_and_return_to_the_list() {
        Home home;
        Start s(home.opts());
        s.c.Yazilar();
        QCOMPARE(s.c.yazi(), 0);
        s.c.Yazi(3);
        QCOMPARE(s.c.yazi(), 3);
        // Articles are numbered 1 to 6 and 0 means the list. A number outside that range leaves
        // the open article as it is.
        s.c.Yazi(7);  // no such article
        QCOMPARE(s.c.yazi(), 3);
        s.c.YaziKapat();
        QCOMPARE(s.c.yazi(), 0);
        s.c.Yazi(6);
        s.c.set_YazilarPop(false);
        QCOMPARE(s.c.yazi(), 0);  // the next opening starts at the list

        // Titles and texts are separate lists matched by position, so their sizes must stay equal.
        QCOMPARE(s.c.yazi_basliklari().size(), 6);
        QCOMPARE(s.c.yazilar().size(), 6);
        for (const QString& html : s.c.yazilar()) QCOMPARE(html.count("<p>"), 3);
        QVERIFY(s.c.hakkinda().contains("GeoNames"));
        QVERIFY(s.c.hakkinda().contains("Creative Commons Attribution 4.0"));
        QVERIFY(s.c.hakkimizda().contains(s.c.web_adresi()));
    }

    // ---- reset, web link, mini date ----

    void the_reset_asks_first_then_deletes_the_settings_and_restarts() {
        Home home;
        Start s(home.opts());
        QSignalSpy quit(&s.global, &Global::quit_requested);
        QSignalSpy restart(&s.global, &Global::restart_requested);
        s.c.Sifirla();
        QVERIFY(s.c.Sifirci());
        s.c.Sifirci_cancelled();
        QVERIFY(!s.c.Sifirci());
        QVERIFY(QFile::exists(home.opts()));
        // Cancelling must request neither step; the sum is zero only when both counts are.
        QCOMPARE(quit.count() + restart.count(), 0);
        s.c.Sifirla();
        s.c.Sifirci_confirmed();
        QVERIFY(!QFile::exists(home.opts()));
        // A confirmed reset requests the restart and the quit once each, and the settings file
        // must still be gone afterwards: a save on the way out would bring the old settings back.
        QCOMPARE(restart.count(), 1);
        QCOMPARE(quit.count(), 1);
    }

    void the_web_button_opens_the_configured_address() {
        Home home;
        Start s(home.opts());
        QList<QUrl> opened;
        s.c.set_url_opener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        s.c.Web();
        if (s.c.web_adresi().isEmpty()) {  // the default build has no web site: nothing opens
            QVERIFY(opened.isEmpty());
            QVERIFY(!s.c.hakkimizda().contains("http"));
            return;
        }
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl(s.c.web_adresi()));
        QVERIFY(opened.first().scheme().startsWith("http"));
        s.c.set_url_opener([](const QUrl&) { return false; });
        // A pattern is used because the end of the message is left open; only its beginning is
        // fixed by this test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The web site could not be opened.*"));
        s.c.Web();
    }

    void the_mini_date_shows_on_hover_and_a_press_copies_it() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        s.c.Minimize();
        MiniStrip* m = s.c.Minik();
        QVERIFY(m->tarih().contains('\n'));
        s.c.year_entered();
        QVERIFY(m->tarih_visible());
        s.c.year_left();
        QVERIFY(!m->tarih_visible());
        s.c.year_entered();
        // The press both copies the date and hides it, so the hidden state here does not come from
        // the pointer leaving.
        s.c.year_pressed();
        QVERIFY(!m->tarih_visible());
        QCOMPARE(QGuiApplication::clipboard()->text(), m->tarih());
    }

    // ---- calendar window ----

    void the_week_end_day_in_the_calendars_numbering_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("handed");
        QTest::newRow("Sunday") << 0 << 7;
        QTest::newRow("Monday") << 1 << 1;
        QTest::newRow("Friday") << 5 << 5;
        QTest::newRow("Saturday") << 6 << 6;
    }
    void the_week_end_day_in_the_calendars_numbering() {
        QFETCH(int, stored);
        QFETCH(int, handed);
        QCOMPARE(ControlOR::calendar_week_end(stored), handed);
        Home home;
        Start s(home.opts());
        s.start_ready();
        // The conversion was checked alone above; this follows the value from the store through
        // the opening of the calendar window, so it is set before TakvimAc.
        s.g.set_hafta_son_gun(stored);
        s.c.TakvimAc();
        QVERIFY(s.c.takvim_ui);
        QCOMPARE(s.c.takvim_ui->week_end_day(), handed);
    }

    void a_fresh_installation_runs_its_weeks_from_monday_to_sunday() {
        Home home;
        Start s(home.opts());
        s.start_ready();
        QCOMPARE(s.g.hafta_son_gun(), 0);
        s.c.TakvimAc();
        QCOMPARE(s.c.takvim_ui->week_end_day(), 7);
    }

    void the_calendar_opens_on_the_calculated_day_and_its_colours_are_saved() {
        Home home;
        Start s(home.opts());
        // 22:00 UTC plus 3 hours is 01:00 on the next day. The clock must be set before the start,
        // which calculates the day.
        s.clock.set(utc(2026, 3, 19, 22, 0));  // already the 20th at +3
        s.start_ready();
        s.c.TakvimAc();
        Takvimcik* first = s.c.takvim_ui;
        QCOMPARE(first->gregorian_year(), 2026);
        QCOMPARE(first->gregorian_month(), 3);
        // The addresses are compared: the calendar works on the main screen's own data, not on a
        // copy.
        QCOMPARE(first->calendar_data(), &s.c.takvim_veri());
        s.c.TakvimAc();
        QCOMPARE(s.c.takvim_ui, first);  // created once, reused

        Record colours = Record::object();
        colours["kandil"] = false;
        // The signal is emitted in place of a user's change in the calendar window. The main
        // screen must store the record and write the file at once, with no popup to close.
        emit first->color_settings_changed(colours);
        QCOMPARE(s.g.takvim_renkleri(), colours);
        QVERIFY(read_file(home.opts()).contains("kandil"));
    }

    void the_calendar_opens_on_the_devices_date_before_any_day() {
        Home home;
        Start s(home.opts());
        s.c.start();  // setup not complete: no day calculated
        s.c.TakvimAc();
        // Without a calculated day the calendar falls back on the real date of the machine, so the
        // expected value is not taken from the fixed clock.
        QCOMPARE(s.c.takvim_ui->gregorian_year(), QDate::currentDate().year());
        QCOMPARE(s.c.takvim_ui->gregorian_month(), QDate::currentDate().month());
    }
};

// Supplies main() with the application object that the windows, the screen and the clipboard need.
// The moc file is included below because classes with Q_OBJECT are defined in this source file
// itself.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
