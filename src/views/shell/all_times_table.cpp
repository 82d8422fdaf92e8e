// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "all_times_table.hpp"

#include <QCoreApplication>
#include <cmath>

#include "common/clock_format.hpp"
#include "common/text.hpp"
#include "number_texts.hpp"

namespace orv {

namespace {

QString label_text(const char* text) { return QCoreApplication::translate("AllTimesPop", text); }

QString name_or_dash(const std::optional<NearestCity>& nearest, std::string NearestCity::*name) {
    return nearest ? QString::fromStdString((*nearest).*name) : QStringLiteral("—");
}


}  // namespace

QString method_title(Method m) {
    switch (m) {
        case Method::hybrid:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Karma yöntem"));
        case Method::turktakvim:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Almanak yöntemi"));
        case Method::DiyanetOfficial:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Diyanet resmi takvimi"));
        case Method::UmmalQuraOfficial:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Ümmü'l-Kurâ resmi takvimi"));
        case Method::JAKIM:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "JAKIM resmi takvimi"));
        case Method::MUIS:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "MUIS resmi takvimi"));
        case Method::Kemenag:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kemenag resmi takvimi"));
        case Method::Dubai:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "BAE Evkaf resmi takvimi"));
        case Method::Kuwait:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kuveyt resmi takvimi"));
        case Method::Qatar:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Katar resmi takvimi"));
        case Method::Tehran:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Tahran resmi takvimi"));
        case Method::MoonsightingCommittee:
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Hilal Gözlem Komitesi takvimi"));
        default: {
            // A conventional method: its angles' name ("MWL").
            const std::string_view name = method_name(m);
            return label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Geleneksel yöntem")) + QStringLiteral(": ") +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        }
    }
}

QString degrees_text(double value, const QString& code) {
    if (!std::isfinite(value)) return QStringLiteral("—");
    constexpr double kStep = 0.01;
    return number_in(number_text(std::floor(value / kStep + 0.5) * kStep), code) + QStringLiteral("°");
}

void AllTimesTable::_rt_satir(const QString& label, const QString& value, std::optional<TimeId> time) {
    rows_.push_back({label, value, stripe_ == 0, time});
    stripe_ = 1 - stripe_;
}

void AllTimesTable::blank_row() { _rt_satir(QStringLiteral(" "), QStringLiteral(" ")); }

void AllTimesTable::time_rows(const DayTimes& day, std::uint16_t group, bool mark) {
    // A time the method does not compute has no row; one it has none of that day shows "—".
    for (const auto& t : time_catalogue())
        if ((t.groups & group) && day.has(t.id))
            _rt_satir(label_text(t.name.data()), QString::fromStdString(shown_time(day.shown_at(t.id))),
                      mark ? std::optional(t.id) : std::nullopt);
}

void AllTimesTable::tum_vakitleri_yaz(const DateRecord& date, const std::optional<NearestCity>& nearest,
                                      double lat, double lon, const DayTimes& day,
                                      const std::optional<QiblaTime>& qibla, const SunNow& sun,
                                      const std::array<bool, 3>& vakit_goster) {
    rows_.clear();
    stripe_ = 0;
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "🗓Tarih")), gregorian_date_text(date));
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "📍Konum")),
              name_or_dash(nearest, &NearestCity::country) + list_comma(language_) +
                  name_or_dash(nearest, &NearestCity::city));
    _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "📍Koordinatlar")),
              coordinates_text(lat, lon, language_));
    blank_row();

    if (vakit_goster[0]) {
        time_rows(day, kTableTime, true);
        blank_row();
    }
    if (vakit_goster[1]) {
        // In the order of the day: the day's thirds from fajr on, then the night's from maghrib.
        time_rows(day, kDayThird);
        time_rows(day, kNightThird);
        blank_row();
    }
    if (vakit_goster[2]) {
        time_rows(day, kMidpoint);
        blank_row();
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kıble Açısı")),
                  degrees_text(day.qibla_azimuth_deg.value_or(std::nan("")), language_));
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Güneş Yüksekliği")),
                  degrees_text(sun.altitude_deg, language_));
        _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Güneş Yönü (Azimut)")),
                  degrees_text(sun.azimuth_deg, language_));
        blank_row();
        if (qibla) {
            // The qibla time's minutes are cut, not rounded, as its own text has them.
            _rt_satir(label_text(QT_TRANSLATE_NOOP("AllTimesPop", "Kıble Saati")),
                      QString::fromStdString(shown_time(std::floor(qibla->time_min))));
        }
    }
}

}  // namespace orv
