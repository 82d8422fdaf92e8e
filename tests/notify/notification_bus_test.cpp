// A notification over a real session bus, to a notification service of the test's own that
// records what it receives. Run under dbus-run-session.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QtTest>

#include "common/app_id.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"

namespace orv {

// The part of org.freedesktop.Notifications that Orvanta calls.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Received {
        QString app, icon, summary, body;
        QVariantMap hints;
    };
    QList<Received> received;

public slots:
    uint Notify(const QString& app_name, uint, const QString& app_icon, const QString& summary,
                const QString& body, const QStringList&, const QVariantMap& hints, int) {
        received.append({app_name, app_icon, summary, body, hints});
        return static_cast<uint>(received.size());
    }
};

class NotificationBusTest : public QObject {
    Q_OBJECT
private slots:
    void aReminderArrivesAtTheService() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no session bus; run under dbus-run-session");
        FakeNotificationService service;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                   QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        DBusNotifier notifier;
        NotificationScheduler b(&notifier);
        b.settings.at(TimeId::zuhr).minutes_before = {10};
        const DateRecord day{2024, 6, 21};
        b.schedule(DayTimes{}.with(TimeId::zuhr, 795.7), day, 3, unix_time_of(day, 600, 3));
        b.tick(unix_time_of(day, 13 * 60 + 6, 3));
        QTRY_COMPARE(service.received.size(), 1);
        const auto& got = service.received.front();
        QCOMPARE(got.app, QStringLiteral("Orvanta"));
        QCOMPARE(got.summary, QStringLiteral("Öğle"));
        QCOMPARE(got.body, QStringLiteral("Öğle vaktine 10 dakika kaldı (13:16)"));
        QCOMPARE(got.hints.value(QStringLiteral("urgency")).toInt(), 1);
        // The desktop finds the sender's name and icon through its desktop entry.
        QCOMPARE(got.hints.value(QStringLiteral("desktop-entry")).toString(), QString::fromLatin1(kAppId));
        QVERIFY(!notifier.failed());
    }
};

}  // namespace orv

QTEST_GUILESS_MAIN(orv::NotificationBusTest)
#include "notification_bus_test.moc"
