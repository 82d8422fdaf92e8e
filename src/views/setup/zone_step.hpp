// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ZoneStep: the time-zone page's controller. The choice is the device's zone, the place's zone
// (by name, followed date by date: the default once a place is chosen) or a fixed offset in hours
// (steps of a quarter hour), which is read-only unless it is the choice. `cihaz` is the device's
// zone.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orv {

class ZoneStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The time-zone page's controller belongs to the wizard's UI.")
    Q_PROPERTY(double Zaman READ Zaman WRITE set_Zaman NOTIFY ZamanChanged FINAL)
    Q_PROPERTY(bool cihaz READ cihaz WRITE set_cihaz NOTIFY cihazChanged FINAL)
    Q_PROPERTY(bool Zaman_readonly READ Zaman_readonly NOTIFY cihazChanged FINAL)
    Q_PROPERTY(int zone_choice READ zone_choice WRITE set_zone_choice NOTIFY cihazChanged FINAL)
    // The IANA names of the place's zone ("" when the directory names none) and the device's,
    // each with its offset now ("Europe/Berlin · UTC+01:00").
    Q_PROPERTY(QString place_zone READ place_zone NOTIFY cihazChanged FINAL)
    Q_PROPERTY(QString place_zone_text READ place_zone_text NOTIFY cihazChanged FINAL)
    Q_PROPERTY(QString device_zone_text READ device_zone_text NOTIFY cihazChanged FINAL)

public:
    // The offset box's limits and steps (hundredths: every quarter-hour zone in use).
    static constexpr double kZoneMin = -12, kZoneMax = 14;
    static constexpr double kZoneScale = 100;
    enum ZoneChoice { DeviceZone = 0, PlaceZone = 1, FixedZone = 2 };
    Q_ENUM(ZoneChoice)

    explicit ZoneStep(QObject* parent = nullptr);

    double Zaman() const { return zaman_; }
    void set_Zaman(double hours);
    bool cihaz() const { return zone_choice_ == DeviceZone; }
    // On: the device's zone; off: a fixed offset, unless the place's zone is the choice.
    void set_cihaz(bool on);
    bool Zaman_readonly() const { return zone_choice_ != FixedZone; }
    int zone_choice() const { return zone_choice_; }
    // The place's zone only when there is one.
    void set_zone_choice(int choice);
    const QString& place_zone() const { return place_zone_; }
    QString place_zone_text() const;
    QString device_zone_text() const;

    // The device's IANA zone ("Europe/Berlin"); the system's unless set.
    const QString& device_zone() const { return device_zone_; }
    void set_device_zone(const QString& zone);
    // The stored place's zone and choice, as the page shows them on opening.
    void take(const QString& place_zone, int choice);
    // A new place whose zone is `zone` ("" for none): its zone becomes the choice, and without
    // one the place's zone turns into the fixed offset.
    void place_moved(const QString& zone);

signals:
    void ZamanChanged();
    void cihazChanged();

private:
    double zaman_ = 0;
    int zone_choice_ = DeviceZone;
    QString place_zone_;
    QString device_zone_;
};

// "Europe/Berlin · UTC+01:00": the zone and its offset now (the offset alone for UTC itself); ""
// for a name the database lacks.
QString zone_text(const QString& name);

}  // namespace orv
