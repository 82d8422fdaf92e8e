#include "notification_scheduler.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtDebug>
#include <algorithm>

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

// The holy-day reminders: the observance's name, then the sentence of the day itself and of the
// day before. A holy night begins at the sunset of its day.
struct HolyWording {
    std::string_view observance;
    const char* name;
    const char* today;
    const char* tomorrow;
};

const HolyWording kHolyWordings[] = {
    {"mevlid", QT_TRANSLATE_NOOP("Bildirimci", "Mevlid Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bu gece Mevlid Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın gece Mevlid Kandili")},
    {"regaib", QT_TRANSLATE_NOOP("Bildirimci", "Regaib Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bu gece Regaib Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın gece Regaib Kandili")},
    {"mirac", QT_TRANSLATE_NOOP("Bildirimci", "Miraç Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bu gece Miraç Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın gece Miraç Kandili")},
    {"berat", QT_TRANSLATE_NOOP("Bildirimci", "Berat Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bu gece Berat Kandili"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın gece Berat Kandili")},
    {"kadir", QT_TRANSLATE_NOOP("Bildirimci", "Kadir Gecesi"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bu gece Kadir Gecesi"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın gece Kadir Gecesi")},
    {"hijri_new_year", QT_TRANSLATE_NOOP("Bildirimci", "Hicri Yılbaşı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Hicri Yılbaşı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Hicri Yılbaşı")},
    {kRamadanStart, QT_TRANSLATE_NOOP("Bildirimci", "Ramazan"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Ramazan'ın ilk günü"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Ramazan başlıyor; ilk sahur bu gece")},
    {"arefe_ramadan", QT_TRANSLATE_NOOP("Bildirimci", "Ramazan Bayramı Arefesi"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Ramazan Bayramı arefesi"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Ramazan Bayramı arefesi")},
    {"eid_fitr", QT_TRANSLATE_NOOP("Bildirimci", "Ramazan Bayramı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Ramazan Bayramı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Ramazan Bayramı")},
    {"arafah", QT_TRANSLATE_NOOP("Bildirimci", "Arefe"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Kurban Bayramı arefesi"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Kurban Bayramı arefesi")},
    {"eid_adha", QT_TRANSLATE_NOOP("Bildirimci", "Kurban Bayramı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Bugün Kurban Bayramı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yarın Kurban Bayramı")},
};

const HolyWording* holy_wording_of(std::string_view observance) {
    for (const auto& w : kHolyWordings)
        if (w.observance == observance) return &w;
    return nullptr;
}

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

NotificationScheduler::NotificationScheduler(Notifier* notifier, QObject* parent)
    : QObject(parent), notifier_(notifier) {}

NotificationScheduler::~NotificationScheduler() = default;

void NotificationScheduler::schedule(const DayTimes& times, const DateRecord& date, double offset_hours,
                                     std::int64_t now_unix) {
    pending_ = plan_notifications(times, date, offset_hours, settings, now_unix);
}

void NotificationScheduler::tick(std::int64_t now_unix) {
    const bool times_due = !pending_.empty() && pending_.front().at_unix <= now_unix;
    const bool holy_due = std::any_of(pending_holy_.begin(), pending_holy_.end(),
                                      [&](const HolyDayNotice& n) { return n.at_unix <= now_unix; });
    if (!times_due && !holy_due) return;
    bool shown = false;
    if (times_due)
        for (const auto& n : take_due_notices(pending_, now_unix)) {
            show_now(summary_for(n.id), body_for(n));
            shown = true;
        }
    if (holy_due)
        for (const auto& n : take_due(pending_holy_, now_unix)) {
            show_now(summary_for(n), body_for(n));
            shown = true;
        }
    if (shown && settings.sound) play_sound();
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

QString NotificationScheduler::summary_for(const HolyDayNotice& n) {
    const HolyWording* w = holy_wording_of(n.observance);
    return w != nullptr ? tr_text(w->name) : QString::fromStdString(n.observance);
}

QString NotificationScheduler::body_for(const HolyDayNotice& n) {
    const HolyWording* w = holy_wording_of(n.observance);
    if (w == nullptr) return QString();
    return tr_text(n.tomorrow ? w->tomorrow : w->today);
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
