// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The services of the day's calculation: the calculator with its reference data, the Hijri
// converter and the calendar data layer. The application creates them once and hands them to
// the main screen, which otherwise creates its own at its start; the view tests share one per
// test binary, so that the forty thousand places are read once.
//
// The city directory is the largest of the data and only the wizard, the list button and the
// all-times table's place row need it: the application reads it on first use, on a worker thread,
// and the day is calculated from the stored coordinates until it is there.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "calc/city_directory.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/prayer_data.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "common/record.hpp"

namespace orv {

class DayServices {
public:
    enum class Directory { read_now, on_request };

    // Reads the angle table from `data_directory` (the shipped data directory when empty), and
    // the city directory now or when first requested; the calculator's warnings go to `console`
    // (standard output when null).
    explicit DayServices(std::filesystem::path data_directory = {}, std::ostream* console = nullptr,
                         Directory directory = Directory::read_now);
    ~DayServices();
    DayServices(const DayServices&) = delete;
    DayServices& operator=(const DayServices&) = delete;

    PrayerCalc& calc() { return calc_; }
    HijriCalendar& converter() { return *converter_; }
    Takvim& calendar() { return calendar_; }
    // What the reading of the reference data reported; the directory's flag and errors only once
    // the directory has been read.
    const LoadReport& load_report() const { return load_; }
    // Its record {csv, json, errors}.
    Record load_result() const { return to_record(load_); }

    // Whether the city directory has been read (its text may still have been unusable).
    bool city_directory_ready() const { return directory_ready_; }
    // Reads the city directory now, unless it was read; waits for a reading under way.
    void read_city_directory_now();
    // Reads the city directory on a worker thread, unless it was read; `done` runs on the thread
    // of `context` (the GUI thread) once it is there, and not at all when `context` is gone.
    // Its errors are added to load_report(); `done` receives them (none when the directory was
    // read already) and may print them.
    using DirectoryDone = std::function<void(const std::vector<std::string>& errors)>;
    void request_city_directory(QObject* context, DirectoryDone done);

private:
    // Reads the directory's file into a directory of its own, with its report.
    struct Reading {
        CityDirectory directory;
        LoadReport report;
    };
    Reading read_directory() const;
    // Takes a reading over (on the thread that uses the calculator) and runs what waited for it.
    void take_over(Reading reading);

    std::filesystem::path data_directory_;
    std::ostream* console_;
    PrayerCalc calc_;
    std::unique_ptr<HijriCalendar> converter_;
    Takvim calendar_;
    LoadReport load_;
    bool directory_ready_ = false;
    std::unique_ptr<QObject> relay_;  // on the thread that asked for the directory
    std::future<Reading> directory_reading_;
    std::vector<std::pair<QPointer<QObject>, DirectoryDone>> waiting_;
};

}  // namespace orv
