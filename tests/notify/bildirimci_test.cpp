// The component the main screen drives: what reaches the notifier, with which texts, and when.
#include "notify/bildirimci.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "notify/notifier.hpp"

namespace orv {

class FakeNotifier : public Notifier {
public:
    void show(const QString& summary, const QString& body) override { shown.append({summary, body}); }
    QList<QPair<QString, QString>> shown;
};

class BildirimciTest : public QObject {
    Q_OBJECT
private:
    static constexpr DateRecord kDay{2024, 6, 21};
    static Record times() {
        return {{"fajr_min", 195.8}, {"tulu_min", 327.7}, {"zuhr_min", 795.7}, {"asr_min", nullptr}};
    }
    static std::int64_t at(int hh, int mm) { return unix_time_of(kDay, hh * 60 + mm, 3); }

private slots:
    void remindersAndTimesReachTheNotifierOnce() {
        FakeNotifier fake;
        Bildirimci b(&fake);
        b.settings.at("zuhr_min").minutes_before = {10};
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

    void aLongSleepShowsNothingLate() {
        FakeNotifier fake;
        Bildirimci b(&fake);
        QSignalSpy spy(&b, &Bildirimci::notified);
        b.schedule(times(), kDay, 3, at(4, 0));
        b.tick(at(5, 0));
        b.tick(at(14, 0));  // woke up after zuhr: sunrise and zuhr are long past
        QCOMPARE(fake.shown.size(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(b.pending(), std::size_t(0));
    }

    void anUnreadableSoundFileFallsBackToTheChime() {
        FakeNotifier fake;
        Bildirimci b(&fake);
        QVERIFY(b.sound_path().endsWith(QStringLiteral("chime.wav")));
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("ezan.wav"));
        b.settings.sound_file = mine.toStdString();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
        QVERIFY(b.sound_path().endsWith(QStringLiteral("chime.wav")));
        QFile f(mine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        f.close();
        QCOMPARE(b.sound_path(), QFileInfo(mine).absoluteFilePath());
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
};

}  // namespace orv

QTEST_GUILESS_MAIN(orv::BildirimciTest)
#include "bildirimci_test.moc"
