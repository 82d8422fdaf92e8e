#pragma once
// NotificationScheduler: the day's notifications. After each daily calculation the main screen hands it the
// day's times; every tick of the main screen's timer it shows what has come due, once, with an
// optional chime.
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/day_times.hpp"
#include "calc/time_catalogue.hpp"
#include "common/date.hpp"
#include "notify/holy_day_plan.hpp"
#include "notify/notification_plan.hpp"

class QSoundEffect;

namespace orv {

class Notifier;

class NotificationScheduler : public QObject {
    Q_OBJECT
public:
    // `notifier` shows the notifications; it is not owned.
    explicit NotificationScheduler(Notifier* notifier, QObject* parent = nullptr);
    ~NotificationScheduler() override;

    // The user's choices; assign, then schedule again for them to apply to the day.
    NotificationSettings settings = NotificationSettings::defaults();

    // Plans the day of `times` (computed for `date` in `offset_hours`) from `now_unix` on; what is
    // already past is never shown.
    void schedule(const DayTimes& times, const DateRecord& date, double offset_hours, std::int64_t now_unix);
    // The reminders of the holy days and nights (plan_holy_day_notices), in place of those planned
    // before; shown as the others are.
    void schedule_holy_days(std::vector<HolyDayNotice> notices) { pending_holy_ = std::move(notices); }
    // Shows what is due by `now_unix`: at most two minutes late, else dropped.
    void tick(std::int64_t now_unix);
    std::size_t pending() const { return pending_.size() + pending_holy_.size(); }

    // The notification's texts: the time's name as a period (the catalogue's, in the Period
    // context; the record key for a time without one), and its time or how long is left (the
    // HH:MM alone for a time without wording).
    static QString summary_for(TimeId id);
    static QString body_for(const PlannedNotice& notice);
    // A holy-day reminder: the observance's name, and "Bu gece Berat Kandili", "Yarın Kurban
    // Bayramı" and the like.
    static QString summary_for(const HolyDayNotice& notice);
    static QString body_for(const HolyDayNotice& notice);

    // The sound file that plays: the user's when it can be read, else the chime that ships.
    QString sound_path() const;
    // Plays `file` (empty: the chime; unreadable: the chime, with a warning) at once: the preview.
    void play_sound_file(const std::string& file);
    // Shows a notification at once through the notifier, as the options' try-out does.
    void show_now(const QString& summary, const QString& body);

signals:
    void notified(const QString& summary, const QString& body);

private:
    void play_sound();
    QString sound_path_for(const std::string& file) const;

    Notifier* notifier_;
    std::vector<PlannedNotice> pending_;
    std::vector<HolyDayNotice> pending_holy_;
    QSoundEffect* sound_ = nullptr;
    QString sound_loaded_;
    mutable bool sound_warned_ = false;
};

}  // namespace orv
