#include "notification_scheduler.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtDebug>

#include "common/data_dir.hpp"
#include "common/text.hpp"
#include "notifier.hpp"

namespace orv {

namespace {

// The notification's sentences for each notifiable time, translated in the NotificationScheduler context;
// the time's name comes from the catalogue.
struct Wording {
    TimeId id;
    const char* at_time;   // %1: HH:MM
    const char* reminder;  // %1: minutes left, %2: HH:MM
};

const Wording kWordings[] = {
    {TimeId::fajr, QT_TRANSLATE_NOOP("Bildirimci", "Fecr vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Fecr vaktine %1 dakika kaldı (%2)")},
    {TimeId::tulu, QT_TRANSLATE_NOOP("Bildirimci", "Güneş doğuyor (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Güneşin doğmasına %1 dakika kaldı (%2)")},
    {TimeId::zuhr, QT_TRANSLATE_NOOP("Bildirimci", "Öğle vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Öğle vaktine %1 dakika kaldı (%2)")},
    {TimeId::asr, QT_TRANSLATE_NOOP("Bildirimci", "İkindi vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "İkindi vaktine %1 dakika kaldı (%2)")},
    {TimeId::maghrib, QT_TRANSLATE_NOOP("Bildirimci", "Akşam vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Akşam vaktine %1 dakika kaldı (%2)")},
    {TimeId::isha, QT_TRANSLATE_NOOP("Bildirimci", "Yatsı vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yatsı vaktine %1 dakika kaldı (%2)")},
    {TimeId::nisfu_leyl, QT_TRANSLATE_NOOP("Bildirimci", "Gecenin yarısı (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Gece yarısına %1 dakika kaldı (%2)")},
    {TimeId::teheccud_start, QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd vaktine %1 dakika kaldı (%2)")},
    {TimeId::seher_start, QT_TRANSLATE_NOOP("Bildirimci", "Seher vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Seher vaktine %1 dakika kaldı (%2)")},
};

const Wording* wording_of(TimeId id) {
    for (const auto& w : kWordings)
        if (w.id == id) return &w;
    return nullptr;
}

QString tr_text(const char* source) { return QCoreApplication::translate("Bildirimci", source); }

QString from_view(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr const char* kChimeFile = "chime.wav";

}  // namespace

NotificationScheduler::NotificationScheduler(Notifier* notifier, QObject* parent) : QObject(parent), notifier_(notifier) {}

NotificationScheduler::~NotificationScheduler() = default;

void NotificationScheduler::schedule(const DayTimes& times, const DateRecord& date, double offset_hours,
                          std::int64_t now_unix) {
    pending_ = plan_notifications(times, date, offset_hours, settings, now_unix);
}

void NotificationScheduler::tick(std::int64_t now_unix) {
    if (pending_.empty() || pending_.front().at_unix > now_unix) return;
    const auto due = take_due_notices(pending_, now_unix);
    for (const auto& n : due) show_now(summary_for(n.id), body_for(n));
    if (!due.empty() && settings.sound) play_sound();
}

QString NotificationScheduler::summary_for(TimeId id) {
    const TimeInfo& info = time_info(id);
    // The catalogue's names are literals, so their data ends in the terminator translate() needs.
    if (info.period_name.empty()) return from_view(info.key);
    return QCoreApplication::translate("Period", info.period_name.data());
}

QString NotificationScheduler::body_for(const PlannedNotice& n) {
    const QString hhmm = QString::fromStdString(minutes_to_hhmm(n.time_min));
    const Wording* w = wording_of(n.id);
    if (w == nullptr) return hhmm;
    if (n.minutes_before == 0) return tr_text(w->at_time).arg(hhmm);
    return tr_text(w->reminder).arg(n.minutes_before).arg(hhmm);
}

QString NotificationScheduler::sound_path() const { return sound_path_for(settings.sound_file); }

QString NotificationScheduler::sound_path_for(const std::string& file) const {
    const QString chime = QString::fromStdString((data_dir() / kChimeFile).string());
    if (file.empty()) return chime;
    const QFileInfo user(QString::fromStdString(file));
    if (user.isFile() && user.isReadable()) return user.absoluteFilePath();
    if (!sound_warned_)
        qWarning().noquote() << "Notifications: the sound file" << user.filePath()
                             << "cannot be read; the chime plays instead";
    sound_warned_ = true;
    return chime;
}

void NotificationScheduler::play_sound() { play_sound_file(settings.sound_file); }

void NotificationScheduler::show_now(const QString& summary, const QString& body) {
    if (notifier_ != nullptr) notifier_->show(summary, body);
    emit notified(summary, body);
}

void NotificationScheduler::play_sound_file(const std::string& file) {
    const QString path = sound_path_for(file);
    if (sound_ == nullptr) sound_ = new QSoundEffect(this);
    if (path != sound_loaded_) {
        sound_->setSource(QUrl::fromLocalFile(path));
        sound_loaded_ = path;
    }
    sound_->play();  // the system mixer sets the loudness
}

}  // namespace orv
