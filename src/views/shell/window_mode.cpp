// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window_mode.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

namespace orv {

namespace {

// A mini position saved on a screen that is gone (a monitor unplugged) would leave the strip where
// it can never be grabbed: it comes back to the centre of the primary screen.
QPoint on_a_screen(const QPoint& pos, const QSize& size) {
    const QRect frame(pos, size);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame)) return pos;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2)
                   : pos;
}

void keep_on_top(QWindow* w) {
    if (w && !(w->flags() & Qt::WindowStaysOnTopHint)) w->setFlag(Qt::WindowStaysOnTopHint, true);
}

}  // namespace

bool WindowMode::to_mini() {
    if (mode_ == Mode::Mini) return false;
    // The stored mode at start-up brings the strip back where it was; a switch by the user puts
    // it where the widget stands, its top-left corner.
    Settings& s = g_.settings();
    const bool restoring = s.minik();
    QWindow* w = g_.window();
    if (w && !restoring) s.set_small_pos(w->position());
    if (w) {
        s.set_normal_pos(w->position());
        s.set_normal_size(w->size());
    }
    g_.save();  // minik is still false here; it reaches the file with the next save
    s.set_minik(true);
    if (w) {
        s.set_small_pos(on_a_screen(s.small_pos(), kMiniSize));
        w->setPosition(s.small_pos());
    }
    mode_ = Mode::Mini;
    emit modeChanged();  // the strip shows, the content takes the mini base size
    if (w) {
        w->setMinimumSize(kMiniSize);  // the grip's minimum serves the normal mode only
        w->resize(kMiniSize);
        keep_on_top(w);
    }
    return true;
}

bool WindowMode::to_normal() {
    if (mode_ == Mode::Normal) return false;
    Settings& s = g_.settings();
    QWindow* w = g_.window();
    if (w) s.set_small_pos(w->position());
    g_.save();  // minik is still true here
    s.set_minik(false);
    mode_ = Mode::Normal;
    emit modeChanged();  // the content takes the normal base size, the strip hides
    if (w) {
        w->setPosition(s.normal_pos());
        w->resize(s.normal_size());
        w->setMinimumSize(kMinimumNormalSize);
        // The screens may have changed while the strip was shown.
        bring_onto_screens(w, kMinimumNormalSize);
        keep_on_top(w);
    }
    return true;
}

}  // namespace orv
