// orvanta: the desktop widget. The settings store exists before any screen; the QML engine then
// builds the main window, the store sets it up and loads the settings, the main screen starts.
#include <QtQml/qqmlextensionplugin.h>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "app/language_service.hpp"
#include "app/qml_core_types.hpp"
#include "common/data_dir.hpp"
#include "setup/ui.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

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
    QGuiApplication::setDesktopFileName(QStringLiteral("orvanta"));
    load_fonts();

    orv::SystemClock clock;
    orv::Global global;
    // The one language switch; every screen's controller follows it.
    orv::LanguageService language;
    orv::ControlOR controlor(global, clock);
    controlor.set_language_service(&language);
    orv::WindowHandles handles(global);
    // The setup wizard: opened when setup is not complete, and from the settings menu; its
    // completion runs the day's calculation.
    orv::UI ui(global);
    ui.set_language_service(&language);
    controlor.set_wizard(&ui);
    QObject::connect(&controlor, &orv::ControlOR::setup_requested, &ui, &orv::UI::basla);
    QObject::connect(&ui, &orv::UI::kayit_tamam, &controlor, &orv::ControlOR::start_calc);

    bool restart = false;
    // exit(), not quit(): quit() would first ask every window to close, and the store refuses
    // close requests (it answers them with this very save-and-quit).
    QObject::connect(
        &global, &orv::Global::quit_requested, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QObject::connect(&global, &orv::Global::restart_requested, &app, [&restart] { restart = true; });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    orv::expose_to_qml(&controlor, &handles, &ui);
    orv::expose_language_to_qml(&language);
    language.set_engine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Shell/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        qCritical("The main window could not be built.");
        return 1;
    }

    global.setup_window(window);
    global.load();
    handles.set_window(window);
    controlor.set_engine(&engine);
    QObject::connect(&controlor, &orv::ControlOR::attention_requested, window,
                     [window] { window->alert(0); });
    controlor.start();
    window->show();

    const int code = QGuiApplication::exec();
    if (restart)
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                QCoreApplication::arguments().mid(1));
    return code;
}
