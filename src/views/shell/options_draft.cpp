// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/options_draft.hpp"

#include <algorithm>

#include "settings/settings.hpp"

namespace orv {

void OptionsDraft::set_autostart(bool on) {
    if (autostart_ == on) return;
    autostart_ = on;
    emit changed();
}

void OptionsDraft::set_section(std::size_t i, bool on) {
    if (i >= sections_.size() || sections_[i] == on) return;
    sections_[i] = on;
    emit changed();
}

void OptionsDraft::set_display(std::size_t i, bool on) {
    if (i >= displays_.size() || displays_[i] == on) return;
    displays_[i] = on;
    emit changed();
}

void OptionsDraft::set_hijri_adjustment(int days) {
    days = std::clamp(days, kMinHijriAdjustment, kMaxHijriAdjustment);
    if (hijri_adjustment_ == days) return;
    hijri_adjustment_ = days;
    emit changed();
}

void OptionsDraft::set_clock(ClockChoice choice) {
    if (clock_ == choice) return;
    clock_ = choice;
    emit changed();
}

void OptionsDraft::load(const Settings& settings) {
    autostart_ = settings.oto_ac();
    sections_ = settings.vakit_goster();
    displays_ = settings.gun_goster();
    hijri_adjustment_ = settings.hicri_duzeltme();
    clock_ = settings.saat_bicimi();
    emit changed();
}

void OptionsDraft::apply_to(Settings& settings) const {
    settings.set_oto_ac(autostart_);
    settings.set_vakit_goster(sections_);
    settings.set_gun_goster(displays_);
    settings.set_hicri_duzeltme(hijri_adjustment_);
    settings.set_saat_bicimi(clock_);
}

}  // namespace orv
