#pragma once
// The services of the day's calculation: the calculator with its reference data, the Hijri
// converter and the calendar data layer. The application creates them once and hands them to
// the main screen, which otherwise creates its own at its start; the view tests share one per
// test binary, so that the forty thousand places are read once.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "calc/prayer_calc.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "common/record.hpp"

namespace orv {

class DayServices {
public:
    // Reads the angle table and the city directory from `data_directory` (the shipped data
    // directory when empty); the calculator's warnings go to `console` (standard output when null).
    explicit DayServices(std::filesystem::path data_directory = {}, std::ostream* console = nullptr);

    PrayerCalc& calc() { return calc_; }
    HijriCalendar& converter() { return *converter_; }
    Takvim& calendar() { return calendar_; }
    // What the reading of the reference data reported: {csv, json, errors}.
    const Record& load_result() const { return load_; }

private:
    std::ostream* console_;
    PrayerCalc calc_;
    std::unique_ptr<HijriCalendar> converter_;
    Takvim calendar_;
    Record load_;
};

}  // namespace orv
