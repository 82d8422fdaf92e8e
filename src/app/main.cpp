// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta: the desktop widget. The composition root makes the settings model, the day's services
// and the controllers; the QML engine then builds the main window, the window side of the
// settings sets it up and loads the settings, the main screen starts.
#include <QtQml/qqmlextensionplugin.h>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <cstdio>

#include "app/app_root.hpp"
#include "instance/single_instance.hpp"
#include "common/app_id.hpp"
#include "common/data_dir.hpp"
#include "shell/clock.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

namespace {

// A widget that places itself and stays on top needs X11; under a Wayland session it runs
// through XWayland, unless the user chose a platform.
void prefer_x11_under_wayland() {
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

void load_fonts() {
    const QDir fonts(QString::fromStdString((orv::share_dir() / "fonts").string()));
    for (const QString& file : fonts.entryList({"*.ttf", "*.otf"}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont font(QStringLiteral("Quicksand"));
    font.setWeight(QFont::Medium);
    QGuiApplication::setFont(font);
}

}  // namespace

int main(int argc, char* argv[]) {
    prefer_x11_under_wayland();
    QQuickWindow::setDefaultAlphaBuffer(true);  // per-pixel transparency

    // A widget application object, so that the system tray can carry notifications where the
    // desktop has no notification service (and on Windows and macOS).
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("orvanta"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvanta"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orv::kAppId));

    // One widget per user: a second start brings the running one to the front and ends.
    orv::SingleInstance instance(QString::fromLatin1(orv::kAppId));
    if (!instance.claim()) {
        if (instance.ask_running_to_raise()) {
            std::puts("Orvanta is already running; it was brought to the front.");
            return 0;
        }
        std::fputs("Orvanta is already running but does not answer; close it (or end its process) and start it again.\n",
                   stderr);
        return 1;
    }
    load_fonts();

    orv::SystemClock clock;
    orv::AppRoot root(clock);
    if (!root.open_main_window()) {
        qCritical("The main window could not be built.");
        return 1;
    }
    QObject::connect(&instance, &orv::SingleInstance::raise_requested, &instance, [&root] { root.bring_to_front(); });
    root.start();

    const int code = QGuiApplication::exec();
    if (root.restart_requested()) {
        instance.release();
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                QCoreApplication::arguments().mid(1));
    }
    return code;
}
