// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notifications in the running widget: their settings in opts.ini, and the daily cycle that
// schedules them and the timer tick that shows them.
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "fake_sound_output.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "../shell/main_screen_parts.hpp"
#include "../shell/shipped_services.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "sound/sound_player.hpp"

using namespace orv;

namespace {

std::int64_t utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60 + s;
}

class FakeNotifier : public Notifier {
public:
    void show(const QString& summary, const QString& body) override { shown.append(summary + " | " + body); }
    QStringList shown;
};

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A finished setup in İstanbul at a fixed +3.
void in_istanbul(Settings& g) {
    g.set_first_time(false);
    g.set_ayarlar_tamam(true);
    g.set_cihaz_zaman(false);
    g.set_timezone_offset_hours(3);
    g.set_lat(41.0082);
    g.set_lon(28.9784);
}

}  // namespace

class ShellNotifyTest : public QObject {
    Q_OBJECT
private slots:
    void settingsRoundTripThroughTheirOwnSection() {
        QTemporaryDir home;
        const QString path = home.filePath("opts.ini");
        std::ostringstream out;
        {
            Settings g(path, &out);
            g.load();
            NotificationSettings notices = g.bildirimler();
            notices.at(TimeId::zuhr).minutes_before = {10, 20};
            notices.sound = true;
            g.set_bildirimler(notices);
            QVERIFY(g.save_all());
        }
        const QByteArray text = read_all(path);
        QVERIFY(text.contains("[Bildirimler]"));
        QVERIFY(text.indexOf("[Bildirimler]") > text.indexOf("[Seçenekler]"));
        Settings again(path, &out);
        again.load();
        QCOMPARE(again.bildirimler().find(TimeId::zuhr)->minutes_before, (std::vector<int>{10, 20}));
        QVERIFY(again.bildirimler().sound);
    }

    void anOlderFileWithoutTheSectionReadsTheDefaults() {
        QTemporaryDir home;
        const QString path = home.filePath("opts.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Ayarlar]\nKurulum = true\n[Seçenekler]\nlat = 41\n");
        f.close();
        std::ostringstream out;
        Settings g(path, &out);
        g.load();
        QVERIFY(!g.first_time());
        QCOMPARE(notification_settings_entries(g.bildirimler()),
                 notification_settings_entries(NotificationSettings::defaults()));
        // A save that is not full leaves the file's sections as they were.
        QVERIFY(g.save());
        QVERIFY(!read_all(path).contains("[Bildirimler]"));
    }

    void theCycleSchedulesAndTheTickShows() {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        std::ostringstream out;
        Settings g(home.filePath("opts.ini"), &out);
        in_istanbul(g);
        NotificationSettings notices = g.bildirimler();
        notices.at(TimeId::zuhr).minutes_before = {10};
        g.set_bildirimler(notices);
        FixedClock clock;
        FakeNotifier fake;
        Global global(g);
        MainScreenParts parts;
        ControlOR c(global, g, clock, data_dir(), &out);
        c.use_services(shipped_services());
        parts.hand_to(c);
        c.set_notifier(&fake);
        clock.set(utc(2024, 6, 21, 7, 0));  // 10:00 at +3
        c.start();
        QVERIFY(c.notification_scheduler()->pending() > 0);
        // Tick every minute to 14:00: the reminder and zuhr itself, once each.
        for (int i = 0; i < 4 * 60; ++i) {
            clock.advance(60);
            c.tick();
        }
        QCOMPARE(fake.shown.size(), 2);
        QVERIFY(fake.shown[0].startsWith("Öğle | Öğle vaktine 10 dakika kaldı ("));
        QVERIFY(fake.shown[1].startsWith("Öğle | Öğle vakti girdi ("));
    }

    // At zuhr the adhan plays; the main screen shows it plays, "Sustur" stops it, and the options'
    // preview stops on its second click.
    void theSoundPlaysAtItsTimeAndSusturStopsIt() {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        std::ostringstream out;
        Settings g(home.filePath("opts.ini"), &out);
        in_istanbul(g);
        const QString ezan = home.filePath("ezan.ogg");
        QFile f(ezan);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("OggS");
        f.close();
        NotificationSettings notices = g.bildirimler();
        notices.sound = true;
        notices.sound_file = ezan.toStdString();
        notices.at(TimeId::zuhr).sound = SoundChoice::file;
        g.set_bildirimler(notices);
        FixedClock clock;
        FakeNotifier fake;
        FakeSoundOutput speaker;
        Global global(g);
        MainScreenParts parts;
        ControlOR c(global, g, clock, data_dir(), &out);
        c.use_services(shipped_services());
        parts.hand_to(c);
        c.set_notifier(&fake);
        c.notification_scheduler()->sounds()->set_output(&speaker);
        QSignalSpy playing(&c, &ControlOR::ses_caliyorChanged);
        clock.set(utc(2024, 6, 21, 10, 0));  // 13:00 at +3, before zuhr
        c.start();
        QVERIFY(!c.ses_caliyor());
        for (int i = 0; i < 30 && speaker.asked.isEmpty(); ++i) {
            clock.advance(60);
            c.tick();
        }
        QCOMPARE(speaker.asked, QStringList{QFileInfo(ezan).absoluteFilePath()});
        QVERIFY(c.ses_caliyor());
        c.Sustur();
        QVERIFY(!c.ses_caliyor());
        QCOMPARE(playing.size(), 2);
        // The preview: a click plays the chosen file, a second one stops it.
        c.ses_dene();
        QVERIFY(c.ses_caliyor());
        c.ses_dene();
        QVERIFY(!c.ses_caliyor());
        QCOMPARE(speaker.asked.size(), 2);
    }

    void aSoundSettingOutOfRangeIsLoggedAndTheDefaultStays() {
        QTemporaryDir home;
        const QString path = home.filePath("opts.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Ayarlar]\nKurulum = true\n[Bildirimler]\nses = true\nses_seviyesi = 300\ncuma = true\n");
        f.close();
        std::ostringstream out;
        Settings g(path, &out);
        QTest::ignoreMessage(QtWarningMsg,
                             "opts.ini: ses_seviyesi = 300 is not a whole number from 0 to 100; the default stays");
        g.load();
        QVERIFY(g.bildirimler().sound);
        QVERIFY(g.bildirimler().friday);
        QCOMPARE(g.bildirimler().volume_percent, 100);
    }

    void theHolyDayRemindersComeOnTheDayBeforeAndOnTheDay() {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        std::ostringstream out;
        Settings g(home.filePath("opts.ini"), &out);
        in_istanbul(g);
        NotificationSettings notices = NotificationSettings::defaults();
        for (auto& [id, notice] : notices.times) notice.at_time = false;  // the reminders alone
        notices.holy_days = true;
        notices.holy_days_minute = 20 * 60;
        g.set_bildirimler(notices);
        FixedClock clock;
        FakeNotifier fake;
        Global global(g);
        MainScreenParts parts;
        ControlOR c(global, g, clock, data_dir(), &out);
        c.use_services(shipped_services());
        parts.hand_to(c);
        c.set_notifier(&fake);
        // Berat Kandili 2025 is Thursday 13 February: a reminder at 20:00 (+3) on Wednesday, and
        // one on Thursday that the new day's calculation after midnight plans.
        clock.set(utc(2025, 2, 12, 9, 0));
        c.start();
        // The minutes around each reminder, and the new day's first minute between them.
        for (const std::int64_t at :
             {utc(2025, 2, 12, 16, 59), utc(2025, 2, 12, 17, 0), utc(2025, 2, 12, 17, 1),
              utc(2025, 2, 12, 21, 1), utc(2025, 2, 13, 16, 59), utc(2025, 2, 13, 17, 0),
              utc(2025, 2, 13, 17, 1)}) {
            clock.set(at);
            c.tick();
        }
        QCOMPARE(fake.shown, (QStringList{"Berat Kandili | Yarın gece Berat Kandili",
                                          "Berat Kandili | Bu gece Berat Kandili"}));
    }

    void withoutServiceOrTrayTheWidgetSaysSoAndATryOutShowsAtOnce() {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-test-bus");
        std::ostringstream out;
        Settings g(home.filePath("opts.ini"), &out);
        g.set_first_time(false);
        FixedClock clock;
        Global global(g);
        MainScreenParts parts;
        ControlOR c(global, g, clock, data_dir(), &out);
        c.use_services(shipped_services());
        parts.hand_to(c);
        QSignalSpy missing(&c, &ControlOR::bildirim_yokChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer")));
        c.start();
        QTRY_COMPARE(missing.size(), 1);
        QVERIFY(c.bildirim_yok());  // no bus, and a test has no tray
        FakeNotifier fake;
        c.set_notifier(&fake);
        c.deneme_bildirimi();
        QCOMPARE(fake.shown, QStringList{"Deneme bildirimi | Vakit bildirimleri böyle görünecek."});
    }
};

QTEST_MAIN(ShellNotifyTest)
#include "shell_notify_test.moc"
