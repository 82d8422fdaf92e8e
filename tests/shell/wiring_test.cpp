// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget as the composition root wires it, left alone: nothing here calls tick() by hand. The
// root's one clock (Heartbeat) beats every second on the test's fixed clock; a notice is due when
// the clock is set to its instant, and must reach the notifier within a few beats: with the window
// shown, in mini mode and hidden, and after the settings file changed on disk.
#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QtTest>

#include "main_window_fixture.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"
#include "shell/heartbeat.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

namespace {

class FakeNotifier : public Notifier {
public:
    void show(const QString& summary, const QString& body) override { shown.append(summary + " | " + body); }
    QStringList shown;
};

constexpr int kBeatsMs = 3500;  // a due notice is shown at the next beat; three beats of slack

}  // namespace

class WiringTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT
private:
    FakeNotifier fake_;

    NotificationScheduler& scheduler() { return app_->notifications(); }

    // Sets the clock a second before the next planned notice, sees that nothing comes early,
    // then to its instant, and waits for it.
    void expect_next_notice(const QString& starts_with) {
        const auto due = scheduler().next_due();
        QVERIFY(due);
        const qsizetype before = fake_.shown.size();
        clock_.set(*due - 1);
        QTest::qWait(1200);
        QCOMPARE(fake_.shown.size(), before);
        clock_.set(*due);
        QTRY_COMPARE_WITH_TIMEOUT(fake_.shown.size(), before + 1, kBeatsMs);
        QVERIFY2(fake_.shown.last().startsWith(starts_with), qPrintable(fake_.shown.last()));
    }

private slots:
    void initTestCase() {
        open_main_window(false);
        c_->set_notifier(&fake_);
        // Zuhr with a reminder ten minutes before it; the day is planned again as after the wizard.
        NotificationSettings notices = g_->bildirimler();
        notices.at(TimeId::zuhr).minutes_before = {10};
        g_->set_bildirimler(notices);
        c_->start_calc();
    }

    void the_root_beats_once_a_second() {
        QVERIFY(app_->heartbeat().running());
        QCOMPARE(app_->heartbeat().interval_ms(), 1000);
    }

    void a_reminder_and_a_notice_arrive_with_the_widget_left_alone() {
        expect_next_notice(QStringLiteral("Öğle | Öğle vaktine 10 dakika kaldı"));
        expect_next_notice(QStringLiteral("Öğle | Öğle vakti girdi"));
    }

    void they_arrive_in_mini_mode_and_with_the_window_hidden() {
        c_->Minimize();
        QVERIFY(c_->minik());
        window_->hide();
        expect_next_notice(QStringLiteral("İkindi | İkindi vakti girdi"));
        window_->show();
        c_->Maximize();
    }

    void a_change_written_to_the_file_is_planned_at_once() {
        QVERIFY(g_->save_all());
        QFile file(g_->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // As an editor saves: a new file renamed over the old one. Maghrib gets a reminder.
        QVERIFY(text.contains("\nmaghrib_min_once = \"\""));
        text.replace("\nmaghrib_min_once = \"\"", "\nmaghrib_min_once = \"3\"");
        QSaveFile out(g_->path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        QVERIFY(out.commit());
        QTRY_COMPARE_WITH_TIMEOUT(g_->bildirimler().find(TimeId::maghrib)->minutes_before, std::vector<int>{3}, 3000);
        expect_next_notice(QStringLiteral("Akşam | Akşam vaktine 3 dakika kaldı"));
        expect_next_notice(QStringLiteral("Akşam | Akşam vakti girdi"));
    }

    void a_clock_set_back_brings_nothing_again() {
        const qsizetype before = fake_.shown.size();
        clock_.advance(-3 * 3600);
        QTest::qWait(2200);
        QCOMPARE(fake_.shown.size(), before);
        clock_.advance(3 * 3600);
        QTest::qWait(1200);
        QCOMPARE(fake_.shown.size(), before);
    }
};

QTEST_MAIN(WiringTest)
#include "wiring_test.moc"
