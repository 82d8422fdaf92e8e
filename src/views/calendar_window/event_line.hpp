// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// EventLine: a detail row under a calendar grid. It lists observances as a small colour square
// and a title each, as rich text whose squares are inline images from the colour-square cache,
// and collects a tooltip text (title, description, source) for every entry.
//
// ColourSquares: the colour-square cache, a 10 x 10 image per distinct colour, under the key of
// the colour's red, green, blue and alpha in 0..1 written as numbers and joined by "_". It only
// grows. The view reaches it through the image provider `ColourSquareProvider` at
// "image://<kImageProviderId>/<key>".
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QAbstractListModel>
#include <QQuickImageProvider>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace orv {

class ColourSquares {
public:
    static constexpr int kSide = 10;  // pixels

    static QString key(const QColor& colour);
    // The cached square of `colour`, made on a miss.
    const QImage& square(const QColor& colour);
    // The square under `key`, made from the key on a miss; a null image for a malformed key.
    QImage square_for_key(const QString& key);
    qsizetype size() const { return cache_.size(); }

private:
    QHash<QString, QImage> cache_;
};

class ColourSquareProvider : public QQuickImageProvider {
public:
    explicit ColourSquareProvider(std::shared_ptr<ColourSquares> squares);
    QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;
    void set_squares(std::shared_ptr<ColourSquares> squares) { squares_ = std::move(squares); }

private:
    std::shared_ptr<ColourSquares> squares_;
};

inline constexpr const char* kImageProviderId = "orv_calendar_colours";

// The entries of an EventLine as a list model with the roles `colour` and `title`.
class EventEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A detail row's entries belong to the row.")

public:
    enum Role { ColourRole = Qt::UserRole + 1, TitleRole };
    struct Entry {
        QColor colour;
        QString title;
    };
    using QAbstractListModel::QAbstractListModel;
    void reset(QList<Entry> entries);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Entry> entries_;
};

class EventLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A detail row is made by the calendar window's controller.")
    // The row's rich text: squares as inline images, titles, or a plain message.
    Q_PROPERTY(QString html READ html NOTIFY changed FINAL)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed FINAL)
    // The plain message of a cleared row, and the entries for a view that lays them out itself
    // (a list model with the roles `colour` and `title`).
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(orv::EventEntries* entry_model READ entry_model CONSTANT FINAL)
public:
    struct Entry {
        QColor colour;
        QString title;
        QString tooltip;  // joins the row's tooltip text
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    EventLine(std::shared_ptr<ColourSquares> squares, QObject* parent = nullptr);

    QString html() const { return html_; }
    QString tooltip() const { return tooltip_; }
    const QList<Entry>& entries() const { return entries_; }
    QString message() const { return message_; }
    EventEntries* entry_model() const { return entry_model_; }
    // The image URL of a colour's square.
    static QString square_url(const QColor& colour);

    // Empties the row and its tooltip; a message that is not "" is then shown as plain text.
    void clear(const QString& message = {});
    // Replaces the row's content by `entries`, the first without a separator and every later one
    // after five spaces. One change at most, so that a view lays the row out once.
    void set_entries(QList<Entry> entries);

signals:
    void changed();

private:
    std::shared_ptr<ColourSquares> squares_;
    EventEntries* entry_model_;
    QList<Entry> entries_;
    QString message_;
    QString html_;
    QString tooltip_;
};

}  // namespace orv
