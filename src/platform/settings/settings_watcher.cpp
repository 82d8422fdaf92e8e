// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settings_watcher.hpp"

#include <QDir>
#include <QFileInfo>

#include "settings/settings.hpp"

namespace orv {

SettingsWatcher::SettingsWatcher(Settings& store, QObject* parent) : QObject(parent), store_(store) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::settle);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

void SettingsWatcher::start() { rewatch(); }

void SettingsWatcher::rewatch() {
    const QFileInfo file(store_.path());
    const QString folder = file.absolutePath();
    if (QFileInfo(folder).isDir() && !watcher_.directories().contains(folder)) watcher_.addPath(folder);
    if (file.exists() && !watcher_.files().contains(file.absoluteFilePath())) watcher_.addPath(file.absoluteFilePath());
}

void SettingsWatcher::settle() {
    rewatch();
    // The widget's own saves read back as what it holds: nothing changes, nothing is sent.
    if (store_.reload_from_disk()) emit changed();
}

}  // namespace orv
