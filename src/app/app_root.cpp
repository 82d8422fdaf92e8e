// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_root.hpp"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include "language/language_service.hpp"
#include "app/qml_instances.hpp"
#include "autostart/auto_start.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"
#include "setup/ui.hpp"
#include "shell/clock.hpp"
#include "shell/control_or.hpp"
#include "services/day_services.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "shell/heartbeat.hpp"
#include "settings/settings_watcher.hpp"
#include "shell/window_handles.hpp"

namespace orv {

namespace {

// The reference data of the first frame: the angle table and the Umm al-Qura tables.
std::unique_ptr<DayServices> read_day_services(const std::filesystem::path& data_directory, std::ostream* console) {
    // The city directory waits for its first use (the wizard, the table's place row).
    auto services = std::make_unique<DayServices>(data_directory, console, DayServices::Directory::on_request);
    services->converter().load_ummalqura_jsons();
    return services;
}

}  // namespace

AppRoot::AppRoot(const Clock& clock, Config config)
    : services_(config.services),
      settings_(std::make_unique<Settings>(
          config.settings_path.isEmpty() ? Settings::default_path() : config.settings_path, config.console)),
      global_(std::make_unique<Global>(*settings_)),
      language_(std::make_unique<LanguageService>()),
      autostart_(std::make_unique<AutoStart>()),
      tray_(std::make_unique<TrayNotifier>()),
      notifier_(std::make_unique<DBusNotifier>(tray_.get())),
      scheduler_(std::make_unique<NotificationScheduler>(notifier_.get())),
      main_screen_(std::make_unique<ControlOR>(*global_, *settings_, clock, config.data_directory, config.console)),
      heartbeat_(std::make_unique<Heartbeat>(clock)),
      settings_watcher_(std::make_unique<SettingsWatcher>(*settings_)),
      handles_(std::make_unique<WindowHandles>(*global_)),
      wizard_(std::make_unique<UI>(*settings_)) {
    if (!services_)
        services_loading_ =
            std::async(std::launch::async, read_day_services, config.data_directory, config.console);
    // The wizard opens when setup is not complete and from the settings menu; its completion runs
    // the day's calculation.
    main_screen_->set_language_service(language_.get());
    main_screen_->use_autostart(autostart_.get());
    main_screen_->use_notifiers(notifier_.get(), tray_.get());
    main_screen_->use_scheduler(scheduler_.get());
    // The one clock of everything that depends on the time: the screen, the period, the notices
    // and reminders, the holy-day reminders and the date's roll-over all follow its beat, whether
    // the window is shown or not.
    QObject::connect(heartbeat_.get(), &Heartbeat::beat, main_screen_.get(), &ControlOR::tick);
    // A place, zone, method or notification choice changed in the file: the day and its notices
    // are planned again at once.
    QObject::connect(settings_watcher_.get(), &SettingsWatcher::changed, main_screen_.get(),
                     &ControlOR::settings_reloaded);
    wizard_->set_language_service(language_.get());
    QObject::connect(main_screen_.get(), &ControlOR::wizard_requested, wizard_.get(), &UI::menuden_ac);
    QObject::connect(main_screen_.get(), &ControlOR::setup_requested, wizard_.get(), &UI::basla);
    QObject::connect(wizard_.get(), &UI::kayit_tamam, main_screen_.get(), &ControlOR::start_calc);
    // exit(), not quit(): quit() would first ask every window to close, and the store refuses
    // close requests (it answers them with this very save-and-quit).
    QObject::connect(
        global_.get(), &Global::quit_requested, global_.get(), [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    QObject::connect(global_.get(), &Global::restart_requested, global_.get(), [this] { restart_ = true; });
}

AppRoot::~AppRoot() {
    close_engine();
    if (services_loading_.valid()) services_loading_.wait();
}

DayServices& AppRoot::services() {
    if (!services_) {
        own_services_ = services_loading_.get();
        services_ = own_services_.get();
    }
    return *services_;
}

QQuickWindow* AppRoot::open_main_window() {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    expose_to_qml(main_screen_.get(), handles_.get(), wizard_.get());
    expose_language_to_qml(language_.get());
    language_->set_engine(engine_.get());
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Orvanta/Shell/Main.qml")));
    window_ = engine_->rootObjects().isEmpty() ? nullptr
                                               : qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    if (!window_) return nullptr;
    global_->setup_window(window_);
    global_->load();
    return window_;
}

void AppRoot::start() {
    // The day's services for the main screen, and the calculator with its city directory for the
    // wizard's lists, before the main screen's start may open the wizard.
    main_screen_->use_services(services());
    wizard_->use_calculator(&services().calc());
    handles_->set_window(window_);
    main_screen_->set_engine(engine_.get());
    QQuickWindow* window = window_;
    QObject::connect(main_screen_.get(), &ControlOR::attention_requested, window, [window] { window->alert(0); });
    main_screen_->start();
    heartbeat_->start();
    settings_watcher_->start();
    window_->show();
}

void AppRoot::bring_to_front() {
    if (!window_) return;
    window_->show();
    window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    window_->raise();
    window_->requestActivate();
    window_->alert(0);
}

void AppRoot::close_engine() {
    if (main_screen_) main_screen_->set_engine(nullptr);
    if (language_) language_->set_engine(nullptr);
    engine_.reset();
    window_ = nullptr;
}

}  // namespace orv
