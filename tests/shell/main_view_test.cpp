// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's QML against a main screen driven by a fixed clock: the named widgets exist
// and show the controller's texts, the content scales with the window, the table opens and Close
// saves. With ORV_SCREENSHOT_DIR set, it also leaves PNG grabs of a few clock times and sizes.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "../notify/fake_sound_output.hpp"
#include "main_window_fixture.hpp"
#include "notify/notification_options.hpp"
#include "notify/notification_scheduler.hpp"
#include "setup/ui.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"
#include "sound/sound_player.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

using testing::utc;

namespace {

// Every item of the window by its name, walking the item tree (a Repeater's items have no
// QObject parent, so findChildren would miss them). `mini` chooses the mini strip's widgets (it
// has its own Saat, Vakit, ... and BG) or the others.
QQuickItem* find_in(QQuickItem* item, const QString& name, bool mini, bool in_mini) {
    in_mini = in_mini || item->objectName() == QLatin1String("Minik");
    if (item->objectName() == name && in_mini == mini) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_in(child, name, mini, in_mini)) return found;
    return nullptr;
}

QQuickItem* find(QQuickWindow* w, const char* name) {
    return find_in(w->contentItem(), QString::fromLatin1(name), false, false);
}

QQuickItem* find_mini(QQuickWindow* w, const char* name) {
    return find_in(w->contentItem(), QString::fromLatin1(name), true, false);
}

void click(QQuickWindow* w, QQuickItem* item) {
    QTest::mouseClick(w, Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

}  // namespace

class MainViewTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT

    void grab(const QString& name) {
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        QVERIFY(window_->grabWindow().save(QDir(dir).filePath(name + ".png")));
    }

    // Waits for the popup `name` on screen (it may be made only now) and its first frame.
    void wait_shown(const char* name) {
        QTRY_VERIFY(find(window_, name) && find(window_, name)->isVisible());
        next_frame();
    }

private slots:
    void initTestCase() { open_main_window(); }

    void the_named_widgets_show_the_controllers_texts() {
        for (const char* name :
             {"BG", "BG_sun", "tasiyici", "resize", "Close", "ShowMore", "dial"})
            QVERIFY2(find(window_, name), name);
        // The popups and, with setup complete, the wizard are made when first wanted, not before.
        for (const char* name : {"AllTimesPop", "AyarlarPop", "SeceneklerPop", "YazilarPop", "Notlar", "HakkindaPop",
                                 "HakkimizdaPop", "Sifirci", "UI"})
            QVERIFY2(!find(window_, name), name);
        QCOMPARE(find(window_, "Saat")->property("text").toString(), QString("12:30"));
        QCOMPARE(find(window_, "Vakit")->property("text").toString(), c_->Vakit());
        QCOMPARE(find(window_, "Hicri")->property("text").toString(), c_->Hicri());
        QCOMPARE(find(window_, "Miladi")->property("text").toString(), c_->Miladi());
        QVERIFY(!find(window_, "kurulumBekleniyor")->isVisible());
        // Frameless and always on top.
        QVERIFY(window_->flags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window_->flags().testFlag(Qt::WindowStaysOnTopHint));
        grab("normal-1230-360x640");
    }

    // The notification page's fields take what their options read, and the sound rows name a
    // file without its folder.
    void the_notification_fields_take_only_what_they_read_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("minutes before") << "once_zuhr_min" << "10, 20" << true;
        QTest::newRow("minutes before, a letter") << "once_zuhr_min" << "10, x" << false;
        QTest::newRow("holy-day time") << "mubarek_saat" << "09:00" << true;
        QTest::newRow("holy-day time, too long") << "mubarek_saat" << "09:000" << false;
        QTest::newRow("Friday minutes") << "cuma_dakika" << "720" << true;
        QTest::newRow("Friday minutes, four digits") << "cuma_dakika" << "1000" << false;
    }
    void the_notification_fields_take_only_what_they_read() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        c_->Secenekler();
        wait_shown("SeceneklerPop");
        QQuickItem* input = find(window_, qPrintable(field));
        QVERIFY2(input, qPrintable(field));
        const QString before = input->property("text").toString();
        input->setProperty("text", text);
        QCOMPARE(input->property("acceptableInput").toBool(), acceptable);
        input->setProperty("text", before);
        c_->set_SeceneklerPop(false);
    }

    void the_sound_rows_name_the_file_without_its_folder() {
        auto* options = c_->bildirimler();
        const NotificationSettings before = options->settings();
        c_->Secenekler();
        wait_shown("SeceneklerPop");
        QQuickItem* name = find(window_, "ses_adi");
        QVERIFY(name);
        for (const QString& file : {QString("/home/ayse/sesler/ezan.ogg"), QString("C:\\Sesler\\ezan.ogg"),
                                    QString("ezan.ogg")}) {
            options->set_sound_file(file);
            QTRY_COMPARE(name->property("text").toString(), QString("ezan.ogg"));
        }
        options->load(before);
        c_->set_SeceneklerPop(false);
    }

    void the_content_keeps_its_shape_at_any_window_size_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(180, 320);
        QTest::newRow("start") << QSize(360, 640);
        QTest::newRow("large") << QSize(720, 1280);
    }
    void the_content_keeps_its_shape_at_any_window_size() {
        QFETCH(QSize, size);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        QQuickItem* content = find(window_, "content");
        QCOMPARE(content->width(), 540.0);
        QCOMPARE(content->height(), 960.0);
        QTRY_COMPARE(content->scale(), size.width() / 540.0);
        grab(QStringLiteral("normal-1230-%1x%2").arg(size.width()).arg(size.height()));
        window_->resize(360, 640);
    }

    void other_times_of_day() {
        for (const auto& [h, m] : {std::pair{1, 40}, std::pair{4, 5}, std::pair{14, 10}, std::pair{18, 0}}) {
            clock_.set(utc(2026, 3, 19, h, m));
            c_->tick();
            QCOMPARE(find(window_, "Saat")->property("text").toString(),
                     QString::asprintf("%02d:%02d", (h + 3) % 24, m));
            grab(QString::asprintf("normal-%02d%02d-360x640", (h + 3) % 24, m));
        }
        // 01:40 UTC is 04:40 at +3, before fajr: the night's period holds.
    }

    void show_more_opens_the_table() {
        QQuickItem* pop = find(window_, "AllTimesPop");
        QVERIFY(!pop || !pop->isVisible());
        QQuickItem* more = find(window_, "ShowMore");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QTRY_VERIFY((pop = find(window_, "AllTimesPop")) && pop->isVisible());
        QQuickItem* table = find(window_, "AllTimesTable");
        QVERIFY(table->property("count").toInt() > 20);
        grab("all-times-360x640");
        // The keyboard scrolls the table: the arrows by a row, the page keys by a page.
        QTRY_VERIFY(table->hasActiveFocus());
        QCOMPARE(table->property("contentY").toReal(), 0.0);
        QTest::keyClick(window_, Qt::Key_Down);
        const qreal row = table->property("contentY").toReal();
        QVERIFY(row > 0);
        QTest::keyClick(window_, Qt::Key_PageDown);
        QVERIFY(table->property("contentY").toReal() > row);
        QTest::keyClick(window_, Qt::Key_Home);
        QCOMPARE(table->property("contentY").toReal(), 0.0);
        QQuickItem* close = find(window_, "AllTimesPopClose");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!pop->isVisible());
    }

    void the_settings_menu_opens_the_options_whose_toggles_show_at_once() {
        click(window_, find(window_, "Ayarlar"));
        wait_shown("AyarlarPop");
        grab("menu-360x640");
        // The arrows move through the menu's entries.
        QTRY_VERIFY(find(window_, "Secenekler")->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Down);
        QVERIFY(!find(window_, "Secenekler")->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Up);
        QVERIFY(find(window_, "Secenekler")->hasActiveFocus());
        click(window_, find(window_, "Secenekler"));
        wait_shown("SeceneklerPop");
        QVERIFY(!find(window_, "AyarlarPop")->isVisible());
        grab("options-360x640");
        click(window_, find(window_, "g1"));
        QTRY_VERIFY(!find(window_, "Hicri")->isVisible());  // the Hijri date hides at once
        click(window_, find(window_, "g1"));
        QTRY_VERIFY(find(window_, "Hicri")->isVisible());
        click(window_, find(window_, "v2"));
        QVERIFY(!c_->v2());
        click(window_, find(window_, "SeceneklerPopClose"));
        QTRY_VERIFY(!find(window_, "SeceneklerPop")->isVisible());
        for (const auto& row : c_->table().rows()) QVERIFY(row.label != QString::fromUtf8("Gece İlk Üçte Bir"));
        // Scrolled and closed, the options open again at their top.
        QQuickItem* options = find(window_, "SeceneklerPop")->findChild<QQuickItem*>("v")->parentItem()->parentItem();
        options->setProperty("contentY", 200);
        c_->Secenekler();
        wait_shown("SeceneklerPop");
        QCOMPARE(options->property("contentY").toReal(), 0.0);
        c_->set_SeceneklerPop(false);
        c_->Secenekler();
        c_->set_v2(true);
        c_->set_SeceneklerPop(false);
    }

    // With the sounds on, each time offers its sound and the sounds' rows show; a choice reaches
    // the options' model. While a sound plays the main screen's ringing bell says "Sustur", and a
    // click on it stops the sound.
    void the_sound_rows_and_the_ringing_bell() {
        FakeSoundOutput speaker;
        c_->notification_scheduler()->sounds()->set_output(&speaker);
        auto* options = qobject_cast<NotificationOptions*>(c_->bildirimler());
        QVERIFY(options);
        const NotificationSettings before = options->settings();
        c_->Secenekler();
        wait_shown("SeceneklerPop");
        options->set_sound(false);
        options->set_friday(false);
        options->set_at_time(2, true);  // zuhr's notice on: its sound is offered
        QQuickItem* silent = find(window_, "ses_zuhr_min_2");
        QVERIFY(silent);
        QTRY_VERIFY(!silent->isVisible());
        QVERIFY(!find(window_, "ses_seviyesi")->isVisible());
        options->set_sound(true);
        options->set_friday(true);
        QTRY_VERIFY(silent->isVisible());
        QVERIFY(find(window_, "ses_seviyesi")->isVisible());
        QVERIFY(find(window_, "imsak_ses_dosyasi")->isVisible());
        QVERIFY(find(window_, "cuma_dakika")->isVisible());
        // Scrolled to the row, a click on "Sessiz" silences zuhr.
        QQuickItem* column = find(window_, "SeceneklerPop")->findChild<QQuickItem*>("v");
        QQuickItem* flick = column->parentItem()->parentItem();
        flick->setProperty("contentY", silent->mapToItem(column, QPointF(0, 0)).y() - 100);
        next_frame();
        click(window_, silent);
        QCOMPARE(options->settings().find(TimeId::zuhr)->sound, SoundChoice::none);
        // A time with neither its notice nor a reminder sounds nothing: no choice to offer.
        options->set_at_time(2, false);
        QTRY_VERIFY(!silent->isVisible());
        options->load(before);
        c_->set_SeceneklerPop(false);

        QQuickItem* bell = find(window_, "Sustur");
        QVERIFY(bell);
        QVERIFY(!bell->isVisible());
        c_->ses_dene();
        QTRY_VERIFY(bell->isVisible());
        QCOMPARE(speaker.asked, QStringList{SoundPlayer::chime_path()});
        grab("sustur-360x640");
        click(window_, bell);
        QVERIFY(!c_->ses_caliyor());
        QTRY_VERIFY(!bell->isVisible());
        c_->notification_scheduler()->sounds()->set_output(nullptr);
    }

    void the_language_selector_changes_the_screen_at_once() {
        c_->Secenekler();
        wait_shown("SeceneklerPop");
        const QString method = find(window_, "yontem")->property("text").toString();
        const auto name_of = [this](const char* button) {
            return find(window_, button)->property("name").toString();
        };
        QCOMPARE(name_of("saat_bicimi_1"), QString("24 saat"));
        click(window_, find(window_, "Dil1"));
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("All Times"));
        QVERIFY(find(window_, "Miladi")->property("text").toString().endsWith("Thursday"));
        // The rows of choices name them again in the new language, in their order, the chosen
        // one kept.
        QTRY_COMPARE(name_of("saat_bicimi_1"), QString("24-hour"));
        QCOMPARE(name_of("saat_bicimi_0"), QString("By language"));
        QCOMPARE(name_of("Dil1"), QString("English"));
        QVERIFY(find(window_, "Dil1")->property("on").toBool());
        // Every text written from C++ follows, the method's name under the dates included.
        QVERIFY(find(window_, "yontem")->property("text").toString() != method);
        for (const char* name : {"Dil2", "Dil3", "Dil1"}) {
            click(window_, find(window_, name));
            QTRY_VERIFY(find(window_, "yontem")->property("text").toString() != method);
        }
        grab("options-english-360x640");
        click(window_, find(window_, "Dil0"));
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("Tüm Vakitler"));
        c_->set_SeceneklerPop(false);
    }

    void the_articles_notes_and_about_boxes_open_from_the_menu() {
        c_->Yazilar();
        wait_shown("YazilarPop");
        grab("articles-360x640");
        click(window_, find(window_, "Yazi4"));
        QTRY_VERIFY(find(window_, "y4")->isVisible());
        QCOMPARE(c_->yazi(), 4);
        QVERIFY(find(window_, "YaziKapat")->isVisible());
        grab("article-4-360x640");
        // In Arabic the way back stands on the right and points right, the way the text runs.
        c_->set_language("ar");
        QQuickItem* back = find(window_, "YaziKapat");
        QTRY_VERIFY(back->property("text").toString().startsWith(QString::fromUtf8("\u2066›\u2069 ")));
        next_frame();
        QVERIFY(back->mapToScene(QPointF(0, 0)).x() > window_->width() / 2.0);
        grab("article-4-ar-360x640");
        c_->set_language("tr");
        QTRY_VERIFY(back->property("text").toString().startsWith(QString::fromUtf8("‹ ")));
        click(window_, find(window_, "YaziKapat"));
        QTRY_VERIFY(!find(window_, "y4")->isVisible());
        c_->set_YazilarPop(false);

        c_->Programlar();
        wait_shown("Notlar");
        // The editor has the focus as soon as the popup opens.
        for (const char ch : {'C', 'u', 'm', 'a'}) QTest::keyClick(window_, ch);
        QTRY_COMPARE(c_->notlar(), QString("Cuma"));
        grab("notes-360x640");
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!find(window_, "Notlar")->isVisible());
        QCOMPARE(g_->notlar(), std::string("Cuma"));
        // Opened again, typing goes on at the end of the notes.
        c_->Programlar();
        wait_shown("Notlar");
        QTest::keyClick(window_, '!');
        QTRY_COMPARE(c_->notlar(), QString("Cuma!"));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!find(window_, "Notlar")->isVisible());

        c_->Hakkinda();
        wait_shown("HakkindaPop");
        grab("about-360x640");
        c_->set_HakkindaPop(false);
        c_->Sifirla();
        wait_shown("Sifirci");
        grab("reset-360x640");
        click(window_, find(window_, "SifirciVazgec"));
        QTRY_VERIFY(!find(window_, "Sifirci")->isVisible());
        QVERIFY(QFile::exists(g_->path()));
    }

    void mini_mode_shows_the_strip_in_both_languages() {
        // The fixture's morning (12:30 at +3), whose next time is zeval: the tests before leave
        // the clock in the evening.
        clock_.set(utc(2026, 3, 19, 9, 30));
        c_->tick();
        click(window_, find(window_, "Minimize"));
        QTRY_COMPARE(window_->size(), QSize(232, 60));
        QQuickItem* content = find(window_, "content");
        QTRY_COMPARE(content->width(), 464.0);
        QTRY_COMPARE(content->scale(), 0.5);
        QVERIFY(find_mini(window_, "Saat")->isVisible());
        QCOMPARE(find_mini(window_, "Saat")->property("text").toString(), c_->Minik()->Saat());
        QVERIFY(!find(window_, "Saat")->isVisible());
        QVERIFY(find(window_, "Close")->isVisible());
        QVERIFY(find(window_, "tasiyici")->isVisible());
        grab("mini-tr");
        QQuickItem* year = find_mini(window_, "year");
        QTest::mouseMove(window_, year->mapToScene(QPointF(year->width() / 2, year->height() / 2)).toPoint());
        QTRY_VERIFY(find_mini(window_, "tarih")->isVisible());
        grab("mini-date-tr");
        // A press copies the dates and says so for a moment, also once the pointer has left.
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          year->mapToScene(QPointF(year->width() / 2, year->height() / 2)).toPoint());
        QTest::mouseMove(window_, QPoint(5, 5));
        QTRY_COMPARE(find_mini(window_, "tarih")->property("text").toString(), QString("Tarihler panoya kopyalandı"));
        QVERIFY(find_mini(window_, "tarih")->isVisible());
        QTRY_VERIFY(!find_mini(window_, "tarih")->isVisible());
        c_->set_language("en");
        // The strip names the next time in the language: "Zawal · 00:38".
        QTRY_VERIFY2(find_mini(window_, "KalanVakit")->property("text").toString().startsWith("Zawal · "), qPrintable(find_mini(window_, "KalanVakit")->property("text").toString()));
        grab("mini-en");
        c_->set_language("tr");
        click(window_, find_mini(window_, "Maximize"));
        QTRY_COMPARE(window_->size(), QSize(360, 640));
        QTRY_COMPARE(content->width(), 540.0);
        QVERIFY(find(window_, "Saat")->isVisible());
        QVERIFY(!find_mini(window_, "Saat")->isVisible());
    }

    void english_texts_after_a_language_switch() {
        c_->set_language("en");
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("All Times"));
        grab("normal-english-360x640");
        c_->set_language("tr");
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("Tüm Vakitler"));
    }

    void close_saves_and_asks_to_quit() {
        QSignalSpy quit(global_, &Global::quit_requested);
        QQuickItem* close = find(window_, "Close");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_COMPARE(quit.count(), 1);
        QVERIFY(QFile::exists(g_->path()));
    }

    void cleanupTestCase() { app_.reset(); }
};

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");  // grabs work without a GPU
    QGuiApplication app(argc, argv);
    MainViewTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "main_view_test.moc"
