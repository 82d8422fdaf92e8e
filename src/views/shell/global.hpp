// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Global: the window side of the settings. It sets up the main window, brings it back where the
// settings keep it, answers the window system's close requests (save, then quit) and carries out
// the reset; write_con is its one entry onto the settings model's saves. The settings themselves,
// and the file, are the Settings object's (settings/settings.hpp), which the composition root
// owns and hands in.
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

namespace orv {

class Settings;

class Global : public QObject {
    Q_OBJECT
public:
    explicit Global(Settings& settings, QObject* parent = nullptr);

    // The window's first size, and its base shape: 9:16.
    static constexpr QSize kStartSize{360, 640};

    Settings& settings() const { return settings_; }

    // Start-up, steps 1-5: always on top, centred at 360 x 640, per-pixel transparent, close
    // requests routed here; the settings' window position and size take the window's. Optional:
    // without a window the settings work alone.
    void setup_window(QWindow* window);
    QWindow* window() const { return window_; }

    // Start-up, steps 6-8: the settings load (Settings::load); a loaded file moves and resizes
    // the window to its normal position and size, brought back onto a screen when it lies on
    // none. A fresh file takes the window's place as it is.
    void load();

    // Saves the settings: "Ayarlar" and "Notlar" always, "Seçenekler" and "Bildirimler" too when
    // `full`. Then, with `kapat`, asks the application to quit; with `kill`, deletes opts.ini and
    // asks for a quit and a restart. Returns whether the file was written (callers are free to
    // ignore it). The named forms below say which save a caller makes.
    bool write_con(bool kapat = false, bool full = false, bool kill = false);
    // The everyday save: the window, the display choices and the notes.
    bool save() { return write_con(); }
    // The close button and the window system's close request.
    bool save_and_quit() { return write_con(true, false); }
    // The confirmed reset: save, delete the file, quit and start again afresh.
    bool save_and_reset() { return write_con(false, false, true); }

    // Takes the window's present position (and, in normal mode, size) into the settings of the
    // current mode: the window manager may have moved the window behind the handles' back.
    void remember_window();

signals:
    // The application should quit (connected to QCoreApplication::quit by the application).
    void quit_requested();
    // The window system asked to close; the close save follows (open editors store what they hold).
    void closing();
    // The application should start again once it has exited (after a reset).
    void restart_requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keep_on_a_screen();

    Settings& settings_;
    QPointer<QWindow> window_;
};

}  // namespace orv
