// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings model: its change signals, fresh files, round trips, fallbacks, bad files, failed
// saves and the reload of a file changed on the disk.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QMetaProperty>
#include <functional>
#include <QtTest>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/file_size_limit.hpp"
#include "settings/settings_schema.hpp"
#include "settings_files.hpp"
#include "settings/settings.hpp"

using orv::CalcSettings;
using orv::Settings;
using orv::IniDocument;
using orv::Method;
using orv::MidnightStyle;
using orv::Record;
using orv::TemkinFactors;
using orv::TemkinMode;
using orv::TimeId;

// A change of one setting, made on the model.
using Change = std::function<void(Settings&)>;
// QFETCH and addColumn carry values in a QVariant, which needs std::function registered as a
// metatype. The macro specialises a Qt template, so it has to stand at global scope, ahead of the
// first addColumn<Change>.
Q_DECLARE_METATYPE(Change)

namespace {

using orv::testing::parse_file;
using orv::testing::read_all;
using orv::testing::write_all;

// Lists the keys as "section/key" in the order the document holds them: a key lat under Seçenekler
// becomes "Seçenekler/lat". The order matters, because the first-start test compares the whole
// list and so pins the order of the written file as well as its keys. An empty document gives an
// empty list.
std::vector<std::string> keys_of(const IniDocument& doc) {
    std::vector<std::string> keys;
    for (const auto& [section, entries] : doc.sections().items())
        for (const auto& [key, value] : entries.items()) keys.push_back(section + "/" + key);
    return keys;
}

}  // namespace

// Runs the settings model against real files in one temporary folder that the test functions
// share. A typical test writes raw bytes to path(), builds a Settings on that path, loads it, and
// checks the getters, the two status lines load() prints into the string stream, and what lies on
// the disk afterwards. Saves are checked by a second Settings or by parse_file(), so a value that
// lives on in memory alone cannot pass. Qt runs cleanup() after each test function and data row,
// which is why the tests can reuse the same file names.
class SettingsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The names expected beside this file follow from it: "opts.ini.bad" for a rescued copy and
    // ".opts.ini.orvanta-" plus six characters for a save's temporary. Tests that spell those
    // names out have to change with it.
    QString path() const { return dir_.filePath("opts.ini"); }

private slots:
    // Called by Qt Test after each function and each data row, also when a check failed or the row
    // was skipped, so it cannot count on the test having undone its own changes. Hidden brings in
    // the dot-named temporaries; System brings in FIFOs and dangling links, which QDir leaves out
    // otherwise.
    void cleanup() {
        for (const QString& name :
             QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString p = dir_.filePath(name);
            // A link is removed as a link: its target (such as /dev/zero) is never touched.
            if (QFileInfo(p).isSymLink()) {
                QFile::remove(p);
                continue;
            }
            // A test that stopped early may leave an entry at mode 000. A folder needs all three
            // owner bits before its content can be listed and removed.
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (QFileInfo(p).isDir()) QDir(p).removeRecursively();
            else QFile::remove(p);
        }
    }

    // Each setting's signal fires once for a new value and never for the value it holds (written
    // back through the property itself); no other setting's signal fires, and the change reaches
    // the setting's own key.
    void a_setting_signals_only_a_real_change_data() {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("key");  // "section/key"
        // The property's name serves twice: as the row's tag and as the name the test looks up in
        // the meta object. A renamed property therefore makes its row fail instead of being passed
        // over.
        const auto row = [](const char* property, Change change, const char* key) {
            QTest::newRow(property) << QByteArray(property) << std::move(change) << QString::fromUtf8(key);
        };
        // The value in each row has to differ from the default. If it were equal, the setter would
        // have nothing to signal and the saved key would match the baseline.
        row("minik", [](Settings& s) { s.set_minik(true); }, "Ayarlar/Küçük");
        row("small_pos", [](Settings& s) { s.set_small_pos({5, 6}); }, "Ayarlar/Pencere Küçük Konum");
        row("normal_pos", [](Settings& s) { s.set_normal_pos({-5, 6}); }, "Ayarlar/Pencere Konum");
        row("normal_size", [](Settings& s) { s.set_normal_size({450, 800}); }, "Ayarlar/Pencere Boyut");
        row("dil", [](Settings& s) { s.set_dil("de"); }, "Ayarlar/Dil");
        row("vakit_goster", [](Settings& s) { s.set_vakit_goster({true, false, true}); }, "Ayarlar/vakit_goster");
        row("gun_goster", [](Settings& s) { s.set_gun_goster({true, true, true, false}); }, "Ayarlar/gun_goster");
        row("oto_ac", [](Settings& s) { s.set_oto_ac(false); }, "Ayarlar/oto_ac");
        row("takvim_renkleri", [](Settings& s) { s.set_takvim_renkleri(Record::object({{"kandil", false}})); },
            "Ayarlar/takvim_renkleri");
        row("ayarlar_tamam", [](Settings& s) { s.set_ayarlar_tamam(true); }, "Ayarlar/Kurulum");
        row("hicri_duzeltme", [](Settings& s) { s.set_hicri_duzeltme(-1); }, "Ayarlar/hicri_duzeltme");
        row("saat_bicimi", [](Settings& s) { s.set_saat_bicimi(orv::ClockChoice::h12); }, "Ayarlar/saat_bicimi");
        row("notlar", [](Settings& s) { s.set_notlar("MY-NOTES"); }, "Notlar/notlar");
        row("sehir", [](Settings& s) { s.set_sehir("İstanbul"); }, "Seçenekler/sehir");
        row("ulke", [](Settings& s) { s.set_ulke("Türkiye"); }, "Seçenekler/ulke");
        row("lat", [](Settings& s) { s.set_lat(41.0082); }, "Seçenekler/lat");
        row("lon", [](Settings& s) { s.set_lon(-28.9784); }, "Seçenekler/lon");
        row("cihaz_zaman", [](Settings& s) { s.set_cihaz_zaman(false); }, "Seçenekler/cihaz_zaman");
        row("timezone_offset_hours", [](Settings& s) { s.set_timezone_offset_hours("cihaz"); },
            "Seçenekler/timezone_offset_hours");
        row("timezone_name", [](Settings& s) { s.set_timezone_name("Europe/Berlin"); }, "Seçenekler/timezone_name");
        // One property stands for many keys here. The row changes a single entry on a copy of the
        // present value, so the difference has to show in "factor".
        row("calc", [](Settings& s) {
            CalcSettings c = s.calc();
            c.factor.set(TimeId::isha, 3);
            s.set_calc(c);
        }, "Seçenekler/factor");
        row("method", [](Settings& s) { s.set_method("basic"); }, "Seçenekler/method");
        row("hafta_son_gun", [](Settings& s) { s.set_hafta_son_gun(5); }, "Seçenekler/hafta_son_gun");
        // The notification choices also travel as one value. Changing the minutes of zuhr has to
        // reach that time's own key in the Bildirimler section.
        row("bildirimler", [](Settings& s) {
            orv::NotificationSettings n = s.bildirimler();
            n.at(TimeId::zuhr).minutes_before = {10, 20};
            s.set_bildirimler(n);
        }, "Bildirimler/zuhr_min_once");
    }
    // Tries one setting in four steps: write back the default, change it, write back the new
    // value, repeat the change. The expected signal counts are 0, 1, 1 and 1. The document after a
    // save is then compared with one saved from untouched defaults.
    void a_setting_signals_only_a_real_change() {
        QFETCH(QByteArray, property);
        QFETCH(Change, change);
        QFETCH(QString, key);
        std::ostringstream out;
        // Neither object calls load(), so both start from the values a Settings is constructed
        // with. The second one is saved to fill its document, which is the baseline for the key
        // comparison at the end.
        Settings s(dir_.filePath("changed.ini"), &out);
        Settings defaults(dir_.filePath("defaults.ini"), &out);
        QVERIFY(defaults.save_all());

        // A spy on every setting's signal.
        const QMetaObject* meta = s.metaObject();
        // A QSignalSpy is a QObject and can be neither copied nor moved, so the growing vector
        // holds pointers to them.
        std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> spies;
        // Starting at propertyOffset() leaves out what the base class declares, such as
        // objectName. A property added to Settings is picked up here without a change to the test,
        // and one without a notify signal fails every row.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            QVERIFY2(p.hasNotifySignal(), p.name());
            spies.emplace_back(p.name(), std::make_unique<QSignalSpy>(&s, p.notifySignal()));
        }
        const auto count = [&](const QByteArray& name) {
            int n = 0;
            for (const auto& [p, spy] : spies)
                if (p == name) n += int(spy->count());
            return n;
        };
        // Sums the signals of the remaining properties. Two settings that shared one notify signal
        // would be caught as well, since the spy of the other property would count the same
        // emission.
        const auto others = [&] {
            int n = 0;
            for (const auto& [p, spy] : spies)
                if (p != property) n += int(spy->count());
            return n;
        };
        // Reads the property and writes the same value back through the meta object, the way a
        // property binding does. This exercises the declared WRITE function and the conversion
        // through QVariant as well as the comparison inside the setter.
        const auto write_back = [&] {
            const QMetaProperty p = meta->property(meta->indexOfProperty(property.constData()));
            QVERIFY2(p.isWritable(), property.constData());
            QVERIFY(p.write(&s, p.read(&s)));
        };

        write_back();  // the default, as it is
        QCOMPARE(count(property), 0);
        change(s);
        QCOMPARE(count(property), 1);
        write_back();  // the new value, as it is
        change(s);     // and the same change again
        QCOMPARE(count(property), 1);
        QCOMPARE(others(), 0);

        QVERIFY(s.save_all());
        const QStringList at = key.split('/');
        const std::string section = at[0].toStdString(), name = at[1].toStdString();
        // The baseline may lack the key: sehir has no value by default and is left out of a save,
        // so before is null and it is enough that after exists. For lat both exist, and 0 has to
        // have become 41.0082.
        const Record* before = defaults.document().get(section, name);
        const Record* after = s.document().get(section, name);
        QVERIFY2(after && !(before && *before == *after), qPrintable(key));
    }

    // A file changed by someone else: the place, zone, calculation and notification choices are
    // read again and signal as they change; the widget's own save, the window and display keys, and
    // a file caught half-written change nothing.
    void a_reload_takes_what_someone_else_wrote_data() {
        // The test first saves a file with lat 21.42 and then edits its text. An empty "from"
        // leaves the bytes as they were saved, which stands for the widget meeting its own save.
        QTest::addColumn<QByteArray>("from");  // what replaces "lat = 21.42"
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QStringList>("sent_signals");
        QTest::newRow("own save") << QByteArray() << QByteArray() << false << QStringList{};
        QTest::newRow("place") << QByteArray("lat = 21.42") << QByteArray("lat = 39.9") << true
                               << QStringList{"latChanged"};
        // 21.42 and 21.420 are different bytes but the same number, so the reload has to compare
        // values and not text.
        QTest::newRow("the same place, written anew") << QByteArray("lat = 21.42") << QByteArray("lat = 21.420")
                                                      << false << QStringList{};
        QTest::newRow("a notice") << QByteArray("ses = false") << QByteArray("ses = true") << true
                                  << QStringList{"bildirimlerChanged"};
        QTest::newRow("the language, read at the next start") << QByteArray("Dil = \"\"")
                                                                << QByteArray("Dil = \"en\"") << false << QStringList{};
        // "39." is no complete number. The row stands for a file caught while another program is
        // still writing it, and the running values have to stay until it reads cleanly.
        QTest::newRow("half written") << QByteArray("lat = 21.42") << QByteArray("lat = 39.") << false
                                      << QStringList{};
    }
    void a_reload_takes_what_someone_else_wrote() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, reloaded);
        QFETCH(QStringList, sent_signals);
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        g.set_lat(21.42);
        QVERIFY(g.save_all());
        QByteArray text = read_all(path());
        if (!from.isEmpty()) {
            // Makes sure the text to be replaced is there; otherwise a changed spelling in the
            // saved file would turn the row into a test of nothing. The newline ties the match to
            // the end of a line, so "lat = 21.42" cannot match the start of a longer number.
            QVERIFY2(text.contains(from + "\n"), from.constData());
            // Every match is replaced, so the "ses" row may switch the sound of several notices at
            // once. One bildirimlerChanged is still expected, because the notices are a single
            // property.
            text.replace(from + "\n", to + "\n");
        }
        write_all(path(), text);

        const QMetaObject* meta = g.metaObject();
        // The spies are attached after set_lat() and save_all(), so what they count comes from the
        // reload alone.
        std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod signal = meta->property(i).notifySignal();
            spies.emplace_back(QString::fromLatin1(signal.name()), std::make_unique<QSignalSpy>(&g, signal));
        }
        // ignoreMessage() also demands the message: the row fails if the warning does not come. It
        // has to be set up before the reload that prints it.
        if (to.endsWith('.')) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not read cleanly"));
        QCOMPARE(g.reload_from_disk(), reloaded);
        QStringList sent;
        // A signal's name is added once per emission, so one that fires twice shows up twice and
        // fails the comparison. The names come in property order, not in the order of emission.
        for (const auto& [name, spy] : spies)
            for (int n = 0; n < spy->count(); ++n) sent << name;
        QCOMPARE(sent, sent_signals);
        if (reloaded && from.startsWith("lat")) QCOMPARE(g.lat(), 39.9);
        QCOMPARE(g.dil(), std::string());  // the running display choices stay
    }

    // With no file on the disk, load() writes one itself. The test pins that file exactly, keys
    // and order, and then loads it again as a second start would.
    void first_start_writes_every_default_but_the_null_keys() {
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        // The first line tells whether a usable settings file was found, the second whether
        // Kurulum is true. Other tests read the outcome of load() from these same two lines.
        QCOMPARE(out.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QVERIFY(g.first_time());
        QVERIFY(g.document().empty());  // the fresh file goes through a second document

        const IniDocument file = parse_file(path());
        // The list has 37 keys: 12 in Ayarlar, 1 in Notlar and 24 in Seçenekler. Settings without
        // a value, such as sehir, ulke and temkin_min, are absent. A new default key has to be
        // added here in its place and also raises the count that the bad-file test expects.
        const std::vector<std::string> expected = {"Ayarlar/Pencere Konum",
                                                   "Ayarlar/Pencere Küçük Konum",
                                                   "Ayarlar/Pencere Boyut",
                                                   "Ayarlar/Kurulum",
                                                   "Ayarlar/Dil",
                                                   "Ayarlar/Küçük",
                                                   "Ayarlar/oto_ac",
                                                   "Ayarlar/vakit_goster",
                                                   "Ayarlar/gun_goster",
                                                   "Ayarlar/takvim_renkleri",
                                                   "Ayarlar/hicri_duzeltme",
                                                   "Ayarlar/saat_bicimi",
                                                   "Notlar/notlar",
                                                   "Seçenekler/lat",
                                                   "Seçenekler/lon",
                                                   "Seçenekler/cihaz_zaman",
                                                   "Seçenekler/timezone_offset_hours",
                                                   "Seçenekler/altitude_m",
                                                   "Seçenekler/method_choice",
                                                   "Seçenekler/adim5",
                                                   "Seçenekler/mid_angle_mode",
                                                   "Seçenekler/apply_atmospheric",
                                                   "Seçenekler/apply_bias_cor",
                                                   "Seçenekler/adim1",
                                                   "Seçenekler/adim2",
                                                   "Seçenekler/adim3",
                                                   "Seçenekler/adim4",
                                                   "Seçenekler/nearest_mod",
                                                   "Seçenekler/midnight_style",
                                                   "Seçenekler/asr_shadow_ratio",
                                                   "Seçenekler/temkin_mode",
                                                   "Seçenekler/fajr_angle",
                                                   "Seçenekler/isha_angle",
                                                   "Seçenekler/factor",
                                                   "Seçenekler/midnight_mode",
                                                   "Seçenekler/method",
                                                   "Seçenekler/hafta_son_gun"};
        QCOMPARE(keys_of(file), expected);
        QCOMPARE(*file.get("Ayarlar", "saat_bicimi"), Record("yerel"));
        QCOMPARE(*file.get("Ayarlar", "hicri_duzeltme"), Record(0));
        QCOMPARE(*file.get("Ayarlar", "Pencere Boyut"),
                 Record::array({0, 0}));  // no window: fields as they are
        QCOMPARE(*file.get("Ayarlar", "vakit_goster"), Record::array({true, true, true}));
        QCOMPARE(*file.get("Seçenekler", "adim5"), Record(48.5));
        QCOMPARE(*file.get("Seçenekler", "factor"), TemkinFactors::hybrid_defaults().to_record());
        // The entries inside a record keep their order too, so the first one written is the first
        // one read back.
        QCOMPARE(file.get("Seçenekler", "factor")->begin().key(), std::string("fajr_min"));

        // The file now exists, so the first line changes to "ilk sefer değil". Kurulum was written
        // as false, so the second line stays the same.
        std::ostringstream again;
        Settings next(path(), &again);
        next.load();
        QCOMPARE(again.str(), std::string("ilk sefer değil\nkurulum tamam değil\n"));
        QVERIFY(!next.first_time());
    }

    // Sets the fields, saves, and reads the file with a separate object. Comparing with the first
    // object's getters is sound only because the second one got its values through the file.
    void a_full_save_round_trips_every_field() {
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        g.set_minik(true);
        g.set_normal_pos({12, -40});
        g.set_small_pos({1800, 20});
        g.set_normal_size({450, 800});
        g.set_dil("en");
        // The note holds what could break the line-based format: quotes, line breaks, "= [x]" that
        // looks like a key and a section, letters outside ASCII, and blank lines at the end that a
        // trimming reader would drop.
        g.set_notlar("Sabah \"namazı\"\nİkinci satır: çğıöşü ÇĞİÖŞÜ = [x]\n\n");
        g.set_vakit_goster({true, false, true});
        g.set_gun_goster({false, true, false, true});
        g.set_oto_ac(false);
        g.set_takvim_renkleri(Record::object({{"kandil", false}, {"bayram", true}}));
        g.set_ayarlar_tamam(true);
        g.set_cihaz_zaman(false);
        g.set_sehir("İstanbul");
        g.set_ulke("Türkiye");
        g.set_lat(41.0082);
        g.set_lon(28.9784);
        g.set_timezone_offset_hours(5.5);
        // Built from the defaults and not from g.calc(), so the fields not named below carry their
        // default values through the file as well.
        CalcSettings calc;
        calc.altitude_m = 39;
        calc.method_choice = Method::Diyanet;
        calc.temkin_mode = TemkinMode::manual;
        calc.temkin_min = 7.5;
        calc.factor.set(TimeId::isha, 3);
        calc.midnight_style = MidnightStyle::split_at_midnight;
        g.set_calc(calc);
        g.set_hafta_son_gun(0);
        QVERIFY(g.save_all());

        std::ostringstream out2;
        Settings b(path(), &out2);
        b.load();
        QCOMPARE(out2.str(), std::string("ilk sefer değil\nkurulum tamam\n"));
        QCOMPARE(b.minik(), true);
        QCOMPARE(b.normal_pos(), QPoint(12, -40));
        QCOMPARE(b.small_pos(), QPoint(1800, 20));
        QCOMPARE(b.normal_size(), QSize(450, 800));
        QCOMPARE(b.dil(), g.dil());
        QCOMPARE(b.notlar(), g.notlar());
        QCOMPARE(b.vakit_goster(), g.vakit_goster());
        QCOMPARE(b.gun_goster(), g.gun_goster());
        QCOMPARE(b.oto_ac(), false);
        QCOMPARE(b.takvim_renkleri(), g.takvim_renkleri());
        QCOMPARE(b.cihaz_zaman(), false);
        QCOMPARE(b.sehir(), g.sehir());
        QCOMPARE(b.ulke(), g.ulke());
        QCOMPARE(b.lat(), 41.0082);
        QCOMPARE(b.timezone_offset_hours(), Record(5.5));
        QVERIFY(b.calc() == g.calc());  // every calculation setting, typed
        QCOMPARE(b.hafta_son_gun(), 0);

        // The device-offset marker survives as text; null place fields leave their keys out.
        b.set_timezone_offset_hours("cihaz");
        b.set_sehir(std::nullopt);
        b.set_ulke(std::nullopt);
        // The minutes are optional. Resetting them has to remove temkin_min from the file, not
        // leave the earlier 7.5 behind.
        CalcSettings no_minutes = b.calc();
        no_minutes.temkin_min.reset();
        b.set_calc(no_minutes);
        b.save_all();
        const IniDocument file = parse_file(path());
        QCOMPARE(file.get("Seçenekler", "sehir"), nullptr);
        QCOMPARE(file.get("Seçenekler", "temkin_min"), nullptr);
        // A third object closes the circle: keys left out of the file read as no value again, and
        // the offset comes back as the text "cihaz" and not as a number.
        Settings c(path(), &out2);
        c.load();
        QCOMPARE(c.timezone_offset_hours(), Record("cihaz"));
        QVERIFY(!c.sehir() && !c.ulke() && !c.calc().temkin_min);
    }

    // The file has neither a Notlar section nor most of the other keys. Absent keys have to read
    // as their fallbacks without disturbing the five that are there.
    void an_older_file_reads_the_missing_keys_as_their_fallbacks() {
        write_all(path(),
                  "[Ayarlar]\nKurulum = true\nDil = \"tr\"\n[Seçenekler]\nlat = 39.9\nlon = 32.85\n"
                  "timezone_offset_hours = 3\n");
        std::ostringstream out;
        Settings g(path(), &out);
        g.set_takvim_renkleri(Record::object({{"stale", true}}));  // the fallback is the empty record, not what the field held
        g.load();
        QVERIFY(g.ayarlar_tamam());
        QCOMPARE(g.takvim_renkleri(), Record::object());
        QCOMPARE(g.cihaz_zaman(), true);
        QVERIFY(!g.sehir() && !g.ulke());
        QCOMPARE(g.lat(), 39.9);
        QCOMPARE(g.timezone_offset_hours(), Record(3));
    }

    // The file is well formed, so load() treats it as an existing one; the values are what does
    // not fit. A list is taken whole or not at all: ["a", 3] gives a size of 0 by 0 and not 0 by
    // 3, and the single 1 in vakit_goster returns all three entries to true. The 9 for
    // hafta_son_gun has the right type but names no day, so it falls back as well.
    void wrong_value_types_leave_the_defaults() {
        write_all(
            path(),
            "[Ayarlar]\nKurulum = \"evet\"\nPencere Boyut = [\"a\", 3]\nvakit_goster = [true, 1, true]\n"
            "[Seçenekler]\nlat = \"kırk bir\"\nlon = 28.9\ntimezone_offset_hours = \"yerel\"\n"
            "hafta_son_gun = 9\nfactor = {\"fajr_min\": \"x\"}\nsehir = 5\nmidnight_mode = \"weekly\"\n"
            "method_choice = \"mwl\"\n");
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(out.str(), std::string("ilk sefer değil\nkurulum tamam değil\n"));
        QCOMPARE(g.ayarlar_tamam(), false);
        QCOMPARE(g.normal_size(), QSize(0, 0));
        QCOMPARE(g.vakit_goster(), (std::array<bool, 3>{true, true, true}));
        QCOMPARE(g.lat(), 0.0);
        QCOMPARE(g.lon(), 28.9);  // the well-typed neighbour still reads
        QCOMPARE(g.timezone_offset_hours(), Record(0));
        QCOMPARE(g.hafta_son_gun(), 0);  // Sunday: weeks from Monday to Sunday
        // A choice the schema does not spell keeps its default too.
        QVERIFY(g.calc() == CalcSettings{});
        QVERIFY(!g.sehir());
    }

    void a_bad_file_is_kept_aside_and_replaced_by_the_defaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one.
        QTest::newRow("garbage") << QByteArray("\x7f\x45\x4c\x46\x02\x01\x00\x00 not settings", 20);
        QTest::newRow("unterminated section") << QByteArray("[Ayarl");
        // The section header reads, but no key under it does. A file that yields no key at all
        // counts as bad, not as an empty set of choices.
        QTest::newRow("nothing but bad lines") << QByteArray("[Ayarlar]\nKurulum = NaN\nstray\n");
    }
    // Covers the files from which nothing can be kept. load() behaves as on a first start, but
    // first puts the original bytes aside unchanged under ".bad".
    void a_bad_file_is_kept_aside_and_replaced_by_the_defaults() {
        QFETCH(QByteArray, content);
        write_all(path(), content);
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(out.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QCOMPARE(read_all(path() + ".bad"), content);
        // The same 37 keys a first start writes: 12 + 1 + 24 over the three sections.
        QCOMPARE(parse_file(path()).key_count(), std::size_t(37));
    }

    // One bad line costs that line only: the rest of the file, notes included, reads.
    void a_damaged_file_keeps_every_line_that_reads_data() {
        // The bad line is placed last, below a good lat. The deeply nested row asks the reader to
        // refuse the value instead of recursing until the stack runs out, and the truncated row
        // has no closing quote or newline, like a file cut off in the middle of a write.
        QTest::addColumn<QByteArray>("bad_line");
        QTest::newRow("NaN") << QByteArray("hafta_son_gun = NaN\n");
        QTest::newRow("beyond double") << QByteArray("hafta_son_gun = 1e999\n");
        QTest::newRow("stray line") << QByteArray("öylesine bir satır\n");
        QTest::newRow("nested 10000 deep") << QByteArray(10000, '[').prepend("x = ").append(QByteArray(10000, ']')).append('\n');
        QTest::newRow("truncated value") << QByteArray("method = \"umm");
    }
    // Differs from the wholly bad file in what load() reports: the surviving keys are used, so the
    // start is not a first one and the setup counts as done. The copy is taken here too, since the
    // next save drops the line that did not read.
    void a_damaged_file_keeps_every_line_that_reads() {
        QFETCH(QByteArray, bad_line);
        const QByteArray content = "[Ayarlar]\nKurulum = true\nDil = \"en\"\n[Notlar]\nnotlar = \"MY-NOTES\"\n"
                                   "[Seçenekler]\nlat = 21.42\n" + bad_line;
        write_all(path(), content);
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(out.str(), std::string("ilk sefer değil\nkurulum tamam\n"));
        QCOMPARE(g.dil(), std::string("en"));
        QCOMPARE(g.notlar(), std::string("MY-NOTES"));
        QCOMPARE(g.lat(), 21.42);
        QCOMPARE(read_all(path() + ".bad"), content);  // kept before anything is written
        QVERIFY(g.save_all());
        QCOMPARE(*parse_file(path()).get("Notlar", "notlar"), Record("MY-NOTES"));
    }

    // The lines end in a bare carriage return, and the byte ff cannot occur in UTF-8. The byte is
    // replaced by U+FFFD, which is EF BF BD in UTF-8, and the rest of the note stays.
    void bad_bytes_and_cr_line_ends_keep_the_notes() {
        write_all(path(), "[Ayarlar]\rKurulum = true\r[Notlar]\rnotlar = \"not \xff bir\"\r");
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QVERIFY(g.ayarlar_tamam());
        QCOMPARE(g.notlar(), std::string("not \xEF\xBF\xBD bir"));
    }

    // Three damaged files arrive one after another and get the names ".bad", ".bad.1" and
    // ".bad.2". Their first lines differ, so the final checks can tell which content went where.
    void a_second_damaged_file_never_replaces_the_first_rescue() {
        write_all(path(), "first\n[Ayarlar]\nKurulum = true\n");
        { std::ostringstream out; Settings g(path(), &out); g.load(); g.save(); }
        write_all(path(), "second\n[Ayarlar]\nKurulum = true\n");
        { std::ostringstream out; Settings g(path(), &out); g.load(); }
        write_all(path(), "third\n[Ayarlar]\nKurulum = true\n");
        { std::ostringstream out; Settings g(path(), &out); g.load(); }
        QVERIFY(read_all(path() + ".bad").startsWith("first"));
        QVERIFY(read_all(path() + ".bad.1").startsWith("second"));
        QVERIFY(read_all(path() + ".bad.2").startsWith("third"));
    }

    void without_a_copy_the_damaged_file_is_never_written_over() {
        const QByteArray content = "[Notlar]\nnotlar = \"MY-NOTES\"\nbroken\n";
        write_all(path(), content);
        // Every name a rescue may take is occupied by something that is not a file.
        QDir(dir_.path()).mkdir("opts.ini.bad");
        // With ".bad" itself this blocks 100 names, up to ".bad.99". If the model tried more names
        // than that, it would find a free one and the save refused below would go through.
        for (int n = 1; n < 100; ++n) QDir(dir_.path()).mkdir("opts.ini.bad." + QString::number(n));
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(g.notlar(), std::string("MY-NOTES"));
        g.set_notlar("changed");
        // Reading still works without a copy, but a save would destroy the broken line for good,
        // so it has to be refused. The refusal has to last beyond load(), as the note was changed
        // after it.
        QVERIFY(!g.save_all());
        QCOMPARE(read_all(path()), content);
    }

    // A file that cannot be opened says nothing about its content. load() runs on defaults and
    // reports a first start, yet it neither makes a rescue copy nor lets a later save take the
    // place of what is there.
    void an_unopenable_file_is_not_damaged_and_stays_untouched() {
        QVERIFY(QDir(dir_.path()).mkdir("opts.ini"));  // opening fails for root as well
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(out.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QVERIFY(!g.save_all());
        QVERIFY(QFileInfo(path()).isDir());
        QVERIFY(!QFileInfo::exists(path() + ".bad"));
    }

    void an_unreadable_file_stays_untouched() {
        if (::geteuid() == 0) QSKIP("root reads a file of mode 000");
        write_all(path(), "[Ayarlar]\nKurulum = true\n");
        QFile::setPermissions(path(), QFileDevice::Permissions());
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QVERIFY(!g.ayarlar_tamam());
        QVERIFY(!g.save_all());
        // The permissions have to come back before the comparison; read_all() gives an empty array
        // for a file it cannot open.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(read_all(path()), QByteArray("[Ayarlar]\nKurulum = true\n"));
        QVERIFY(!QFileInfo::exists(path() + ".bad"));
    }

    // Only the temporaries of our own saves go: the exact name form, a plain file of this user,
    // not being written right now. A user's files named like opts.ini.XXXXXX stay.
    void only_our_own_leftover_temporaries_are_removed() {
        write_all(path(), "[Ayarlar]\nKurulum = true\n");
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        // Makes a file whose last change lies an hour back. The time is set after the bytes are
        // written, because a write renews it, and the file is opened for reading and writing so
        // that the content is not truncated.
        const auto aged = [&](const QString& name, const QByteArray& bytes) {
            write_all(dir_.filePath(name), bytes);
            QFile f(dir_.filePath(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        };
        aged(".opts.ini.orvanta-aB3xYz", "half");  // ours, left by a crash
        // Each name misses the form in its own way: no leading dot and marker, eight characters in
        // place of six ("toolong1"), six characters that are not all letters or digits ("ab_cd!"),
        // or the name of a different settings file. They are all an hour old, so their age cannot
        // be what saves them.
        for (const char* user : {"opts.ini.aB3xYz", "opts.ini.backup", "opts.ini.orig01", "opts.ini.2024ab",
                                 "opts.ini.bad", ".opts.ini.orvanta-toolong1", ".opts.ini.orvanta-ab_cd!",
                                 ".other.ini.orvanta-aB3xYz"})
            aged(user, "the user's own");
        write_all(dir_.filePath(".opts.ini.orvanta-Fresh1"), "a save in progress");  // young
        aged("link-target", "linked");
        // The link has a name of the exact form, so only its being a link can keep it. The old
        // file it points to has to survive too.
        QVERIFY(QFile::link(dir_.filePath("link-target"), dir_.filePath(".opts.ini.orvanta-Link01")));
        aged(".opts.ini.orvanta-Other1", "another user's");
        // Only root can give a file away. For other users the call is not made, the file stays
        // their own and may be removed, so the check at the end depends on this flag.
        const bool chowned = ::geteuid() == 0 && ::chown(QFile::encodeName(dir_.filePath(".opts.ini.orvanta-Other1")), 65534, 65534) == 0;

        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QVERIFY(!QFileInfo::exists(dir_.filePath(".opts.ini.orvanta-aB3xYz")));
        for (const char* kept : {"opts.ini.aB3xYz", "opts.ini.backup", "opts.ini.orig01", "opts.ini.2024ab",
                                 "opts.ini.bad", ".opts.ini.orvanta-toolong1", ".opts.ini.orvanta-ab_cd!",
                                 ".other.ini.orvanta-aB3xYz", ".opts.ini.orvanta-Fresh1", "link-target"})
            QVERIFY2(QFileInfo::exists(dir_.filePath(kept)), kept);
        QVERIFY(QFileInfo(dir_.filePath(".opts.ini.orvanta-Link01")).isSymLink());
        if (chowned) QVERIFY(QFileInfo::exists(dir_.filePath(".opts.ini.orvanta-Other1")));
    }

    // A save that cannot reach the disk keeps the file as it was, says so, and the next save that
    // can clears the state.
    void a_failed_save_keeps_the_file_and_says_why() {
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        g.set_ayarlar_tamam(true);
        g.set_sehir("İstanbul");
        g.set_notlar("MY-NOTES");
        QVERIFY(g.save_all());
        const QByteArray before = read_all(path());
        QVERIFY(g.save_error().isEmpty());

        // Attached after the first good save, so the counts begin with the failing one.
        // save_error_changed is expected once when the message appears and once more when it is
        // cleared, which makes 2 at the end.
        QSignalSpy failed(&g, &Settings::save_failed);
        QSignalSpy changed(&g, &Settings::save_error_changed);
        g.set_notlar(std::string(4000, 'n'));  // more than the disk has room for
        {
            // The limit equals the size of the saved file. The new text carries 4000 bytes of
            // notes in place of "MY-NOTES", so it must run past the limit partway through the
            // write. The limit holds for this block, and the retry further down writes the same
            // notes without it.
            const FileSizeLimit full(static_cast<rlim_t>(before.size()));
            QVERIFY(!g.save_all());
        }
        QCOMPARE(read_all(path()), before);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY2(g.save_error().contains("File too large") && g.save_error().contains("keeps what it held before"),
                 qPrintable(g.save_error()));
        QCOMPARE(failed.front().front().toString(), g.save_error());
        // Nothing of the failed save is left beside the file.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"opts.ini"});

        // Nothing is set again before the retry: the failed save has to leave the new notes in
        // memory, ready to be written.
        QVERIFY(g.save_all());
        QVERIFY(g.save_error().isEmpty());
        QCOMPARE(changed.count(), 2);
        Settings next(path(), &out);
        next.load();
        QCOMPARE(next.notlar(), g.notlar());
    }

    // The same on a disk that is really full: a small tmpfs, where the system allows mounting one.
    void a_save_on_a_full_disk_keeps_the_file() {
        // The skips come before anything is mounted, so a machine without root or tmpfs reports
        // the test as skipped and not as failed.
        if (::geteuid() != 0) QSKIP("mounting a tmpfs needs root");
        const QString disk = dir_.filePath("disk");
        QVERIFY(QDir(dir_.path()).mkdir("disk"));
        const QByteArray mountpoint = QFile::encodeName(disk);
        if (::mount("tmpfs", mountpoint.constData(), "tmpfs", 0, "size=16k") != 0) QSKIP("no tmpfs can be mounted here");
        // QVERIFY returns from the function on failure, so the unmount hangs on a guard; a folder
        // still mounted could not be removed by cleanup(). Declared before g, the guard runs after
        // g is destroyed.
        const auto unmount = qScopeGuard([&] { ::umount(mountpoint.constData()); });
        const QString file = disk + "/opts.ini";
        std::ostringstream out;
        Settings g(file, &out);
        g.load();
        g.set_notlar("MY-NOTES");
        QVERIFY(g.save_all());
        const QByteArray before = read_all(file);
        {
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // Fills the disk in steps of 1024 bytes until one fails. QFile buffers its writes, so
            // without flush() the full disk could go unnoticed for several rounds. The enclosing
            // block closes the file before the save is tried.
            while (filler.write(QByteArray(1024, 'x')) > 0 && filler.flush()) {
            }
        }
        // Too much for the full disk, yet small enough for the 16k once the filler is gone, so the
        // last save can succeed with the same notes.
        g.set_notlar(std::string(8000, 'n'));
        QVERIFY(!g.save_all());
        QVERIFY2(g.save_error().contains("No space left on device"), qPrintable(g.save_error()));
        QCOMPARE(read_all(file), before);
        QVERIFY(QFile::remove(disk + "/filler"));
        QVERIFY(g.save_all());
        QVERIFY(g.save_error().isEmpty());
    }

    // A link in the file's place is read, never written through: its target is another file.
    void a_symlinked_file_is_read_but_never_written_through() {
        // The link's target is a valid settings file, so nothing but the link itself stands in the
        // way of a save. The error is already there after load(), before a save is tried.
        const QString target = dir_.filePath("elsewhere.ini");
        const QByteArray content = "[Ayarlar]\nKurulum = true\n[Notlar]\nnotlar = \"MY-NOTES\"\n";
        write_all(target, content);
        QVERIFY(QFile::link(target, path()));
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(g.notlar(), std::string("MY-NOTES"));
        QVERIFY(g.save_error().contains("symbolic link"));
        g.set_notlar("changed");
        QVERIFY(!g.save_all());
        QCOMPARE(read_all(target), content);
        QVERIFY(QFileInfo(path()).isSymLink());

        // A dangling link: the fresh file is not written through it either.
        cleanup();
        QVERIFY(QFile::link(dir_.filePath("nowhere.ini"), path()));
        Settings fresh(path(), &out);
        fresh.load();
        // A missing target looks like a first start, where load() writes a fresh file. Opening the
        // link for writing would create nowhere.ini, so its absence shows that this did not
        // happen.
        QVERIFY(!QFileInfo::exists(dir_.filePath("nowhere.ini")));
        QVERIFY(!fresh.save_error().isEmpty());
    }

    // What is not a regular file of a sensible size is never read (a FIFO would wait for ever,
    // /dev/zero grow without end) and never replaced.
    void special_and_huge_files_are_left_untouched_data() {
        // "said" is a piece of the text expected in save_error(), so each kind has to be refused
        // for its own reason and not by a general failure to open.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("fifo") << "fifo" << "not a regular file";
        QTest::newRow("link to /dev/zero") << "zero" << "not a regular file";
        QTest::newRow("folder") << "folder" << "is a folder";
        QTest::newRow("65 MiB") << "huge" << "larger than 64 MiB";
    }
    void special_and_huge_files_are_left_untouched() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const QByteArray p = QFile::encodeName(path());
        if (kind == "fifo") QCOMPARE(::mkfifo(p.constData(), 0600), 0);
        if (kind == "zero") QVERIFY(QFile::link("/dev/zero", path()));
        if (kind == "folder") QVERIFY(QDir(dir_.path()).mkdir("opts.ini"));
        if (kind == "huge") {
            write_all(path(), "[Ayarlar]\nKurulum = true\n");
            // 65 << 20 is 68157440 bytes, just over the limit of 67108864. The file starts with
            // valid settings including Kurulum = true, so the "kurulum tamam değil" expected below
            // shows that its content was not used.
            QVERIFY(QFile(path()).resize(qint64(65) << 20));
        }
        // lstat() describes the entry itself, so for the link it is the link that is compared and
        // not /dev/zero.
        struct stat before {};
        QCOMPARE(::lstat(p.constData(), &before), 0);
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(out.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QVERIFY2(g.save_error().contains(said), qPrintable(g.save_error()));
        QVERIFY(!g.save_all());
        struct stat after {};
        QCOMPARE(::lstat(p.constData(), &after), 0);
        // The same inode shows that no new file was moved into this place, and the same size that
        // nothing was appended or cut.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QVERIFY(!QFileInfo::exists(path() + ".bad"));
    }

    // Notes are the user's own text, so a value of the wrong type is not dropped like other
    // settings. The object is turned into its JSON text, and the next save stores it as an
    // ordinary string.
    void notes_of_another_type_are_kept_as_their_json_text() {
        write_all(path(), "[Notlar]\nnotlar = {\"text\":\"MY-NOTES\"}\n");
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(g.notlar(), std::string("{\"text\":\"MY-NOTES\"}"));
        g.save();
        QCOMPARE(*parse_file(path()).get("Notlar", "notlar"), Record("{\"text\":\"MY-NOTES\"}"));
    }

    // Values that once crashed the widget or made nonsense of its times read as the key's fallback.
    void values_out_of_range_read_as_the_fallback_data() {
        // 1e308 is still a finite double, so the syntax check passes it and only the range of the
        // key can refuse it. Rows such as 91, -181 and -15 sit close to the edge, where a loose
        // limit would let them through.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("lat") << QByteArray("lat = 1e308");
        QTest::newRow("lat 91") << QByteArray("lat = 91");
        QTest::newRow("lon") << QByteArray("lon = 1e308");
        QTest::newRow("lon -181") << QByteArray("lon = -181");
        QTest::newRow("offset") << QByteArray("timezone_offset_hours = 1e308");
        QTest::newRow("offset 15") << QByteArray("timezone_offset_hours = -15");
        QTest::newRow("altitude") << QByteArray("altitude_m = 1e308");
        QTest::newRow("fajr angle") << QByteArray("fajr_angle = 1e308");
        QTest::newRow("isha angle") << QByteArray("isha_angle = -1");
        QTest::newRow("temkin") << QByteArray("temkin_min = 1e308");
        QTest::newRow("factor") << QByteArray("factor = {\"fajr_min\": 1e308}");
        QTest::newRow("band") << QByteArray("adim1 = 1000");
    }
    void values_out_of_range_read_as_the_fallback() {
        QFETCH(QByteArray, line);
        // cihaz_zaman = false is the opposite of its default, so reading it back as false proves
        // that the file was used and not replaced by defaults as a whole.
        write_all(path(), "[Seçenekler]\ncihaz_zaman = false\n" + line + "\n");
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        // The same checks run for each row, so a refused value must also leave the other settings
        // at their defaults.
        QCOMPARE(g.lat(), 0.0);
        QCOMPARE(g.lon(), 0.0);
        QCOMPARE(g.timezone_offset_hours(), Record(0));
        QVERIFY(g.calc() == CalcSettings{});
        QVERIFY(!g.cihaz_zaman());  // the neighbouring key reads
    }

    // The zone the file chooses: a zone by name stands over the fixed offset beside it; a file of
    // an older version, with only the offset, reads as before; a name the zone database does not
    // know is refused with a warning and the fixed offset stays.
    void the_zone_the_file_chooses_data() {
        // "zone" is the name of the zone that comes out after the three keys are weighed together.
        // An offset of 3 appears as "UTC+03:00", and "device" stands for no chosen zone at all.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("zone");  // "device", or the zone's name
        QTest::addColumn<bool>("warned");
        QTest::newRow("by name") << QByteArray("cihaz_zaman = false\ntimezone_offset_hours = 1\n"
                                               "timezone_name = \"Europe/Berlin\"") << "Europe/Berlin" << false;
        QTest::newRow("an older file") << QByteArray("cihaz_zaman = false\ntimezone_offset_hours = 3") << "UTC+03:00"
                                       << false;
        QTest::newRow("an unknown name") << QByteArray("cihaz_zaman = false\ntimezone_offset_hours = 1\n"
                                                       "timezone_name = \"Europe/Atlantis\"") << "UTC+01:00" << true;
        QTest::newRow("not a text") << QByteArray("cihaz_zaman = false\ntimezone_offset_hours = 1\ntimezone_name = 2")
                                    << "UTC+01:00" << true;
        // The marker in the offset key wins over a zone name beside it. cihaz_zaman is absent here
        // and so reads as true.
        QTest::newRow("the device's over a name") << QByteArray("timezone_offset_hours = \"cihaz\"\n"
                                                                "timezone_name = \"Europe/Berlin\"") << "device" << false;
    }
    void the_zone_the_file_chooses() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, zone);
        QFETCH(bool, warned);
        write_all(path(), "[Seçenekler]\n" + lines + "\n");
        // The warning must come, or the row fails. In the other rows nothing is announced, so an
        // unexpected warning shows up in the log without failing them.
        if (warned) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("timezone_name = .* is not a zone name"));
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        // The result is empty when the device's own zone applies, so it has to be tested before
        // name() is asked for.
        const auto chosen = orv::chosen_zone(g.cihaz_zaman(), g.timezone_offset_hours(), g.timezone_name());
        QCOMPARE(chosen ? QString::fromStdString(chosen->name()) : QString("device"), zone);
        // A full save keeps the name as it reads.
        QVERIFY(g.save_all());
        // Both sides must agree: a name that was accepted is written again, and one that was
        // refused is gone from the file after a full save.
        QCOMPARE(parse_file(path()).get("Seçenekler", "timezone_name") != nullptr,
                 g.timezone_name().has_value());
    }

    // The Hijri day adjustment and the clock: every value in range reads and comes back from a
    // save; one outside keeps the default with a warning, and an older file without them reads
    // as before.
    void display_choices_read_in_range_and_fall_back_outside_data() {
        // The adjustment takes whole days from -2 to 2, and the clock takes a text. 0.5, the text
        // "1" and the number 12 are near misses: none of them is rounded or converted, and each
        // gives the default.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("adjustment");
        QTest::addColumn<QString>("clock");
        QTest::newRow("older file") << QByteArray("[Ayarlar]\nDil = \"tr\"\n[Seçenekler]\nmethod = \"ummalqura\"\n") << 0 << "yerel";
        QTest::newRow("+2, 12 hours") << QByteArray("[Ayarlar]\nsaat_bicimi = \"12\"\nhicri_duzeltme = 2\n")
                                      << 2 << "12";
        QTest::newRow("-2, 24 hours") << QByteArray("[Ayarlar]\nsaat_bicimi = \"24\"\nhicri_duzeltme = -2\n")
                                      << -2 << "24";
        QTest::newRow("3 days") << QByteArray("[Ayarlar]\nhicri_duzeltme = 3\n") << 0 << "yerel";
        QTest::newRow("half a day") << QByteArray("[Ayarlar]\nhicri_duzeltme = 0.5\n") << 0 << "yerel";
        QTest::newRow("a text") << QByteArray("[Ayarlar]\nhicri_duzeltme = \"1\"\n") << 0 << "yerel";
        QTest::newRow("13 hours") << QByteArray("[Ayarlar]\nsaat_bicimi = \"13\"\n") << 0 << "yerel";
        QTest::newRow("a number") << QByteArray("[Ayarlar]\nsaat_bicimi = 12\n") << 0 << "yerel";
    }
    void display_choices_read_in_range_and_fall_back_outside() {
        QFETCH(QByteArray, text);
        QFETCH(int, adjustment);
        QFETCH(QString, clock);
        write_all(path(), text);
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(g.hicri_duzeltme(), adjustment);
        QCOMPARE(QString::fromUtf8(clock_choice_text(g.saat_bicimi()).data()), clock);
        // The save also writes the value in use over a refused one: a file with hicri_duzeltme = 3
        // holds 0 afterwards.
        QVERIFY(g.save());  // the everyday save: "Ayarlar" and "Notlar"
        const IniDocument file = parse_file(path());
        QCOMPARE(*file.get("Ayarlar", "hicri_duzeltme"), Record(adjustment));
        QCOMPARE(*file.get("Ayarlar", "saat_bicimi"), Record(clock.toStdString()));
    }

    // Positions and sizes have separate limits. A position may reach 100000 in either direction,
    // and a side is limited by the read context. One bad number discards the pair, so [1e6, 5]
    // gives 0, 0 and not 0, 5.
    void window_geometry_out_of_range_reads_as_the_start_values() {
        write_all(path(), "[Ayarlar]\nPencere Boyut = [1000000, 1000000]\nPencere Konum = [1e6, 5]\n"
                          "Pencere Küçük Konum = [-100000, 100000]\n");
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        QCOMPARE(g.normal_size(), QSize(0, 0));
        QCOMPARE(g.normal_pos(), QPoint(0, 0));
        QCOMPARE(g.small_pos(), QPoint(-100000, 100000));  // the edge of the range still reads

        // Up to the largest side the machine allows (the window side says: four times the
        // largest screen's); without one, four times a large screen's.
        const auto side = [](double max) {
            return [max] {
                orv::SettingsReadContext c;
                c.max_window_side = max;
                return c;
            };
        };
        write_all(path(), "[Ayarlar]\nPencere Boyut = [4001, 640]\n");
        Settings big(path(), &out);
        // The context has to be set before load(), which is when the side is judged. 4001 is one
        // over the limit and the whole size falls back; 4000 below is the limit itself and reads.
        big.set_read_context(side(4000));
        big.load();
        QCOMPARE(big.normal_size(), QSize(0, 0));
        write_all(path(), "[Ayarlar]\nPencere Boyut = [4000, 640]\n");
        Settings edge(path(), &out);
        edge.set_read_context(side(4000));
        edge.load();
        QCOMPARE(edge.normal_size(), QSize(4000, 640));
        // Without a context the built-in limit applies. It admits 4000, while the 1000000 at the
        // top of this test was over it.
        Settings unset(path(), &out);
        unset.load();
        QCOMPARE(unset.normal_size(), QSize(4000, 640));
    }

    // save() writes the Ayarlar and Notlar sections, while save_all() writes the options too. The
    // language set here has to arrive, and the latitude of 99 held in memory must not replace the
    // 21.42 on the disk.
    void a_plain_save_keeps_the_options_it_did_not_set() {
        std::ostringstream out;
        Settings g(path(), &out);
        g.load();
        g.set_lat(21.42);
        g.save_all();
        Settings b(path(), &out);
        b.load();
        b.set_lat(99);  // not a full save: the stored option stays
        b.set_dil("en");
        b.save();
        const IniDocument file = parse_file(path());
        QCOMPARE(*file.get("Seçenekler", "lat"), Record(21.42));
        QCOMPARE(*file.get("Ayarlar", "Dil"), Record("en"));
    }

};

// Generates main() with the application object and runs the private slots. The class is declared
// in a source file and not in a header, so its moc output has to be included below, where the
// class is already complete.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
