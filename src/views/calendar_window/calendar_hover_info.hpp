// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CalendarHoverInfo: the panel beside the cell under the pointer that shows, in large centred
// lines, the cell's dates (the weekday line, the Hijri line and the Gregorian line) and the day's
// observances. It takes no mouse input.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace orv {

class CalendarHoverInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The hover panel is made by the calendar window's controller.")
    Q_PROPERTY(bool visible READ visible NOTIFY changed FINAL)
    Q_PROPERTY(QString weekday_line READ weekday_line NOTIFY changed FINAL)
    Q_PROPERTY(QString hijri_line READ hijri_line NOTIFY changed FINAL)
    Q_PROPERTY(QString gregorian_line READ gregorian_line NOTIFY changed FINAL)
    Q_PROPERTY(QString events_line READ events_line NOTIFY changed FINAL)
    // The lines that are not "", in that order: the panel's lines.
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed FINAL)
public:
    static constexpr int kWidth = 380;  // pixels
    static constexpr int kHeight = 114;

    using QObject::QObject;

    bool visible() const { return visible_; }
    QString weekday_line() const { return weekday_; }
    QString hijri_line() const { return hijri_; }
    QString gregorian_line() const { return gregorian_; }
    // The day's observances, "Ramazan · Kadir Gecesi"; "" for none and for a month.
    QString events_line() const { return events_; }
    QStringList lines() const;

    // Shows the lines; a Hijri or Gregorian line that is "" hides the panel instead.
    void show(const QString& weekday, const QString& hijri, const QString& gregorian,
              const QString& events = QString());
    void hide();

signals:
    void changed();

private:
    bool visible_ = false;
    QString weekday_, hijri_, gregorian_, events_;
};

}  // namespace orv
