// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "global.hpp"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

#include "settings/settings.hpp"

namespace orv {

namespace {

// A window never needs more than four times the largest screen's side (no screen: a large one).
SettingsReadContext read_context() {
    int side = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        side = std::max({side, screen->geometry().width(), screen->geometry().height()});
    SettingsReadContext c;
    c.max_window_side = 4.0 * (side > 0 ? side : 8192);
    return c;
}

}  // namespace

Global::Global(Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {
    settings_.set_read_context(read_context);
}

void Global::setup_window(QWindow* window) {
    window_ = window;
    if (!window) return;
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window->setFlag(Qt::FramelessWindowHint, true);
    const auto centre = [window] {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    };
    centre();
    window->resize(kStartSize);
    centre();
    settings_.set_normal_pos(window->position());
    settings_.set_small_pos(window->position());
    settings_.set_normal_size(window->size());
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) quick->setColor(Qt::transparent);
    window->installEventFilter(this);
}

bool Global::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) {
        // The window system asked to close: keep the window until the settings are saved, then quit.
        event->ignore();
        emit closing();
        remember_window();
        save_and_quit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Global::load() {
    if (window_) {
        // A fresh file, and a file without the window's keys, hold the window as it stands.
        settings_.set_normal_pos(window_->position());
        settings_.set_normal_size(window_->size());
    }
    if (settings_.load() && window_) {
        window_->setPosition(settings_.normal_pos());
        window_->resize(settings_.normal_size());
        keep_on_a_screen();
    }
}

void Global::keep_on_a_screen() {
    // A frameless window saved on a screen that is gone (a monitor unplugged) could never be
    // grabbed again: bring it back to the centre of the primary screen.
    const QRect frame(window_->position(), window_->size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame)) return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    settings_.set_normal_pos(primary->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    window_->setPosition(settings_.normal_pos());
}

void Global::remember_window() {
    if (!window_) return;
    if (settings_.minik()) {
        settings_.set_small_pos(window_->position());
    } else {
        settings_.set_normal_pos(window_->position());
        settings_.set_normal_size(window_->size());
    }
}

bool Global::write_con(bool kapat, bool full, bool kill) {
    const bool saved = full ? settings_.save_all() : settings_.save();
    if (kapat) emit quit_requested();
    if (kill) {
        emit restart_requested();
        settings_.remove_file();
        emit quit_requested();
    }
    return saved;
}

}  // namespace orv
