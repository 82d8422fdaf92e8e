#include "shell/daily_cycle.hpp"

#include <ostream>

#include "calc/prayer_calc.hpp"
#include "calc/qibla.hpp"
#include "common/date.hpp"
#include "shell/clock.hpp"
#include "services/day_services.hpp"
#include "shell/global.hpp"

namespace orv {

namespace {

QString date_text(const LocalMoment& m) {
    return QStringLiteral("%1-%2-%3").arg(m.date.year).arg(m.date.month).arg(m.date.day);
}

}  // namespace

DailyCycle::DailyCycle(Global& global, const Clock& clock, std::ostream& console, QObject* parent)
    : QObject(parent), g_(global), clock_(clock), console_(console) {}

double DailyCycle::device_offset_hours() const { return clock_.device_offset_hours(); }

bool DailyCycle::calculate() {
    PrayerCalc& pc = services_->calc();
    // Place: the directory city, or the stored coordinates. A city that the directory no longer
    // holds falls back to the stored coordinates, which the wizard set from that city; so does a
    // day calculated before the directory is read (it is calculated again when it is there).
    const bool directory = services_->city_directory_ready();
    double lat = g_.lat;
    double lon = g_.lon;
    if (directory && g_.sehir && g_.ulke) {
        const Record* city = pc.city_directory().get_city_coords(*g_.ulke, *g_.sehir);
        if (city && city->contains("lat") && city->contains("lon") && (*city)["lat"].is_number() &&
            (*city)["lon"].is_number()) {
            lat = (*city)["lat"].get<double>();
            lon = (*city)["lon"].get<double>();
        }
    }
    // Zone: the device's offset, or the stored one.
    const Record& stored_tz = g_.timezone_offset_hours;
    const double tz =
        (g_.cihaz_zaman || !stored_tz.is_number()) ? device_offset_hours() : stored_tz.get<double>();

    // Today in that zone; the date counts as calculated from here on, also when the calculation
    // fails.
    const LocalMoment now = local_moment(clock_.unix_now(), tz);
    calculated_date_ = date_text(now);
    calculated_tz_ = tz;
    const DateRecord date = now.date;

    PublishedDay day;
    day.date = date;
    day.weekday = static_cast<int>(((days_from_civil(date) + 4) % 7 + 7) % 7);  // 1970-01-01: Thursday
    day.lat = lat;
    day.lon = lon;
    day.tz = tz;
    day.options = options_for_day(g_.calc, tz);
    // For the table's place row; it shows "—" until the directory is read.
    day.nearest = directory ? pc.city_directory().find_nearest_city(lat, lon) : Record(nullptr);

    const DayResult res = pc.day_times(lat, lon, date, day.options);
    day.qib = find_qibla_time_for_day(lat, lon, date, tz);
    day.deg = solar_altitude_now(lat, lon, tz, date, now.hour, now.minute, now.second);
    if (!res.ok()) {
        if (failed_date_ != calculated_date_) console_ << "[HATA]: " << res.error() << std::endl;
        failed_date_ = calculated_date_;
        emit day_failed();
        return false;
    }
    failed_date_.clear();
    // The calculated times and, when it exists, the clock time of the qibla.
    const Record& qib = day.qib;
    const auto qibla_time = qib.is_object() && !qib.contains("error") ? qib.find("qibla_time_min") : qib.end();
    day.times = qibla_time != qib.end() && qibla_time->is_number()
                    ? res.day().with(TimeId::qibla_time, qibla_time->get<double>())
                    : res.day();
    day_ = std::move(day);
    emit day_published();
    return true;
}

void DailyCycle::tick() {
    if (calculated_date_.isEmpty()) return;
    if (date_text(local_moment(clock_.unix_now(), calculated_tz_)) != calculated_date_) {
        calculate();
        return;
    }
    if (day_) emit moment();
}

}  // namespace orv
