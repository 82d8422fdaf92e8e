// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What is wrong with a laid-out screen: two controls that overlap, a control or a text outside
// the area it belongs to, a text that is cut (elided, or wider than its item without wrapping).
// A control is what `is_control` says; its own parts are its business, its texts excepted. With
// `texts_are_controls`, a text that no control holds is one too, by the part it paints (a screen
// of labels, such as the main screen). Inside a scrolling area an item may lie outside the area:
// it is scrolled to; a clipping ancestor hides what lies outside it.
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace orv::testing {

inline bool layout_shown(const QQuickItem* item) { return item->isVisible() && item->opacity() > 0; }

inline bool layout_is_text(const QQuickItem* item) {
    return QString::fromLatin1(item->metaObject()->className()) == QLatin1String("QQuickText");
}

inline bool layout_scrolls(const QQuickItem* item) {
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
        const QString type = QString::fromLatin1(p->metaObject()->className());
        if (type.startsWith(QLatin1String("QQuickFlickable")) || type.startsWith(QLatin1String("QQuickListView")) ||
            type.startsWith(QLatin1String("RichPage")))
            return true;
    }
    return false;
}

inline bool layout_holds(const QQuickItem* outer, const QQuickItem* inner) {
    for (const QQuickItem* p = inner; p; p = p->parentItem())
        if (p == outer) return true;
    return false;
}

inline QRectF layout_scene_rect(const QQuickItem* item, QRectF local = {}) {
    if (local.isNull()) local = QRectF(0, 0, item->width(), item->height());
    return item->mapRectToScene(local);
}

// The part of a text's item that its text paints: its content, placed by its alignment; of a
// line of plain text, the ink of its glyphs (a large clock's line leaves room above its digits).
inline QRectF painted_rect(const QQuickItem* text) {
    const qreal w = text->width(), h = text->height();
    const qreal cw = std::min(w, text->property("contentWidth").toReal());
    const qreal ch = std::min(h, text->property("contentHeight").toReal());
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal x = horizontal & Qt::AlignRight ? w - cw : horizontal & Qt::AlignHCenter ? (w - cw) / 2 : 0;
    const qreal y = vertical & Qt::AlignBottom ? h - ch : vertical & Qt::AlignVCenter ? (h - ch) / 2 : 0;
    QRectF box(x, y, cw, ch);
    const QString shown = text->property("text").toString();
    if (text->property("lineCount").toInt() == 1 && !shown.contains(QLatin1Char('<'))) {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const qreal line_top = y + (ch - metrics.height()) / 2;
        const QRectF ink = metrics.tightBoundingRect(shown);
        box = QRectF(x, line_top + metrics.ascent() + ink.top(), cw, ink.height()).intersected(box);
    }
    return layout_scene_rect(text, box);
}

// The part of an item on screen: its rectangle within every clipping ancestor's.
inline QRectF seen_rect(const QQuickItem* item, bool painted = false) {
    QRectF r = painted ? painted_rect(item) : layout_scene_rect(item);
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->clip()) r = r.intersected(layout_scene_rect(p));
    return r;
}

inline QString layout_name(const QQuickItem* item) {
    const QString text = item->property("text").toString();
    return QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0) + " " +
           (item->objectName().isEmpty() ? QString() : item->objectName() + " ") +
           (text.isEmpty() ? QString() : "\"" + text.left(40) + "\"");
}

struct LayoutItems {
    QList<QQuickItem*> texts;     // every text shown, for the cut check
    QList<QQuickItem*> controls;  // what must not overlap
};

inline void collect_layout(QQuickItem* at, const std::function<bool(const QQuickItem*)>& is_control,
                           bool texts_are_controls, LayoutItems& found) {
    if (!layout_shown(at)) return;
    if (layout_is_text(at)) {
        found.texts << at;
        if (texts_are_controls && !at->property("text").toString().trimmed().isEmpty()) found.controls << at;
    }
    if (is_control(at)) {
        found.controls << at;
        std::function<void(QQuickItem*)> inner = [&](QQuickItem* i) {
            if (!layout_shown(i)) return;
            if (layout_is_text(i)) found.texts << i;
            for (QQuickItem* c : i->childItems()) inner(c);
        };
        for (QQuickItem* c : at->childItems()) inner(c);
        return;
    }
    for (QQuickItem* child : at->childItems()) collect_layout(child, is_control, texts_are_controls, found);
}

// The faults of what `items` holds within `area` (scene coordinates).
inline QStringList layout_faults(const LayoutItems& items, const QRectF& area) {
    QStringList found;
    const auto rect_of = [](const QQuickItem* item) { return seen_rect(item, layout_is_text(item)).adjusted(1, 1, -1, -1); };
    const QList<QQuickItem*>& controls = items.controls;
    for (int i = 0; i < controls.size(); ++i) {
        const QRectF a = rect_of(controls[i]);
        if (a.isEmpty()) continue;  // scrolled out of sight, or nothing painted
        if (!layout_scrolls(controls[i]) && !area.contains(a)) found << "outside: " + layout_name(controls[i]);
        for (int j = i + 1; j < controls.size(); ++j) {
            if (layout_holds(controls[i], controls[j]) || layout_holds(controls[j], controls[i])) continue;
            if (a.intersects(rect_of(controls[j])))
                found << "overlap: " + layout_name(controls[i]) + " / " + layout_name(controls[j]);
        }
    }
    for (QQuickItem* t : items.texts) {
        if (t->property("text").toString().trimmed().isEmpty()) continue;
        if (t->property("truncated").toBool()) found << "cut: " + layout_name(t);
        const bool wraps = t->property("wrapMode").toInt() != 0;
        const bool fits = t->property("fontSizeMode").toInt() != 0;  // shrinks its font to fit
        if (!wraps && !fits && t->implicitWidth() > t->width() + 1)
            found << QString("wider than its item (%1 > %2): ").arg(t->implicitWidth()).arg(t->width()) +
                         layout_name(t);
        // A text that shrinks to fit, and still does not at its smallest size, runs past its item.
        if (fits && !wraps && t->property("contentWidth").toReal() > t->width() + 1)
            found << QString("wider than its item at its smallest size (%1 > %2): ")
                             .arg(t->property("contentWidth").toReal())
                             .arg(t->width()) +
                         layout_name(t);
        if (!layout_scrolls(t) && !area.contains(seen_rect(t, true).adjusted(1, 1, -1, -1)))
            found << "outside: " + layout_name(t);
    }
    return found;
}

}  // namespace orv::testing
