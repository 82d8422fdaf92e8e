// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frameless window's own handles: the drag handle `tasiyici` moves the window in either mode,
// the resize grip `resize` resizes it in normal mode in 16-pixel steps that keep the 9:16 shape.
// The pointer positions handed in are screen positions; at the end of a drag the new position or
// size goes into the settings, and the file is saved.
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QRect>
#include <QList>
#include <QWindow>

namespace orv {

class Global;

// The smallest normal window the grip allows (the mini strip is smaller and keeps its own size).
inline constexpr QSize kMinimumNormalSize{180, 320};

// The grip's size for a total pointer movement (screen pixels) since the drag began: the movement
// projected onto the 9:16 diagonal (337 = 9*9 + 16*16, so k*(9, 16) pixels add 16*k to the height),
// the height snapped to a multiple of 16 counted from zero, at least 320, the width 9/16 of it.
QSize resize_step(const QSize& start, const QPointF& total_movement);

// A window's frame brought onto the screens, `areas` being their available geometries: on the
// screen it overlaps most (the first one when it overlaps none), no larger than that screen in
// either direction (shrunk with its shape kept, but not below `minimum`), and wholly inside it.
// A frame that already lies wholly on the screens (also across two) comes back as it is.
QRect fitted_on_screens(const QRect& frame, const QList<QRect>& areas, const QSize& minimum);

// The window moved and resized onto the screens it can be reached on (fitted_on_screens() of
// every screen's available geometry).
void bring_onto_screens(QWindow* window, const QSize& minimum);

class WindowHandles : public QObject {
    Q_OBJECT
public:
    explicit WindowHandles(Global& global, QWindow* window = nullptr, QObject* parent = nullptr);

    // The window the handles act on; sets its minimum size (180 x 320) and brings a window that
    // is stored larger than its screen, or partly off the screens, onto them (the dates and the
    // grip are then in reach), the settings' normal position and size with it.
    void set_window(QWindow* window);

    // The drag handle: press and release of the left button, and every pointer motion meanwhile.
    Q_INVOKABLE void tasiyici_press(QPointF screen_pos);
    Q_INVOKABLE void tasiyici_move(QPointF screen_pos);
    Q_INVOKABLE void tasiyici_release();

    // The resize grip; presses and releases in mini mode are ignored.
    Q_INVOKABLE void resize_press(QPointF screen_pos);
    Q_INVOKABLE void resize_move(QPointF screen_pos);
    Q_INVOKABLE void resize_release();

    bool dragging() const { return drag_following_; }
    bool resizing() const { return resize_following_; }

private:
    Global& g_;
    QPointer<QWindow> window_;

    bool drag_following_ = false;
    QPoint drag_start_pos_;
    QPointF drag_start_pointer_;

    bool resize_following_ = false;
    QSize resize_start_size_;
    QPointF resize_start_pointer_;
};

}  // namespace orv
