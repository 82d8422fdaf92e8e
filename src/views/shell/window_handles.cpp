#include "window_handles.hpp"

#include <cmath>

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

void WindowHandles::set_window(QWindow* window) {
    window_ = window;
    if (window_) window_->setMinimumSize(kMinimumNormalSize);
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
    if (g_.minik) {
        g_.small_pos = window_->position();
    } else {
        g_.normal_pos = window_->position();
    }
    g_.write_con();
}

void WindowHandles::resize_press(QPointF screen_pos) {
    if (g_.minik || !window_) return;
    resize_following_ = true;
    resize_start_size_ = window_->size();
    resize_start_pointer_ = screen_pos;
}

void WindowHandles::resize_move(QPointF screen_pos) {
    if (!resize_following_ || !window_) return;
    window_->resize(resize_step(resize_start_size_, screen_pos - resize_start_pointer_));
}

void WindowHandles::resize_release() {
    if (g_.minik || !resize_following_ || !window_) return;
    resize_following_ = false;
    g_.normal_size = window_->size();
    g_.write_con();
}

}  // namespace orv
