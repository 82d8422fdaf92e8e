// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notification_scheduler.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QtDebug>
#include <algorithm>

#include "common/clock_format.hpp"
#include "common/data_dir.hpp"
#include "common/text.hpp"
#include "notifier.hpp"
#include "sound/sound_player.hpp"

namespace orv {

namespace {

// The notification's sentences for each notifiable time, translated in the NotificationScheduler context;
// the time's name comes from the catalogue.
struct Wording {
    TimeId id;
    const char* at_time;   // %1: HH:MM
    const char* reminder;  // %n: minutes left (plural forms), %1: HH:MM
};

const Wording kWordings[] = {
    {TimeId::fajr, QT_TRANSLATE_NOOP("Bildirimci", "İmsak vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "İmsak vaktine %n dakika kaldı (%1)")},
    {TimeId::shuruq, QT_TRANSLATE_NOOP("Bildirimci", "Güneş doğuyor (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Güneşin doğmasına %n dakika kaldı (%1)")},
    {TimeId::zuhr, QT_TRANSLATE_NOOP("Bildirimci", "Öğle vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Öğle vaktine %n dakika kaldı (%1)")},
    {TimeId::asr, QT_TRANSLATE_NOOP("Bildirimci", "İkindi vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "İkindi vaktine %n dakika kaldı (%1)")},
    {TimeId::maghrib, QT_TRANSLATE_NOOP("Bildirimci", "Akşam vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Akşam vaktine %n dakika kaldı (%1)")},
    {TimeId::isha, QT_TRANSLATE_NOOP("Bildirimci", "Yatsı vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Yatsı vaktine %n dakika kaldı (%1)")},
    {TimeId::midnight, QT_TRANSLATE_NOOP("Bildirimci", "Gecenin yarısı (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Gece yarısına %n dakika kaldı (%1)")},
    {TimeId::tahajjud_start, QT_TRANSLATE_NOOP("Bildirimci", "Teheccüd vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Teheccüd vaktine %n dakika kaldı (%1)")},
    {TimeId::sahar_start, QT_TRANSLATE_NOOP("Bildirimci", "Seher vakti girdi (%1)"),
     QT_TRANSLATE_N_NOOP("Bildirimci", "Seher vaktine %n dakika kaldı (%1)")},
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

QString tr_text(const char* source, int n = -1) { return QCoreApplication::translate("Bildirimci", source, nullptr, n); }

// The Friday prayer's reminder; the prayer is prayed at zuhr's time.
const char* const kFridaySummary = QT_TRANSLATE_NOOP("Bildirimci", "Cuma namazı");
const char* const kFridayReminder = QT_TRANSLATE_N_NOOP("Bildirimci", "Cuma namazına %n dakika kaldı (%1)");

// The mute action's label, translated where the notice is shown.
const char* const kMuteLabel = QT_TRANSLATE_NOOP("Bildirimci", "Sustur");

// Days of handled notices kept: a clock set back by more than this may show a notice again.
constexpr std::int64_t kHandledDays = 3;

QString from_view(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

NotificationScheduler::NotificationScheduler(Notifier* notifier, QObject* parent)
    : QObject(parent), notifier_(notifier), sounds_(new SoundPlayer(nullptr, this)) {
    connect(sounds_, &SoundPlayer::playingChanged, this, &NotificationScheduler::soundPlayingChanged);
}

NotificationScheduler::~NotificationScheduler() = default;

std::int64_t NotificationScheduler::plan_from(std::int64_t now_unix) const {
    if (!last_beat_) return now_unix;
    return std::min(*last_beat_ + 1, now_unix);
}

std::optional<std::int64_t> NotificationScheduler::next_due() const {
    std::optional<std::int64_t> next;
    for (const auto& n : pending_)
        if (!next || n.at_unix < *next) next = n.at_unix;
    for (const auto& n : pending_holy_)
        if (!next || n.at_unix < *next) next = n.at_unix;
    return next;
}

bool NotificationScheduler::handled(const PlannedNotice& n) const {
    return handled_times_.count({pending_day_, static_cast<int>(n.id), n.minutes_before, n.friday}) != 0;
}

bool NotificationScheduler::handled(const HolyDayNotice& n) const {
    return handled_holy_.count({n.at_unix, n.observance, n.tomorrow}) != 0;
}

void NotificationScheduler::schedule(const DayTimes& times, const DateRecord& date, double offset_hours,
                                     std::int64_t now_unix) {
    pending_day_ = days_from_civil(date);
    pending_ = plan_notifications(times, date, offset_hours, settings, plan_from(now_unix));
    std::erase_if(pending_, [this](const PlannedNotice& n) { return handled(n); });
}

void NotificationScheduler::schedule_holy_days(std::vector<HolyDayNotice> notices) {
    pending_holy_ = std::move(notices);
    std::erase_if(pending_holy_, [this](const HolyDayNotice& n) { return handled(n); });
}

void NotificationScheduler::forget_old_keys(std::int64_t now_unix) {
    const std::int64_t oldest_day = pending_day_ - kHandledDays;
    std::erase_if(handled_times_, [&](const TimeKey& k) { return std::get<0>(k) < oldest_day; });
    const std::int64_t oldest = now_unix - kHandledDays * 86400;
    std::erase_if(handled_holy_, [&](const HolyKey& k) { return std::get<0>(k) < oldest; });
}

void NotificationScheduler::log_dropped(const std::vector<PlannedNotice>& times,
                                        const std::vector<HolyDayNotice>& holy, std::int64_t now_unix) const {
    QStringList names;
    for (const auto& n : times) {
        QString name = QString::fromUtf8(time_info(n.id).key.data(), static_cast<qsizetype>(time_info(n.id).key.size())) +
                       ' ' + QString::fromStdString(minutes_to_hhmm(n.time_min));
        if (n.minutes_before > 0) name += QStringLiteral(" (%1 min before)").arg(n.minutes_before);
        if (n.friday) name = QStringLiteral("Friday prayer, ") + name;
        names << name;
    }
    for (const auto& n : holy) names << QString::fromStdString(n.observance);
    const std::int64_t oldest = std::min(times.empty() ? now_unix : times.front().at_unix,
                                         holy.empty() ? now_unix : holy.front().at_unix);
    qInfo().noquote() << QStringLiteral("Notifications: dropped %1 more than %2 minutes late (up to %3 min), "
                                        "after a suspend or a clock set forward: %4")
                             .arg(names.size())
                             .arg(kNoticeGraceSeconds / 60)
                             .arg((now_unix - oldest) / 60)
                             .arg(names.join(QStringLiteral(", ")));
}

void NotificationScheduler::tick(std::int64_t now_unix) {
    last_beat_ = now_unix;
    const bool times_due = !pending_.empty() && pending_.front().at_unix <= now_unix;
    const bool holy_due = std::any_of(pending_holy_.begin(), pending_holy_.end(),
                                      [&](const HolyDayNotice& n) { return n.at_unix <= now_unix; });
    if (!times_due && !holy_due) return;
    std::vector<PlannedNotice> dropped;
    std::vector<HolyDayNotice> dropped_holy;
    const auto due = take_due_notices(pending_, now_unix, &dropped);
    const auto holy = take_due(pending_holy_, now_unix, &dropped_holy);
    for (const auto& n : dropped)
        handled_times_.insert({pending_day_, static_cast<int>(n.id), n.minutes_before, n.friday});
    for (const auto& n : dropped_holy) handled_holy_.insert({n.at_unix, n.observance, n.tomorrow});
    if (!dropped.empty() || !dropped_holy.empty()) log_dropped(dropped, dropped_holy, now_unix);
    // What comes due together sounds once: the strongest of their sounds.
    std::vector<PlannedNotice> shown;
    for (const auto& n : due)
        if (handled_times_.insert({pending_day_, static_cast<int>(n.id), n.minutes_before, n.friday}).second)
            shown.push_back(n);
    std::vector<HolyDayNotice> shown_holy;
    for (const auto& n : holy)
        if (handled_holy_.insert({n.at_unix, n.observance, n.tomorrow}).second) shown_holy.push_back(n);
    NoticeSound sound;
    for (const auto& n : shown) sound = stronger_sound(sound, sound_for(n, settings));
    if (!shown_holy.empty()) sound = stronger_sound(sound, holy_day_sound(settings));
    // "Sustur" only on a notice that will sound.
    const bool mute = sound.choice != SoundChoice::none && sounds_->can_play();
    for (const auto& n : shown) show_now(summary_for(n), body_for(n), mute);
    for (const auto& n : shown_holy) show_now(summary_for(n), body_for(n), mute);
    forget_old_keys(now_unix);
    sounds_->play(sound, settings.volume_percent);
}

QString NotificationScheduler::summary_for(TimeId id) {
    const TimeInfo& info = time_info(id);
    // The catalogue's names are literals, so their data ends in the terminator translate() needs.
    if (info.period_name.empty()) return from_view(info.key);
    return QCoreApplication::translate("Period", info.period_name.data());
}

QString NotificationScheduler::summary_for(const PlannedNotice& n) {
    return n.friday ? tr_text(kFridaySummary) : summary_for(n.id);
}

QString NotificationScheduler::body_for(const PlannedNotice& n) {
    // The body is read by the user: in the screens' clock.
    const QString hhmm = QString::fromStdString(shown_time(n.time_min));
    if (n.friday) return tr_text(kFridayReminder, n.minutes_before).arg(hhmm);
    const Wording* w = wording_of(n.id);
    if (w == nullptr) return hhmm;
    if (n.minutes_before == 0) return tr_text(w->at_time).arg(hhmm);
    return tr_text(w->reminder, n.minutes_before).arg(hhmm);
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

void NotificationScheduler::play_sound_file(const std::string& file, int volume_percent) {
    sounds_->preview(file, volume_percent);
}

void NotificationScheduler::show_now(const QString& summary, const QString& body, bool mute) {
    if (notifier_ != nullptr) {
        if (mute)
            notifier_->show_with_action(summary, body, tr_text(kMuteLabel));
        else
            notifier_->show(summary, body);
    }
    emit notified(summary, body);
}

void NotificationScheduler::stop_sound() { sounds_->stop(); }

bool NotificationScheduler::sound_playing() const { return sounds_->playing(); }

}  // namespace orv
