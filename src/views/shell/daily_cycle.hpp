// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The daily cycle: the day's calculation for the stored place, zone and options, and, at each beat
// of the application's clock, the whole day again as soon as the date changes in the chosen zone.
// It publishes the day it calculated; the displays read it and never change it. A day whose
// calculation fails says so once and does not stop the next one: the date's roll-over still
// calculates the next day.
#include <QObject>
#include <QString>
#include <iosfwd>
#include <optional>

#include "shell/published_day.hpp"
#include "zone/zone.hpp"

namespace orv {

class Clock;
class DayServices;
class Settings;

class DailyCycle : public QObject {
    Q_OBJECT
public:
    // `console` takes the "[HATA]: " line of a failed calculation.
    DailyCycle(const Settings& settings, const Clock& clock, std::ostream& console, QObject* parent = nullptr);

    // The calculator, the directory and the converter; must be set before the first calculation.
    void set_services(DayServices* services) { services_ = services; }

    // Place, zone, today's date in it, options, the day's times with the qibla time and the sun
    // now: published on success. A failed calculation prints "[HATA]: " with its text (once for
    // a date, however often the day is calculated again), sends day_failed and keeps the day
    // published before. Today counts as calculated from here on, also on failure.
    bool calculate();
    // One tick: the day again when the date in its zone has changed, at the zone's midnight with
    // the offset in force then (also after a failed day),
    // else `moment`. Nothing happens before the first calculation.
    void tick();

    // The zone the settings choose: the place's by name, a fixed offset, or the device's.
    Zone zone_in_force() const;

    // The published day; empty before the first successful calculation.
    const std::optional<PublishedDay>& day() const { return day_; }
    // "Y-M-D" of the last calculation, in its zone.
    const QString& calculated_date() const { return calculated_date_; }

signals:
    // A new day was published.
    void day_published();
    // The day's calculation failed; the day published before, if any, stays on screen.
    void day_failed();
    // A tick of the published day (after the date check): the displays move on.
    void moment();

private:
    const Settings& settings_;
    const Clock& clock_;
    std::ostream& console_;
    DayServices* services_ = nullptr;
    std::optional<PublishedDay> day_;
    QString calculated_date_;
    Zone zone_;                 // the zone of the last calculation, for the roll-over
    QString failed_date_;       // the date whose failure was last reported
};

}  // namespace orv
