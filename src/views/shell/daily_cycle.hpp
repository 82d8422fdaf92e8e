#pragma once
// The daily cycle: the day's calculation for the stored place, zone and options, a tick once a
// second, and the whole day again as soon as the date changes in the chosen zone. It publishes
// the day it calculated; the displays read it and never change it.
#include <QObject>
#include <QString>
#include <QTimer>
#include <iosfwd>
#include <optional>

#include "shell/published_day.hpp"

namespace orv {

class Clock;
class DayServices;
class Global;

class DailyCycle : public QObject {
    Q_OBJECT
public:
    // `console` takes the "[HATA]: " line of a failed calculation.
    DailyCycle(Global& global, const Clock& clock, std::ostream& console, QObject* parent = nullptr);

    // The calculator, the directory and the converter; must be set before the first calculation.
    void set_services(DayServices* services) { services_ = services; }

    // Place, zone, today's date in it, options, the day's times with the qibla time and the sun
    // now: published on success. A failed calculation prints "[HATA]: " with its text and keeps
    // the day published before. Today counts as calculated from here on, also on failure.
    bool calculate();
    // One tick: the day again when the date in its zone has changed, else `moment`. Nothing
    // happens before the first published day.
    void tick();

    // The device's offset from UTC in hours, by the clock.
    double device_offset_hours() const;

    QTimer& timer() { return timer_; }
    // The published day; empty before the first successful calculation.
    const std::optional<PublishedDay>& day() const { return day_; }
    // "Y-M-D" of the last calculation, in its zone.
    const QString& calculated_date() const { return calculated_date_; }

signals:
    // A new day was published.
    void day_published();
    // A tick of the published day (after the date check): the displays move on.
    void moment();

private:
    Global& g_;
    const Clock& clock_;
    std::ostream& console_;
    DayServices* services_ = nullptr;
    QTimer timer_;
    std::optional<PublishedDay> day_;
    QString calculated_date_;
};

}  // namespace orv
