// ControlOR's window modes, settings menu, popups, options, notes, articles, reset, web link,
// calendar button and mini date label.
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QWindow>
#include <QtDebug>

#include "app/language_service.hpp"
#include "autostart/auto_start.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notification_options.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"
#include "shell/texts.hpp"
#include "shell/window_handles.hpp"

#ifndef ORV_WEB_URL
#define ORV_WEB_URL ""
#endif

namespace orv {

namespace {

// The mini window: half the mini layout's base size of 464 x 120 in each direction.
constexpr QSize kMiniSize{232, 60};

// The widgets of the normal mode that mini mode hides, and those of them that only a desktop of
// the widget's kind has (the set no_mobil, with the drag handle and Close outside maxi).
const char* const kMaxi[] = {"BG",     "Ayarlar", "Minimize", "TakvimAc", "Saat",   "BG_sun", "KalanVakit",
                             "Vakit3", "dial",    "ShowMore", "Hicri",    "Miladi", "resize"};
const char* const kNoMobilInMaxi[] = {"Minimize", "resize"};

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

void MiniStrip::set_tarih_visible(bool on) {
    if (on == tarih_visible_) return;
    tarih_visible_ = on;
    emit tarih_visibleChanged();
}

void ControlOR::init_menus() {
    system_ = running_system();
    open_url_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    for (const char* name : kMaxi) maxi_.insert(QString::fromLatin1(name), true);
}

void ControlOR::hide_no_mobil() {
    for (const char* name : kNoMobilInMaxi) set_maxi(QString::fromLatin1(name), false);
}

void ControlOR::set_maxi(const QString& name, bool shown) {
    if (maxi_.value(name).toBool() == shown) return;
    maxi_.insert(name, shown);
    emit maxiChanged();
}

// ---------------------------------------------------------------- window modes

void ControlOR::Minimize() {
    if (mini_shown_) return;
    // The stored mode at start-up brings the strip back where it was; a switch by the user puts
    // it where the widget stands, its top-left corner.
    const bool restoring = g_.minik;
    QWindow* w = g_.window();
    if (w && !restoring) g_.small_pos = w->position();
    if (w) {
        g_.normal_pos = w->position();
        g_.normal_size = w->size();
    }
    g_.write_con();  // minik is still false here; it reaches the file with the next save
    g_.minik = true;
    if (w) {
        g_.small_pos = on_a_screen(g_.small_pos, kMiniSize);
        w->setPosition(g_.small_pos);
    }
    ne_gozukuyor_.clear();
    for (auto it = maxi_.begin(); it != maxi_.end(); ++it)
        if (it.value().toBool()) {
            ne_gozukuyor_.append(it.key());
            it.value() = false;
        }
    emit maxiChanged();
    mini_shown_ = true;
    emit minikChanged();  // the strip shows, the content takes the mini base size
    if (w) {
        w->setMinimumSize(kMiniSize);  // the grip's minimum serves the normal mode only
        w->resize(kMiniSize);
        keep_on_top(w);
    }
    tick();
}

void ControlOR::Maximize() {
    if (!mini_shown_) return;
    QWindow* w = g_.window();
    if (w) g_.small_pos = w->position();
    g_.write_con();  // minik is still true here
    g_.minik = false;
    mini_shown_ = false;
    emit minikChanged();  // the content takes the normal base size, the strip hides
    if (w) w->setPosition(g_.normal_pos);
    minik_->set_tarih_visible(false);
    for (const QString& name : std::as_const(ne_gozukuyor_)) maxi_.insert(name, true);
    emit maxiChanged();
    if (w) {
        w->resize(g_.normal_size);
        w->setMinimumSize(kMinimumNormalSize);
        keep_on_top(w);
    }
    tick();
}

// ---------------------------------------------------------------- reset

void ControlOR::Sifirla() {
    set_popup(ayarlar_pop_, false);
    set_popup(sifirci_, true);
}

void ControlOR::Sifirci_confirmed() {
    set_popup(sifirci_, false);
    g_.remember_window();
    g_.write_con(false, false, true);
}

void ControlOR::Sifirci_cancelled() { set_popup(sifirci_, false); }

// ---------------------------------------------------------------- settings menu and popups

void ControlOR::set_popup(bool& field, bool on) {
    if (field == on) return;
    field = on;
    if (!on) popup_closed();
    emit popupsChanged();
}

void ControlOR::Ayarlar() { set_AyarlarPop(!ayarlar_pop_); }

void ControlOR::set_AyarlarPop(bool on) { set_popup(ayarlar_pop_, on); }

void ControlOR::Secenekler() {
    set_popup(ayarlar_pop_, false);
    set_SeceneklerPop(true);
}

void ControlOR::Yazilar() {
    set_popup(ayarlar_pop_, false);
    set_YazilarPop(true);
}

void ControlOR::Programlar() {
    set_popup(ayarlar_pop_, false);
    set_Notlar(true);
}

void ControlOR::Hakkinda() {
    set_popup(ayarlar_pop_, false);
    set_HakkindaPop(true);
}

void ControlOR::Hakkimizda() {
    set_popup(ayarlar_pop_, false);
    set_HakkimizdaPop(true);
}

void ControlOR::set_SeceneklerPop(bool on) {
    const bool closing = secenekler_pop_ && !on;
    set_popup(secenekler_pop_, on);
    if (closing) take_over_options();
}

void ControlOR::set_YazilarPop(bool on) {
    if (!on) YaziKapat();  // the next opening starts at the list
    set_popup(yazilar_pop_, on);
}

void ControlOR::set_Notlar(bool on) {
    const bool closing = notlar_pop_ && !on;
    set_popup(notlar_pop_, on);
    if (closing) {
        g_.notlar = notlar_.toStdString();
        g_.write_con();
    }
}

void ControlOR::settle_popups() {
    set_SeceneklerPop(false);
    set_Notlar(false);
}

void ControlOR::set_HakkindaPop(bool on) { set_popup(hakkinda_pop_, on); }

void ControlOR::set_HakkimizdaPop(bool on) { set_popup(hakkimizda_pop_, on); }

// ---------------------------------------------------------------- options

void ControlOR::set_controls_from_settings() {
    oto_s_ = g_.oto_ac;
    dil_index_ = std::max(0, LanguageService::index_of(dil_));
    v_ = g_.vakit_goster;
    gun_ = g_.gun_goster;
    emit optionsChanged();
    set_notlar(QString::fromStdString(g_.notlar));
    static_cast<NotificationOptions*>(bildirimler())->load(g_.bildirimler);
}

void ControlOR::set_toggle(bool& field, bool on) {
    if (field == on) return;
    field = on;
    emit optionsChanged();
}

void ControlOR::set_g3(bool on) {
    if (gun_[2] == on) return;
    set_toggle(gun_[2], on);
    if (hijri_.is_object()) render_date_labels();  // the weekday line of the Gregorian date
}

void ControlOR::set_OtoS(bool on) { set_toggle(oto_s_, on); }

void ControlOR::set_Dil(int index) {
    const auto& offered = LanguageService::offered();
    if (index < 0 || index >= offered.size()) return;
    const QString code = QString::fromLatin1(offered[index].code);
    g_.dil = code.toStdString();  // the user's choice; it reaches the file with the next save
    set_language(code);
}

void ControlOR::take_over_options() {
    g_.oto_ac = oto_s_;
    if (autoS_) {
        // Also when the toggle did not change: the entry may have been removed behind our back.
        if (g_.oto_ac) {
            autoS_->add_to_startup();
        } else {
            autoS_->remove_from_startup();
        }
    }
    g_.vakit_goster = v_;
    g_.gun_goster = gun_;
    g_.bildirimler = static_cast<NotificationOptions*>(bildirimler())->settings();
    g_.set_notifications();
    g_.write_con();
    // The day's notifications follow the new choices at once.
    schedule_notifications();
    // The table shows the new sections at once; the dial follows at the next daily calculation.
    rebuild_table();
}

// ---------------------------------------------------------------- notes

void ControlOR::set_notlar(const QString& text) {
    if (text == notlar_) return;
    notlar_ = text;
    emit notlarChanged();
}

// ---------------------------------------------------------------- articles and about boxes

void ControlOR::Yazi(int n) {
    if (n < 1 || n > texts::kArticles || n == yazi_) return;
    yazi_ = n;
    emit yaziChanged();
}

void ControlOR::YaziKapat() {
    if (yazi_ == 0) return;
    yazi_ = 0;
    emit yaziChanged();
}

QStringList ControlOR::yazi_basliklari() const {
    QStringList out;
    for (int n = 1; n <= texts::kArticles; ++n) out << texts::article_title(n);
    return out;
}

QStringList ControlOR::yazilar() const {
    QStringList out;
    for (int n = 1; n <= texts::kArticles; ++n) out << texts::article_html(n);
    return out;
}

QString ControlOR::hakkinda() const {
    return texts::about_program_html(QCoreApplication::applicationVersion());
}

QString ControlOR::hakkimizda() const { return texts::about_makers_html(web_adresi()); }

// ---------------------------------------------------------------- re-running the setup wizard

QObject* ControlOR::wizard() {
    if (!UI_ && engine_) {
        const int id = qmlTypeId("Orvanta.Core", 1, 0, "UI");
        if (id >= 0) UI_ = engine_->singletonInstance<QObject*>(id);
    }
    return UI_;
}

void ControlOR::Ayarlarr() {
    set_popup(ayarlar_pop_, false);
    if (!wizard()) {
        qWarning("The setup wizard is not available.");
        return;
    }
    // The wizard opens on its place page, without the way back to the welcome page and with
    // vazgec, which only hides it.
    QMetaObject::invokeMethod(UI_, "menuden_ac");
}

// ---------------------------------------------------------------- web link

QString ControlOR::web_adresi() const { return QStringLiteral(ORV_WEB_URL); }

void ControlOR::Web() {
    set_popup(ayarlar_pop_, false);
    if (web_adresi().isEmpty()) return;  // a build without a web site shows no link
    const QUrl url(web_adresi());
    if (!url.isValid() || !open_url_ || !open_url_(url))
        qWarning().noquote() << "The web site could not be opened:" << web_adresi();
}

// ---------------------------------------------------------------- calendar window

int ControlOR::calendar_week_end(int hafta_son_gun) { return hafta_son_gun == 0 ? 7 : hafta_son_gun; }

// ---------------------------------------------------------------- mini date label

void ControlOR::year_entered() { minik_->set_tarih_visible(true); }

void ControlOR::year_left() { minik_->set_tarih_visible(false); }

void ControlOR::year_pressed() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(minik_->tarih());
    minik_->set_tarih_visible(false);
}

}  // namespace orv
