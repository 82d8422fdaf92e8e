// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zone_step.hpp"

#include <QTimeZone>

#include "common/date.hpp"
#include "setup/coordinate_text.hpp"
#include "zone/zone.hpp"

namespace orv {

// Isolated from the text around it, so a right-to-left sentence that begins with it still runs
// right to left.
QString zone_text(const QString& name) {
    const auto zone = Zone::named(name.toStdString());
    if (!zone) return QString();
    // The offset as a fixed zone names it ("UTC+01:00"), with the typographic minus sign.
    const QString offset =
        QString::fromStdString(Zone::fixed(zone->offset_hours_at(unix_time_now())).name()).replace('-', QChar(0x2212));
    const bool utc_itself = name == QLatin1String("UTC") || name.startsWith(QLatin1String("Etc/"));
    return QStringLiteral("\u2066%1\u2069").arg(utc_itself ? offset : name + QStringLiteral(" · ") + offset);
}

ZoneStep::ZoneStep(QObject* parent)
    : QObject(parent), device_zone_(QString::fromUtf8(QTimeZone::systemTimeZoneId())) {}

void ZoneStep::set_Zaman(double hours) {
    const double v = spin_value(hours, kZoneMin, kZoneMax, kZoneScale);
    if (v == zaman_) return;
    zaman_ = v;
    emit ZamanChanged();
}

void ZoneStep::set_cihaz(bool on) {
    if (on)
        set_zone_choice(DeviceZone);
    else if (zone_choice_ == DeviceZone)
        set_zone_choice(FixedZone);
}

void ZoneStep::set_zone_choice(int choice) {
    if (choice < DeviceZone || choice > FixedZone || choice == zone_choice_) return;
    if (choice == PlaceZone && place_zone_.isEmpty()) return;
    zone_choice_ = choice;
    emit cihazChanged();
}

QString ZoneStep::place_zone_text() const { return zone_text(place_zone_); }

QString ZoneStep::device_zone_text() const {
    const QString text = zone_text(device_zone_);
    return text.isEmpty() ? device_zone_ : text;
}

void ZoneStep::set_device_zone(const QString& zone) {
    if (zone == device_zone_) return;
    device_zone_ = zone;
    emit cihazChanged();
}

void ZoneStep::take(const QString& place_zone, int choice) {
    place_zone_ = place_zone;
    zone_choice_ = choice;
    emit cihazChanged();
}

void ZoneStep::place_moved(const QString& zone) {
    place_zone_ = zone;
    if (!place_zone_.isEmpty())
        zone_choice_ = PlaceZone;
    else if (zone_choice_ == PlaceZone)
        zone_choice_ = FixedZone;
    emit cihazChanged();
}

}  // namespace orv
