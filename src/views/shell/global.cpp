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
#include <algorithm>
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

// Screen pixels: no desktop reaches this far, so a position beyond it was never a window's.
constexpr double kPositionLimit = 100000;
// A window never needs more than four times the largest screen's side (no screen: a large one).
double window_side_limit() {
    int side = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        side = std::max({side, screen->geometry().width(), screen->geometry().height()});
    return 4.0 * (side > 0 ? side : 8192);
}

bool read_pair(const Record& v, int& a, int& b, double lo, double hi) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    const double x = v[0].get<double>();
    const double y = v[1].get<double>();
    if (!(x >= lo && x <= hi && y >= lo && y <= hi)) return false;  // NaN fails too
    a = static_cast<int>(std::lround(x));
    b = static_cast<int>(std::lround(y));
    return true;
}

bool read_position(const Record& v, QPoint& out) {
    int x = 0, y = 0;
    if (!read_pair(v, x, y, -kPositionLimit, kPositionLimit)) return false;
    out = {x, y};
    return true;
}

bool read_bool(const Record& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool read_number(const Record& v, double& out, double lo, double hi) {
    if (!v.is_number()) return false;
    const double x = v.get<double>();
    if (!(x >= lo && x <= hi)) return false;  // NaN fails too
    out = x;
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
// A key that is absent, or whose value has another type than the field or lies outside the
// range that makes sense for it, leaves the field as it is: its default, or the start-up value
// of the window fields. `expected` names what the key accepts, for the warning.
struct KeyDef {
    std::string_view section;
    const char* key;
    Record (*store)(const Global&) = nullptr;
    bool (*read)(Global&, const Record&) = nullptr;
    const char* expected = "";
    const CalcSettingKey* calc = nullptr;  // a key of the calculation settings' schema

    Record stored(const Global& g) const { return calc ? calc->store(g.calc) : store(g); }
    bool read_into(Global& g, const Record& v) const { return calc ? calc->read(g.calc, v) : read(g, v); }
    std::string expectation() const { return calc ? calc_setting_expected(key) : std::string(expected); }
};

constexpr const char* kBool = "true or false";
constexpr const char* kText = "a text";

// The keys before the calculation settings, in the tabled order of a fresh file.
const KeyDef kKeysBefore[] = {
    {kAyarlar, "Pencere Konum",
     [](const Global& g) { return pair_value(g.normal_pos.x(), g.normal_pos.y()); },
     [](Global& g, const Record& v) { return read_position(v, g.normal_pos); },
     "a pair of pixels from -100000 to 100000"},
    {kAyarlar, "Pencere Küçük Konum",
     [](const Global& g) { return pair_value(g.small_pos.x(), g.small_pos.y()); },
     [](Global& g, const Record& v) { return read_position(v, g.small_pos); },
     "a pair of pixels from -100000 to 100000"},
    {kAyarlar, "Pencere Boyut",
     [](const Global& g) { return pair_value(g.normal_size.width(), g.normal_size.height()); },
     [](Global& g, const Record& v) {
         int w, h;
         if (!read_pair(v, w, h, 1, window_side_limit())) return false;
         g.normal_size = {w, h};
         return true;
     },
     "a pair of pixels from 1 to four times the largest screen"},
    {kAyarlar, "Kurulum", [](const Global& g) { return Record(g.ayarlar_tamam); },
     [](Global& g, const Record& v) { return read_bool(v, g.ayarlar_tamam); }, kBool},
    {kAyarlar, "Dil", [](const Global& g) { return Record(g.dil); },
     [](Global& g, const Record& v) { return read_text(v, g.dil); }, kText},
    {kAyarlar, "Küçük", [](const Global& g) { return Record(g.minik); },
     [](Global& g, const Record& v) { return read_bool(v, g.minik); }, kBool},
    {kAyarlar, "oto_ac", [](const Global& g) { return Record(g.oto_ac); },
     [](Global& g, const Record& v) { return read_bool(v, g.oto_ac); }, kBool},
    {kAyarlar, "vakit_goster", [](const Global& g) { return bools_value(g.vakit_goster); },
     [](Global& g, const Record& v) { return read_bools(v, g.vakit_goster); }, "a list of 3 bools"},
    {kAyarlar, "gun_goster", [](const Global& g) { return bools_value(g.gun_goster); },
     [](Global& g, const Record& v) { return read_bools(v, g.gun_goster); }, "a list of 4 bools"},
    {kAyarlar, "takvim_renkleri", [](const Global& g) { return g.takvim_renkleri; },
     [](Global& g, const Record& v) {
         return read_record(v, g.takvim_renkleri, [](const Record& x) { return x.is_boolean(); });
     },
     "a record of bools"},
    // The user's own words are never dropped: a value of another type is kept as its JSON text.
    {kNotlar, "notlar", [](const Global& g) { return Record(g.notlar); },
     [](Global& g, const Record& v) {
         if (read_text(v, g.notlar)) return true;
         g.notlar = v.dump(-1, ' ', false, Record::error_handler_t::replace);
         qWarning().noquote() << "opts.ini: notlar is not a text; its JSON text is kept as the notes";
         return true;
     },
     kText},
    {kSecenekler, "sehir", [](const Global& g) { return optional_text(g.sehir); },
     [](Global& g, const Record& v) {
         if (!v.is_string()) return false;
         g.sehir = v.get<std::string>();
         return true;
     },
     kText},
    {kSecenekler, "ulke", [](const Global& g) { return optional_text(g.ulke); },
     [](Global& g, const Record& v) {
         if (!v.is_string()) return false;
         g.ulke = v.get<std::string>();
         return true;
     },
     kText},
    {kSecenekler, "lat", [](const Global& g) { return Record(g.lat); },
     [](Global& g, const Record& v) { return read_number(v, g.lat, -90, 90); }, "a number from -90 to 90"},
    {kSecenekler, "lon", [](const Global& g) { return Record(g.lon); },
     [](Global& g, const Record& v) { return read_number(v, g.lon, -180, 180); }, "a number from -180 to 180"},
    {kSecenekler, "cihaz_zaman", [](const Global& g) { return Record(g.cihaz_zaman); },
     [](Global& g, const Record& v) { return read_bool(v, g.cihaz_zaman); }, kBool},
    {kSecenekler, "timezone_offset_hours", [](const Global& g) { return g.timezone_offset_hours; },
     [](Global& g, const Record& v) {
         const auto range = *calc_number_range("timezone_offset_hours");
         const bool number = v.is_number() && range.holds(v.get<double>());
         if (!number && !(v.is_string() && v.get<std::string>() == "cihaz")) return false;
         g.timezone_offset_hours = v;
         return true;
     },
     "a number from -14 to 14, or \"cihaz\""},
};

// The keys after them.
const KeyDef kKeysAfter[] = {
    {kSecenekler, "method", [](const Global& g) { return Record(g.method); },
     [](Global& g, const Record& v) { return read_text(v, g.method); }, kText},
    {kSecenekler, "hafta_son_gun", [](const Global& g) { return Record(g.hafta_son_gun); },
     [](Global& g, const Record& v) {
         if (!v.is_number()) return false;
         const double d = v.get<double>();
         if (d != std::floor(d) || d < 0 || d > 6) return false;  // 0 = Sunday ... 6 = Saturday
         g.hafta_son_gun = static_cast<int>(d);
         return true;
     },
     "a whole number from 0 to 6"},
};

// Every key of the file in its tabled order; saves set the keys in this order too.
const std::vector<KeyDef>& all_keys() {
    static const std::vector<KeyDef> keys = [] {
        std::vector<KeyDef> k(std::begin(kKeysBefore), std::end(kKeysBefore));
        for (const CalcSettingKey& c : calc_setting_keys())
            k.push_back({kSecenekler, c.key, nullptr, nullptr, "", &c});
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

void Global::read_notifications(const IniDocument& doc) {
    Record entries = Record::object();
    const Record defaults = notification_settings_entries(NotificationSettings::defaults());
    for (const auto& [key, value] : defaults.items())
        if (const Record* v = doc.get(kBildirimler, key)) entries[key] = *v;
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
        } else if (!k.read_into(*this, *v)) {
            std::string shown = v->dump(-1, ' ', false, Record::error_handler_t::replace);
            if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
            qWarning().noquote() << "opts.ini:" << QString::fromUtf8(k.key) << "=" << QString::fromStdString(shown)
                                 << "is not" << QString::fromStdString(k.expectation()) + "; the default stays";
        }
    }
}

void Global::remove_leftover_temporaries() const {
    // A save interrupted by a crash or a power cut may leave its temporary "opts.ini.XXXXXX".
    const QFileInfo info(path_);
    const QString prefix = info.fileName() + '.';
    const QDir dir = info.absoluteDir();
    for (const QFileInfo& f : dir.entryInfoList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString tail = f.fileName().mid(prefix.size());
        const bool temporary =
            std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
        if (temporary && QFile::remove(f.filePath()))
            qInfo().noquote() << "removed" << f.filePath() << "left by an interrupted save";
    }
}

QString Global::keep_damaged_copy() const {
    // Never over an earlier rescue: opts.ini.bad, then opts.ini.bad.1, .2, ...
    constexpr int kMaxRescues = 100;
    for (int n = 0; n < kMaxRescues; ++n) {
        const QString bad = path_ + ".bad" + (n == 0 ? QString() : '.' + QString::number(n));
        if (QFileInfo::exists(bad) || QFileInfo(bad).isSymLink()) continue;
        return QFile::copy(path_, bad) ? bad : QString();
    }
    return {};
}

void Global::load() {
    remove_leftover_temporaries();
    QFile file(path_);
    const bool present = file.exists();
    std::optional<IniDocument> loaded;
    std::vector<std::string> problems;
    if (present && !file.open(QIODevice::ReadOnly)) {
        // Not damaged, only closed to us: the file stays as it is, and so it is never saved over.
        keep_file_ = true;
        qWarning().noquote() << "opts.ini cannot be read (" + file.errorString() + "):" << path_
                             << "is left untouched and the widget runs on the defaults without saving";
    } else if (present) {
        const QByteArray bytes = file.readAll();
        file.close();
        loaded = IniDocument::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                   &problems);
    }

    if (!problems.empty()) {
        for (const std::string& p : problems)
            qWarning().noquote() << "opts.ini" << QString::fromStdString(p);
        // Keep what the user had before anything is written: the left-out lines may hold notes.
        const QString bad = keep_damaged_copy();
        if (bad.isEmpty()) {
            keep_file_ = true;
            qWarning().noquote() << "opts.ini is damaged and no copy of it could be kept beside it;" << path_
                                 << "is left untouched and the widget runs on the values it could read without saving";
        } else {
            qWarning().noquote() << "opts.ini is damaged: kept as" << bad << "; the widget runs on the values it could read";
        }
    }

    if (loaded && !loaded->empty()) {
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
        read_notifications(doc_);
    } else {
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
        keep_file_ = false;  // a reset is the user's own choice to start afresh
        emit restart_requested();
        if (QFile::exists(path_)) QFile::remove(path_);
        emit quit_requested();
    }
    return saved;
}

bool Global::save(const IniDocument& doc) {
    if (keep_file_) return false;  // said once at start-up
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

bool Global::reload_from_disk() {
    if (keep_file_) return false;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    file.close();
    std::vector<std::string> problems;
    const std::optional<IniDocument> loaded =
        IniDocument::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), &problems);
    if (!loaded || loaded->empty() || !problems.empty()) {
        // Half-written by an editor, or damaged: the running choices stay, and so does the file.
        qWarning().noquote() << "opts.ini changed on disk but does not read cleanly; the running settings stay";
        return false;
    }
    // The widget's own saves read back as the document it holds: only what someone else wrote
    // differs from it. (The fields may hold choices not saved yet; those are not the file's.)
    const auto section_of = [](const IniDocument& d, std::string_view name) {
        const auto it = d.sections().find(std::string(name));
        return it == d.sections().end() ? Record::object() : *it;
    };
    bool changed = false;
    for (const std::string_view section : {kSecenekler, kBildirimler}) {
        const Record theirs = section_of(*loaded, section);
        const Record ours = section_of(doc_, section);
        if (theirs == ours) continue;
        changed = true;
        for (const auto& [key, value] : ours.items())
            if (!theirs.contains(key)) doc_.set(section, key, nullptr);
        for (const auto& [key, value] : theirs.items()) doc_.set(section, key, value);
    }
    if (!changed) return false;
    read_section(doc_, kSecenekler);
    read_notifications(doc_);
    qInfo().noquote() << "opts.ini changed on disk: the place, zone, method and notification choices were read again";
    return true;
}

}  // namespace orv
