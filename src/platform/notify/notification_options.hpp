// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options popup's notification page: one row per time (its name, a switch for the time
// itself, the minutes-before list as text, its sound), the sounds and their volume, the holy-day
// and the Friday reminders. Edits stay here until the popup closes and the owner takes settings().
#include <QAbstractListModel>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include "notify/holy_day_plan.hpp"
#include "notify/notification_plan.hpp"

namespace orv {

class NotificationOptions : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool sound READ sound WRITE set_sound NOTIFY soundChanged FINAL)
    Q_PROPERTY(QString soundFile READ sound_file WRITE set_sound_file NOTIFY soundFileChanged FINAL)
    // The holy-day reminders and their time, "HH:MM"; a time that does not read keeps the last.
    Q_PROPERTY(bool holyDays READ holy_days WRITE set_holy_days NOTIFY holyDaysChanged FINAL)
    Q_PROPERTY(QString holyDaysTime READ holy_days_time WRITE set_holy_days_time NOTIFY holyDaysTimeChanged FINAL)
    // Imsak's own sound file (empty: the times' file).
    Q_PROPERTY(QString imsakSoundFile READ imsak_sound_file WRITE set_imsak_sound_file NOTIFY imsakSoundFileChanged FINAL)
    // 0..100; other values are held to the range.
    Q_PROPERTY(int volume READ volume WRITE set_volume NOTIFY volumeChanged FINAL)
    // The Friday reminder and its minutes before zuhr, 1..720; a text that does not read keeps
    // the last.
    Q_PROPERTY(bool friday READ friday WRITE set_friday NOTIFY fridayChanged FINAL)
    Q_PROPERTY(QString fridayMinutes READ friday_minutes WRITE set_friday_minutes NOTIFY fridayMinutesChanged FINAL)
    // What the page's fields let be typed: a row's minutes-before list (digits, commas and spaces:
    // "10, 20"), the holy-day time ("09:00") and the Friday minutes (up to three digits).
    Q_PROPERTY(QRegularExpression beforePattern READ before_pattern CONSTANT FINAL)
    Q_PROPERTY(QRegularExpression timePattern READ time_pattern CONSTANT FINAL)
    Q_PROPERTY(QRegularExpression minutesPattern READ minutes_pattern CONSTANT FINAL)
public:
    // name: the time's name as a period; key: its record key ("fajr_min"); main: one of the six
    // main periods (the catalogue's main-period group), the rest being the night's extras;
    // sound: the stored word of its sound, "zil", "dosya" or "yok".
    enum Role { NameRole = Qt::UserRole + 1, KeyRole, AtTimeRole, BeforeRole, MainRole, SoundRole };

    explicit NotificationOptions(QObject* parent = nullptr);

    void load(const NotificationSettings& s);
    NotificationSettings settings() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // For QML: row edits by index. `before` is read as "10, 20"; what is not a whole number of
    // minutes from 1 to 720 is dropped, and the row shows the list as it was understood.
    Q_INVOKABLE void set_at_time(int row, bool on);
    Q_INVOKABLE void set_before(int row, const QString& before);
    // `choice` is "zil", "dosya" or "yok"; any other text changes nothing.
    Q_INVOKABLE void set_sound_choice(int row, const QString& choice);

    // The rows' names again, in the language now installed (after a switch of the language).
    void retranslate();

    bool sound() const { return settings_.sound; }
    void set_sound(bool on);
    QString sound_file() const { return QString::fromStdString(settings_.sound_file); }
    void set_sound_file(const QString& path);
    bool holy_days() const { return settings_.holy_days; }
    void set_holy_days(bool on);
    QString holy_days_time() const { return QString::fromStdString(clock_minute_text(settings_.holy_days_minute)); }
    void set_holy_days_time(const QString& text);
    // The file a file dialog chose (a local file's URL).
    Q_INVOKABLE void choose_sound(const QUrl& file) { set_sound_file(file.toLocalFile()); }
    Q_INVOKABLE void choose_imsak_sound(const QUrl& file) { set_imsak_sound_file(file.toLocalFile()); }
    QString imsak_sound_file() const { return QString::fromStdString(settings_.imsak_sound_file); }
    void set_imsak_sound_file(const QString& path);
    int volume() const { return settings_.volume_percent; }
    void set_volume(int percent);
    bool friday() const { return settings_.friday; }
    void set_friday(bool on);
    QString friday_minutes() const { return QString::number(settings_.friday_minutes); }
    void set_friday_minutes(const QString& text);
    static QRegularExpression before_pattern() { return QRegularExpression(QStringLiteral("[0-9, ]*")); }
    static QRegularExpression time_pattern() { return QRegularExpression(QStringLiteral("[0-9:]{0,5}")); }
    static QRegularExpression minutes_pattern() { return QRegularExpression(QStringLiteral("[0-9]{0,3}")); }

signals:
    void soundChanged();
    void soundFileChanged();
    void holyDaysChanged();
    void holyDaysTimeChanged();
    void imsakSoundFileChanged();
    void volumeChanged();
    void fridayChanged();
    void fridayMinutesChanged();

private:
    NotificationSettings settings_ = NotificationSettings::defaults();
};

}  // namespace orv
