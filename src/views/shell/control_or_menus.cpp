// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ControlOR's window modes, settings menu, popups, options, notes, articles, reset, web link and
// mini date label.
#include <QClipboard>
#include <QGuiApplication>
#include <QtDebug>

#include "language/language_service.hpp"
#include "autostart/auto_start.hpp"
#include "notify/notification_options.hpp"
#include "shell/control_or.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"

#ifndef ORV_WEB_URL
#define ORV_WEB_URL ""
#endif

namespace orv {

using Popup = PopupMenu::Popup;

// ---------------------------------------------------------------- window modes

void ControlOR::Minimize() {
    if (!mode_->to_mini()) return;
    tick();
}

void ControlOR::Maximize() {
    if (!mode_->to_normal()) return;
    Minik()->set_tarih_visible(false);
    tick();
}

// ---------------------------------------------------------------- reset

void ControlOR::Sifirla() { menu_->set_open(Popup::ResetConfirm); }

void ControlOR::Sifirci_confirmed() {
    menu_->close(Popup::ResetConfirm);
    g_.remember_window();
    g_.save_and_reset();
}

void ControlOR::Sifirci_cancelled() { menu_->close(Popup::ResetConfirm); }

// ---------------------------------------------------------------- settings menu and popups

void ControlOR::Ayarlar() { menu_->show(Popup::Menu, !AyarlarPop()); }

void ControlOR::Secenekler() { menu_->set_open(Popup::Options); }

void ControlOR::Yazilar() { menu_->set_open(Popup::Articles); }

void ControlOR::Programlar() { menu_->set_open(Popup::Notes); }

void ControlOR::Hakkinda() { menu_->set_open(Popup::AboutProgram); }

void ControlOR::Hakkimizda() { menu_->set_open(Popup::AboutMakers); }

void ControlOR::popup_gone(Popup p) {
    switch (p) {
        case Popup::Options:
            take_over_options();
            break;
        case Popup::Notes:
            settings_.set_notlar(notlar_.toStdString());
            g_.save();
            break;
        case Popup::Articles:
            articles_->show_list();  // the next opening starts at the list
            break;
        default:
            break;
    }
}

void ControlOR::settle_popups() {
    menu_->close(Popup::Options);
    menu_->close(Popup::Notes);
}

// ---------------------------------------------------------------- options

void ControlOR::set_controls_from_settings() {
    options_->load(settings_);
    screen_->set_weekday_line(g3());  // the stored choice, also for the day already shown
    const int index = std::max(0, LanguageService::index_of(dil_));
    if (index != dil_index_) {
        dil_index_ = index;
        emit optionsChanged();
    }
    set_notlar(QString::fromStdString(settings_.notlar()));
    static_cast<NotificationOptions*>(bildirimler())->load(settings_.bildirimler());
}

void ControlOR::set_g3(bool on) {
    options_->set_display(OptionsDraft::Weekday, on);
    screen_->set_weekday_line(on);  // the weekday line of the Gregorian date
}

void ControlOR::set_Dil(int index) {
    const auto& offered = LanguageService::offered();
    if (index < 0 || index >= offered.size()) return;
    const QString code = QString::fromLatin1(offered[index].code);
    settings_.set_dil(code.toStdString());  // the user's choice; it reaches the file with the next save
    set_language(code);
}

int ControlOR::saat_bicimi() const {
    const auto spellings = clock_choice_spellings();
    for (std::size_t i = 0; i < spellings.size(); ++i)
        if (spellings[i].choice == options_->clock()) return static_cast<int>(i);
    return 0;
}

void ControlOR::set_saat_bicimi(int index) {
    const auto spellings = clock_choice_spellings();
    if (index < 0 || static_cast<std::size_t>(index) >= spellings.size()) return;
    options_->set_clock(spellings[static_cast<std::size_t>(index)].choice);
}

void ControlOR::apply_display_settings() {
    conv().set_day_adjustment(settings_.hicri_duzeltme());
    set_shown_clock(clock_style(settings_.saat_bicimi(), dil_.toStdString()));
}

void ControlOR::take_over_options() {
    const int adjustment_before = settings_.hicri_duzeltme();
    const ClockChoice clock_before = settings_.saat_bicimi();
    options_->apply_to(settings_);
    if (autoS_) {
        // Also when the toggle did not change: the entry may have been removed behind our back.
        if (settings_.oto_ac()) {
            autoS_->add_to_startup();
        } else {
            autoS_->remove_from_startup();
        }
    }
    settings_.set_bildirimler(static_cast<NotificationOptions*>(bildirimler())->settings());
    settings_.stage_notifications();
    g_.save();
    if (settings_.hicri_duzeltme() != adjustment_before || settings_.saat_bicimi() != clock_before) {
        // The dates, the times' texts and the holy-day reminders follow at once: the day is shown
        // again, which plans its notifications too.
        apply_display_settings();
        if (cycle_->day()) {
            show_day();
            return;
        }
    }
    // The day's notifications follow the new choices at once.
    schedule_notifications();
    // The table shows the new sections at once; the dial follows at the next daily calculation.
    screen_->rebuild_table(settings_.vakit_goster());
}

// ---------------------------------------------------------------- notes

void ControlOR::set_notlar(const QString& text) {
    if (text == notlar_) return;
    notlar_ = text;
    emit notlarChanged();
}

// ---------------------------------------------------------------- articles

void ControlOR::Yazi(int n) { articles_->show(n); }

void ControlOR::YaziKapat() { articles_->show_list(); }

// ---------------------------------------------------------------- re-running the setup wizard

void ControlOR::Ayarlarr() {
    menu_->close(Popup::Menu);
    if (!isSignalConnected(QMetaMethod::fromSignal(&ControlOR::wizard_requested))) {
        qWarning("The setup wizard is not available.");
        return;
    }
    // The wizard opens on its place page, without the way back to the welcome page and with
    // vazgec, which only hides it; its lists need the city directory.
    need_city_directory([this] { emit wizard_requested(); });
}

// ---------------------------------------------------------------- web link

QString ControlOR::web_adresi() const { return QStringLiteral(ORV_WEB_URL); }

void ControlOR::Web() {
    menu_->close(Popup::Menu);
    if (web_adresi().isEmpty()) return;  // a build without a web site shows no link
    const QUrl url(web_adresi());
    if (!url.isValid() || !open_url_ || !open_url_(url))
        qWarning().noquote() << "The web site could not be opened:" << web_adresi();
}

// ---------------------------------------------------------------- calendar window

int ControlOR::calendar_week_end(int hafta_son_gun) { return hafta_son_gun == 0 ? 7 : hafta_son_gun; }

// ---------------------------------------------------------------- mini date label

void ControlOR::year_entered() { Minik()->set_tarih_visible(true); }

void ControlOR::year_left() { Minik()->set_tarih_visible(false); }

void ControlOR::year_pressed() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(Minik()->tarih());
    Minik()->set_tarih_visible(false);
}

}  // namespace orv
