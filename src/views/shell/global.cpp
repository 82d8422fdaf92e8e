#include "global.hpp"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtDebug>
#include <cmath>
#include <iostream>
#include <iterator>
#include <limits>
#include <vector>

namespace orv {

namespace {

constexpr std::string_view kAyarlar = "Ayarlar";
constexpr std::string_view kNotlar = "Notlar";
constexpr std::string_view kSecenekler = "Seçenekler";
constexpr std::string_view kBildirimler = "Bildirimler";

// ---- value codecs: field -> stored value, stored value -> field (false: wrong type, field kept) ----

Record pair_value(int a, int b) { return Record::array({a, b}); }

bool read_pair(const Record& v, int& a, int& b) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const double x = v[0].get<double>();
    const double y = v[1].get<double>();
    constexpr double kLimit = 1e6;  // screen pixels; anything beyond is not a window position
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kLimit || std::abs(y) > kLimit) return false;
    a = static_cast<int>(std::lround(x));
    b = static_cast<int>(std::lround(y));
    return true;
}

bool read_bool(const Record& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool read_number(const Record& v, double& out) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    out = v.get<double>();
    return true;
}

bool read_text(const Record& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <std::size_t N>
Record bools_value(const std::array<bool, N>& a) {
    Record r = Record::array();
    for (const bool b : a) r.push_back(b);
    return r;
}

template <std::size_t N>
bool read_bools(const Record& v, std::array<bool, N>& out) {
    if (!v.is_array() || v.size() != N) return false;
    for (const auto& b : v)
        if (!b.is_boolean()) return false;
    for (std::size_t i = 0; i < N; ++i) out[i] = v[i].get<bool>();
    return true;
}

// A record with text keys; `pred` accepts the entry values.
template <class Pred>
bool read_record(const Record& v, Record& out, Pred pred) {
    if (!v.is_object()) return false;
    for (const auto& [k, x] : v.items())
        if (!pred(x)) return false;
    out = v;
    return true;
}

Record optional_text(const std::optional<std::string>& t) { return t ? Record(*t) : Record(nullptr); }

// One key of opts.ini: its section, its name, how the field is stored and how it is read back.
// A key that is absent, or whose value has another type than the field, leaves the field as it
// is: its default, or the start-up value of the window fields.
struct KeyDef {
    std::string_view section;
    const char* key;
    Record (*store)(const Global&) = nullptr;
    bool (*read)(Global&, const Record&) = nullptr;
    const CalcSettingKey* calc = nullptr;  // a key of the calculation settings' schema

    Record stored(const Global& g) const { return calc ? calc->store(g.calc) : store(g); }
    bool read_into(Global& g, const Record& v) const { return calc ? calc->read(g.calc, v) : read(g, v); }
};

// The keys before the calculation settings, in the tabled order of a fresh file.
const KeyDef kKeysBefore[] = {
    {kAyarlar, "Pencere Konum",
     [](const Global& g) { return pair_value(g.normal_pos.x(), g.normal_pos.y()); },
     [](Global& g, const Record& v) {
         int x, y;
         if (!read_pair(v, x, y)) return false;
         g.normal_pos = {x, y};
         return true;
     }},
    {kAyarlar, "Pencere Küçük Konum",
     [](const Global& g) { return pair_value(g.small_pos.x(), g.small_pos.y()); },
     [](Global& g, const Record& v) {
         int x, y;
         if (!read_pair(v, x, y)) return false;
         g.small_pos = {x, y};
         return true;
     }},
    {kAyarlar, "Pencere Boyut",
     [](const Global& g) { return pair_value(g.normal_size.width(), g.normal_size.height()); },
     [](Global& g, const Record& v) {
         int w, h;
         if (!read_pair(v, w, h) || w <= 0 || h <= 0) return false;
         g.normal_size = {w, h};
         return true;
     }},
    {kAyarlar, "Kurulum", [](const Global& g) { return Record(g.ayarlar_tamam); },
     [](Global& g, const Record& v) { return read_bool(v, g.ayarlar_tamam); }},
    {kAyarlar, "Dil", [](const Global& g) { return Record(g.dil); },
     [](Global& g, const Record& v) { return read_text(v, g.dil); }},
    {kAyarlar, "Küçük", [](const Global& g) { return Record(g.minik); },
     [](Global& g, const Record& v) { return read_bool(v, g.minik); }},
    {kAyarlar, "oto_ac", [](const Global& g) { return Record(g.oto_ac); },
     [](Global& g, const Record& v) { return read_bool(v, g.oto_ac); }},
    {kAyarlar, "vakit_goster", [](const Global& g) { return bools_value(g.vakit_goster); },
     [](Global& g, const Record& v) { return read_bools(v, g.vakit_goster); }},
    {kAyarlar, "gun_goster", [](const Global& g) { return bools_value(g.gun_goster); },
     [](Global& g, const Record& v) { return read_bools(v, g.gun_goster); }},
    {kAyarlar, "takvim_renkleri", [](const Global& g) { return g.takvim_renkleri; },
     [](Global& g, const Record& v) {
         return read_record(v, g.takvim_renkleri, [](const Record& x) { return x.is_boolean(); });
     }},
    {kNotlar, "notlar", [](const Global& g) { return Record(g.notlar); },
     [](Global& g, const Record& v) { return read_text(v, g.notlar); }},
    {kSecenekler, "sehir", [](const Global& g) { return optional_text(g.sehir); },
     [](Global& g, const Record& v) {
         if (!v.is_string()) return false;
         g.sehir = v.get<std::string>();
         return true;
     }},
    {kSecenekler, "ulke", [](const Global& g) { return optional_text(g.ulke); },
     [](Global& g, const Record& v) {
         if (!v.is_string()) return false;
         g.ulke = v.get<std::string>();
         return true;
     }},
    {kSecenekler, "lat", [](const Global& g) { return Record(g.lat); },
     [](Global& g, const Record& v) { return read_number(v, g.lat); }},
    {kSecenekler, "lon", [](const Global& g) { return Record(g.lon); },
     [](Global& g, const Record& v) { return read_number(v, g.lon); }},
    {kSecenekler, "cihaz_zaman", [](const Global& g) { return Record(g.cihaz_zaman); },
     [](Global& g, const Record& v) { return read_bool(v, g.cihaz_zaman); }},
    {kSecenekler, "timezone_offset_hours", [](const Global& g) { return g.timezone_offset_hours; },
     [](Global& g, const Record& v) {
         const bool number = v.is_number() && std::isfinite(v.get<double>());
         if (!number && !(v.is_string() && v.get<std::string>() == "cihaz")) return false;
         g.timezone_offset_hours = v;
         return true;
     }},
};

// The keys after them.
const KeyDef kKeysAfter[] = {
    {kSecenekler, "method", [](const Global& g) { return Record(g.method); },
     [](Global& g, const Record& v) { return read_text(v, g.method); }},
    {kSecenekler, "hafta_son_gun", [](const Global& g) { return Record(g.hafta_son_gun); },
     [](Global& g, const Record& v) {
         if (!v.is_number()) return false;
         const double d = v.get<double>();
         if (d != std::floor(d) || d < 0 || d > 6) return false;  // 0 = Sunday ... 6 = Saturday
         g.hafta_son_gun = static_cast<int>(d);
         return true;
     }},
};

// Every key of the file in its tabled order; saves set the keys in this order too.
const std::vector<KeyDef>& all_keys() {
    static const std::vector<KeyDef> keys = [] {
        std::vector<KeyDef> k(std::begin(kKeysBefore), std::end(kKeysBefore));
        for (const CalcSettingKey& c : calc_setting_keys())
            k.push_back({kSecenekler, c.key, nullptr, nullptr, &c});
        k.insert(k.end(), std::begin(kKeysAfter), std::end(kKeysAfter));
        return k;
    }();
    return keys;
}

// The tabled fallbacks of absent keys: the empty record, or null for the place and temkin keys.
// Every other absent key leaves its field as it is (cihaz_zaman's fallback is that by name).
void apply_fallback(Global& g, const KeyDef& k) {
    const std::string_view key = k.key;
    if (key == "takvim_renkleri") g.takvim_renkleri = Record::object();
    if (key == "sehir") g.sehir.reset();
    if (key == "ulke") g.ulke.reset();
    if (k.calc && k.calc->clear) k.calc->clear(g.calc);
}

}  // namespace

Global::Global(QString settings_path, std::ostream* console, QObject* parent)
    : QObject(parent), path_(std::move(settings_path)), console_(console ? console : &std::cout) {}

QString Global::default_settings_path() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("opts.ini");
}

void Global::setup_window(QWindow* window) {
    window_ = window;
    if (!window) return;
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window->setFlag(Qt::FramelessWindowHint, true);
    const auto centre = [window] {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        window->setPosition(area.center() - QPoint(window->width() / 2, window->height() / 2));
    };
    centre();
    window->resize(kStartSize);
    centre();
    normal_pos = small_pos = window->position();
    normal_size = window->size();
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) quick->setColor(Qt::transparent);
    window->installEventFilter(this);
}

bool Global::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) {
        // The window system asked to close: keep the window until the settings are saved, then quit.
        event->ignore();
        emit closing();
        remember_window();
        write_con(true, false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void Global::keep_on_a_screen() {
    // A frameless window saved on a screen that is gone (a monitor unplugged) could never be
    // grabbed again: bring it back to the centre of the primary screen.
    const QRect frame(window_->position(), window_->size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(frame)) return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    normal_pos = primary->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
    window_->setPosition(normal_pos);
}

void Global::remember_window() {
    if (!window_) return;
    if (minik) {
        small_pos = window_->position();
    } else {
        normal_pos = window_->position();
        normal_size = window_->size();
    }
}

void Global::set_section(IniDocument& doc, std::string_view section) const {
    for (const auto& k : all_keys())
        if (k.section == section) doc.set(k.section, k.key, k.stored(*this));
}

void Global::read_notifications() {
    Record entries = Record::object();
    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    for (const auto& [key, value] : defaults.items())
        if (const Record* v = doc_.get(kBildirimler, key)) entries[key] = *v;
    bildirimler = notification_settings_from(entries);
}

void Global::set_notifications() {
    const Record entries = notification_settings_entries(bildirimler);
    for (const auto& [key, value] : entries.items()) doc_.set(kBildirimler, key, value);
}

void Global::read_section(const IniDocument& doc, std::string_view section) {
    for (const auto& k : all_keys()) {
        if (k.section != section) continue;
        const Record* v = doc.get(k.section, k.key);
        if (!v) {
            apply_fallback(*this, k);
        } else if (!k.read_into(*this, *v))
            qWarning().noquote() << "opts.ini:" << QString::fromUtf8(k.key)
                                 << "has a value of the wrong type or an unknown spelling; the default stays";
    }
}

void Global::load() {
    QString reason;
    std::optional<IniDocument> loaded;
    QFile file(path_);
    if (!file.exists()) {
        reason = "absent";
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        std::string why;
        loaded = IniDocument::parse(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &why);
        if (!loaded) reason = QString::fromStdString(why);
    }

    if (loaded) {
        doc_ = std::move(*loaded);
        first_time = false;
        read_section(doc_, kAyarlar);
        read_section(doc_, kNotlar);
        if (window_) {
            window_->setPosition(normal_pos);
            window_->resize(normal_size);
            keep_on_a_screen();
        }
        read_section(doc_, kSecenekler);
        read_notifications();
    } else {
        if (file.exists()) {
            // Keep what the user had: a damaged file may still hold notes worth rescuing by hand.
            const QString bad = path_ + ".bad";
            QFile::remove(bad);
            if (!QFile::rename(path_, bad)) QFile::copy(path_, bad);
            qWarning().noquote() << "opts.ini could not be read (" + reason + "); kept as" << bad
                                 << "and replaced by the defaults";
        }
        if (window_) {
            normal_pos = window_->position();
            normal_size = window_->size();
        }
        IniDocument fresh;
        set_section(fresh, kAyarlar);
        set_section(fresh, kNotlar);
        set_section(fresh, kSecenekler);
        save(fresh);
    }
    print(first_time ? "ilk sefer" : "ilk sefer değil");
    print(ayarlar_tamam ? "kurulum tamam" : "kurulum tamam değil");
}

bool Global::write_con(bool kapat, bool full, bool kill) {
    set_section(doc_, kAyarlar);
    set_section(doc_, kNotlar);
    if (full) {
        set_section(doc_, kSecenekler);
        set_notifications();
    }
    const bool saved = save(doc_);
    if (kapat) emit quit_requested();
    if (kill) {
        emit restart_requested();
        if (QFile::exists(path_)) QFile::remove(path_);
        emit quit_requested();
    }
    return saved;
}

bool Global::save(const IniDocument& doc) {
    const QFileInfo info(path_);
    QDir().mkpath(info.absolutePath());
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "opts.ini not saved:" << out.errorString();
        return false;
    }
    const std::string text = doc.to_text();
    out.write(text.data(), static_cast<qint64>(text.size()));
    if (!out.commit()) {
        qWarning().noquote() << "opts.ini not saved:" << out.errorString();
        return false;
    }
    return true;
}

void Global::print(std::string_view line) { *console_ << line << std::endl; }

}  // namespace orv
