#pragma once
// The day that the daily cycle publishes: the day's times with the qibla time, and what the
// calculation was made from, for every display that reads it.
#include "calc/calc_settings.hpp"
#include "calc/day_times.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

struct PublishedDay {
    DayTimes times;
    DateRecord date;
    int weekday = 0;  // 0 = Sunday
    double lat = 0, lon = 0, tz = 0;
    CalcOptions options;
    Record nearest;  // the nearest directory city (NearestCity)
    Record qib;      // the qibla time (QiblaTimeRecord)
    Record deg;      // the sun at the time of the calculation (SunNowRecord)
};

}  // namespace orv
