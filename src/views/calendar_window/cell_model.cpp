// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/cell_model.hpp"

#include <QVariantList>

namespace orv {

Record CalendarCell::record() const {
    if (const auto* day = std::get_if<CalendarDay>(&data)) return to_record(*day);
    if (const auto* month = std::get_if<CalendarMonth>(&data)) return to_record(*month);
    return nullptr;
}

bool CalendarCell::same_look(const CalendarCell& o) const {
    return enabled == o.enabled && pressed == o.pressed && text == o.text && short_text == o.short_text && secondary == o.secondary &&
           secondary_visible == o.secondary_visible && text_color == o.text_color && today == o.today &&
           markers == o.markers;
}

CellModel::CellModel(int count, QObject* parent)
    : QAbstractListModel(parent), cells_(static_cast<std::size_t>(count)) {}

void CellModel::set_cell(int i, CalendarCell cell) {
    CalendarCell& slot = cells_.at(static_cast<std::size_t>(i));
    const bool look_changed = !slot.same_look(cell);
    slot = std::move(cell);
    if (look_changed) changed(i);
}

void CellModel::set_pressed(int i, bool pressed) {
    CalendarCell& slot = cells_.at(static_cast<std::size_t>(i));
    if (slot.pressed == pressed) return;
    slot.pressed = pressed;
    changed(i);
}

void CellModel::set_text_color(int i, const QColor& colour) {
    CalendarCell& slot = cells_.at(static_cast<std::size_t>(i));
    if (slot.text_color == colour) return;
    slot.text_color = colour;
    changed(i);
}

void CellModel::changed(int i) {
    const QModelIndex at = index(i);
    emit dataChanged(at, at);
}

int CellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const CalendarCell& c = cell(index.row());
    switch (role) {
        case CellEnabledRole:
            return c.enabled;
        case PressedRole:
            return c.pressed;
        case CellTextRole:
            return c.text;
        case ShortTextRole:
            return c.short_text;
        case SecondaryTextRole:
            return c.secondary;
        case SecondaryVisibleRole:
            return c.secondary_visible;
        case TextColorRole:
            return c.text_color.isValid() ? c.text_color : QColor(Qt::transparent);
        case HasTextColorRole:
            return c.text_color.isValid();
        case TodayRole:
            return c.today;
        case MarkersRole: {
            QVariantList dots;
            dots.reserve(c.markers.size());
            for (const QColor& colour : c.markers) dots.append(colour);
            return dots;
        }
        default:
            return {};
    }
}

QHash<int, QByteArray> CellModel::roleNames() const {
    return {
        {CellEnabledRole, "cellEnabled"},
        {PressedRole, "pressed"},
        {CellTextRole, "cellText"},
        {SecondaryTextRole, "secondaryText"},
        {SecondaryVisibleRole, "secondaryVisible"},
        {TextColorRole, "textColor"},
        {HasTextColorRole, "hasTextColor"},
        {TodayRole, "today"},
        {MarkersRole, "markers"},
        {ShortTextRole, "shortText"},
    };
}

}  // namespace orv
