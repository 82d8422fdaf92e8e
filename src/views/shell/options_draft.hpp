// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The options popup's draft: what its controls show while it is open — start with the system,
// the all-times table's sections, the main screen's displays,
// the Hijri day adjustment and the clock. It is filled from the settings
// when the popup's owner starts and taken over into them when the popup closes; until then the
// settings keep what they had.
#include <QObject>
#include <array>

#include "common/clock_format.hpp"
#include "settings/settings_schema.hpp"

namespace orv {

class Settings;

class OptionsDraft : public QObject {
    Q_OBJECT
public:
    // The main screen's displays, by their index in `displays`.
    enum Display { HijriDate, GregorianDate, Weekday, Globe };
    Q_ENUM(Display)

    using QObject::QObject;

    bool autostart() const { return autostart_; }
    // The all-times table's sections (the special times, the night's thirds, the day's thirds).
    const std::array<bool, 3>& sections() const { return sections_; }
    const std::array<bool, 4>& displays() const { return displays_; }
    // Days added to the Hijri date, -2..2, and the clock of the screens.
    int hijri_adjustment() const { return hijri_adjustment_; }
    ClockChoice clock() const { return clock_; }

    void set_autostart(bool on);
    void set_section(std::size_t i, bool on);
    void set_display(std::size_t i, bool on);
    // Clamped into -2..2.
    void set_hijri_adjustment(int days);
    void set_clock(ClockChoice choice);

    // The controls from the settings.
    void load(const Settings& settings);
    // The draft into the settings (not written to the file here).
    void apply_to(Settings& settings) const;

signals:
    void changed();

private:
    // Until the first load: the settings' defaults.
    bool autostart_ = StoredSettings{}.oto_ac;
    std::array<bool, 3> sections_ = StoredSettings{}.vakit_goster;
    std::array<bool, 4> displays_ = StoredSettings{}.gun_goster;
    int hijri_adjustment_ = StoredSettings{}.hicri_duzeltme;
    ClockChoice clock_ = StoredSettings{}.saat_bicimi;
};

}  // namespace orv
