// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart page's model: the year chart of the place for the year that the calendar window
// shows, recomputed only when the place, the options, the calendar or the year change, and the
// hover text of the day under the pointer. The calendar window's controller owns it; the owner
// of the window hands it the place and the calculator before each opening.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <optional>

#include "calc/calc_settings.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/chart_texts.hpp"
#include "chart/year_chart.hpp"

namespace orv {

class PrayerCalc;
class Takvim;

class YearChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar window's controller owns the chart's model.")
    // Shown in place of the chart when there is nothing to draw; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    // The day under the pointer (an index into the year, -1 for none) and its text: the date,
    // every main time, the fast's length on a day of Ramadan and the day's observances.
    Q_PROPERTY(int hover_day READ hover_day NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString hover_text READ hover_text NOTIFY hoverChanged FINAL)

public:
    explicit YearChartModel(QObject* parent = nullptr);

    // The calculator (kept, not owned; null forgets the place), the place in degrees and the
    // day's options, time zone included.
    // `zone`, when given, puts each day at the offset in force on it (the options' offset is
    // today's); without it every day is at the options' offset.
    void set_place(const PrayerCalc* calc, double lat, double lon, const CalcOptions& options,
                   std::optional<Zone> zone = std::nullopt);
    // The year to draw, from the calendar data layer (kept only for this call).
    void show(const Takvim& calendar, ChartCalendar kind, int year, std::optional<DateRecord> today);
    // The interface language's code: the chart's words come from the window's catalogue.
    void set_language(const QString& code);
    // Whether the Ramadan band and its legend entry are drawn (the Ramadan colour category).
    void set_ramadan_shown(bool on);
    bool ramadan_shown() const { return ramadan_shown_; }

    const YearChart& chart() const { return chart_; }
    ChartLanguage language() const { return language_; }
    // The legend's, the axes' and the months' words in the interface language.
    const ChartWords& words() const { return words_; }
    QString message() const { return message_; }
    int hover_day() const { return hover_day_; }
    QString hover_text() const { return hover_text_; }

    // The day under the pointer; -1 or a day outside the year hides the hover.
    Q_INVOKABLE void hover(int day);

signals:
    void changed();
    void hoverChanged();

private:
    void publish();
    QString day_text(const ChartDay& day) const;

    const PrayerCalc* calc_ = nullptr;
    double lat_ = 0, lon_ = 0;
    CalcOptions options_;
    std::optional<Zone> zone_;
    // What the chart in hand was built from, so that the same request builds nothing; a new
    // place forgets it.
    struct Key {
        ChartCalendar kind;
        int year;
        std::optional<DateRecord> today;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> built_;
    YearChart chart_;
    ChartLanguage language_ = ChartLanguage::tr;
    ChartWords words_ = chart_words(ChartLanguage::tr);
    bool ramadan_shown_ = true;
    QString message_;
    int hover_day_ = -1;
    QString hover_text_;
};

}  // namespace orv
