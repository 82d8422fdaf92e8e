// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A row of choices as a list model with the roles `code` and `name`, made from a list of
// {code, name} records (the languages offered, a view's own choices). The views read each row's
// texts as typed roles; a new list (a view's choices written again in another language) resets
// the rows.
#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <vector>

namespace orv {

class NamedChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The choices, each a record with the texts `code` and `name`; an entry that is not a record
    // gives a row with empty texts.
    Q_PROPERTY(QVariantList choices READ choices WRITE set_choices NOTIFY choicesChanged FINAL)
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    QVariantList choices() const { return choices_; }
    void set_choices(const QVariantList& choices);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void choicesChanged();

private:
    struct Choice {
        QString code, name;
    };
    QVariantList choices_;
    std::vector<Choice> rows_;
};

}  // namespace orv
