// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the composition root hands the main screen besides the day's services, for a test that
// builds a main screen by itself: the start-with-system entry, the notice deliverers and the
// scheduler.
#include "autostart/auto_start.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notifier.hpp"
#include "shell/control_or.hpp"

namespace orv {

struct MainScreenParts {
    AutoStart autostart;
    TrayNotifier tray;
    DBusNotifier bus{&tray};
    NotificationScheduler scheduler{&bus};

    void hand_to(ControlOR& c) {
        c.use_autostart(&autostart);
        c.use_notifiers(&bus, &tray);
        c.use_scheduler(&scheduler);
    }
};

}  // namespace orv
