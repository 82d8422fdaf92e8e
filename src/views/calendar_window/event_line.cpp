// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/event_line.hpp"

#include <QStringList>

#include "common/text.hpp"

namespace orv {

QString ColourSquares::key(const QColor& colour) {
    const auto part = [](float v) { return QString::fromStdString(number_text(static_cast<double>(v))); };
    return part(colour.redF()) + u'_' + part(colour.greenF()) + u'_' + part(colour.blueF()) + u'_' +
           part(colour.alphaF());
}

const QImage& ColourSquares::square(const QColor& colour) {
    const QString k = key(colour);
    auto it = cache_.find(k);
    if (it == cache_.end()) {
        QImage image(kSide, kSide, QImage::Format_RGBA8888);
        image.fill(colour);
        it = cache_.insert(k, image);
    }
    return it.value();
}

QImage ColourSquares::square_for_key(const QString& k) {
    if (const auto it = cache_.constFind(k); it != cache_.cend()) return it.value();
    const QStringList parts = k.split(u'_');
    if (parts.size() != 4) return {};
    float v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toFloat(&ok);
        if (!ok || v[i] < 0 || v[i] > 1) return {};
    }
    return square(QColor::fromRgbF(v[0], v[1], v[2], v[3]));
}

ColourSquareProvider::ColourSquareProvider(std::shared_ptr<ColourSquares> squares)
    : QQuickImageProvider(QQuickImageProvider::Image), squares_(std::move(squares)) {}

QImage ColourSquareProvider::requestImage(const QString& id, QSize* size, const QSize& requested_size) {
    QImage image = squares_ ? squares_->square_for_key(id) : QImage();
    if (!image.isNull() && requested_size.isValid() && requested_size != image.size())
        image = image.scaled(requested_size);
    if (size) *size = image.size();
    return image;
}

void EventEntries::reset(QList<Entry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int EventEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EventEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= entries_.size()) return {};
    const Entry& e = entries_.at(index.row());
    if (role == ColourRole) return e.colour;
    if (role == TitleRole) return e.title;
    return {};
}

QHash<int, QByteArray> EventEntries::roleNames() const {
    return {{ColourRole, QByteArrayLiteral("colour")}, {TitleRole, QByteArrayLiteral("title")}};
}

EventLine::EventLine(std::shared_ptr<ColourSquares> squares, QObject* parent)
    : QObject(parent), squares_(std::move(squares)), entry_model_(new EventEntries(this)) {}

QString EventLine::square_url(const QColor& colour) {
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kImageProviderId), ColourSquares::key(colour));
}

void EventLine::clear(const QString& message) {
    if (entries_.isEmpty() && message_ == message) return;
    entries_.clear();
    tooltip_.clear();
    message_ = message;
    html_ = message.toHtmlEscaped();
    entry_model_->reset({});
    emit changed();
}

void EventLine::set_entries(QList<Entry> entries) {
    if (entries.isEmpty()) {
        clear();
        return;
    }
    if (message_.isEmpty() && entries == entries_) return;
    entries_ = std::move(entries);
    message_.clear();
    html_.clear();
    tooltip_.clear();
    bool first = true;
    for (const Entry& e : entries_) {
        // Five spaces between entries; the last one may break, so the text wraps between entries.
        if (!first) html_ += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp; ");
        squares_->square(e.colour);  // the view asks the provider for it by key
        html_ += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\">")
                     .arg(square_url(e.colour))
                     .arg(ColourSquares::kSide) +
                 (u' ' + e.title).toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
        if (!e.tooltip.isEmpty()) {
            if (!tooltip_.isEmpty()) tooltip_ += QStringLiteral("\n\n");
            tooltip_ += e.tooltip;
        }
        first = false;
    }
    QList<EventEntries::Entry> shown;
    shown.reserve(entries_.size());
    for (const Entry& e : entries_) shown.append({e.colour, e.title});
    entry_model_->reset(std::move(shown));
    emit changed();
}

}  // namespace orv
