// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// DayDial: the controller of the main screen's day dial. It holds the sky gradient, the indicator
// model and one QObject per indicator (objectName = the indicator's name, members of the widget
// set `gosterge`), and the sun hand `TheSun`. QML binds to it; a test drives it without a window.
//
// Redraws: `vakit_ciz` changes the arcs once a day and emits `drawn` once; a tick that moves the
// hand changes only `sunRotation` (and `sunTint` twice a day), so the arcs are not painted again.
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <vector>

#include "calc/day_times.hpp"
#include "dial_model.hpp"
#include "sky_gradient.hpp"

namespace orv {

// One indicator as the view sees it.
class DialIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind CONSTANT FINAL)  // "main", "special", "third", "span", "marker"
    Q_PROPERTY(double startAngle READ startAngle NOTIFY changed FINAL)  // degrees clockwise from 12
    Q_PROPERTY(double value READ value NOTIFY changed FINAL)            // minutes
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
public:
    DialIndicator(const Indicator& source, QObject* parent);

    QString kind() const;
    IndicatorKind kind_value() const { return kind_; }
    double startAngle() const { return start_angle_; }
    double value() const { return value_; }
    QColor tint() const { return tint_; }
    bool shown() const { return shown_; }

    // Takes the model's state; true when anything changed (and `changed` was emitted).
    bool take(const Indicator& source);

signals:
    void changed();

private:
    IndicatorKind kind_;
    double start_angle_ = 0;
    double value_ = 0;
    QColor tint_;
    bool shown_ = false;
};

class DayDial : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> gosterge READ gosterge CONSTANT FINAL)  // in drawing order
    Q_PROPERTY(double sunRotation READ sunRotation NOTIFY sunRotationChanged FINAL)
    Q_PROPERTY(QColor sunTint READ sunTint NOTIFY sunTintChanged FINAL)
    Q_PROPERTY(bool sunShown READ sunShown NOTIFY sunShownChanged FINAL)
    // False on a day without fajr: the dial then says so instead of drawing arcs.
    Q_PROPERTY(bool hasFajr READ hasFajr NOTIFY drawn FINAL)
    // Where local midnight lies on the dial, degrees clockwise from 12; the hour ticks turn with it.
    Q_PROPERTY(double midnightAngle READ midnightAngle NOTIFY drawn FINAL)
    // The main period under the hand (an indicator's name), drawn raised; empty without a hand.
    Q_PROPERTY(QString current READ current NOTIFY currentChanged FINAL)
    // True once a day has been drawn.
    Q_PROPERTY(bool ready READ ready NOTIFY drawn FINAL)

public:
    // Reads `sky` from `data_directory` (empty: the application's data directory); a missing or
    // malformed file is reported in the warning log and the built-in sky serves.
    explicit DayDial(const std::filesystem::path& data_directory = {}, QObject* parent = nullptr);

    // Draws every indicator for `day`; a time without a value draws no arc.
    void vakit_ciz(const DayTimes& day, const std::array<bool, 3>& vakit_goster);

    // Places the hand for minute-of-day `x` of `day` (fm, im: its fajr and isha minutes).
    void the_sun(double fm, double im, int x, const DayTimes& day);

    // The sky gradient that the arcs, the background and the period card sample.
    const SkyGradient& sky() const { return sky_; }
    const DialModel& model() const { return model_; }

    Q_INVOKABLE orv::DialIndicator* indicator(const QString& name) const;

    QList<QObject*> gosterge() const { return gosterge_; }
    double sunRotation() const { return model_.sun_rotation(); }
    QColor sunTint() const { return sun_tint_; }
    bool sunShown() const { return sun_shown_; }
    bool hasFajr() const { return model_.has_fajr(); }
    double midnightAngle() const { return model_.midnight_angle().value_or(0.0); }
    bool ready() const { return ready_; }
    QString current() const { return current_; }

signals:
    void drawn();
    void sunRotationChanged();
    void sunTintChanged();
    void sunShownChanged();
    void currentChanged();

private:
    SkyGradient sky_;
    DialModel model_;
    QList<QObject*> gosterge_;
    QColor sun_tint_;
    QString current_;
    double last_rotation_ = 0;
    bool sun_shown_ = false;
    bool ready_ = false;
};

}  // namespace orv
