// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/daily_cycle.hpp"

#include <ostream>

#include "calc/prayer_calc.hpp"
#include "calc/qibla.hpp"
#include "common/date.hpp"
#include "settings/settings_schema.hpp"
#include "shell/clock.hpp"
#include "services/day_services.hpp"
#include "settings/settings.hpp"

namespace orv {

namespace {

QString date_text(const LocalMoment& m) {
    return QStringLiteral("%1-%2-%3").arg(m.date.year).arg(m.date.month).arg(m.date.day);
}

}  // namespace

DailyCycle::DailyCycle(const Settings& settings, const Clock& clock, std::ostream& console, QObject* parent)
    : QObject(parent), settings_(settings), clock_(clock), console_(console) {}

Zone DailyCycle::zone_in_force() const {
    const std::optional<Zone> chosen =
        chosen_zone(settings_.cihaz_zaman(), settings_.timezone_offset_hours(), settings_.timezone_name());
    return chosen ? *chosen : clock_.device_zone();
}

bool DailyCycle::calculate() {
    PrayerCalc& pc = services_->calc();
    // Place: the directory city, or the stored coordinates. A city that the directory no longer
    // holds falls back to the stored coordinates, which the wizard set from that city; so does a
    // day calculated before the directory is read (it is calculated again when it is there).
    const bool directory = services_->city_directory_ready();
    double lat = settings_.lat();
    double lon = settings_.lon();
    if (directory && settings_.sehir() && settings_.ulke()) {
        if (const auto place = pc.city_directory().city(*settings_.ulke(), *settings_.sehir()); place && place->lat) {
            lat = *place->lat;
            lon = *place->lon;
        }
    }
    // Zone: the place's, a fixed offset, or the device's. Today is the date in it now; the day is
    // calculated at the offset in force at its noon, and each time shown at its own instant's.
    const Zone zone = zone_in_force();
    const std::int64_t unix_now = clock_.unix_now();
    const double now_offset = zone.offset_hours_at(unix_now);
    const LocalMoment now = local_moment(unix_now, now_offset);
    // The date counts as calculated from here on, also when the calculation fails.
    calculated_date_ = date_text(now);
    zone_ = zone;
    const DateRecord date = now.date;
    const double tz = zone.offset_hours_on(date);

    PublishedDay day;
    day.date = date;
    day.weekday = static_cast<int>(((days_from_civil(date) + 4) % 7 + 7) % 7);  // 1970-01-01: Thursday
    day.lat = lat;
    day.lon = lon;
    day.tz = tz;
    day.zone = zone;
    day.options = options_for_day(settings_.calc(), tz);
    // For the table's place row; it shows "—" until the directory is read.
    if (directory) day.nearest = pc.city_directory().nearest_city(lat, lon);

    const DayResult res = pc.day_times(lat, lon, date, day.options);
    day.qibla = qibla_time_for_day(lat, lon, date, tz);
    day.sun = sun_now(lat, lon, now_offset, date, now.hour, now.minute, now.second);
    if (!res.ok()) {
        if (failed_date_ != calculated_date_) console_ << "[HATA]: " << res.error() << std::endl;
        failed_date_ = calculated_date_;
        emit day_failed();
        return false;
    }
    failed_date_.clear();
    // The calculated times and, when it exists, the clock time of the qibla.
    day.at_day_offset = day.qibla ? res.day().with(TimeId::qibla_time, day.qibla->time_min) : res.day();
    day.times = day.at_day_offset;
    show_at_offsets_in_force(day.times, date, tz, zone);
    day_ = std::move(day);
    emit day_published();
    return true;
}

void DailyCycle::tick() {
    if (calculated_date_.isEmpty()) return;
    const std::int64_t unix_now = clock_.unix_now();
    if (date_text(local_moment(unix_now, zone_.offset_hours_at(unix_now))) != calculated_date_) {
        calculate();
        return;
    }
    if (day_) emit moment();
}

}  // namespace orv
