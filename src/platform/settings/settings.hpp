// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Settings: the widget's one settings model, over the settings schema and its codec. Every stored
// setting is a property with a change signal that fires only when the value really changes (a
// load or a reload sends the signals of what it changed). It owns opts.ini for the whole run: the
// load with its line-by-line recovery and the copy of a damaged file, the fresh file of a first
// start, saves that never leave a half-written file, the reason a save failed, and the reload of
// a file changed by someone else.
//
// The defaults, the accepted ranges and the key names are the schema's (StoredSettings and
// setting_keys() in settings/settings_schema.hpp); nothing here repeats them.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_settings.hpp"
#include "common/clock_format.hpp"
#include "common/ini_document.hpp"
#include "common/record.hpp"
#include "notify/notification_plan.hpp"
#include "settings/settings_schema.hpp"

namespace orv {

// The all-times table's three sections and the main screen's four displays, as stored.
using TimeSections = std::array<bool, 3>;
using DayDisplays = std::array<bool, 4>;
using OptionalText = std::optional<std::string>;

class Settings : public QObject {
    Q_OBJECT
    // ---- "Ayarlar": the window and the display ----
    Q_PROPERTY(bool minik READ minik WRITE set_minik NOTIFY minikChanged)
    Q_PROPERTY(QPoint small_pos READ small_pos WRITE set_small_pos NOTIFY small_posChanged)
    Q_PROPERTY(QPoint normal_pos READ normal_pos WRITE set_normal_pos NOTIFY normal_posChanged)
    Q_PROPERTY(QSize normal_size READ normal_size WRITE set_normal_size NOTIFY normal_sizeChanged)
    // The language's code; "" until the user chooses: the system's language.
    Q_PROPERTY(std::string dil READ dil WRITE set_dil NOTIFY dilChanged)
    Q_PROPERTY(orv::TimeSections vakit_goster READ vakit_goster WRITE set_vakit_goster NOTIFY vakit_gosterChanged)
    Q_PROPERTY(orv::DayDisplays gun_goster READ gun_goster WRITE set_gun_goster NOTIFY gun_gosterChanged)
    Q_PROPERTY(bool oto_ac READ oto_ac WRITE set_oto_ac NOTIFY oto_acChanged)
    // Calendar colour category id -> enabled.
    Q_PROPERTY(orv::Record takvim_renkleri READ takvim_renkleri WRITE set_takvim_renkleri NOTIFY takvim_renkleriChanged)
    Q_PROPERTY(bool ayarlar_tamam READ ayarlar_tamam WRITE set_ayarlar_tamam NOTIFY ayarlar_tamamChanged)
    // Days added to the Hijri date, and the clock of the screens.
    Q_PROPERTY(int hicri_duzeltme READ hicri_duzeltme WRITE set_hicri_duzeltme NOTIFY hicri_duzeltmeChanged)
    Q_PROPERTY(orv::ClockChoice saat_bicimi READ saat_bicimi WRITE set_saat_bicimi NOTIFY saat_bicimiChanged)
    // ---- "Notlar" ----
    Q_PROPERTY(std::string notlar READ notlar WRITE set_notlar NOTIFY notlarChanged)
    // ---- "Seçenekler": the place, the zone and the calculation ----
    Q_PROPERTY(orv::OptionalText sehir READ sehir WRITE set_sehir NOTIFY sehirChanged)
    Q_PROPERTY(orv::OptionalText ulke READ ulke WRITE set_ulke NOTIFY ulkeChanged)
    Q_PROPERTY(double lat READ lat WRITE set_lat NOTIFY latChanged)
    Q_PROPERTY(double lon READ lon WRITE set_lon NOTIFY lonChanged)
    Q_PROPERTY(bool cihaz_zaman READ cihaz_zaman WRITE set_cihaz_zaman NOTIFY cihaz_zamanChanged)
    // Hours east of UTC, or the text "cihaz".
    Q_PROPERTY(orv::Record timezone_offset_hours READ timezone_offset_hours WRITE set_timezone_offset_hours NOTIFY
                   timezone_offset_hoursChanged)
    // The place's zone by name, over the fixed offset.
    Q_PROPERTY(orv::OptionalText timezone_name READ timezone_name WRITE set_timezone_name NOTIFY timezone_nameChanged)
    // The calculation settings, altitude_m ... midnight_mode, as one typed value.
    Q_PROPERTY(orv::CalcSettings calc READ calc WRITE set_calc NOTIFY calcChanged)
    Q_PROPERTY(std::string method READ method WRITE set_method NOTIFY methodChanged)
    Q_PROPERTY(int hafta_son_gun READ hafta_son_gun WRITE set_hafta_son_gun NOTIFY hafta_son_gunChanged)
    // ---- "Bildirimler": the notifications, as one typed value ----
    Q_PROPERTY(orv::NotificationSettings bildirimler READ bildirimler WRITE set_bildirimler NOTIFY bildirimlerChanged)

    // ---- never stored ----
    // True until a settings file has been loaded at this start.
    Q_PROPERTY(bool first_time READ first_time NOTIFY first_timeChanged)
    // Why the settings are not being saved: the reason of the last save that failed, or of the
    // file being left untouched since start-up; empty while saves reach the disk.
    Q_PROPERTY(QString save_error READ save_error NOTIFY save_error_changed)

public:
    // `path` is the opts.ini to use (tests hand in a temporary one); `console` takes the
    // start-up lines (null: standard output).
    explicit Settings(QString path = default_path(), std::ostream* console = nullptr, QObject* parent = nullptr);

    // <per-user application data>/opts.ini.
    static QString default_path();

    // What the reader needs of the machine, asked at each read (the window side depends on the
    // screens, which the window side of the program knows). Unset: a large screen's.
    void set_read_context(std::function<SettingsReadContext()> context) { context_ = std::move(context); }

    // Removes the temporary files of interrupted saves (only those this program names so, never a
    // user's file); loads opts.ini, or, when it is absent, writes a fresh one holding every
    // setting as it is. A damaged file is read line by line: every line that reads is kept, each
    // other one is named once, and the file is first copied to opts.ini.bad (or .bad.1, .bad.2,
    // ..., never over an earlier copy). When no copy can be made, or the file cannot be opened at
    // all, the file is left untouched and never saved over during this run. A value outside its
    // key's range is that key's fallback, with one warning. Then prints "ilk sefer" / "ilk sefer
    // değil" and "kurulum tamam" / "kurulum tamam değil". The file is read only when it is a
    // regular file of at most 64 MiB (a FIFO, a device or a folder is left untouched); a symbolic
    // link there is read but never written through. Calling it again reloads the file. True when
    // a file was loaded (first_time() is then false).
    bool load();

    // Saves "Ayarlar" and "Notlar"; save_all() "Seçenekler" and "Bildirimler" too. Keys the
    // document holds and the save did not set keep their values. False when the file was not
    // written: it then keeps its last content, and save_error() says why.
    bool save();
    bool save_all();
    // Puts the notifications into the settings document, for the next save to write; save_all()
    // does it by itself.
    void stage_notifications();
    // Deletes opts.ini (a link, never its target): the reset, which the user chose, so a file
    // left untouched at start-up may go too.
    void remove_file();

    // The file was changed by someone else (an editor, a script): reads its place, zone,
    // calculation and notification choices again. True when any of them changed; a file that does
    // not read cleanly changes nothing (an editor may be half-way through writing it).
    bool reload_from_disk();

    // The in-memory copy of opts.ini through which every save is written.
    const IniDocument& document() const { return doc_; }
    const QString& path() const { return path_; }
    const QString& save_error() const { return save_error_; }
    bool first_time() const { return first_time_; }
    // Only the load changes it; tests of a later start set it directly.
    void set_first_time(bool on);

    // Every setting as the schema holds it, and all of them at once (each property's signal
    // follows when it changed).
    StoredSettings stored() const { return s_; }
    void take(StoredSettings s);

    // ---- the properties ----
    bool minik() const { return s_.minik; }
    QPoint small_pos() const { return {s_.small_pos[0], s_.small_pos[1]}; }
    QPoint normal_pos() const { return {s_.normal_pos[0], s_.normal_pos[1]}; }
    QSize normal_size() const { return {s_.normal_size[0], s_.normal_size[1]}; }
    const std::string& dil() const { return s_.dil; }
    const TimeSections& vakit_goster() const { return s_.vakit_goster; }
    const DayDisplays& gun_goster() const { return s_.gun_goster; }
    bool oto_ac() const { return s_.oto_ac; }
    const Record& takvim_renkleri() const { return s_.takvim_renkleri; }
    bool ayarlar_tamam() const { return s_.ayarlar_tamam; }
    int hicri_duzeltme() const { return s_.hicri_duzeltme; }
    ClockChoice saat_bicimi() const { return s_.saat_bicimi; }
    const std::string& notlar() const { return s_.notlar; }
    const OptionalText& sehir() const { return s_.sehir; }
    const OptionalText& ulke() const { return s_.ulke; }
    double lat() const { return s_.lat; }
    double lon() const { return s_.lon; }
    bool cihaz_zaman() const { return s_.cihaz_zaman; }
    const Record& timezone_offset_hours() const { return s_.timezone_offset_hours; }
    const OptionalText& timezone_name() const { return s_.timezone_name; }
    const CalcSettings& calc() const { return s_.calc; }
    const std::string& method() const { return s_.method; }
    int hafta_son_gun() const { return s_.hafta_son_gun; }
    const NotificationSettings& bildirimler() const { return s_.bildirimler; }

    void set_minik(bool on);
    void set_small_pos(QPoint p);
    void set_normal_pos(QPoint p);
    void set_normal_size(QSize s);
    void set_dil(std::string code);
    void set_vakit_goster(TimeSections on);
    void set_gun_goster(DayDisplays on);
    void set_oto_ac(bool on);
    void set_takvim_renkleri(Record categories);
    void set_ayarlar_tamam(bool done);
    void set_hicri_duzeltme(int days);
    void set_saat_bicimi(ClockChoice choice);
    void set_notlar(std::string text);
    void set_sehir(OptionalText city);
    void set_ulke(OptionalText country);
    void set_lat(double degrees);
    void set_lon(double degrees);
    void set_cihaz_zaman(bool on);
    void set_timezone_offset_hours(Record hours);
    void set_timezone_name(OptionalText name);
    void set_calc(CalcSettings calc);
    void set_method(std::string rule);
    void set_hafta_son_gun(int day);
    void set_bildirimler(NotificationSettings notices);

signals:
    void minikChanged();
    void small_posChanged();
    void normal_posChanged();
    void normal_sizeChanged();
    void dilChanged();
    void vakit_gosterChanged();
    void gun_gosterChanged();
    void oto_acChanged();
    void takvim_renkleriChanged();
    void ayarlar_tamamChanged();
    void hicri_duzeltmeChanged();
    void saat_bicimiChanged();
    void notlarChanged();
    void sehirChanged();
    void ulkeChanged();
    void latChanged();
    void lonChanged();
    void cihaz_zamanChanged();
    void timezone_offset_hoursChanged();
    void timezone_nameChanged();
    void calcChanged();
    void methodChanged();
    void hafta_son_gunChanged();
    void bildirimlerChanged();
    void first_timeChanged();
    void save_error_changed();
    // A save did not reach the disk (or the file is left untouched): `reason` is save_error().
    void save_failed(const QString& reason);

private:
    template <class T>
    void assign(T& field, T value, void (Settings::*changed)());
    void set_section(IniDocument& doc, std::string_view section) const;
    void read_section(const IniDocument& doc, std::string_view section);
    bool write(const IniDocument& doc);
    void print(std::string_view line);
    void remove_leftover_temporaries() const;
    QString keep_damaged_copy() const;  // the copy's path, or empty when none could be made
    void keep_file_untouched(const QString& why);
    void set_save_error(const QString& why);

    QString path_;
    std::ostream* console_;
    std::function<SettingsReadContext()> context_;
    StoredSettings s_;
    bool first_time_ = true;
    IniDocument doc_;
    bool keep_file_ = false;  // the file on disk must not be replaced during this run
    QString save_error_;
};

}  // namespace orv
