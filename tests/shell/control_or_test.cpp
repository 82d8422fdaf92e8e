// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily calculation cycle and the current-period labels, driven by a fixed clock.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <utility>

#include "calc/prayer_calc.hpp"
#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "notify/notification_scheduler.hpp"
#include "shell/control_or.hpp"
#include "services/day_services.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "main_screen_parts.hpp"
#include "shipped_services.hpp"

using namespace orv;

namespace {

// Unix time of a UTC date and clock.
std::int64_t utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60 + s;
}

const char* const kHybridKeys[] = {
    "mid_angle_mode", "apply_atmospheric", "apply_bias_cor", "adim1",      "adim2",      "adim3",
    "adim4",          "nearest_mod",       "midnight_style", "fajr_angle", "isha_angle", "asr_shadow_ratio"};

// The settings and their window side, a clock and a main screen, in a throw-away home. The main
// screen takes the shared services over the shipped data; a test of other data hands in its own.
struct Fixture {
    QTemporaryDir home;
    std::ostringstream out;
    Settings g;
    Global global;
    FixedClock clock;
    MainScreenParts parts;
    ControlOR c;

    explicit Fixture(std::filesystem::path data = data_dir())
        : g(home.filePath("opts.ini"), &out), global(g), c(global, g, clock, data, &out) {
        parts.hand_to(c);
        if (data == data_dir()) c.use_services(shipped_services());
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        g.set_first_time(false);
        g.set_ayarlar_tamam(true);
        g.set_cihaz_zaman(false);
        g.set_timezone_offset_hours(3);
        g.set_lat(41.0082);
        g.set_lon(28.9784);
    }
};

// A day for the period labels: isha before midnight, every special time present.
DayTimes day_record() {
    DayTimes d;
    for (const auto& [id, m] : {std::pair{TimeId::fajr, 312.7},
                                {TimeId::shuruq, 400.0},
                                {TimeId::ishraq, 445.0},
                                {TimeId::zawal, 730.0},
                                {TimeId::zuhr, 736.0},
                                {TimeId::asr, 900.0},
                                {TimeId::asr_karahat, 1000.0},
                                {TimeId::maghrib, 1050.0},
                                {TimeId::maghrib_karahat, 1080.0},
                                {TimeId::isha, 1140.0},
                                {TimeId::tahajjud_start, 1320.0},
                                {TimeId::sahar_start, 250.0}})
        d.set(id, m);
    d.set(TimeId::night_first_third, std::nullopt);
    return d;
}

}  // namespace

class ControlORTest : public QObject {
    Q_OBJECT
private slots:
    void the_day_is_calculated_again_at_midnight_in_the_chosen_zone() {
        Fixture f;
        f.clock.set(utc(2026, 3, 19, 20, 59, 58));  // 23:59:58 at +3
        f.c.start();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-3-19"));
        QCOMPARE(f.c.cycle().day()->weekday, 4);  // Thursday
        QCOMPARE(f.c.Saat(), QString("23:59"));
        QVERIFY(f.c.Miladi().startsWith("19 Mart\n2026\nPerşembe"));
        const QString hijri_before = f.c.Hicri();
        QVERIFY(!hijri_before.isEmpty() && hijri_before != "—");

        f.clock.advance(1);
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-3-19"));
        f.clock.advance(1);  // 00:00:00 at +3
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-3-20"));
        QCOMPARE(f.c.Miladi(), QString("20 Mart\n2026\nCuma"));
        QVERIFY(f.c.Hicri() != hijri_before);
        QCOMPARE(f.c.Saat(), QString("00:00"));
        QCOMPARE(f.c.Minik()->tarih().section('\n', 1), QString("20 Mart 2026 - Cuma"));
        QVERIFY(f.out.str().find("[HATA]") == std::string::npos);
    }

    void an_offset_of_five_and_a_half_changes_the_date_at_18_30_utc() {
        Fixture f;
        f.g.set_timezone_offset_hours(5.5);
        f.clock.set(utc(2026, 6, 1, 18, 29, 59));
        f.c.start();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-6-1"));
        QCOMPARE(f.c.Saat(), QString("23:59"));
        f.clock.advance(1);
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-6-2"));
    }

    void the_device_offset_is_read_only_at_the_daily_calculation() {
        Fixture f;
        f.g.set_cihaz_zaman(true);
        f.clock.set_offset(2);
        f.clock.set(utc(2026, 10, 25, 12, 0));
        f.c.start();
        QCOMPARE(f.c.Saat(), QString("14:00"));
        QCOMPARE(f.c.last_options().timezone_offset_hours, std::optional<double>(2.0));
        f.clock.set_offset(1);  // the device leaves summer time
        f.clock.advance(60);
        f.c.tick();
        QCOMPARE(f.c.Saat(), QString("14:01"));  // still the offset of the last calculation
        // The stored text "cihaz" also stands for the device offset.
        f.g.set_cihaz_zaman(false);
        f.g.set_timezone_offset_hours("cihaz");
        f.c.start_calc();
        QCOMPARE(f.c.Saat(), QString("13:01"));
    }

    // A zone by name is followed date by date: summer time on a date far from the day it was
    // chosen, the moment on a change day at the offset in force, the date's roll-over at the
    // zone's own midnight. The place's zone stands over the offset stored beside it.
    void a_named_zone_is_followed_date_by_date_data() {
        QTest::addColumn<bool>("device");  // the device's zone, else the place's
        QTest::newRow("the place's zone") << false;
        QTest::newRow("the device's zone") << true;
    }
    void a_named_zone_is_followed_date_by_date() {
        QFETCH(bool, device);
        Fixture f;
        f.g.set_lat(52.52);
        f.g.set_lon(13.405);
        const Zone berlin = *Zone::named("Europe/Berlin");
        if (device) {
            f.g.set_cihaz_zaman(true);
            f.g.set_timezone_offset_hours("cihaz");
        } else {
            f.g.set_timezone_offset_hours(1);  // the offset of the winter day it was chosen on
            f.g.set_timezone_name("Europe/Berlin");
        }
        f.clock.set(utc(2025, 7, 1, 10, 0));
        f.clock.set_zone(device ? berlin : Zone::fixed(5));  // a device elsewhere: no matter
        f.c.start();
        QCOMPARE(f.c.Saat(), QString("12:00"));
        QCOMPARE(f.c.last_options().timezone_offset_hours, std::optional<double>(2.0));
        QCOMPARE(f.c.cycle().day()->tz, 2.0);

        // 30 March 2025: the clocks go from 02:00 to 03:00. Before the change the moment is at
        // +1, after it at +2, with no new calculation; the day itself is at its noon's +2.
        f.clock.set(utc(2025, 3, 30, 0, 30));
        f.c.start_calc();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2025-3-30"));
        QCOMPARE(f.c.Saat(), QString("01:30"));
        QCOMPARE(f.c.cycle().day()->tz, 2.0);
        f.clock.advance(3600);
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2025-3-30"));
        QCOMPARE(f.c.Saat(), QString("03:30"));

        // 26 October 2025 begins at 22:00 UTC, still in summer time; its day is at +1.
        f.clock.set(utc(2025, 10, 25, 21, 59, 59));
        f.c.start_calc();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2025-10-25"));
        QCOMPARE(f.c.Saat(), QString("23:59"));
        f.clock.advance(1);
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2025-10-26"));
        QCOMPARE(f.c.Saat(), QString("00:00"));
        QCOMPARE(f.c.cycle().day()->tz, 1.0);
        QVERIFY(f.out.str().find("[HATA]") == std::string::npos);
    }

    void the_options_follow_the_method_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("temkin_mode");
        QTest::addColumn<bool>("hybrid");
        QTest::newRow("empty") << ""
                               << "standart" << true;
        QTest::newRow("hybrid") << "hybrid"
                                << "manual" << true;
        QTest::newRow("Diyanet") << "Diyanet"
                                 << "standart" << false;
        QTest::newRow("turktakvim") << "turktakvim"
                                    << "manual" << false;
    }
    void the_options_follow_the_method() {
        QFETCH(QString, method);
        QFETCH(QString, temkin_mode);
        QFETCH(bool, hybrid);
        Fixture f;
        CalcSettings calc;
        calc.method_choice = *parse_spelling(method_spellings(), method.toStdString());
        calc.temkin_mode = *parse_spelling(temkin_mode_spellings(), temkin_mode.toStdString());
        calc.temkin_min = 4.0;  // stored for every mode, passed only with "manual"
        f.g.set_calc(calc);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        const Record o = to_record(f.c.last_options());
        QCOMPARE(o.begin().key(), std::string("timezone_offset_hours"));
        QCOMPARE(o.contains("temkin_min"), temkin_mode == "manual");
        QCOMPARE(o.contains("method_choice"), !hybrid);
        QCOMPARE(o.contains("adim5"), !hybrid);
        for (const char* key : kHybridKeys) QCOMPARE(o.contains(key), hybrid);
        QCOMPARE(o["temkin_factors"], TemkinFactors::hybrid_defaults().to_record());
    }

    void the_options_hand_over_a_copy_of_the_factors() {
        Fixture f;
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        CalcSettings calc = f.g.calc();
        calc.factor.set(TimeId::isha, 9);
        f.g.set_calc(calc);
        QCOMPARE(f.c.last_options().temkin_factors->of(TimeId::isha), 1.0);
    }

    void a_city_takes_its_coordinates_from_the_directory() {
        Fixture f;
        f.g.set_ulke("Türkiye");
        f.g.set_sehir("Ankara");
        f.g.set_lat(0);  // stale coordinates must not be used
        f.g.set_lon(0);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        const auto& rows = f.c.table().rows();
        QCOMPARE(rows[1].value, QString("Türkiye, Ankara"));
        QCOMPARE(rows[2].value, QString("39,9199; 32,8543"));

        // A city the directory no longer holds: the stored coordinates.
        f.g.set_sehir("Atlantis");
        f.g.set_lat(41.0082);
        f.g.set_lon(28.9784);
        f.c.start_calc();
        QCOMPARE(f.c.table().rows()[2].value, QString("41,0082; 28,9784"));
        QVERIFY(f.c.table().rows()[1].value.startsWith("Türkiye, "));  // the nearest city to them
        QVERIFY(f.c.table().rows()[1].value != "Türkiye, Ankara");
    }

    void a_full_day_fills_the_table_and_hands_the_qibla_time_to_the_dial() {
        Fixture f;
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        QCOMPARE(f.c.table().rows().size(), std::size_t(33));
        QVERIFY(f.c.resS2() && f.c.resS2()->at(TimeId::qibla_time).has_value());
        QVERIFY(std::any_of(f.c.table().rows().begin(), f.c.table().rows().end(),
                            [](const auto& row) { return row.label == QString::fromUtf8("Kıble Saati"); }));
    }

    void the_city_directory_is_read_on_first_use_and_the_day_follows_it() {
        std::ostringstream log;
        DayServices lazy(data_dir(), &log, DayServices::Directory::on_request);
        Fixture f(data_dir() / ".");  // not the shared services
        f.c.use_services(lazy);
        f.g.set_ulke("Türkiye");
        f.g.set_sehir("İstanbul");
        f.g.set_lat(41.0);  // the stored coordinates differ from the directory's (41.01384, 28.94966)
        f.g.set_lon(29.0);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        QVERIFY(!lazy.city_directory_ready());
        QCOMPARE(f.c.cycle().day()->lat, 41.0);  // the first frame needs no directory
        const auto place_row = [&f] {
            for (const auto& row : f.c.table().rows())
                if (row.label.contains(QString::fromUtf8("Konum"))) return row.value;
            return QString();
        };
        QCOMPARE(place_row(), QString::fromUtf8("—, —"));  // nothing rather than a wrong place
        f.c.set_AllTimesPop(true);  // the table's place row asks for it
        QTRY_VERIFY(lazy.city_directory_ready());
        QTRY_COMPARE(f.c.cycle().day()->lat, 41.01384);  // calculated again for the city
        QCOMPARE(place_row(), QString::fromUtf8("Türkiye, İstanbul"));
    }

    void the_wizard_from_the_menu_opens_once_the_directory_is_there() {
        std::ostringstream log;
        DayServices lazy(data_dir(), &log, DayServices::Directory::on_request);
        Fixture f(data_dir() / ".");
        f.c.use_services(lazy);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        QSignalSpy wizard(&f.c, &ControlOR::wizard_requested);
        QObject receiver;
        QObject::connect(&f.c, &ControlOR::wizard_requested, &receiver, [] {});
        f.c.Ayarlarr();
        QCOMPARE(wizard.count(), 0);  // not before its lists can be filled
        QTRY_COMPARE(wizard.count(), 1);
        QVERIFY(lazy.calc().city_directory().cities_by_country().contains("Türkiye"));
        f.c.Ayarlarr();  // read: at once
        QCOMPARE(wizard.count(), 2);
    }

    void before_setup_nothing_is_calculated_and_the_wizard_is_asked_for() {
        Fixture f;
        f.g.set_ayarlar_tamam(false);
        f.g.set_first_time(true);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        QSignalSpy setup(&f.c, &ControlOR::setup_requested);
        f.c.start();
        QCOMPARE(setup.count(), 1);
        f.c.tick();
        QCOMPARE(f.c.Saat(), QString());
        QVERIFY(f.c.cycle().calculated_date().isEmpty());
        QVERIFY(f.out.str().find("[HATA]") == std::string::npos);
        // The very first start registers the start-with-system entry before any setup.
        QVERIFY(QFile::exists(f.home.filePath("config/autostart/Orvanta.desktop")));
    }

    void a_later_start_does_not_register_again() {
        Fixture f;
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        QVERIFY(!QFile::exists(f.home.filePath("config/autostart/Orvanta.desktop")));
    }

    void missing_data_is_reported_and_a_failed_day_changes_nothing_but_stops_no_later_day() {
        QTemporaryDir empty;
        Fixture f(empty.path().toStdString());
        DayServices missing(empty.path().toStdString(), &f.out);
        f.c.use_services(missing);
        f.g.set_lat(55.75);  // needs the angle table, which is missing
        f.g.set_lon(37.62);
        f.clock.set(utc(2026, 3, 19, 9, 0));
        f.c.start();
        const std::string out = f.out.str();
        // The services' report is the calculator's load record of the same two files, printed
        // as its list.
        const std::filesystem::path dir = empty.path().toStdString();
        const Record expected =
            PrayerCalc([](std::string_view) {}).load_data(dir / kAngleTableFile, dir / kCityDirectoryFile);
        QCOMPARE(missing.load_result().dump(), expected.dump());
        QCOMPARE(missing.load_report().errors.size(), std::size_t(2));
        QVERIFY(out.find("Load warnings:" + expected["errors"].dump() + "\n") != std::string::npos);
        QVERIFY(out.find("[HATA]: CSV data not available") != std::string::npos);
        QCOMPARE(f.c.Saat(), QString());
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-3-19"));  // the date counts as calculated
        f.c.tick();
        QCOMPARE(f.c.Saat(), QString());
        // Calculated again the same day, it says so no second time.
        f.c.start_calc();
        const std::string again = f.out.str();
        int failures = 0;
        for (auto at = again.find("[HATA]"); at != std::string::npos; at = again.find("[HATA]", at + 1)) ++failures;
        QCOMPARE(failures, 1);
        // The failed day does not stop the next one: the roll-over calculates it (here with the
        // place the user has corrected) and plans its notices.
        f.g.set_lat(41.0082);
        f.g.set_lon(28.9784);
        f.clock.set(utc(2026, 3, 19, 21, 0, 30));  // 00:00:30 of the 20th at +3
        f.c.tick();
        QCOMPARE(f.c.cycle().calculated_date(), QString("2026-3-20"));
        QVERIFY(!f.c.Saat().isEmpty());
        QVERIFY(f.c.notification_scheduler()->pending() > 0);
    }

    // A settings file the store will not write (here a link to another file) is said on the main
    // screen, with the store's reason.
    void a_file_that_cannot_be_saved_is_said_on_the_main_screen() {
        Fixture f;
        QCOMPARE(f.c.kayit_hatasi(), QString());
        QFile target(f.home.filePath("elsewhere.ini"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("[Ayarlar]\nKurulum = true\n");
        target.close();
        QVERIFY(QFile::link(target.fileName(), f.home.filePath("opts.ini")));
        QSignalSpy changed(&f.c, &ControlOR::kayit_hatasiChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("symbolic link"));
        f.g.load();
        QVERIFY(changed.count() >= 1);
        QVERIFY2(f.c.kayit_hatasi().contains("symbolic link"), qPrintable(f.c.kayit_hatasi()));
    }

    void an_empty_conversion_shows_a_dash() {
        Fixture f;
        f.g.set_method("gregorian");  // no such rule: the converter gives nothing
        f.clock.set(utc(2026, 3, 19, 9, 0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        f.c.start();
        QCOMPARE(f.c.Hicri(), QString("—"));
        QCOMPARE(f.c.Miladi(), QString("—"));
        QVERIFY(!f.c.Saat().isEmpty());  // the clock and the periods do not depend on it
    }

    void a_tick_that_changes_nothing_notifies_nothing() {
        Fixture f;
        f.clock.set(utc(2026, 3, 19, 9, 0, 5));
        f.c.start();
        QSignalSpy saat(&f.c, &ControlOR::SaatChanged);
        QSignalSpy vakit(&f.c, &ControlOR::VakitChanged);
        QSignalSpy kalan(&f.c, &ControlOR::KalanVakitChanged);
        QSignalSpy sky(&f.c, &ControlOR::skyChanged);
        f.clock.advance(30);
        f.c.tick();
        QCOMPARE(saat.count() + vakit.count() + kalan.count() + sky.count(), 0);
        f.clock.advance(30);
        f.c.tick();
        QCOMPARE(saat.count(), 1);
    }

    void the_labels_of_each_mode_data() {
        QTest::addColumn<int>("xx");
        QTest::addColumn<QString>("vakit");
        QTest::addColumn<QString>("vakit2");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("kalan");
        // Fajr at 312.7 is shown, and begins, at 05:13.
        QTest::newRow("before fajr") << 300 << "Yatsı" << "(Seher)" << "İmsak 05:13" << "00:13";
        QTest::newRow("fajr") << 313 << "İmsak" << "" << "Güneş 06:40" << "01:27";
        QTest::newRow("asr") << 950 << "İkindi" << "" << "Akşam 17:30" << "01:40";
        QTest::newRow("afternoon kerahat") << 1000 << "İkindi" << "(İkindi Kerahat)" << "Akşam 17:30" << "00:50";
        QTest::newRow("evening kerahat") << 1100 << "Akşam" << "(Akşam Kerahat)" << "Yatsı 19:00" << "00:40";
        QTest::newRow("isha") << 1200 << "Yatsı" << "" << "İmsak 05:13" << "09:13";
        QTest::newRow("tahajjud") << 1400 << "Yatsı" << "(Teheccüd)" << "İmsak 05:13" << "05:53";
    }
    void the_labels_of_each_mode() {
        QFETCH(int, xx);
        QFETCH(QString, vakit);
        QFETCH(QString, vakit2);
        QFETCH(QString, next);
        QFETCH(QString, kalan);
        Fixture f;
        const DayTimes r = day_record();
        f.c.the_vakit(r, xx);
        QCOMPARE(f.c.Vakit(), vakit);
        QCOMPARE(f.c.Vakit2(), vakit2);
        QCOMPARE(f.c.Vakit3(), QString());  // no thirds with a minute in the day
        QCOMPARE(f.c.KalanVakit(), next + " · " + kalan + " kaldı");

        f.g.set_minik(true);
        f.c.the_vakit(r, xx);
        QCOMPARE(f.c.Minik()->Vakit(), vakit);
        QCOMPARE(f.c.Minik()->Vakit2(), vakit2);
        // It names the next time too, with the time left only.
        QCOMPARE(f.c.Minik()->KalanVakit(), next.section(' ', 0, 0) + " · " + kalan);
    }

    // The first half hour after an adhan: the period, its time and the minutes since, on the main
    // screen and in the strip (in place of the period's name there).
    void the_half_hour_after_an_adhan_counts_its_minutes_data() {
        QTest::addColumn<double>("xx");
        QTest::addColumn<QString>("since");
        QTest::newRow("its first minute") << 736.5 << "Öğle 12:16 · az önce";
        QTest::newRow("12 minutes") << 748.9 << "Öğle 12:16 · 12 dk önce";
        QTest::newRow("the last minute") << 765.99 << "Öğle 12:16 · 29 dk önce";
        QTest::newRow("half an hour") << 766.0 << "";
        QTest::newRow("sunrise") << 401.0 << "";
        QTest::newRow("fajr") << 320.0 << "İmsak 05:13 · 7 dk önce";
    }
    void the_half_hour_after_an_adhan_counts_its_minutes() {
        QFETCH(double, xx);
        QFETCH(QString, since);
        Fixture f;
        QSignalSpy changed(&f.c, &ControlOR::GecenVakitChanged);
        f.c.the_vakit(day_record(), xx);
        QCOMPARE(f.c.GecenVakit(), since);
        QCOMPARE(changed.count(), since.isEmpty() ? 0 : 1);
        f.g.set_minik(true);
        f.c.the_vakit(day_record(), xx);
        QCOMPARE(f.c.Minik()->GecenVakit(), since);
    }

    // The options' Hijri day adjustment and clock: taken over when the options close, shown at
    // once in the dates, the clock, the next time and the table, and stored.
    void the_options_adjust_the_hijri_date_and_the_clock() {
        Fixture f;
        f.clock.set(utc(2024, 3, 10, 9, 0));  // 12:00 at +3; 29 Şaban 1445 by the tables
        f.c.start();
        QCOMPARE(f.c.Hicri(), QString("29 Şaban\n1445"));
        QCOMPARE(f.c.Saat(), QString("12:00"));
        f.c.set_SeceneklerPop(true);
        f.c.set_hicri_duzeltme(1);
        f.c.set_saat_bicimi(2);  // 12 hours
        QCOMPARE(f.c.hicri_duzeltme(), 1);
        QCOMPARE(f.c.Hicri(), QString("29 Şaban\n1445"));  // a draft until the options close
        f.c.set_SeceneklerPop(false);
        QCOMPARE(f.c.Hicri(), QString("1 Ramazan\n1445"));
        QCOMPARE(f.c.Saat(), QString("ÖS 12:00"));
        QVERIFY2(f.c.KalanVakit().contains(" ÖS "), qPrintable(f.c.KalanVakit()));
        bool twelve_in_table = false;
        for (int i = 0; i < f.c.table_model().rowCount(); ++i)
            twelve_in_table = twelve_in_table ||
                              f.c.table_model().index(i, 0).data(AllTimesModel::ValueRole).toString().startsWith("ÖÖ ");
        QVERIFY(twelve_in_table);
        Settings stored(f.g.path(), &f.out);
        stored.load();
        QCOMPARE(stored.hicri_duzeltme(), 1);
        QVERIFY(stored.saat_bicimi() == ClockChoice::h12);

        // The language's own clock: English writes 12 hours with its marks, Turkish 24.
        f.c.set_SeceneklerPop(true);
        f.c.set_saat_bicimi(0);
        f.c.set_hicri_duzeltme(-7);  // clamped
        f.c.set_SeceneklerPop(false);
        QCOMPARE(f.c.hicri_duzeltme(), -2);
        QCOMPARE(f.c.Saat(), QString("12:00"));
        f.c.set_language("en");
        QCOMPARE(f.c.Saat(), QString("12:00 PM"));
        f.c.set_language("tr");
        QCOMPARE(f.c.Saat(), QString("12:00"));
        QCOMPARE(f.c.Hicri(), QString("27 Şaban\n1445"));
        // The converter is the test binary's shared one: it goes back to no adjustment.
        f.c.set_SeceneklerPop(true);
        f.c.set_hicri_duzeltme(0);
        f.c.set_SeceneklerPop(false);
        QCOMPARE(f.c.conv().day_adjustment(), 0);
    }

    void the_period_and_the_countdown_switch_at_the_second_of_the_shown_time() {
        Fixture f;
        const DayTimes r = day_record();  // fajr at 312.7: shown as 05:13
        f.c.the_vakit(r, 312 + 59.0 / 60);  // 05:12:59
        QCOMPARE(f.c.Vakit(), QString("Yatsı"));
        QCOMPARE(f.c.KalanVakit(), QString("İmsak 05:13 · 00:01 kaldı"));  // never "00:00"
        f.c.the_vakit(r, 313);  // 05:13:00
        QCOMPARE(f.c.Vakit(), QString("İmsak"));
        QCOMPARE(f.c.KalanVakit(), QString("Güneş 06:40 · 01:27 kaldı"));
        f.c.the_vakit(r, 313 + 1.0 / 60);  // 05:13:01: 86 minutes 59 seconds left
        QCOMPARE(f.c.KalanVakit(), QString("Güneş 06:40 · 01:27 kaldı"));
    }

    void the_third_shows_in_brackets() {
        Fixture f;
        DayTimes r = day_record();
        r.set(TimeId::day_noon_third, 700.0);
        r.set(TimeId::night_first_third, 1050.0);
        f.c.the_vakit(r, 800);
        QCOMPARE(f.c.Vakit3(), QString("(Gün İkinci Üçte Bir)"));
    }

    void attention_is_asked_for_when_the_main_period_changes() {
        Fixture f;
        const DayTimes r = day_record();
        QSignalSpy alert(&f.c, &ControlOR::attention_requested);
        f.c.the_vakit(r, 312);  // the first update never asks
        f.c.the_vakit(r, 312);
        QCOMPARE(alert.count(), 0);
        f.c.the_vakit(r, 313);
        QCOMPARE(alert.count(), 1);
        f.g.set_minik(true);
        f.c.the_vakit(r, 400);
        QCOMPARE(alert.count(), 2);
    }

    void english_labels_follow_the_language() {
        Fixture f;
        f.g.set_dil("en");
        f.clock.set(utc(2026, 3, 19, 9, 0));  // 12:00 at +3: zuhr
        f.c.start();
        QCOMPARE(f.c.dil(), QString("en"));
        QVERIFY2(f.c.Miladi().endsWith("Thursday"), qPrintable(f.c.Miladi()));
        QVERIFY2(f.c.KalanVakit().endsWith(" left"), qPrintable(f.c.KalanVakit()));
        f.c.set_language("tr");
        QVERIFY(f.c.Miladi().endsWith("Perşembe"));
        QVERIFY(f.c.KalanVakit().endsWith(" kaldı"));
    }

    void close_saves_and_quits() {
        Fixture f;
        f.global.load();
        QSignalSpy quit(&f.global, &Global::quit_requested);
        f.g.set_notlar("kayıt");
        f.c.Close();
        QCOMPARE(quit.count(), 1);
        Settings again(f.g.path(), &f.out);
        again.load();
        QCOMPARE(again.notlar(), std::string("kayıt"));
    }
};

QTEST_MAIN(ControlORTest)
#include "control_or_test.moc"
