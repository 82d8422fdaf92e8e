// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The day that the daily cycle publishes: the day's times with the qibla time, and what the
// calculation was made from, for every display that reads it.
#include <optional>

#include "calc/calc_settings.hpp"
#include "calc/city_directory.hpp"
#include "calc/day_times.hpp"
#include "calc/qibla.hpp"
#include "common/date.hpp"
#include "zone/zone.hpp"

namespace orv {

struct PublishedDay {
    // Each time shown at the offset in force at its own instant (on a change day, the times
    // after the change at the new offset).
    DayTimes times;
    // The same times at the day's one offset `tz`, as calculated: for turning them into instants.
    // They differ from `times` only on the day summer time begins or ends.
    DayTimes at_day_offset;
    DateRecord date;
    int weekday = 0;  // 0 = Sunday
    double lat = 0, lon = 0;
    double tz = 0;  // the offset the day was calculated at: the one in force at its local noon
    Zone zone;      // the zone in force: the present moment is shown at its offset now
    CalcOptions options;
    std::optional<NearestCity> nearest;  // none before the directory is read, or in an empty one
    std::optional<QiblaTime> qibla;      // none on a day the sun never stands in the qibla
    SunNow sun;                          // the sun at the time of the calculation
};

}  // namespace orv
