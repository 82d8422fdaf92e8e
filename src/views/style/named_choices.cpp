// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "named_choices.hpp"

#include <QVariantMap>

namespace orv {

void NamedChoices::set_choices(const QVariantList& choices) {
    if (choices == choices_) return;
    beginResetModel();
    choices_ = choices;
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(choices.size()));
    for (const QVariant& c : choices) {
        const QVariantMap record = c.toMap();
        rows_.push_back({record.value(QStringLiteral("code")).toString(), record.value(QStringLiteral("name")).toString()});
    }
    endResetModel();
    emit choicesChanged();
}

int NamedChoices::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NamedChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Choice& c = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case CodeRole: return c.code;
    case Qt::DisplayRole:
    case NameRole: return c.name;
    default: return {};
    }
}

QHash<int, QByteArray> NamedChoices::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}};
}

}  // namespace orv
