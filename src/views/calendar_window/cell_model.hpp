// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CellModel: the day cells of the month grid (42) or the month cells of the year grid (12), as
// a list model that the grid's delegates bind to. The controller sets whole cells; a row whose
// look did not change sends no change, so a refresh redraws only the cells that differ.
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QString>
#include <variant>
#include <vector>

#include "calendar/calendar_day.hpp"
#include "common/record.hpp"

namespace orv {

struct CalendarCell {
    bool enabled = false;
    bool pressed = false;
    QString text;
    QString short_text;  // the text where it does not fit whole ("Reb.I"); empty: never shortened
    QString secondary;  // the child label "Label"
    bool secondary_visible = false;
    QColor text_color;      // invalid: the theme's colours show
    bool today = false;     // the today style: white on "#007fff", radius 4
    QList<QColor> markers;  // the dots of the row "Markers", in order
    // The day or the month the cell shows; none for an empty cell and a month that failed.
    std::variant<std::monostate, CalendarDay, CalendarMonth> data;
    // Its record (DayRecord, MonthRecord); null for none.
    Record record() const;

    // A cell without data, text, markers or highlight, disabled.
    static CalendarCell cleared() { return {}; }
    bool same_look(const CalendarCell& o) const;
};

class CellModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calendar grids' cells are made by the calendar window's controller.")
    Q_PROPERTY(int count READ count CONSTANT FINAL)
public:
    enum Role {
        CellEnabledRole = Qt::UserRole + 1,
        PressedRole,
        CellTextRole,
        SecondaryTextRole,
        SecondaryVisibleRole,
        TextColorRole,
        HasTextColorRole,
        TodayRole,
        MarkersRole,
        ShortTextRole,
    };

    explicit CellModel(int count, QObject* parent = nullptr);

    int count() const { return static_cast<int>(cells_.size()); }
    const CalendarCell& cell(int i) const { return cells_.at(static_cast<std::size_t>(i)); }
    void set_cell(int i, CalendarCell cell);
    // Changes only the pressed state, or only the text colour, of one cell.
    void set_pressed(int i, bool pressed);
    void set_text_color(int i, const QColor& colour);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changed(int i);
    std::vector<CalendarCell> cells_;
};

}  // namespace orv
