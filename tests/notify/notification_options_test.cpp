// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options popup's notification page, through its model.
#include "notify/notification_options.hpp"

#include <QSignalSpy>
#include <QtTest>

namespace orv {

class NotificationOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheDayAndEditsComeBackAsSettings() {
        NotificationOptions m;
        NotificationSettings stored = NotificationSettings::defaults();
        stored.at(TimeId::asr).minutes_before = {15};
        stored.sound = true;
        m.load(stored);
        QCOMPARE(m.rowCount(), 9);
        QCOMPARE(m.data(m.index(0), NotificationOptions::NameRole).toString(), QStringLiteral("İmsak"));
        // The night's extras follow the six, in the settings file's order.
        QCOMPARE(m.data(m.index(6), NotificationOptions::NameRole).toString(), QStringLiteral("Gece Yarısı"));
        QCOMPARE(m.data(m.index(6), NotificationOptions::KeyRole).toString(),
                 QStringLiteral("nisfu_leyl_min"));
        QCOMPARE(m.data(m.index(8), NotificationOptions::KeyRole).toString(),
                 QStringLiteral("seher_start_min"));
        QCOMPARE(m.data(m.index(3), NotificationOptions::BeforeRole).toString(), QStringLiteral("15"));
        QVERIFY(m.data(m.index(5), NotificationOptions::MainRole).toBool());
        QVERIFY(!m.data(m.index(6), NotificationOptions::MainRole).toBool());
        QVERIFY(m.sound());

        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        m.set_before(2, QStringLiteral("20, 10, abc, 10"));
        m.set_at_time(7, true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(m.data(m.index(2), NotificationOptions::BeforeRole).toString(), QStringLiteral("20, 10"));
        const NotificationSettings s = m.settings();
        QCOMPARE(s.find(TimeId::zuhr)->minutes_before, (std::vector<int>{20, 10}));
        QVERIFY(s.find(TimeId::tahajjud_start)->at_time);
        QCOMPARE(s.find(TimeId::asr)->minutes_before, (std::vector<int>{15}));
    }

    // The sounds: each row's choice, the volume held to its range, imsak's file and the Friday
    // minutes, which keep the last when a text does not read.
    void soundsAndTheFridayReminderComeBackAsSettings() {
        NotificationOptions m;
        NotificationSettings stored = NotificationSettings::defaults();
        stored.at(TimeId::isha).sound = SoundChoice::none;
        stored.friday = true;
        stored.friday_minutes = 20;
        m.load(stored);
        QCOMPARE(m.data(m.index(5), NotificationOptions::SoundRole).toString(), QStringLiteral("yok"));
        QCOMPARE(m.data(m.index(0), NotificationOptions::SoundRole).toString(), QStringLiteral("zil"));
        m.set_sound_choice(0, QStringLiteral("dosya"));
        m.set_sound_choice(1, QStringLiteral("ezan"));  // not a choice: nothing changes
        QCOMPARE(m.data(m.index(1), NotificationOptions::SoundRole).toString(), QStringLiteral("zil"));
        m.set_volume(140);
        QCOMPARE(m.volume(), 100);
        m.set_volume(-5);
        QCOMPARE(m.volume(), 0);
        m.set_volume(35);
        m.choose_imsak_sound(QUrl::fromLocalFile(QStringLiteral("/home/ayşe/sounds/sabah ezanı.ogg")));
        QSignalSpy minutes(&m, &NotificationOptions::fridayMinutesChanged);
        QCOMPARE(m.friday_minutes(), QStringLiteral("20"));
        for (const char* bad : {"0", "721", "", "x"}) m.set_friday_minutes(QString::fromLatin1(bad));
        QCOMPARE(m.friday_minutes(), QStringLiteral("20"));
        QCOMPARE(minutes.size(), 4);  // the field shows the minutes in force again
        m.set_friday_minutes(QStringLiteral(" 30 "));
        const NotificationSettings s = m.settings();
        QCOMPARE(s.find(TimeId::fajr)->sound, SoundChoice::file);
        QCOMPARE(s.find(TimeId::isha)->sound, SoundChoice::none);
        QCOMPARE(s.volume_percent, 35);
        QCOMPARE(QString::fromStdString(s.imsak_sound_file), QStringLiteral("/home/ayşe/sounds/sabah ezanı.ogg"));
        QVERIFY(s.friday);
        QCOMPARE(s.friday_minutes, 30);
    }

    void aPickedFileUrlIsKeptAsAPath() {
        NotificationOptions m;
        m.set_sound_file(QStringLiteral("file:///home/ay%C5%9Fe/ezan.wav"));
        QCOMPARE(m.sound_file(), QStringLiteral("/home/ayşe/ezan.wav"));
        QCOMPARE(QString::fromStdString(m.settings().sound_file), QStringLiteral("/home/ayşe/ezan.wav"));
    }
};

}  // namespace orv

QTEST_GUILESS_MAIN(orv::NotificationOptionsTest)
#include "notification_options_test.moc"
