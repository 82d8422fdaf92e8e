// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choice_model.hpp"

#include <QVariantMap>

namespace orv {

ChoiceModel::ChoiceModel(QObject* parent) : QAbstractListModel(parent) {}

void ChoiceModel::set_rows(const QVariantList& rows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(rows.size()));
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        rows_.push_back({map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("value"))});
    }
    endResetModel();
    emit rowsChanged();
}

QVariantList ChoiceModel::rows() const {
    QVariantList out;
    for (const Row& r : rows_) out.append(QVariantMap{{QStringLiteral("label"), r.label}, {QStringLiteral("value"), r.value}});
    return out;
}

int ChoiceModel::index_of(const QVariant& value) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QVariant& v = rows_[i].value;
        // A number is the same number whatever its type (a QML number is a double, a row's an int).
        const bool numbers = v.canConvert<double>() && value.canConvert<double>() &&
                             v.typeId() != QMetaType::QString && value.typeId() != QMetaType::QString;
        // Otherwise only the same type: a number's text is not the number.
        if (numbers ? v.toDouble() == value.toDouble() : v.typeId() == value.typeId() && v == value)
            return static_cast<int>(i);
    }
    return -1;
}

QString ChoiceModel::label_at(int row) const {
    return row >= 0 && row < count() ? rows_[static_cast<std::size_t>(row)].label : QString();
}

QVariant ChoiceModel::value_at(int row) const {
    return row >= 0 && row < count() ? rows_[static_cast<std::size_t>(row)].value : QVariant();
}

int ChoiceModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ChoiceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    if (role == LabelRole || role == Qt::DisplayRole) return r.label;
    if (role == ValueRole) return r.value;
    return {};
}

QHash<int, QByteArray> ChoiceModel::roleNames() const {
    return {{LabelRole, "label"}, {ValueRole, "value"}};
}

}  // namespace orv
