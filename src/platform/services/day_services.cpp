// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/day_services.hpp"

#include <QString>
#include <QtDebug>
#include <iostream>

#include "calc/prayer_data.hpp"
#include "common/data_dir.hpp"

namespace orv {

namespace {

// A shipped data file, in the given data directory or, when none is given, the installed one.
std::filesystem::path data_file(const std::filesystem::path& data_directory, const char* name) {
    return (data_directory.empty() ? data_dir() : data_directory) / name;
}

}  // namespace

DayServices::DayServices(std::filesystem::path data_directory, std::ostream* console, Directory directory)
    : data_directory_(std::move(data_directory)),
      console_(console ? console : &std::cout),
      calc_([this](std::string_view line) { *console_ << line << std::endl; }) {
    converter_ = std::make_unique<HijriCalendar>(data_directory_, [](const std::string& message) {
        qWarning().noquote() << QString::fromStdString(message);
    });
    // Ramadan of the Umm al-Qura timetable is the month of the Umm al-Qura calendar.
    calc_.set_hijri_month_of([this](const DateRecord& d) -> std::optional<int> {
        const DateConversion h = converter_->published_hijri_of(d.year, d.month, d.day, "ummalqura");
        if (!h) return std::nullopt;
        return h->month;
    });
    load_ = load_angle_table(calc_.angle_table(), data_file(data_directory_, kAngleTableFile));
    if (directory == Directory::read_now) read_city_directory_now();
}

DayServices::~DayServices() {
    if (directory_reading_.valid()) directory_reading_.wait();
}

DayServices::Reading DayServices::read_directory() const {
    Reading out{CityDirectory([console = console_](std::string_view line) { *console << line << std::endl; }), {}};
    out.report = load_city_directory(out.directory, data_file(data_directory_, kCityDirectoryFile));
    return out;
}

void DayServices::take_over(Reading reading) {
    if (directory_ready_) return;
    calc_.city_directory() = std::move(reading.directory);
    load_.add(reading.report);
    directory_ready_ = true;
    const std::vector<std::string>& errors = reading.report.errors;
    for (auto& [context, done] : std::exchange(waiting_, {}))
        if (context) done(errors);
}

void DayServices::read_city_directory_now() {
    if (directory_ready_) return;
    take_over(directory_reading_.valid() ? directory_reading_.get() : read_directory());
}

void DayServices::request_city_directory(QObject* context, DirectoryDone done) {
    if (directory_ready_) {
        done({});
        return;
    }
    waiting_.emplace_back(context, std::move(done));
    if (directory_reading_.valid()) return;  // under way
    // The reading's end comes back to this thread through an object of the services' own, which
    // outlives the worker (the destructor waits for it); the contexts are checked here, not there.
    if (!relay_) relay_ = std::make_unique<QObject>();
    directory_reading_ = std::async(std::launch::async, [this, relay = relay_.get()] {
        Reading reading = read_directory();
        QMetaObject::invokeMethod(
            relay,
            [this] {
                if (directory_reading_.valid()) take_over(directory_reading_.get());
            },
            Qt::QueuedConnection);
        return reading;
    });
}

}  // namespace orv
