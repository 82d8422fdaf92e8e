// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ControlOR's calendar button: the calendar window, created on first use.
#include <QDate>

#include "calendar/takvim.hpp"
#include "calendar_window/takvimcik.hpp"
#include "shell/control_or.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"

namespace orv {

// ---------------------------------------------------------------- calendar window

void ControlOR::TakvimAc() {
    if (!takvim_ui) {
        takvim_ui = new Takvimcik(engine_, g_.window(), this);
        takvim_ui->set_language_service(language_);
        connect(takvim_ui, &Takvimcik::color_settings_changed, this, [this](const Record& settings) {
            settings_.set_takvim_renkleri(settings);
            g_.save();
        });
    }
    takvim_veri().set_method(settings_.method());
    apply_display_settings();  // the Hijri day adjustment, also before the first day
    const auto& day = cycle_->day();
    DateRecord date;
    if (day) {
        date = day->date;
    } else {
        const QDate today = QDate::currentDate();  // no day calculated yet: the device's date
        date = {today.year(), today.month(), today.day()};
    }
    // The chart page draws the place and the options of the last calculation; none before one.
    if (day)
        takvim_ui->chart()->set_place(&pc(), day->lat, day->lon, day->options, day->zone);
    else
        takvim_ui->chart()->set_place(nullptr, 0, 0, {});
    takvim_ui->setup(&takvim_veri(), calendar_week_end(settings_.hafta_son_gun()), std::optional(date),
                     settings_.takvim_renkleri());
    takvim_ui->open_calendar();
}

}  // namespace orv
