// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The composition root of the widget: it makes every long-lived piece once — the settings model
// and the window side of it, the day's services (calculator, Hijri converter, calendar data), the
// start-with-system entry, the notice deliverers, the main screen, the window handles, the setup
// wizard, the language service and the QML engine — and wires them to each other. The application
// and the view tests build the widget through it, so that both run the same wiring.
#include <QString>
#include <filesystem>
#include <future>
#include <iosfwd>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace orv {

class AutoStart;
class Clock;
class ControlOR;
class DBusNotifier;
class TrayNotifier;
class DayServices;
class Global;
class Settings;
class Heartbeat;
class NotificationScheduler;
class SettingsWatcher;
class LanguageService;
class UI;
class WindowHandles;

// Where the widget keeps and finds its files; the application takes the defaults, a test its own.
struct AppConfig {
    QString settings_path;                 // empty: the per-user opts.ini
    std::filesystem::path data_directory;  // empty: the shipped data directory
    std::ostream* console = nullptr;       // start-up and calculation lines (null: stdout)
    DayServices* services = nullptr;       // day's services to share (null: the root makes its own)
};

class AppRoot {
public:
    using Config = AppConfig;

    explicit AppRoot(const Clock& clock, Config config = {});
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // Builds the main window in a new QML engine, fits it to the stored size and reads the
    // settings; null when the window cannot be built.
    QQuickWindow* open_main_window();
    // Hands the window to the handles and the main screen, starts the daily cycle, the clock that
    // drives it and the watch on the settings file, and shows the window.
    void start();
    // Another start of the widget asked for it: the window comes to the front, also from the strip.
    void bring_to_front();

    // The one settings model, and the window side of it (its saves, the window, close requests).
    Settings& settings() { return *settings_; }
    Global& global() { return *global_; }
    // The day's services; the first call waits until their data is read.
    DayServices& services();
    ControlOR& main_screen() { return *main_screen_; }
    // The one clock: every beat moves the screen on, shows the notices due and rolls the date over.
    Heartbeat& heartbeat() { return *heartbeat_; }
    NotificationScheduler& notifications() { return *scheduler_; }
    WindowHandles& handles() { return *handles_; }
    UI& wizard() { return *wizard_; }
    // The one language switch: every screen's controller follows it.
    LanguageService& language() { return *language_; }
    QQmlApplicationEngine* engine() { return engine_.get(); }
    QQuickWindow* window() { return window_; }
    // Drops the engine and its windows; the controllers stay.
    void close_engine();

    // The user asked for a restart (after a reset): the application starts itself again on exit.
    bool restart_requested() const { return restart_; }

private:
    // The root's own services are read on a worker thread while the QML engine builds the window.
    std::future<std::unique_ptr<DayServices>> services_loading_;
    std::unique_ptr<DayServices> own_services_;
    DayServices* services_ = nullptr;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Global> global_;
    std::unique_ptr<LanguageService> language_;
    std::unique_ptr<AutoStart> autostart_;
    std::unique_ptr<TrayNotifier> tray_;
    std::unique_ptr<DBusNotifier> notifier_;
    std::unique_ptr<NotificationScheduler> scheduler_;
    std::unique_ptr<ControlOR> main_screen_;
    std::unique_ptr<Heartbeat> heartbeat_;
    std::unique_ptr<SettingsWatcher> settings_watcher_;
    std::unique_ptr<WindowHandles> handles_;
    std::unique_ptr<UI> wizard_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    bool restart_ = false;
};

}  // namespace orv
