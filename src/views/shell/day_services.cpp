#include "day_services.hpp"

#include <QString>
#include <QtDebug>
#include <iostream>

#include "calc/prayer_data.hpp"

namespace orv {

DayServices::DayServices(std::filesystem::path data_directory, std::ostream* console)
    : console_(console ? console : &std::cout),
      calc_([this](std::string_view line) { *console_ << line << std::endl; }) {
    converter_ = std::make_unique<HijriCalendar>(data_directory, [](const std::string& message) {
        qWarning().noquote() << QString::fromStdString(message);
    });
    load_ = data_directory.empty()
                ? calc_.load_data()
                : calc_.load_data(data_directory / kAngleTableFile, data_directory / kCityDirectoryFile);
}

}  // namespace orv
