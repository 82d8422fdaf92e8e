#include "control_or.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStyleHints>
#include <QQmlEngine>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <limits>

#include "calc/calc_settings.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/prayer_data.hpp"
#include "calc/qibla.hpp"
#include "calendar/hijri_calendar.hpp"
#include "app/language_service.hpp"
#include "calendar/takvim.hpp"
#include "calendar_window/takvimcik.hpp"
#include "common/data_dir.hpp"
#include "common/text.hpp"
#include "autostart/auto_start.hpp"
#include "notify/notification_scheduler.hpp"
#include "notify/notification_options.hpp"
#include "notify/notifier.hpp"
#include "shell/global.hpp"
#include "shell/period_tracker.hpp"
#include "shell/polar_day.hpp"
#include "shell/sky.hpp"

namespace orv {

namespace {

// Weekday names by weekday number, 0 = Sunday.
constexpr std::array<const char*, 7> gunler{
    QT_TRANSLATE_NOOP("Weekday", "Pazar"),    QT_TRANSLATE_NOOP("Weekday", "Pazartesi"),
    QT_TRANSLATE_NOOP("Weekday", "Salı"),     QT_TRANSLATE_NOOP("Weekday", "Çarşamba"),
    QT_TRANSLATE_NOOP("Weekday", "Perşembe"), QT_TRANSLATE_NOOP("Weekday", "Cuma"),
    QT_TRANSLATE_NOOP("Weekday", "Cumartesi")};

// The converter's Turkish month names, listed for the translation catalogue.
[[maybe_unused]] constexpr const char* kMonthNames[] = {
    QT_TRANSLATE_NOOP("Month", "Muharrem"),       QT_TRANSLATE_NOOP("Month", "Safer"),
    QT_TRANSLATE_NOOP("Month", "Rebiülevvel"),    QT_TRANSLATE_NOOP("Month", "Rebiülahir"),
    QT_TRANSLATE_NOOP("Month", "Cemaziyelevvel"), QT_TRANSLATE_NOOP("Month", "Cemaziyelahir"),
    QT_TRANSLATE_NOOP("Month", "Receb"),          QT_TRANSLATE_NOOP("Month", "Şaban"),
    QT_TRANSLATE_NOOP("Month", "Ramazan"),        QT_TRANSLATE_NOOP("Month", "Şevval"),
    QT_TRANSLATE_NOOP("Month", "Zilkade"),        QT_TRANSLATE_NOOP("Month", "Zilhicce"),
    QT_TRANSLATE_NOOP("Month", "Ocak"),           QT_TRANSLATE_NOOP("Month", "Şubat"),
    QT_TRANSLATE_NOOP("Month", "Mart"),           QT_TRANSLATE_NOOP("Month", "Nisan"),
    QT_TRANSLATE_NOOP("Month", "Mayıs"),          QT_TRANSLATE_NOOP("Month", "Haziran"),
    QT_TRANSLATE_NOOP("Month", "Temmuz"),         QT_TRANSLATE_NOOP("Month", "Ağustos"),
    QT_TRANSLATE_NOOP("Month", "Eylül"),          QT_TRANSLATE_NOOP("Month", "Ekim"),
    QT_TRANSLATE_NOOP("Month", "Kasım"),          QT_TRANSLATE_NOOP("Month", "Aralık")};

constexpr int kTickMs = 1000;  // the clock shows minutes; a second keeps it at most a second late

QString translated(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str());
}

QString whole(const Record& r, const char* key) {
    const auto it = r.find(key);
    return it != r.end() && it->is_number() ? QString::fromStdString(number_text(it->get<double>()))
                                            : QString();
}

bool usable_date(const Record& r) {
    return r.is_object() && r.contains("year") && r.contains("month") && r.contains("day") &&
           r["year"].is_number() && r["month"].is_number() && r["day"].is_number();
}

QString month_of(const Record& r) {
    const auto it = r.find("month_name");
    return it != r.end() && it->is_string() ? translated("Month", it->get<std::string>()) : QString();
}

QString date_text(const LocalMoment& m) {
    return QStringLiteral("%1-%2-%3").arg(m.date.year).arg(m.date.month).arg(m.date.day);
}

QColor to_qcolor(const Rgba& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }

}  // namespace

// ---------------------------------------------------------------- MiniStrip

void MiniStrip::set_Saat(const QString& v) {
    if (v == saat_) return;
    saat_ = v;
    emit SaatChanged();
}
void MiniStrip::set_Vakit(const QString& v) {
    if (v == vakit_) return;
    vakit_ = v;
    emit VakitChanged();
}
void MiniStrip::set_Vakit2(const QString& v) {
    if (v == vakit2_) return;
    vakit2_ = v;
    emit Vakit2Changed();
}
void MiniStrip::set_KalanVakit(const QString& v) {
    if (v == kalan_) return;
    kalan_ = v;
    emit KalanVakitChanged();
}
void MiniStrip::set_tarih(const QString& v) {
    if (v == tarih_) return;
    tarih_ = v;
    emit tarihChanged();
}

// ---------------------------------------------------------------- ControlOR

ControlOR::ControlOR(Global& global, const Clock& clock, std::filesystem::path data_directory,
                     std::ostream* console, QObject* parent)
    : QObject(parent),
      g_(global),
      clock_(clock),
      data_directory_(std::move(data_directory)),
      console_(console ? console : &std::cout),
      minik_(new MiniStrip(this)),
      dial_(new DayDial(data_directory_, this)),
      dunya_(new Dunya(this)) {
    tablo_ = new AllTimesModel(this);
    the_sun_timer_.setInterval(kTickMs);
    connect(&the_sun_timer_, &QTimer::timeout, this, &ControlOR::tick);
    the_sun2(12 * 60);  // a daylight sky until the first calculation
    init_menus();
    connect(&g_, &Global::closing, this, &ControlOR::settle_popups);
    set_language_service(nullptr);
}

ControlOR::~ControlOR() = default;

bool ControlOR::ayarlar_tamam() const { return g_.ayarlar_tamam; }

void ControlOR::start() {
    // 1. Desktop-only controls hide on systems without such a desktop.
    const bool desktop = system_ != DesktopSystem::Other;
    if (desktop != no_mobil_) {
        no_mobil_ = desktop;
        emit no_mobilChanged();
    }
    if (!desktop) hide_no_mobil();

    // 2-4. The calculator with its reference data, the converter and the calendar data layer:
    //      the application's, or the main screen's own.
    if (services_ == nullptr) {
        own_services_ = std::make_unique<DayServices>(data_directory_, console_);
        services_ = own_services_.get();
    }
    services_->calendar().setup(&conv(), g_.method);
    const Record& loaded = services_->load_result();
    const auto errors = loaded.find("errors");
    if (errors != loaded.end() && errors->is_array() && !errors->empty())
        *console_ << "Load warnings:" << errors->dump(-1, ' ', false, Record::error_handler_t::replace)
                  << std::endl;

    // 5. The wizard reaches the calculator and its city directory through the store.
    g_.citi = &pc().city_directory().cities_by_country();
    g_.pc = &pc();

    // 6. Start with the system, registered on the very first start.
    autoS_ = new AutoStart(this);
    if (g_.first_time) autoS_->add_to_startup();

    // The day's notifications: the desktop's notification service, else the system tray.
    tray_notifier_ = std::make_unique<TrayNotifier>();
    bus_notifier_ = std::make_unique<DBusNotifier>(tray_notifier_.get());
    if (scheduler_ == nullptr) scheduler_ = new NotificationScheduler(bus_notifier_.get(), this);
    connect(bus_notifier_.get(), &DBusNotifier::failedChanged, this, &ControlOR::bildirim_yokChanged);
    bus_notifier_->probe();

    // 7. The day, then the stored mode; or the setup wizard.
    if (g_.ayarlar_tamam) {
        start_calc();
        if (g_.minik) Minimize();
    } else {
        emit setup_requested();
    }

    // 8. The stored language.
    set_language(QString::fromStdString(g_.dil));

    // 9. The options popup's controls and the notes editor.
    set_controls_from_settings();

    the_sun_timer_.start();
}

double ControlOR::get_system_timezone_offset_hours() const { return clock_.device_offset_hours(); }

void ControlOR::start_calc() {
    emit ayarlar_tamamChanged();

    // 1. Place: the directory city, or the stored coordinates. A city that the directory no longer
    //    holds falls back to the stored coordinates, which the wizard set from that city.
    double lat = g_.lat;
    double lon = g_.lon;
    if (g_.sehir && g_.ulke) {
        const Record* city = pc().city_directory().get_city_coords(*g_.ulke, *g_.sehir);
        if (city && city->contains("lat") && city->contains("lon") && (*city)["lat"].is_number() &&
            (*city)["lon"].is_number()) {
            lat = (*city)["lat"].get<double>();
            lon = (*city)["lon"].get<double>();
        }
    }
    // 2. The nearest directory city, for the table's place row.
    const Record nearest = pc().city_directory().find_nearest_city(lat, lon);

    // 3. Zone: the device's offset, or the stored one.
    const Record& stored_tz = g_.timezone_offset_hours;
    const double tz = (g_.cihaz_zaman || !stored_tz.is_number()) ? get_system_timezone_offset_hours()
                                                                 : stored_tz.get<double>();

    // 4-5. Today in that zone; the date counts as calculated from here on, also when the
    //      calculation fails.
    const LocalMoment now = local_moment(clock_.unix_now(), tz);
    const int weekday =
        static_cast<int>(((days_from_civil(now.date) + 4) % 7 + 7) % 7);  // 1970-01-01: Thursday
    gunne = QString::fromUtf8(gunler[static_cast<std::size_t>(weekday)]);
    son_hesaplanan_tarih = date_text(now);
    const DateRecord date = now.date;

    // 6. The options.
    last_options_ = options_for_day(g_.calc, tz);

    // 7-9. The day, the qibla time, the sun now.
    const DayResult res = pc().day_times(lat, lon, date, last_options_);
    const Record qib = find_qibla_time_for_day(lat, lon, date, tz);
    const Record deg = solar_altitude_now(lat, lon, tz, date, now.hour, now.minute, now.second);

    // 10. A failed calculation changes nothing on the screen.
    if (!res.ok()) {
        *console_ << "[HATA]: " << res.error() << std::endl;
        return;
    }

    // The day that every display reads: the calculated times and, when it exists, the clock time
    // of the qibla.
    const auto qibla_time =
        qib.is_object() && !qib.contains("error") ? qib.find("qibla_time_min") : qib.end();
    day_ = qibla_time != qib.end() && qibla_time->is_number()
               ? res.day().with(TimeId::qibla_time, qibla_time->get<double>())
               : res.day();

    // 11. Every display, in order.
    set_label(konum_,
              g_.sehir ? QString::fromStdString(*g_.sehir)
                       : QString::fromStdString(number_text(lat) + ", " + number_text(lon)),
              &ControlOR::konumChanged);
    set_label(kutup_, polar_line(*day_, QLocale(dil_ == QLatin1String("en") ? QLocale::English : QLocale::Turkish)),
              &ControlOR::kutupChanged);
    tum_vakitleri_yaz(date, nearest, lat, lon, *day_, qib, deg);
    hijri_ = conv().gregorian_to_hijri(date.year, date.month, date.day, g_.method);
    gregorian_ = usable_date(hijri_)
                     ? conv().hijri_to_gregorian(hijri_["year"].get<int>(), hijri_["month"].get<int>(),
                                                 hijri_["day"].get<int>(), g_.method)
                     : Record::object();
    weekday_ = weekday;
    render_date_labels();
    vakit_ciz(*day_);
    dunya_cevir(lat, lon);
    // A day without fajr or isha (possible with the almanac method) still keeps the clock and the
    // periods moving: the hand inputs then hold NaN for the missing time.
    constexpr double kNoTime = std::numeric_limits<double>::quiet_NaN();
    the_sun(day_->at(TimeId::fajr).value_or(kNoTime), day_->at(TimeId::isha).value_or(kNoTime), tz, *day_);

    // The notifications of the new day, from this instant on.
    notified_date_ = date;
    notified_tz_ = tz;
    schedule_notifications();
}

void ControlOR::schedule_notifications() {
    if (scheduler_ == nullptr || !day_) return;
    const std::int64_t now = clock_.unix_now();
    scheduler_->settings = g_.bildirimler;
    scheduler_->schedule(*day_, notified_date_, notified_tz_, now);
    std::vector<HolyDayNotice> holy;
    if (g_.bildirimler.holy_days) {
        // Today's observances and tomorrow's, as the calendar shows them.
        Takvim& calendar = takvim_veri();
        calendar.set_method(g_.method);
        const DateRecord& d = notified_date_;
        const DateRecord next = civil_from_days(days_from_civil(d) + 1);
        holy = plan_holy_day_notices(calendar.get_day_data(d.year, d.month, d.day),
                                     calendar.get_day_data(next.year, next.month, next.day), d, notified_tz_,
                                     g_.bildirimler.holy_days_minute, now);
    }
    scheduler_->schedule_holy_days(std::move(holy));
}

QObject* ControlOR::bildirimler() const {
    if (bildirim_secenekleri_ == nullptr) {
        auto* self = const_cast<ControlOR*>(this);
        self->bildirim_secenekleri_ = new NotificationOptions(self);
        self->bildirim_secenekleri_->load(g_.bildirimler);
    }
    return bildirim_secenekleri_;
}

bool ControlOR::bildirim_yok() const {
    return bus_notifier_ && bus_notifier_->failed() && !(tray_notifier_ && tray_notifier_->available());
}

void ControlOR::deneme_bildirimi() {
    if (scheduler_ != nullptr) scheduler_->show_now(tr("Deneme bildirimi"), tr("Vakit bildirimleri böyle görünecek."));
}

void ControlOR::ses_dene() {
    if (scheduler_ != nullptr)
        scheduler_->play_sound_file(static_cast<NotificationOptions*>(bildirimler())->sound_file().toStdString());
}

void ControlOR::set_notifier(Notifier* notifier) {
    auto* fresh = new NotificationScheduler(notifier, this);
    if (scheduler_ != nullptr) fresh->settings = scheduler_->settings;
    delete scheduler_;
    scheduler_ = fresh;
}

void ControlOR::render_date_labels() {
    const QString day_name =
        QCoreApplication::translate("Weekday", gunler[static_cast<std::size_t>(weekday_)]);
    if (!usable_date(hijri_) || !usable_date(gregorian_)) {
        // The converter has nothing for this date (tables missing or out of range).
        set_label(hicri_, QStringLiteral("—"), &ControlOR::HicriChanged);
        set_label(miladi_, QStringLiteral("—"), &ControlOR::MiladiChanged);
        minik_->set_tarih(QStringLiteral("—"));
        return;
    }
    const QString hd = whole(hijri_, "day"), hm = month_of(hijri_), hy = whole(hijri_, "year");
    const QString gd = whole(gregorian_, "day"), gm = month_of(gregorian_), gy = whole(gregorian_, "year");
    set_label(hicri_, hd + ' ' + hm + '\n' + hy, &ControlOR::HicriChanged);
    // g3 off leaves the weekday out of the main screen's Gregorian date.
    set_label(miladi_, gd + ' ' + gm + '\n' + gy + (gun_[2] ? '\n' + day_name : QString()),
              &ControlOR::MiladiChanged);
    minik_->set_tarih(hd + ' ' + hm + ' ' + hy + '\n' + gd + ' ' + gm + ' ' + gy + " - " + day_name);
}

void ControlOR::tick() {
    if (scheduler_ != nullptr) scheduler_->tick(clock_.unix_now());
    if (!fm2 || !im2 || !tz2) return;
    if (date_text(local_moment(clock_.unix_now(), *tz2)) != son_hesaplanan_tarih) {
        start_calc();
        return;
    }
    if (day_) the_sun(*fm2, *im2, *tz2, *day_);
}

void ControlOR::the_sun(double fm, double im, double tz, const DayTimes& day) {
    fm2 = fm;
    im2 = im;
    tz2 = tz;
    const LocalMoment now = local_moment(clock_.unix_now(), tz);
    const int x = now.hour * 60 + now.minute;
    // The sun hand's rotation and tint are the dial's.
    dial_->the_sun(fm, im, x, day);
    the_sun2(x);
    the_time(now.hour, now.minute);
    the_vakit(day, x + now.second / 60.0);
}

void ControlOR::the_sun2(double x) {
    Rgba c = dial_->sky().sample(x / 1440.0);
    Rgba t = background_tint(x);
    // Without sunrise or sunset the sky of the lower latitude the times come from would show a
    // day or a night that the place does not have: it keeps to the place's own dusk or daylight.
    constexpr double kPolarBlend = 0.75;
    constexpr double kMidnightMinute = 0, kNoonMinute = 720;
    if (const PolarDay polar = day_ ? polar_day(*day_) : PolarDay::none; polar != PolarDay::none) {
        const double own_minute = polar == PolarDay::polar_night ? kMidnightMinute : kNoonMinute;
        const auto blend = [](const Rgba& from, const Rgba& to) {
            return Rgba{from.r + (to.r - from.r) * kPolarBlend, from.g + (to.g - from.g) * kPolarBlend,
                        from.b + (to.b - from.b) * kPolarBlend, from.a};
        };
        c = blend(c, dial_->sky().sample(own_minute / 1440.0));
        t = blend(t, background_tint(own_minute));
    }
    const QColor top = to_qcolor(c);
    const QColor bottom = to_qcolor(lighten(c, 0.65));
    const QColor tint = to_qcolor(t);
    if (top == sun_top_ && bottom == sun_bottom_ && tint == bg_) return;
    sun_top_ = top;
    sun_bottom_ = bottom;
    bg_ = tint;
    // The gradient's middle, where the text sits, decides: white text where it reads better than
    // black, by the contrast ratio of relative luminances (sRGB).
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double mid_luminance = 0.2126 * linear((top.redF() + bottom.redF()) / 2) +
                                 0.7152 * linear((top.greenF() + bottom.greenF()) / 2) +
                                 0.0722 * linear((top.blueF() + bottom.blueF()) / 2);
    constexpr double kFlare = 0.05;  // the contrast ratio's allowance for ambient light
    sun_dark_ = (1.0 + kFlare) / (mid_luminance + kFlare) >= (mid_luminance + kFlare) / kFlare;
    emit skyChanged();
}

void ControlOR::the_time(int hour, int minute) {
    const QString text = QString::fromStdString(two_digits(hour) + ":" + two_digits(minute));
    if (g_.minik) {
        minik_->set_Saat(text);
    } else {
        set_label(saat_, text, &ControlOR::SaatChanged);
    }
}

void ControlOR::the_vakit(const DayTimes& day, double xx) {
    const PeriodTable main = as_shown(main_periods(day));
    const Record v1 = the_vakit_x(main, xx);
    const Record v2 = the_vakit_x(as_shown(special_periods(day)), xx);
    const Record v3 = the_vakit_x(as_shown(thirds_periods(day)), xx);
    const std::optional<UpcomingPeriod> next = upcoming_period(main, xx);

    const QString main_name = v1.is_string() ? QString::fromStdString(v1.get<std::string>()) : QString();
    if (!old_vakit1.isEmpty() && main_name != old_vakit1) emit attention_requested();

    const auto period = [](const Record& v) { return translated("Period", v.get<std::string>()); };
    const std::optional<QString> vakit = v1.is_string() ? std::optional(period(v1)) : std::nullopt;
    std::optional<QString> vakit2;
    if (v2.is_string())
        vakit2 = is_main_period_name(v2.get<std::string>()) ? QString() : '(' + period(v2) + ')';
    const QString remaining = next ? QString::fromStdString(time_left_text(next->seconds_left)) : QString();
    std::optional<TimeId> in_force;
    for (const auto& entry : main)
        if (v1.is_string() && v1.get<std::string>() == entry.name) in_force = entry.id;
    tablo_->set_marks(in_force, next ? std::optional(next->entry.id) : std::nullopt);

    if (g_.minik) {
        if (vakit) minik_->set_Vakit(*vakit);
        if (vakit2) minik_->set_Vakit2(*vakit2);
        if (next) minik_->set_KalanVakit(tr("Kalan: %1").arg(remaining));
    } else {
        if (vakit) set_label(vakit_, *vakit, &ControlOR::VakitChanged);
        if (vakit2) set_label(vakit2_, *vakit2, &ControlOR::Vakit2Changed);
        set_label(vakit3_, v3.is_string() ? '(' + period(v3) + ')' : QString(), &ControlOR::Vakit3Changed);
        // "İkindi 17:12 · 00:12 kaldı": the next time, its clock time and the time left.
        if (next)
            set_label(kalan_,
                      tr("%1 %2 · %3 kaldı")
                          .arg(translated("Period", next->entry.name),
                               QString::fromStdString(minutes_to_hhmm(next->entry.minute)), remaining),
                      &ControlOR::KalanVakitChanged);
    }
    old_vakit1 = main_name;
}

void ControlOR::vakit_ciz(const DayTimes& day) { dial_->vakit_ciz(day, g_.vakit_goster); }

void ControlOR::dunya_cevir(double lat, double lon) { dunya_->dunya_cevir(lat, lon); }

void ControlOR::tum_vakitleri_yaz(const DateRecord& date, const Record& nearest, double lat, double lon,
                                  const DayTimes& day, const Record& qib, const Record& deg) {
    table_inputs_ = TableInputs{date, nearest, lat, lon, qib, deg};
    set_label(yontem_, method_title(g_.calc.method_choice), &ControlOR::yontemChanged);
    table_.tum_vakitleri_yaz(date, nearest, lat, lon, day, qib, deg, g_.vakit_goster);
    tablo_->set_rows(table_.rows());
    set_label(all_times_html_, table_.html(), &ControlOR::AllTimesPopChanged);
}

bool ControlOR::rebuild_table() {
    if (!table_inputs_ || !day_) return false;
    const TableInputs in = *table_inputs_;
    tum_vakitleri_yaz(in.date, in.nearest, in.lat, in.lon, *day_, in.qib, in.deg);
    return true;
}

void ControlOR::set_language(const QString& code) { language_->set_language(code); }

void ControlOR::set_engine(QQmlEngine* engine) {
    engine_ = engine;
    language_->set_engine(engine);
}

void ControlOR::set_language_service(LanguageService* service) {
    language_ = LanguageService::attach(language_, service, this, &ControlOR::language_applied);
    if (engine_) language_->set_engine(engine_);
    if (takvim_ui) takvim_ui->set_language_service(language_);
}

void ControlOR::language_applied(const QString& code) {
    const bool changed = code != dil_;
    dil_ = code;
    const int index = std::max(0, LanguageService::index_of(code));
    if (dil_index_ != index) {
        dil_index_ = index;
        emit optionsChanged();
    }
    emit language_switched(code);
    // Texts written from C++ are written again in the new language.
    if (hijri_.is_object()) render_date_labels();
    if (day_)
        set_label(kutup_, polar_line(*day_, QLocale(dil_ == QLatin1String("en") ? QLocale::English : QLocale::Turkish)),
                  &ControlOR::kutupChanged);
    if (fm2 && im2 && tz2 && day_) the_sun(*fm2, *im2, *tz2, *day_);
    rebuild_table();
    if (bildirim_secenekleri_) bildirim_secenekleri_->retranslate();
    if (changed) emit dilChanged();
}

void ControlOR::Close() {
    settle_popups();
    g_.remember_window();
    g_.write_con(true, false);
}

QAbstractItemModel* ControlOR::tablo() const { return tablo_; }

void ControlOR::popup_closed() { popup_closed_at_.start(); }

bool ControlOR::close_clicked() {
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (popup_closed_at_.isValid() && popup_closed_at_.elapsed() < interval) return false;
    Close();
    return true;
}

void ControlOR::set_label(QString& field, const QString& value, void (ControlOR::*changed)()) {
    if (field == value) return;
    field = value;
    emit(this->*changed)();
}

}  // namespace orv
