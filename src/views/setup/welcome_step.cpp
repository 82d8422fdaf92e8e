// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "welcome_step.hpp"

namespace orv {

WelcomeStep::WelcomeStep(std::function<QString()> language, std::function<QVariantList()> languages,
                         QObject* parent)
    : QObject(parent), language_(std::move(language)), languages_(std::move(languages)) {}

}  // namespace orv
