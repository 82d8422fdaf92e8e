// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control_or.hpp"

#include "number_texts.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>
#include <iostream>
#include <limits>

#include "language/language_service.hpp"
#include "autostart/auto_start.hpp"
#include "calc/city_directory.hpp"
#include "calc/prayer_calc.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "calendar_window/takvimcik.hpp"
#include "common/text.hpp"
#include "notify/notification_options.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"
#include "sound/sound_player.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"

namespace orv {

ControlOR::ControlOR(Global& global, Settings& settings, const Clock& clock, std::filesystem::path data_directory,
                     std::ostream* console, QObject* parent)
    : QObject(parent),
      g_(global),
      settings_(settings),
      clock_(clock),
      data_directory_(std::move(data_directory)),
      console_(console ? console : &std::cout),
      cycle_(new DailyCycle(settings, clock, *console_, this)),
      screen_(new MainScreenModel(data_directory_, this)),
      mode_(new WindowMode(global, this)),
      menu_(new PopupMenu(this)),
      options_(new OptionsDraft(this)),
      articles_(new Articles(this)) {
    system_ = running_system();
    open_url_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(cycle_, &DailyCycle::day_published, this, &ControlOR::show_day);
    connect(cycle_, &DailyCycle::moment, this, &ControlOR::show_moment);
    // A failed day plans nothing: yesterday's plan must not stand for it.
    connect(cycle_, &DailyCycle::day_failed, this, [this] {
        if (scheduler_ != nullptr) scheduler_->clear_day();
    });
    connect(mode_, &WindowMode::modeChanged, this, &ControlOR::minikChanged);
    connect(menu_, &PopupMenu::openChanged, this, &ControlOR::popupsChanged);
    connect(menu_, &PopupMenu::closed, this, &ControlOR::popup_gone);
    connect(options_, &OptionsDraft::changed, this, &ControlOR::optionsChanged);
    connect(articles_, &Articles::shownChanged, this, &ControlOR::yaziChanged);
    forward_screen_signals();
    screen_->set_nearest_names(
        [this](const std::optional<NearestCity>& nearest) { return nearest_in_language(nearest); });
    connect(&g_, &Global::closing, this, &ControlOR::settle_popups);
    connect(&settings_, &Settings::save_error_changed, this, &ControlOR::kayit_hatasiChanged);
    connect(&settings_, &Settings::ayarlar_tamamChanged, this, &ControlOR::ayarlar_tamamChanged);
    set_language_service(nullptr);
}

ControlOR::~ControlOR() = default;

void ControlOR::forward_screen_signals() {
    connect(screen_, &MainScreenModel::SaatChanged, this, &ControlOR::SaatChanged);
    connect(screen_, &MainScreenModel::VakitChanged, this, &ControlOR::VakitChanged);
    connect(screen_, &MainScreenModel::Vakit2Changed, this, &ControlOR::Vakit2Changed);
    connect(screen_, &MainScreenModel::Vakit3Changed, this, &ControlOR::Vakit3Changed);
    connect(screen_, &MainScreenModel::KalanVakitChanged, this, &ControlOR::KalanVakitChanged);
    connect(screen_, &MainScreenModel::GecenVakitChanged, this, &ControlOR::GecenVakitChanged);
    connect(screen_, &MainScreenModel::HicriChanged, this, &ControlOR::HicriChanged);
    connect(screen_, &MainScreenModel::MiladiChanged, this, &ControlOR::MiladiChanged);
    connect(screen_, &MainScreenModel::yontemChanged, this, &ControlOR::yontemChanged);
    connect(screen_, &MainScreenModel::konumChanged, this, &ControlOR::konumChanged);
    connect(screen_, &MainScreenModel::kutupChanged, this, &ControlOR::kutupChanged);
    connect(screen_, &MainScreenModel::skyChanged, this, &ControlOR::skyChanged);
    connect(screen_, &MainScreenModel::attention_requested, this, &ControlOR::attention_requested);
}

bool ControlOR::ayarlar_tamam() const { return settings_.ayarlar_tamam(); }

std::optional<DayTimes> ControlOR::resS2() const {
    const auto& day = cycle_->day();
    return day ? std::optional(day->times) : std::nullopt;
}

CalcOptions ControlOR::last_options() const {
    const auto& day = cycle_->day();
    return day ? day->options : CalcOptions{};
}

void ControlOR::start() {
    // Desktop-only controls hide on systems without such a desktop.
    const bool desktop = system_ != DesktopSystem::Other;
    if (desktop != no_mobil_) {
        no_mobil_ = desktop;
        emit no_mobilChanged();
    }

    // The calculator with its reference data, the converter and the calendar data layer, the
    // start-with-system entry, the notice deliverers and the scheduler: the composition root's
    // (a test hands in its own).
    if (services_ == nullptr || autoS_ == nullptr || bus_notifier_ == nullptr || scheduler_ == nullptr) {
        qCritical("The main screen was started without its services; it shows nothing.");
        return;
    }
    cycle_->set_services(services_);
    services_->calendar().setup(&conv(), settings_.method());
    print_load_warnings(services_->load_report().errors);
    // The wizard lists the directory's places: a first start reads it at once.
    if (!settings_.ayarlar_tamam()) services_->read_city_directory_now();
    // The table's place row and the directory's own coordinates of the city follow it.
    connect(menu_, &PopupMenu::openChanged, this, [this] {
        if (AllTimesPop()) need_city_directory([] {});
    });

    // Start with the system, registered on the very first start.
    if (settings_.first_time()) autoS_->add_to_startup();

    // The day's notifications: the desktop's notification service, else the system tray.
    follow_scheduler_sound();
    connect(bus_notifier_, &DBusNotifier::action_invoked, scheduler_, &NotificationScheduler::stop_sound,
            Qt::UniqueConnection);
    connect(bus_notifier_, &DBusNotifier::failedChanged, this, &ControlOR::bildirim_yokChanged);
    bus_notifier_->probe();

    // The day, then the stored mode; or the setup wizard.
    if (settings_.ayarlar_tamam()) {
        start_calc();
        if (settings_.minik()) Minimize();
    } else {
        emit setup_requested();
    }

    // The stored language.
    set_language(QString::fromStdString(settings_.dil()));

    // The options popup's controls and the notes editor.
    set_controls_from_settings();
}

void ControlOR::settings_reloaded() {
    if (settings_.ayarlar_tamam()) start_calc();
    // The controls of a popup on show keep what the user is editing; they load at its next opening.
    if (menu_->open() == PopupMenu::Popup::None) set_controls_from_settings();
}

void ControlOR::print_load_warnings(const std::vector<std::string>& errors) const {
    if (!errors.empty())
        *console_ << "Load warnings:" << errors_record(errors).dump(-1, ' ', false, Record::error_handler_t::replace)
                  << std::endl;
}

void ControlOR::need_city_directory(std::function<void()> then) {
    if (services_->city_directory_ready()) {
        then();
        return;
    }
    services_->request_city_directory(this, [this, then = std::move(then)](const std::vector<std::string>& errors) {
        print_load_warnings(errors);
        // A day calculated from the stored coordinates is calculated again: the directory's
        // coordinates of the city count, and the table names the nearest place.
        if (cycle_->day()) cycle_->calculate();
        then();
    });
}

void ControlOR::start_calc() {
    emit ayarlar_tamamChanged();
    cycle_->calculate();
}

void ControlOR::show_day() {
    const PublishedDay& day = *cycle_->day();
    // The adjustment as stored now (the file may have been changed on disk).
    apply_display_settings();
    want_names_in_language();
    const QString place = place_name();
    screen_->show_day(day, place, method_title(settings_.calc().method_choice), conv(), settings_.method(),
                      settings_.vakit_goster());
    show_moment();
    // The notifications of the new day, from this instant on.
    schedule_notifications();
}

void ControlOR::want_names_in_language() {
    if (dil_ != QLatin1String("tr") && settings_.sehir() && services_ && !services_->city_directory_ready())
        need_city_directory([] {});
}

QString ControlOR::place_name() {
    const auto& day = cycle_->day();
    if (!settings_.sehir()) return day ? coordinates_text(day->lat, day->lon, dil_) : QString();
    // The city in the interface's language: its English name comes with the directory, which
    // then follows the first frame (in Turkish the stored name is the directory's own).
    if (dil_ == QLatin1String("tr") || !settings_.ulke() || !services_->city_directory_ready())
        return QString::fromStdString(*settings_.sehir());
    const CityEntry* entry = pc().city_directory().entry(*settings_.ulke(), *settings_.sehir());
    return QString::fromStdString(entry ? shown_name(entry->names, dil_.toStdString()) : *settings_.sehir());
}

std::optional<NearestCity> ControlOR::nearest_in_language(const std::optional<NearestCity>& nearest) const {
    if (dil_ == QLatin1String("tr") || !services_ || !services_->city_directory_ready() || !nearest) return nearest;
    const std::string language = dil_.toStdString();
    const CityDirectory& directory = services_->calc().city_directory();
    const Country* country = directory.country(nearest->country);
    if (country == nullptr) return nearest;
    NearestCity out = *nearest;
    out.country = shown_name(country->names, language);
    if (const CityEntry* c = directory.entry(nearest->country, nearest->city)) out.city = shown_name(c->names, language);
    return out;
}

void ControlOR::show_moment() {
    const auto& day = cycle_->day();
    if (!day) return;
    // A day without fajr or isha (possible with the almanac method) still keeps the clock and the
    // periods moving: the hand inputs then hold NaN for the missing time.
    constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();
    // The moment at the offset in force now: on a change day the times after the change are shown
    // at the new offset too.
    const std::int64_t unix_now = clock_.unix_now();
    const LocalMoment now = local_moment(unix_now, day->zone.offset_hours_at(unix_now));
    screen_->set_mini(settings_.minik());
    screen_->show_moment(day->times, day->times.at(TimeId::fajr).value_or(kNoTime),
                         day->times.at(TimeId::isha).value_or(kNoTime), now.hour, now.minute, now.second);
}

void ControlOR::tick() {
    if (scheduler_ != nullptr) scheduler_->tick(clock_.unix_now());
    cycle_->tick();
}

void ControlOR::the_vakit(const DayTimes& day, double xx) {
    screen_->set_mini(settings_.minik());
    screen_->the_vakit(day, xx);
}

void ControlOR::schedule_notifications() {
    const auto& day = cycle_->day();
    if (scheduler_ == nullptr || !day) return;
    const std::int64_t now = clock_.unix_now();
    scheduler_->settings = settings_.bildirimler();
    scheduler_->schedule(day->at_day_offset, day->date, day->tz, now);
    std::vector<HolyDayNotice> holy;
    if (settings_.bildirimler().holy_days) {
        // Today's observances and tomorrow's, as the calendar shows them.
        Takvim& calendar = takvim_veri();
        calendar.set_method(settings_.method());
        const DateRecord& d = day->date;
        const DateRecord next = civil_from_days(days_from_civil(d) + 1);
        const auto typed = [](Checked<CalendarDay> c) { return c ? std::optional(*c) : std::nullopt; };
        holy = plan_holy_day_notices(typed(calendar.day(d.year, d.month, d.day)),
                                     typed(calendar.day(next.year, next.month, next.day)), d, day->tz,
                                     settings_.bildirimler().holy_days_minute, scheduler_->plan_from(now));
    }
    scheduler_->schedule_holy_days(std::move(holy));
}

NotificationOptions* ControlOR::bildirimler() const {
    if (notification_options_ == nullptr) {
        auto* self = const_cast<ControlOR*>(this);
        self->notification_options_ = new NotificationOptions(self);
        self->notification_options_->load(settings_.bildirimler());
    }
    return notification_options_;
}

QString ControlOR::kayit_hatasi() const { return settings_.save_error(); }

bool ControlOR::bildirim_yok() const {
    return bus_notifier_ && bus_notifier_->failed() && !(tray_notifier_ && tray_notifier_->available());
}

void ControlOR::deneme_bildirimi() {
    if (scheduler_ != nullptr) scheduler_->show_now(tr("Deneme bildirimi"), tr("Vakit bildirimleri böyle görünecek."));
}

void ControlOR::ses_dene() {
    if (scheduler_ == nullptr) return;
    if (scheduler_->sound_playing()) {
        scheduler_->stop_sound();
        return;
    }
    const auto* options = static_cast<NotificationOptions*>(bildirimler());
    scheduler_->play_sound_file(options->sound_file().toStdString(), options->volume());
}

void ControlOR::imsak_ses_dene() {
    if (scheduler_ == nullptr) return;
    if (scheduler_->sound_playing()) {
        scheduler_->stop_sound();
        return;
    }
    const auto* options = static_cast<NotificationOptions*>(bildirimler());
    // Without a file of its own imsak sounds the times' file.
    const QString file = options->imsak_sound_file().isEmpty() ? options->sound_file() : options->imsak_sound_file();
    scheduler_->play_sound_file(file.toStdString(), options->volume());
}

void ControlOR::Sustur() {
    if (scheduler_ != nullptr) scheduler_->stop_sound();
}

bool ControlOR::ses_caliyor() const { return scheduler_ != nullptr && scheduler_->sound_playing(); }

QUrl ControlOR::ses_klasoru() const { return QUrl::fromLocalFile(SoundPlayer::sounds_folder()); }

QString ControlOR::ses_klasoru_yazi() const {
    const QString folder = QDir::toNativeSeparators(SoundPlayer::sounds_folder());
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (!home.isEmpty() && folder.startsWith(home + QDir::separator())) return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

void ControlOR::ses_klasoru_hazirla() const { SoundPlayer::make_sounds_folder(); }

void ControlOR::follow_scheduler_sound() {
    if (scheduler_ != nullptr)
        connect(scheduler_, &NotificationScheduler::soundPlayingChanged, this, &ControlOR::ses_caliyorChanged,
                Qt::UniqueConnection);
}

void ControlOR::set_notifier(Notifier* notifier) {
    if (scheduler_ == nullptr) return;
    scheduler_->set_notifier(notifier);
    follow_scheduler_sound();
}

void ControlOR::set_language(const QString& code) { language_->set_language(code); }

void ControlOR::set_engine(QQmlEngine* engine) {
    engine_ = engine;
    language_->set_engine(engine);
}

void ControlOR::set_language_service(LanguageService* service) {
    language_ = LanguageService::attach(language_, service, this, &ControlOR::language_applied);
    if (engine_) language_->set_engine(engine_);
    if (takvim_ui) takvim_ui->set_language_service(language_);
}

void ControlOR::language_applied(const QString& code) {
    const bool changed = code != dil_;
    dil_ = code;
    const int index = std::max(0, LanguageService::index_of(code));
    if (dil_index_ != index) {
        dil_index_ = index;
        emit optionsChanged();
    }
    emit language_switched(code);
    // The clock of the language's habit, when the choice follows it.
    apply_display_settings();
    // Texts written from C++ are written again in the new language.
    screen_->set_language(code);
    screen_->retranslate(g3());
    if (cycle_->day()) {
        want_names_in_language();
        screen_->set_place(place_name());
    }
    show_moment();
    screen_->rebuild_table(settings_.vakit_goster());
    if (notification_options_) notification_options_->retranslate();
    if (changed) emit dilChanged();
}

void ControlOR::Close() {
    settle_popups();
    g_.remember_window();
    g_.save_and_quit();
}

bool ControlOR::close_clicked() {
    if (menu_->closed_within(QGuiApplication::styleHints()->mouseDoubleClickInterval())) return false;
    Close();
    return true;
}

}  // namespace orv
