// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The component the main screen drives: what reaches the notifier, with which texts, and when.
#include "notify/notification_scheduler.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_sound_output.hpp"
#include "notify/notifier.hpp"
#include "sound/sound_player.hpp"

namespace orv {

class FakeNotifier : public Notifier {
public:
    void show(const QString& summary, const QString& body) override { shown.append({summary, body}); }
    void show_with_action(const QString& summary, const QString& body, const QString& action) override {
        actions.append(action);
        show(summary, body);
    }
    QList<QPair<QString, QString>> shown;
    QStringList actions;
};

class BildirimciTest : public QObject {
    Q_OBJECT
private:
    static constexpr DateRecord kDay{2024, 6, 21};
    // Fajr, sunrise and zuhr; asr has none that day.
    static DayTimes times() {
        DayTimes day;
        day.set(TimeId::fajr, 195.8);
        day.set(TimeId::shuruq, 327.7);
        day.set(TimeId::zuhr, 795.7);
        day.set(TimeId::asr, std::nullopt);
        return day;
    }
    static std::int64_t at(int hh, int mm) { return unix_time_of(kDay, hh * 60 + mm, 3); }
    static QStringList bodies(const FakeNotifier& fake) {
        QStringList out;
        for (const auto& [summary, body] : fake.shown) out << body;
        return out;
    }

private slots:
    void remindersAndTimesReachTheNotifierOnce() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.settings.at(TimeId::zuhr).minutes_before = {10};
        b.schedule(times(), kDay, 3, at(4, 0));
        QCOMPARE(b.pending(), std::size_t(3));  // sunrise, zuhr - 10, zuhr; fajr is past, asr null
        b.tick(at(5, 27));
        QCOMPARE(fake.shown.size(), 0);
        b.tick(at(5, 28));
        b.tick(at(5, 28) + 1);
        QCOMPARE(fake.shown.size(), 1);
        QCOMPARE(fake.shown[0].first, QStringLiteral("Güneş"));
        QCOMPARE(fake.shown[0].second, QStringLiteral("Güneş doğuyor (05:28)"));
        b.tick(at(13, 6));
        QCOMPARE(fake.shown.size(), 2);
        QCOMPARE(fake.shown[1].first, QStringLiteral("Öğle"));
        QCOMPARE(fake.shown[1].second, QStringLiteral("Öğle vaktine 10 dakika kaldı (13:16)"));
    }

    void holyDayRemindersComeOnceInEitherLanguage() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.schedule(times(), kDay, 3, at(12, 0));
        b.schedule_holy_days({{at(20, 0), "berat", true}, {at(20, 0), "eid_adha", false}});
        QCOMPARE(b.pending(), std::size_t(3));  // zuhr, and the two reminders
        b.tick(at(20, 0));
        b.tick(at(20, 1));
        QCOMPARE(fake.shown.size(), 2);
        QCOMPARE(fake.shown[0],
                 qMakePair(QStringLiteral("Berat Kandili"), QStringLiteral("Yarın gece Berat Kandili")));
        QCOMPARE(fake.shown[1],
                 qMakePair(QStringLiteral("Kurban Bayramı"), QStringLiteral("Bugün Kurban Bayramı")));
        QCOMPARE(b.pending(), std::size_t(0));

        QTranslator en;
        QVERIFY(en.load(QStringLiteral(ORV_TEST_EN_QM)));
        QVERIFY(QCoreApplication::installTranslator(&en));
        const HolyDayNotice tonight{0, "berat", false};
        QCOMPARE(NotificationScheduler::summary_for(tonight),
                 QStringLiteral("Laylat al-Bara'ah"));
        QCOMPARE(NotificationScheduler::body_for(tonight),
                 QStringLiteral("Tonight is Laylat al-Bara'ah"));
        const HolyDayNotice ramadan{0, std::string(kRamadanStart), true};
        QCOMPARE(NotificationScheduler::body_for(ramadan),
                 QStringLiteral("Ramadan begins tomorrow; the first suhoor is tonight"));
    }

    void aLongSleepShowsNothingLate() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        QSignalSpy spy(&b, &NotificationScheduler::notified);
        b.schedule(times(), kDay, 3, at(4, 0));
        b.tick(at(5, 0));
        b.tick(at(14, 0));  // woke up after zuhr: sunrise and zuhr are long past
        QCOMPARE(fake.shown.size(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(b.pending(), std::size_t(0));
    }

    // After a suspend and resume (or a clock set forward) the first beat shows what is at most five
    // minutes late and drops the rest with one log line.
    void aResumeShowsWhatIsAtMostFiveMinutesLate() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.settings.at(TimeId::zuhr).minutes_before = {10};
        b.schedule(times(), kDay, 3, at(4, 0));
        b.tick(at(5, 0));
        // Asleep from 05:00 to 13:19: sunrise (05:28) and the reminder (13:06) are long past.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
                                            "Notifications: dropped 2 more than 5 minutes late .*tulu_min 05:28, "
                                            "zuhr_min 13:16 \\(10 min before\\)")));
        b.tick(at(13, 19));
        QCOMPARE(bodies(fake), QStringList{QStringLiteral("Öğle vakti girdi (13:16)")});
        QCOMPARE(b.pending(), std::size_t(0));
    }

    // A clock set back, and the day planned again after it (the date rolled back and forth, or a
    // setting changed), shows nothing a second time.
    void aClockSetBackShowsNothingTwice() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.schedule(times(), kDay, 3, at(4, 0));
        for (std::int64_t t = at(5, 20); t <= at(5, 30); t += 60) b.tick(t);
        QCOMPARE(fake.shown.size(), 1);  // sunrise
        b.schedule(times(), kDay, 3, at(5, 0));
        QCOMPARE(b.pending(), std::size_t(1));  // zuhr only
        for (std::int64_t t = at(5, 0); t <= at(5, 40); t += 60) b.tick(t);
        QCOMPARE(fake.shown.size(), 1);
        b.tick(at(13, 16));
        QCOMPARE(fake.shown.size(), 2);
    }

    // A re-plan after a change begins at the last beat: a new reminder still ahead comes, one
    // already shown does not come again.
    void aReplanKeepsWhatWasShownAndAddsWhatIsAhead() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.settings.at(TimeId::zuhr).minutes_before = {10};
        b.schedule(times(), kDay, 3, at(12, 0));
        b.tick(at(13, 6));
        b.settings.at(TimeId::zuhr).minutes_before = {10, 5};
        b.schedule(times(), kDay, 3, at(13, 7));
        for (std::int64_t t = at(13, 7); t <= at(13, 20); t += 60) b.tick(t);
        QCOMPARE(bodies(fake), (QStringList{QStringLiteral("Öğle vaktine 10 dakika kaldı (13:16)"),
                                            QStringLiteral("Öğle vaktine 5 dakika kaldı (13:16)"),
                                            QStringLiteral("Öğle vakti girdi (13:16)")}));
    }

    // The machine slept through midnight: the next day, planned at the resume, begins where the
    // last beat left off, so a time of the new day a few minutes past is still shown.
    void theNextDayAfterASleepKeepsWhatIsJustPast() {
        FakeNotifier fake;
        NotificationScheduler b(&fake);
        b.schedule(times(), kDay, 3, at(4, 0));
        b.tick(at(22, 0));
        const DateRecord next{2024, 6, 22};
        const std::int64_t resume = unix_time_of(next, 5 * 60 + 31, 3);
        b.schedule(times(), next, 3, resume);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("dropped 1 .*fajr_min 03:16")));
        b.tick(resume);
        QCOMPARE(bodies(fake), QStringList{QStringLiteral("Güneş doğuyor (05:28)")});
    }

    // With a sound, a notice offers the mute action and its sound is asked for; a silent one
    // does neither. Only the time itself sounds the user's file; its reminder rings the chime.
    void aNoticeAsksForItsOwnSoundAndOffersMute() {
        FakeNotifier fake;
        FakeSoundOutput out;
        NotificationScheduler b(&fake);
        b.sounds()->set_output(&out);
        QTemporaryDir dir;
        const QString ezan = dir.filePath(QStringLiteral("ezan.ogg"));
        QFile f(ezan);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("OggS");
        f.close();
        b.settings.sound = true;
        b.settings.sound_file = ezan.toStdString();
        b.settings.volume_percent = 60;
        b.settings.at(TimeId::shuruq).sound = SoundChoice::none;
        b.settings.at(TimeId::zuhr).sound = SoundChoice::file;
        b.settings.at(TimeId::zuhr).minutes_before = {10};
        b.schedule(times(), kDay, 3, at(4, 0));
        b.tick(at(5, 28));  // sunrise, silent
        QVERIFY(fake.actions.isEmpty());
        QVERIFY(out.asked.isEmpty());
        b.tick(at(13, 6));  // zuhr's reminder
        QCOMPARE(out.asked, QStringList{SoundPlayer::chime_path()});
        b.tick(at(13, 16));  // zuhr
        QCOMPARE(out.asked.last(), QFileInfo(ezan).absoluteFilePath());
        QCOMPARE(out.volumes.last(), 0.6);
        QCOMPARE(fake.actions, (QStringList{QStringLiteral("Sustur"), QStringLiteral("Sustur")}));
        QSignalSpy playing(&b, &NotificationScheduler::soundPlayingChanged);
        QVERIFY(b.sound_playing());
        b.stop_sound();
        QVERIFY(!b.sound_playing());
        QCOMPARE(playing.size(), 1);
    }

    // Without a device to play on, no notice offers to silence what will not sound.
    void withoutADeviceNoNoticeOffersMute() {
        FakeNotifier fake;
        FakeSoundOutput out;
        out.device = false;
        NotificationScheduler b(&fake);
        b.sounds()->set_output(&out);
        b.settings.sound = true;
        b.schedule(times(), kDay, 3, at(4, 0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no audio output device")));
        b.tick(at(5, 28));
        QCOMPARE(fake.shown.size(), 1);
        QVERIFY(fake.actions.isEmpty());
        QVERIFY(out.asked.isEmpty());
    }

    // The Friday reminder is a notice of its own beside zuhr's, and rings the chime.
    void theFridayReminderComesOnceWithItsOwnText() {
        FakeNotifier fake;
        FakeSoundOutput out;
        NotificationScheduler b(&fake);
        b.sounds()->set_output(&out);
        b.settings.sound = true;
        b.settings.friday = true;
        b.settings.friday_minutes = 30;
        b.settings.at(TimeId::zuhr).minutes_before = {30};
        b.schedule(times(), kDay, 3, at(12, 0));  // 21 June 2024, a Friday
        b.tick(at(12, 46));
        b.tick(at(12, 46) + 1);
        QCOMPARE(fake.shown.size(), 2);
        QCOMPARE(fake.shown[0].second, QStringLiteral("Öğle vaktine 30 dakika kaldı (13:16)"));
        QCOMPARE(fake.shown[1], qMakePair(QStringLiteral("Cuma namazı"),
                                          QStringLiteral("Cuma namazına 30 dakika kaldı (13:16)")));
        QCOMPARE(out.asked, QStringList{SoundPlayer::chime_path()});  // once for both
        // Planned again (a change of the options): neither comes a second time.
        b.schedule(times(), kDay, 3, at(12, 47));
        b.tick(at(12, 48));
        QCOMPARE(fake.shown.size(), 2);
    }

    // The summary is the time's name as a period (the catalogue's); the body its own sentence.
    void theTextsNameTheTimeInEitherLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("before");
        QTest::addColumn<double>("minute");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("friday");
        const auto row = [](const char* name, bool english, TimeId id, int before, double minute,
                            const char* summary, const char* body, bool friday = false) {
            QTest::newRow(name) << english << static_cast<int>(id) << before << minute
                                << QString::fromUtf8(summary) << QString::fromUtf8(body) << friday;
        };
        row("mid-night", false, TimeId::midnight, 0, 1439.2, "Gece Yarısı", "Gecenin yarısı (23:59)");
        row("seher reminder", false, TimeId::sahar_start, 15, 180, "Seher",
            "Seher vaktine 15 dakika kaldı (03:00)");
        row("fajr, en", true, TimeId::fajr, 0, 195.8, "Fajr", "It is time for Fajr (03:16)");
        row("sunrise reminder, en", true, TimeId::shuruq, 10, 327.7, "Sunrise",
            "10 minutes to sunrise (05:28)");
        row("one minute, en", true, TimeId::maghrib, 1, 1244.1, "Maghrib", "1 minute to Maghrib (20:44)");
        row("one minute", false, TimeId::maghrib, 1, 1244.1, "Akşam", "Akşam vaktine 1 dakika kaldı (20:44)");
        row("mid-night, en", true, TimeId::midnight, 0, 1439.2, "Midnight",
            "The middle of the night (23:59)");
        row("tahajjud, en", true, TimeId::tahajjud_start, 0, 66.7, "Tahajjud",
            "It is time for Tahajjud (01:07)");
        // Times without a sentence of their own: the HH:MM alone; without a period name, the key.
        row("qibla time, en", true, TimeId::qibla_time, 0, 740, "Qibla Time", "12:20");
        row("base sunrise", false, TimeId::sunrise, 0, 330, "sunrise_min", "05:30");
        // The Friday reminder: its own name and sentence, in the plural forms.
        row("friday", false, TimeId::zuhr, 45, 795.7, "Cuma namazı", "Cuma namazına 45 dakika kaldı (13:16)", true);
        row("friday, en", true, TimeId::zuhr, 45, 795.7, "Friday prayer",
            "45 minutes to the Friday prayer (13:16)", true);
        row("friday, one minute, en", true, TimeId::zuhr, 1, 795.7, "Friday prayer",
            "1 minute to the Friday prayer (13:16)", true);
    }
    void theTextsNameTheTimeInEitherLanguage() {
        QFETCH(bool, english);
        QFETCH(int, time);
        QFETCH(int, before);
        QFETCH(double, minute);
        QFETCH(bool, friday);
        QTranslator en;
        if (english) {
            QVERIFY(en.load(QStringLiteral(ORV_TEST_EN_QM)));
            QVERIFY(QCoreApplication::installTranslator(&en));
        }
        const PlannedNotice notice{0, static_cast<TimeId>(time), before, minute, friday};
        QTEST(NotificationScheduler::summary_for(notice), "summary");
        QTEST(NotificationScheduler::body_for(notice), "body");
    }

    void theBusFailingHandsOverToTheFallbackOnce() {
        // No session bus in the test's environment: the notification goes to the fallback.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-test-bus");
        FakeNotifier fallback;
        DBusNotifier dbus(&fallback);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer")));
        dbus.show(QStringLiteral("Öğle"), QStringLiteral("x"));
        QTRY_COMPARE(fallback.shown.size(), 1);
        dbus.show(QStringLiteral("İkindi"), QStringLiteral("y"));  // no second warning
        QCOMPARE(fallback.shown.size(), 2);
        QVERIFY(dbus.failed());
    }

    void aProbeFindsAMissingServiceBeforeAnyNotification() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-test-bus");
        FakeNotifier fallback;
        DBusNotifier dbus(&fallback);
        QSignalSpy failed(&dbus, &DBusNotifier::failedChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not answer")));
        dbus.probe();
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(dbus.failed());
        QVERIFY(fallback.shown.isEmpty());  // the probe itself shows nothing
    }
};

}  // namespace orv

QTEST_GUILESS_MAIN(orv::BildirimciTest)
#include "notification_scheduler_test.moc"
