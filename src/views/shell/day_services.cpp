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
    // Ramadan of the Umm al-Qura timetable is the month of the Umm al-Qura calendar.
    calc_.set_hijri_month_of([this](const DateRecord& d) -> std::optional<int> {
        const Record h = converter_->gregorian_to_hijri(d.year, d.month, d.day, "ummalqura");
        if (!h.is_object() || !h.contains("month") || !h["month"].is_number()) return std::nullopt;
        return h["month"].get<int>();
    });
    load_ = data_directory.empty()
                ? calc_.load_data()
                : calc_.load_data(data_directory / kAngleTableFile, data_directory / kCityDirectoryFile);
}

}  // namespace orv
