#include "notifier.hpp"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QVariantMap>
#include <QtDebug>

#include "common/app_id.hpp"

namespace orv {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kAppName = "Orvanta";
constexpr const char* kIconName = kAppId;  // the icon theme name is the application id
constexpr unsigned char kUrgencyNormal = 1;
constexpr int kServerDefaultTimeout = -1;
}  // namespace

DBusNotifier::DBusNotifier(Notifier* fallback, QObject* parent) : QObject(parent), fallback_(fallback) {}

void DBusNotifier::fail(const QString& why, const QString& summary, const QString& body) {
    if (!failed_)
        qWarning().noquote() << "Notifications: the desktop's notification service did not answer:" << why;
    const bool first = !failed_;
    failed_ = true;
    if (first) emit failedChanged();
    if (fallback_ != nullptr && !summary.isEmpty()) fallback_->show(summary, body);
}

void DBusNotifier::probe() {
    if (failed_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        fail(QStringLiteral("no session bus"), {}, {});
        return;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetServerInformation"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QString, QString, QString, QString> reply = *w;
        if (reply.isError()) fail(reply.error().message(), {}, {});
        w->deleteLater();
    });
}

void DBusNotifier::show(const QString& summary, const QString& body) {
    if (failed_) {
        if (fallback_ != nullptr) fallback_->show(summary, body);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        fail(QStringLiteral("no session bus"), summary, body);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId));
    call << QString::fromLatin1(kAppName) << 0u << QString::fromLatin1(kIconName) << summary << body
         << QStringList() << hints << kServerDefaultTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<uint> reply = *w;
                if (reply.isError()) fail(reply.error().message(), summary, body);
                w->deleteLater();
            });
}

TrayNotifier::TrayNotifier(QObject* parent) : QObject(parent) {}

TrayNotifier::~TrayNotifier() { delete tray_; }

bool TrayNotifier::available() const {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayNotifier::show(const QString& summary, const QString& body) {
    // A tray icon needs the widget application object and a desktop that has a tray.
    if (tray_ == nullptr && available()) {
        tray_ = new QSystemTrayIcon(QIcon::fromTheme(QString::fromLatin1(kIconName)));
        tray_->show();
    }
    if (tray_ == nullptr) {
        if (!warned_)
            qWarning().noquote() << "Notifications: no notification service and no system tray; not shown:"
                                 << summary;
        warned_ = true;
        return;
    }
    tray_->showMessage(summary, body, QSystemTrayIcon::Information);
}

}  // namespace orv
