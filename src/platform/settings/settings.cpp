// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settings.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <filesystem>
#include <iostream>
#include <vector>

namespace orv {

namespace {

namespace fs = std::filesystem;

fs::path native_path(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}

// Two notification choices are the same when they store the same: the settings hold no more.
bool same(const NotificationSettings& a, const NotificationSettings& b) {
    return notification_settings_entries(a) == notification_settings_entries(b);
}

}  // namespace

Settings::Settings(QString path, std::ostream* console, QObject* parent)
    : QObject(parent), path_(std::move(path)), console_(console ? console : &std::cout) {}

QString Settings::default_path() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("opts.ini");
}

template <class T>
void Settings::assign(T& field, T value, void (Settings::*changed)()) {
    // The value is taken also when it is the same (3 for 3.0): the file holds what was set last.
    const bool differs = !same(field, value);
    field = std::move(value);
    if (differs) emit(this->*changed)();
}

void Settings::set_minik(bool on) { assign(s_.minik, on, &Settings::minikChanged); }
void Settings::set_small_pos(QPoint p) { assign(s_.small_pos, {p.x(), p.y()}, &Settings::small_posChanged); }
void Settings::set_normal_pos(QPoint p) { assign(s_.normal_pos, {p.x(), p.y()}, &Settings::normal_posChanged); }
void Settings::set_normal_size(QSize s) {
    assign(s_.normal_size, {s.width(), s.height()}, &Settings::normal_sizeChanged);
}
void Settings::set_dil(std::string code) { assign(s_.dil, std::move(code), &Settings::dilChanged); }
void Settings::set_vakit_goster(TimeSections on) { assign(s_.vakit_goster, on, &Settings::vakit_gosterChanged); }
void Settings::set_gun_goster(DayDisplays on) { assign(s_.gun_goster, on, &Settings::gun_gosterChanged); }
void Settings::set_oto_ac(bool on) { assign(s_.oto_ac, on, &Settings::oto_acChanged); }
void Settings::set_takvim_renkleri(Record categories) {
    assign(s_.takvim_renkleri, std::move(categories), &Settings::takvim_renkleriChanged);
}
void Settings::set_ayarlar_tamam(bool done) { assign(s_.ayarlar_tamam, done, &Settings::ayarlar_tamamChanged); }
void Settings::set_hicri_duzeltme(int days) { assign(s_.hicri_duzeltme, days, &Settings::hicri_duzeltmeChanged); }
void Settings::set_saat_bicimi(ClockChoice choice) { assign(s_.saat_bicimi, choice, &Settings::saat_bicimiChanged); }
void Settings::set_notlar(std::string text) { assign(s_.notlar, std::move(text), &Settings::notlarChanged); }
void Settings::set_sehir(OptionalText city) { assign(s_.sehir, std::move(city), &Settings::sehirChanged); }
void Settings::set_ulke(OptionalText country) { assign(s_.ulke, std::move(country), &Settings::ulkeChanged); }
void Settings::set_lat(double degrees) { assign(s_.lat, degrees, &Settings::latChanged); }
void Settings::set_lon(double degrees) { assign(s_.lon, degrees, &Settings::lonChanged); }
void Settings::set_cihaz_zaman(bool on) { assign(s_.cihaz_zaman, on, &Settings::cihaz_zamanChanged); }
void Settings::set_timezone_offset_hours(Record hours) {
    assign(s_.timezone_offset_hours, std::move(hours), &Settings::timezone_offset_hoursChanged);
}
void Settings::set_timezone_name(OptionalText name) {
    assign(s_.timezone_name, std::move(name), &Settings::timezone_nameChanged);
}
void Settings::set_calc(CalcSettings calc) { assign(s_.calc, std::move(calc), &Settings::calcChanged); }
void Settings::set_method(std::string rule) { assign(s_.method, std::move(rule), &Settings::methodChanged); }
void Settings::set_hafta_son_gun(int day) { assign(s_.hafta_son_gun, day, &Settings::hafta_son_gunChanged); }
void Settings::set_bildirimler(NotificationSettings notices) {
    assign(s_.bildirimler, std::move(notices), &Settings::bildirimlerChanged);
}
void Settings::set_first_time(bool on) { assign(first_time_, on, &Settings::first_timeChanged); }

void Settings::take(StoredSettings s) {
    set_normal_pos({s.normal_pos[0], s.normal_pos[1]});
    set_small_pos({s.small_pos[0], s.small_pos[1]});
    set_normal_size({s.normal_size[0], s.normal_size[1]});
    set_ayarlar_tamam(s.ayarlar_tamam);
    set_dil(std::move(s.dil));
    set_minik(s.minik);
    set_oto_ac(s.oto_ac);
    set_vakit_goster(s.vakit_goster);
    set_gun_goster(s.gun_goster);
    set_takvim_renkleri(std::move(s.takvim_renkleri));
    set_notlar(std::move(s.notlar));
    set_sehir(std::move(s.sehir));
    set_ulke(std::move(s.ulke));
    set_lat(s.lat);
    set_lon(s.lon);
    set_cihaz_zaman(s.cihaz_zaman);
    set_timezone_offset_hours(std::move(s.timezone_offset_hours));
    set_timezone_name(std::move(s.timezone_name));
    set_calc(std::move(s.calc));
    set_method(std::move(s.method));
    set_hafta_son_gun(s.hafta_son_gun);
    set_hicri_duzeltme(s.hicri_duzeltme);
    set_saat_bicimi(s.saat_bicimi);
    set_bildirimler(std::move(s.bildirimler));
}

void Settings::set_section(IniDocument& doc, std::string_view section) const {
    write_settings_section(doc, section, s_);
}

void Settings::stage_notifications() { set_section(doc_, kSectionBildirimler); }

void Settings::read_section(const IniDocument& doc, std::string_view section) {
    StoredSettings s = s_;
    std::vector<SettingsProblem> problems;
    read_settings_section(doc, section, s, context_ ? context_() : SettingsReadContext{}, &problems);
    for (const SettingsProblem& p : problems) qWarning().noquote() << "opts.ini:" << QString::fromStdString(p.text());
    take(std::move(s));
}

void Settings::remove_leftover_temporaries() const {
    // A save cut short by a crash or a power cut may leave its temporary behind, under a name of
    // a form no user gives a file (".opts.ini.orvanta-" and six letters). Only those, owned by
    // this user and not being written right now, are removed: never a user's "opts.ini.backup".
    const QFileInfo info(path_);
    const QDir dir = info.absoluteDir();
    const QString prefix = QString::fromStdString(temporary_prefix(native_path(info.fileName())));
    for (const QFileInfo& f : dir.entryInfoList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!is_leftover_temporary(native_path(path_), native_path(f.filePath()))) continue;
        if (QFile::remove(f.filePath()))
            qInfo().noquote() << "removed" << f.filePath() << "left by an interrupted save";
    }
}

QString Settings::keep_damaged_copy() const {
    // Never over an earlier rescue: opts.ini.bad, then opts.ini.bad.1, .2, ...
    constexpr int kMaxRescues = 100;
    for (int n = 0; n < kMaxRescues; ++n) {
        const QString bad = path_ + ".bad" + (n == 0 ? QString() : '.' + QString::number(n));
        if (QFileInfo::exists(bad) || QFileInfo(bad).isSymLink()) continue;
        return QFile::copy(path_, bad) ? bad : QString();
    }
    return {};
}

void Settings::keep_file_untouched(const QString& why) {
    keep_file_ = true;
    qWarning().noquote() << why;
    set_save_error(why);
}

bool Settings::load() {
    // Also a reload, when the file changed on the disk: what the file holds replaces the
    // settings, and a key it lacks leaves its setting as it is.
    keep_file_ = false;
    remove_leftover_temporaries();
    const fs::path file = native_path(path_);
    std::optional<IniDocument> loaded;
    std::vector<std::string> problems;
    ReadError failure;
    const std::optional<std::string> bytes = read_settings_text(file, &failure);
    if (!bytes && failure.failure != ReadFailure::missing) {
        // Not damaged, only closed to us (or no file at all: a folder, a FIFO, a device, far too
        // large): it stays as it is, and so it is never saved over.
        keep_file_untouched("opts.ini cannot be read (" + QString::fromStdString(failure.message) + "): " + path_ +
                            " is left untouched and the widget runs on the defaults without saving");
    } else if (bytes) {
        loaded = IniDocument::read(*bytes, &problems);
    }
    if (bytes && QFileInfo(path_).isSymLink()) {
        // The widget names its file itself and never writes through a link placed there: the
        // link's target is some other file. It is read, and left as it is.
        keep_file_untouched("opts.ini is a symbolic link to " + QFileInfo(path_).symLinkTarget() +
                            ": the widget reads it but never writes through it, so changes are not saved");
    }

    if (!problems.empty()) {
        for (const std::string& p : problems) qWarning().noquote() << "opts.ini" << QString::fromStdString(p);
        // Keep what the user had before anything is written: the left-out lines may hold notes.
        if (!keep_file_) {
            const QString bad = keep_damaged_copy();
            if (bad.isEmpty()) {
                keep_file_untouched("opts.ini is damaged and no copy of it could be kept beside it; " + path_ +
                                    " is left untouched and the widget runs on the values it could read without "
                                    "saving");
            } else {
                qWarning().noquote() << "opts.ini is damaged: kept as" << bad
                                     << "; the widget runs on the values it could read";
            }
        }
    }

    const bool read = loaded && !loaded->empty();
    if (read) {
        doc_ = std::move(*loaded);
        set_first_time(false);
        for (const std::string_view section : {kSectionAyarlar, kSectionNotlar, kSectionSecenekler, kSectionBildirimler})
            read_section(doc_, section);
    } else {
        // The fresh file goes through a second document: the settings document stays empty, so
        // a save before the first full one writes "Ayarlar" and "Notlar" only.
        IniDocument fresh;
        set_section(fresh, kSectionAyarlar);
        set_section(fresh, kSectionNotlar);
        set_section(fresh, kSectionSecenekler);
        write(fresh);
    }
    print(first_time_ ? "ilk sefer" : "ilk sefer değil");
    print(s_.ayarlar_tamam ? "kurulum tamam" : "kurulum tamam değil");
    return read;
}

bool Settings::save() {
    set_section(doc_, kSectionAyarlar);
    set_section(doc_, kSectionNotlar);
    return write(doc_);
}

bool Settings::save_all() {
    set_section(doc_, kSectionAyarlar);
    set_section(doc_, kSectionNotlar);
    set_section(doc_, kSectionSecenekler);
    stage_notifications();
    return write(doc_);
}

void Settings::remove_file() {
    keep_file_ = false;  // a reset is the user's own choice to start afresh
    // A link is removed, never its target.
    if (QFileInfo::exists(path_) || QFileInfo(path_).isSymLink()) QFile::remove(path_);
}

bool Settings::write(const IniDocument& doc) {
    if (keep_file_) return false;  // said at start-up, and save_error() still says it
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        const QString why = "opts.ini not saved: its folder " + info.absolutePath() + " cannot be made";
        qWarning().noquote() << why;
        set_save_error(why);
        return false;
    }
    // Written beside the file and flushed to the disk before it takes the name: on a full disk
    // or any other failure the file keeps its last good content.
    WriteOptions options;
    options.links = LinkPolicy::refuse;
    const std::string error = write_file_atomically(native_path(path_), doc.to_text(), options);
    if (!error.empty()) {
        const QString why =
            "opts.ini not saved (" + QString::fromStdString(error) + "): " + path_ + " keeps what it held before";
        qWarning().noquote() << why;
        set_save_error(why);
        return false;
    }
    set_save_error({});
    return true;
}

void Settings::set_save_error(const QString& why) {
    if (why == save_error_) {
        if (!why.isEmpty()) emit save_failed(why);
        return;
    }
    save_error_ = why;
    emit save_error_changed();
    if (!why.isEmpty()) emit save_failed(why);
}

void Settings::print(std::string_view line) { *console_ << line << std::endl; }

bool Settings::reload_from_disk() {
    if (keep_file_) return false;
    ReadError failure;
    const std::optional<std::string> bytes = read_settings_text(native_path(path_), &failure);
    if (!bytes) return false;
    std::vector<std::string> problems;
    const IniDocument loaded = IniDocument::read(*bytes, &problems);
    if (loaded.empty() || !problems.empty()) {
        // Half-written by an editor, or damaged: the running choices stay, and so does the file.
        qWarning().noquote() << "opts.ini changed on disk but does not read cleanly; the running settings stay";
        return false;
    }
    // The widget's own saves read back as the document it holds: only what someone else wrote
    // differs from it. (The settings may hold choices not saved yet; those are not the file's.)
    const auto section_of = [](const IniDocument& d, std::string_view name) {
        const auto it = d.sections().find(std::string(name));
        return it == d.sections().end() ? Record::object() : *it;
    };
    bool changed = false;
    for (const std::string_view section : {kSectionSecenekler, kSectionBildirimler}) {
        const Record theirs = section_of(loaded, section);
        const Record ours = section_of(doc_, section);
        if (theirs == ours) continue;
        changed = true;
        for (const auto& [key, value] : ours.items())
            if (!theirs.contains(key)) doc_.set(section, key, nullptr);
        for (const auto& [key, value] : theirs.items()) doc_.set(section, key, value);
    }
    if (!changed) return false;
    read_section(doc_, kSectionSecenekler);
    read_section(doc_, kSectionBildirimler);
    qInfo().noquote() << "opts.ini changed on disk: the place, zone, method and notification choices were read again";
    return true;
}

}  // namespace orv
