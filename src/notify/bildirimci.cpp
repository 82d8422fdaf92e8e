#include "bildirimci.hpp"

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

struct Wording {
    const char* key;
    const char* name;      // the summary
    const char* at_time;   // %1: HH:MM
    const char* reminder;  // %1: minutes left, %2: HH:MM
};

// The texts are translated in the Bildirimci context.
const Wording kWordings[] = {
    {"fajr_min", QT_TRANSLATE_NOOP("Bildirimci", "Fecr"),
     QT_TRANSLATE_NOOP("Bildirimci", "Fecr vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Fecr vaktine %1 dakika kaldı (%2)")},
    {"tulu_min", QT_TRANSLATE_NOOP("Bildirimci", "Güneş"),
     QT_TRANSLATE_NOOP("Bildirimci", "Güneş doğuyor (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Güneşin doğmasına %1 dakika kaldı (%2)")},
    {"zuhr_min", QT_TRANSLATE_NOOP("Bildirimci", "Öğle"),
     QT_TRANSLATE_NOOP("Bildirimci", "Öğle vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Öğle vaktine %1 dakika kaldı (%2)")},
    {"asr_min", QT_TRANSLATE_NOOP("Bildirimci", "İkindi"),
     QT_TRANSLATE_NOOP("Bildirimci", "İkindi vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "İkindi vaktine %1 dakika kaldı (%2)")},
    {"maghrib_min", QT_TRANSLATE_NOOP("Bildirimci", "Akşam"),
     QT_TRANSLATE_NOOP("Bildirimci", "Akşam vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Akşam vaktine %1 dakika kaldı (%2)")},
    {"isha_min", QT_TRANSLATE_NOOP("Bildirimci", "Yatsı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yatsı vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Yatsı vaktine %1 dakika kaldı (%2)")},
    {"nisfu_leyl_min", QT_TRANSLATE_NOOP("Bildirimci", "Gece Yarısı"),
     QT_TRANSLATE_NOOP("Bildirimci", "Gecenin yarısı (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Gece yarısına %1 dakika kaldı (%2)")},
    {"teheccud_start_min", QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd"),
     QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd vaktine %1 dakika kaldı (%2)")},
    {"seher_start_min", QT_TRANSLATE_NOOP("Bildirimci", "Seher"),
     QT_TRANSLATE_NOOP("Bildirimci", "Seher vakti girdi (%1)"),
     QT_TRANSLATE_NOOP("Bildirimci", "Seher vaktine %1 dakika kaldı (%2)")},
};

const Wording* wording_of(const std::string& key) {
    for (const auto& w : kWordings)
        if (key == w.key) return &w;
    return nullptr;
}

QString tr_text(const char* source) { return QCoreApplication::translate("Bildirimci", source); }

constexpr const char* kChimeFile = "chime.wav";

}  // namespace

Bildirimci::Bildirimci(Notifier* notifier, QObject* parent) : QObject(parent), notifier_(notifier) {}

Bildirimci::~Bildirimci() = default;

void Bildirimci::schedule(const Record& times, const DateRecord& date, double offset_hours,
                          std::int64_t now_unix) {
    pending_ = plan_notifications(times, date, offset_hours, settings, now_unix);
}

void Bildirimci::tick(std::int64_t now_unix) {
    if (pending_.empty() || pending_.front().at_unix > now_unix) return;
    const auto due = take_due_notices(pending_, now_unix);
    for (const auto& n : due) {
        const QString summary = summary_for(n.key);
        const QString body = body_for(n);
        if (notifier_ != nullptr) notifier_->show(summary, body);
        emit notified(summary, body);
    }
    if (!due.empty() && settings.sound) play_sound();
}

QString Bildirimci::summary_for(const std::string& key) {
    const Wording* w = wording_of(key);
    return w != nullptr ? tr_text(w->name) : QString::fromStdString(key);
}

QString Bildirimci::body_for(const PlannedNotice& n) {
    const QString hhmm = QString::fromStdString(minutes_to_hhmm(n.time_min));
    const Wording* w = wording_of(n.key);
    if (w == nullptr) return hhmm;
    if (n.minutes_before == 0) return tr_text(w->at_time).arg(hhmm);
    return tr_text(w->reminder).arg(n.minutes_before).arg(hhmm);
}

QString Bildirimci::sound_path() const {
    const QString chime = QString::fromStdString((data_dir() / kChimeFile).string());
    if (settings.sound_file.empty()) return chime;
    const QFileInfo user(QString::fromStdString(settings.sound_file));
    if (user.isFile() && user.isReadable()) return user.absoluteFilePath();
    if (!sound_warned_)
        qWarning().noquote() << "Notifications: the sound file" << user.filePath()
                             << "cannot be read; the chime plays instead";
    sound_warned_ = true;
    return chime;
}

void Bildirimci::play_sound() {
    const QString path = sound_path();
    if (sound_ == nullptr) sound_ = new QSoundEffect(this);
    if (path != sound_loaded_) {
        sound_->setSource(QUrl::fromLocalFile(path));
        sound_loaded_ = path;
    }
    sound_->play();  // the system mixer sets the loudness
}

}  // namespace orv
