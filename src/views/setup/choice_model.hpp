// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ChoiceModel: a selector's rows, each a label in the wizard's language and the value the row
// stands for (a number or a settings file's text), in the order shown. The roles `label` and
// `value` reach a view's delegates; count, index_of, label_at and value_at the selector itself.
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace orv {

class ChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A selector's rows belong to the page controller that offers them.")
    // The number of rows, notified at every refill (a binding on a row's label reads it to follow
    // a change of the language).
    Q_PROPERTY(int count READ count NOTIFY rowsChanged FINAL)

public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole };

    explicit ChoiceModel(QObject* parent = nullptr);

    // The rows from {label, value} maps; the view is reset.
    void set_rows(const QVariantList& rows);
    // The rows as {label, value} maps.
    QVariantList rows() const;

    int count() const { return static_cast<int>(rows_.size()); }
    // The first row whose value is `value` (numbers compare by value); -1 for none.
    Q_INVOKABLE int index_of(const QVariant& value) const;
    // Row `row`'s label and value; "" and an invalid value outside the rows.
    Q_INVOKABLE QString label_at(int row) const;
    Q_INVOKABLE QVariant value_at(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();

private:
    struct Row {
        QString label;
        QVariant value;
    };
    std::vector<Row> rows_;
};

}  // namespace orv
