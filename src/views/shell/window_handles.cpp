// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_handles.hpp"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "settings/settings.hpp"
#include "shell/global.hpp"

namespace orv {

QSize resize_step(const QSize& start, const QPointF& total) {
    constexpr double kStep = 16.0;
    const double h = (total.x() * 9.0 + total.y() * 16.0) * kStep / 337.0;
    const double r = std::round((start.height() + h) / kStep);  // halves away from zero
    const int height = std::max(kMinimumNormalSize.height(), static_cast<int>(kStep * r));
    return {height * 9 / 16, height};
}

WindowHandles::WindowHandles(Global& global, QWindow* window, QObject* parent) : QObject(parent), g_(global) {
    set_window(window);
}

QRect fitted_on_screens(const QRect& frame, const QList<QRect>& areas, const QSize& minimum) {
    if (areas.isEmpty() || frame.isEmpty()) return frame;
    // Wholly on the screens, also across two of them: in reach as it is.
    QRegion off(frame);
    for (const QRect& a : areas) off -= QRegion(a);
    if (off.isEmpty()) return frame;
    QRect area = areas.front();
    qint64 best = -1;
    for (const QRect& a : areas) {
        const QRect common = a.intersected(frame);
        const qint64 overlap = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (overlap > best) {
            best = overlap;
            area = a;
        }
    }
    // Shrunk with its shape kept until it fits the screen both ways.
    QSize size = frame.size();
    const double scale = std::min({1.0, double(area.width()) / size.width(), double(area.height()) / size.height()});
    if (scale < 1.0) {
        size = QSize(int(std::floor(size.width() * scale)), int(std::floor(size.height() * scale)));
        size = size.expandedTo(minimum);
    }
    // Then moved inside it; a screen smaller than the minimum keeps the top-left corner in reach.
    const int x = std::max(area.left(), std::min(frame.x(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.top() + area.height() - size.height()));
    return {QPoint(x, y), size};
}

void bring_onto_screens(QWindow* window, const QSize& minimum) {
    if (!window) return;
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    const QRect frame(window->position(), window->size());
    const QRect fitted = fitted_on_screens(frame, areas, minimum);
    if (fitted == frame) return;
    window->setPosition(fitted.topLeft());
    window->resize(fitted.size());
}

void WindowHandles::set_window(QWindow* window) {
    window_ = window;
    if (!window_) return;
    window_->setMinimumSize(kMinimumNormalSize);
    Settings& s = g_.settings();
    if (s.minik()) return;  // the strip finds its own place when it shows
    bring_onto_screens(window_, kMinimumNormalSize);
    s.set_normal_pos(window_->position());
    s.set_normal_size(window_->size());
}

void WindowHandles::tasiyici_press(QPointF screen_pos) {
    if (!window_) return;
    drag_following_ = true;
    drag_start_pos_ = window_->position();
    drag_start_pointer_ = screen_pos;
}

void WindowHandles::tasiyici_move(QPointF screen_pos) {
    if (!drag_following_ || !window_) return;
    const QPointF moved = screen_pos - drag_start_pointer_;
    window_->setPosition(drag_start_pos_ + moved.toPoint());
}

void WindowHandles::tasiyici_release() {
    if (!drag_following_ || !window_) return;
    drag_following_ = false;
    if (g_.settings().minik()) {
        g_.settings().set_small_pos(window_->position());
    } else {
        g_.settings().set_normal_pos(window_->position());
    }
    g_.save();
}

void WindowHandles::resize_press(QPointF screen_pos) {
    if (g_.settings().minik() || !window_) return;
    resize_following_ = true;
    resize_start_size_ = window_->size();
    resize_start_pointer_ = screen_pos;
}

void WindowHandles::resize_move(QPointF screen_pos) {
    if (!resize_following_ || !window_) return;
    window_->resize(resize_step(resize_start_size_, screen_pos - resize_start_pointer_));
}

void WindowHandles::resize_release() {
    if (g_.settings().minik() || !resize_following_ || !window_) return;
    resize_following_ = false;
    g_.settings().set_normal_size(window_->size());
    g_.save();
}

}  // namespace orv
