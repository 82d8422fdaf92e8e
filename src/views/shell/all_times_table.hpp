// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The all-times table of AllTimesPop: the date, the place, every time of the day, the qibla
// direction, the sun's position at the calculation and the qibla time, in the sections that the
// display toggles select, as a two-column rich-text table.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/calc_settings.hpp"
#include "calc/city_directory.hpp"
#include "calc/day_times.hpp"
#include "calc/qibla.hpp"
#include "common/date.hpp"
#include "common/record.hpp"

namespace orv {

// The name of the method in force as the screens show it: "Diyanet resmi takvimi", "Karma yöntem".
QString method_title(Method m);

class AllTimesTable {
public:

    struct Row {
        QString label;
        QString value;
        bool grey;  // written while the stripe state was 0
        // The time of a row of the list of times (the section the current period is marked in).
        std::optional<TimeId> time = std::nullopt;
    };

    // Rebuilds the table from scratch for `day`; the qibla time shows when there is one, the
    // place as "—" when there is no nearest city. Labels are translated as they are written.
    void tum_vakitleri_yaz(const DateRecord& date, const std::optional<NearestCity>& nearest, double lat,
                           double lon, const DayTimes& day, const std::optional<QiblaTime>& qibla,
                           const SunNow& sun, const std::array<bool, 3>& vakit_goster);

    // Writes one row and flips the stripe state. Each build starts the alternation afresh at its
    // first row, so that a row looks the same at every opening.
    void _rt_satir(const QString& label, const QString& value, std::optional<TimeId> time = std::nullopt);

    const std::vector<Row>& rows() const { return rows_; }
    // The language whose numbers the next build writes ("tr", "en", ...).
    void set_language(const QString& code) { language_ = code; }
    int stripe() const { return stripe_; }


private:
    // One row for each time of `group` that the day reports, in the catalogue's order.
    void time_rows(const DayTimes& day, std::uint16_t group, bool mark = false);
    void blank_row();

    std::vector<Row> rows_;
    int stripe_ = 0;
    QString language_ = QStringLiteral("tr");
};

// A value rounded to the nearest 0.01 (halves up) as the table writes it in the language `code`,
// with "°".
QString degrees_text(double value, const QString& code);

}  // namespace orv
