#pragma once
// Showing one desktop notification. On Linux the freedesktop notification service over the
// session bus; where no service answers, and on other systems, the system-tray message.
#include <QObject>
#include <QString>

class QSystemTrayIcon;

namespace orv {

class Notifier {
public:
    virtual ~Notifier() = default;
    // Shows the notification without waiting for it; a failure is the notifier's own to report.
    virtual void show(const QString& summary, const QString& body) = 0;
};

// org.freedesktop.Notifications.Notify, asynchronously: application name "Orvanta", the
// application's icon, urgency normal. A call that fails (no service, no bus) hands this and every
// later notification to `fallback`, and is logged once to the warning log.
class DBusNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit DBusNotifier(Notifier* fallback = nullptr, QObject* parent = nullptr);
    void show(const QString& summary, const QString& body) override;
    bool failed() const { return failed_; }
    // Asks the service for its name, without showing anything: a service that does not answer
    // counts as failed at once, not only at the day's first notification.
    void probe();

signals:
    // The service failed: from now on the notifications go to the fallback.
    void failedChanged();

private:
    void fail(const QString& why, const QString& summary, const QString& body);
    Notifier* fallback_;
    bool failed_ = false;
};

// QSystemTrayIcon's message, where the application has a widget application object and the
// desktop a system tray; otherwise the notification is logged once and dropped.
class TrayNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit TrayNotifier(QObject* parent = nullptr);
    ~TrayNotifier() override;
    void show(const QString& summary, const QString& body) override;
    // There is a tray to show the message in.
    bool available() const;

private:
    QSystemTrayIcon* tray_ = nullptr;
    bool warned_ = false;
};

}  // namespace orv
