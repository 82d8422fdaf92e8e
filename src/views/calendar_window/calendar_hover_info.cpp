// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/calendar_hover_info.hpp"

namespace orv {

void CalendarHoverInfo::show(const QString& weekday, const QString& hijri, const QString& gregorian,
                             const QString& events) {
    if (hijri.isEmpty() || gregorian.isEmpty()) {
        hide();
        return;
    }
    if (visible_ && weekday_ == weekday && hijri_ == hijri && gregorian_ == gregorian && events_ == events) return;
    visible_ = true;
    weekday_ = weekday;
    hijri_ = hijri;
    gregorian_ = gregorian;
    events_ = events;
    emit changed();
}

QStringList CalendarHoverInfo::lines() const {
    QStringList shown;
    for (const QString* line : {&weekday_, &hijri_, &gregorian_, &events_})
        if (!line->isEmpty()) shown.append(*line);
    return shown;
}

void CalendarHoverInfo::hide() {
    if (!visible_) return;
    visible_ = false;
    emit changed();
}

}  // namespace orv
