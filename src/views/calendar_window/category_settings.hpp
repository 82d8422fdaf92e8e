// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CategorySettings: the lines of the colour-category popup, one per observance category in the
// table's order: its id, its name (the check box's label), its colour (the swatch) and whether it
// is switched on (the tick). Rebuilding sets the ticks without reporting anything; the user's
// toggles go to the window's controller.
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>
#include <vector>

namespace orv {

class CategorySettings : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The colour categories are made by the calendar window's controller.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    struct Line {
        QString id;
        QString name;
        QColor colour;
        bool enabled = true;
    };
    enum Role { IdRole = Qt::UserRole + 1, NameRole, SwatchRole, CheckedRole };

    using QAbstractListModel::QAbstractListModel;

    int count() const { return static_cast<int>(lines_.size()); }
    const Line& line(int i) const { return lines_.at(static_cast<std::size_t>(i)); }
    void rebuild(std::vector<Line> lines);
    void set_enabled(int i, bool enabled);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Line> lines_;
};

}  // namespace orv
