// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Watches the settings file for changes made outside the widget (an editor, a script, a second
// program) and has the store read them again. Saves replace the file by renaming a temporary over
// it, which ends a watch on the file itself, so the folder is watched too and the file is watched
// again after each change. Bursts of events (an editor's write, then its rename) are taken as one.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace orv {

class Settings;

class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    // How long the file must stay quiet before it is read: an editor's save is several events.
    static constexpr int kSettleMs = 300;

    explicit SettingsWatcher(Settings& store, QObject* parent = nullptr);

    // Starts watching the store's file (and its folder).
    void start();

signals:
    // The store read new place, zone, calculation or notification choices from the file.
    void changed();

private:
    void rewatch();
    void settle();

    Settings& store_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace orv
