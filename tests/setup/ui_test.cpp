// The setup wizard driven through its controller: the lists, leaving the place page, the zone,
// the page moves, every mapping of the advanced page into the settings, the widget groups, and
// what cancelling and a failed save leave behind.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "calc/prayer_calc.hpp"
#include "setup/ui.hpp"
#include "shell/global.hpp"

using namespace orv;

namespace {

// Two full countries, one without cities, one whose only city lacks "tz" and "alt". Istanbul's
// five decimals are more than the coordinate boxes show.
constexpr const char* kDirectory = R"({
  "Türkiye": {"cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39},
    "Ankara": {"lat": 39.91987, "lon": 32.85427, "tz": 3, "alt": 850}}},
  "Nepal": {"cities": {
    "Katmandu": {"lat": 27.70169, "lon": 85.3206, "tz": 5.75, "alt": 1337}}},
  "Boş": {"cities": {}},
  "Eksik": {"cities": {"Yer": {"lat": -10.5, "lon": -20.25}}}
})";

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A store with a fresh opts.ini, a calculator holding the directory, and the wizard.
struct Wizard {
    QTemporaryDir home;
    std::ostringstream out;
    PrayerCalc pc;
    Global g;
    UI ui;

    explicit Wizard(const char* directory = kDirectory) : g(home.filePath("opts.ini"), &out), ui(g) {
        g.load();
        if (directory) QVERIFY(!pc.read_city_directory(directory));
        g.pc = &pc;
        g.citi = &pc.cities_by_country();
    }

    // basla(), then the frame in which the first country's cities arrive.
    void start() {
        ui.basla();
        QCoreApplication::processEvents();
    }
    void choose_country(const QString& name) {
        ui.Ulke()->pick(ui.Ulke()->row_of(name));
        QCoreApplication::processEvents();
    }
    void choose_city(const QString& name) { ui.Sehir()->pick(ui.Sehir()->row_of(name)); }
    // From the place page to the choice page.
    void through_place_and_zone() {
        ui.on_p2_pressed();
        ui.on_p3_pressed();
    }
    void finish() {
        through_place_and_zone();
        ui.on_bitir_pressed();
    }
    QString file() const { return QString::fromUtf8(read_all(g.settings_path())); }
};

}  // namespace

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void the_first_start_shows_the_first_country_and_city_one_frame_after_basla() {
        Wizard w;
        w.ui.basla();
        QVERIFY(w.ui.visible());
        QVERIFY(w.ui.p1() && !w.ui.p2() && !w.ui.p3() && !w.ui.p4() && !w.ui.p5() && !w.ui.vazgec());
        QCOMPARE(w.ui.Ulke()->item_count(), 4);
        QCOMPARE(w.ui.Ulke()->text(), QString("Türkiye"));
        // Within the frame the country is chosen and no city is.
        QCOMPARE(w.ui.ulke(), QString("Türkiye"));
        QCOMPARE(w.ui.sehir(), QString());
        QCOMPARE(w.ui.Sehir()->item_count(), 0);

        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Sehir()->text(), QString("İstanbul"));
        QCOMPARE(w.ui.Sehir()->selected(), (QStringList{"İstanbul", "İstanbul"}));
        QCOMPARE(w.ui.Sehir()->item_count(), 2);
        QCOMPARE(w.ui.sehir(), QString("İstanbul"));
        QCOMPARE(w.ui.Enlem(), 41.0138);  // the box's four decimals
        QCOMPARE(w.ui.Boylam(), 28.9497);

        w.ui.basla();  // a second call only shows the wizard
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Ulke()->item_count(), 4);
        QVERIFY(w.ui.baslandi());
    }

    void re_picking_the_country_refills_its_cities_and_forgets_the_city() {
        Wizard w;
        w.start();
        w.choose_city("Ankara");
        QCOMPARE(w.ui.sehir(), QString("Ankara"));
        w.ui.Ulke()->pick(0);  // Türkiye again
        QCOMPARE(w.ui.sehir(), QString());
        QVERIFY(!w.ui.koor());
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Sehir()->item_count(), 2);
        QCOMPARE(w.ui.sehir(), QString("İstanbul"));
        QCOMPARE(w.ui.Enlem(), 41.0138);
    }

    void country_choices_within_one_frame_fill_the_city_list_once() {
        Wizard w;
        w.start();
        w.ui.Ulke()->pick(w.ui.Ulke()->row_of("Nepal"));
        w.ui.Ulke()->pick(w.ui.Ulke()->row_of("Türkiye"));
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Sehir()->item_count(), 2);
        QCOMPARE(w.ui.Sehir()->text(), QString("İstanbul"));
    }

    void leaving_the_place_page_untouched_stores_the_directory_coordinates() {
        Wizard w;
        w.start();
        w.ui.on_p1_pressed();
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.ses());
        QCOMPARE(w.ui.enlem(), 41.01384);
        QCOMPARE(w.ui.boylam(), 28.94966);
        QCOMPARE(w.ui.Zaman(), 3.0);
        QCOMPARE(w.ui.altitude(), 39.0);
        QVERIFY(!w.ui.p2() && w.ui.p3());
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.ulke, std::optional<std::string>("Türkiye"));
        QCOMPARE(w.g.sehir, std::optional<std::string>("İstanbul"));
        QCOMPARE(w.g.lat, 41.01384);
        QCOMPARE(w.g.lon, 28.94966);
        QVERIFY(w.file().contains("sehir = \"İstanbul\""));
        QVERIFY(w.file().contains("lat = 41.01384"));
    }

    void edited_coordinates_are_the_place_until_a_city_is_chosen_again() {
        Wizard w;
        w.start();
        w.ui.set_Enlem(40.5);
        w.ui.on_p2_pressed();
        QVERIFY(!w.ui.ses());
        QCOMPARE(w.ui.enlem(), 40.5);
        QCOMPARE(w.ui.boylam(), 28.9497);
        QCOMPARE(w.ui.altitude(), 39.0);  // İstanbul is still the nearest city

        w.ui.on_p3_2_pressed();  // back, and on again without changes: still own coordinates
        QVERIFY(w.ui.p2() && !w.ui.p3());
        w.ui.on_p2_pressed();
        QVERIFY(!w.ui.ses());
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QVERIFY(!w.g.ulke && !w.g.sehir);
        QCOMPARE(w.g.lat, 40.5);
        QCOMPARE(w.g.lon, 28.9497);
        QVERIFY(!w.file().contains("sehir ="));

        // Choosing a city after an edit makes the city the place again.
        w.ui.set_Boylam(10);
        w.choose_city("Ankara");
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.ses());
        QCOMPARE(w.ui.enlem(), 39.91987);
        QCOMPARE(w.ui.altitude(), 850.0);
    }

    void nearest_city_sets_zone_and_altitude_and_fills_what_it_lacks() {
        Wizard w;
        w.start();
        w.choose_country("Nepal");
        w.ui.on_p2_pressed();
        QCOMPARE(w.ui.Zaman(), 5.75);
        QCOMPARE(w.ui.altitude(), 1337.0);

        // A city without "tz" keeps the offset that the box shows, one without "alt" is at sea level.
        w.ui.on_p3_2_pressed();
        w.choose_country("Eksik");
        QCOMPARE(w.ui.Enlem(), -10.5);
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.p3());
        QCOMPARE(w.ui.Zaman(), 5.75);
        QCOMPARE(w.ui.altitude(), 0.0);
    }

    void a_country_without_cities_leaves_the_coordinates_as_the_place() {
        Wizard w;
        w.start();
        w.choose_country("Boş");
        QCOMPARE(w.ui.Sehir()->item_count(), 0);
        QCOMPARE(w.ui.Sehir()->text(), QString());
        w.ui.on_p2_pressed();
        QVERIFY(!w.ui.ses());
        QCOMPARE(w.ui.enlem(), 41.0138);  // what the boxes still show
        QVERIFY(w.ui.p3());
    }

    void an_empty_directory_keeps_the_place_page_open_with_a_reason() {
        Wizard w("{}");
        w.start();
        QCOMPARE(w.ui.Ulke()->item_count(), 0);
        QCOMPARE(w.ui.Ulke()->text(), QString());
        w.ui.on_p1_pressed();
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.p2() && !w.ui.p3());
        QVERIFY(!w.ui.p2_hata().isEmpty());
    }

    void device_zone_or_fixed_offset_data() {
        QTest::addColumn<bool>("cihaz");
        QTest::addColumn<QString>("stored");
        QTest::newRow("device") << true << "\"cihaz\"";
        QTest::newRow("fixed") << false << "5.5";
    }
    void device_zone_or_fixed_offset() {
        QFETCH(bool, cihaz);
        QFETCH(QString, stored);
        Wizard w;
        w.start();
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.Zaman_readonly());  // the device's zone is the default
        w.ui.set_cihaz(cihaz);
        QCOMPARE(w.ui.Zaman_readonly(), cihaz);
        w.ui.set_Zaman(5.5);
        w.ui.on_p3_pressed();
        QCOMPARE(w.ui.cihaz_zaman(), std::optional<bool>(cihaz));
        w.ui.on_bitir_pressed();
        QCOMPARE(QString::fromStdString(w.g.timezone_offset_hours.dump()), stored);
        QCOMPARE(w.g.cihaz_zaman, cihaz);
    }

    void the_boxes_round_and_clamp_as_their_spin_boxes_data() {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("held");
        QTest::newRow("latitude decimals") << QByteArray("Enlem") << 41.013849 << 41.0138;
        QTest::newRow("latitude limit") << QByteArray("Enlem") << -95.0 << -90.0;
        QTest::newRow("longitude limit") << QByteArray("Boylam") << 181.0 << 180.0;
        QTest::newRow("zone upper limit") << QByteArray("Zaman") << 20.0 << 14.0;
        QTest::newRow("zone lower limit") << QByteArray("Zaman") << -13.0 << -12.0;
        QTest::newRow("zone quarter") << QByteArray("Zaman") << 12.75 << 12.75;
        QTest::newRow("altitude limit") << QByteArray("altitude") << 9500.0 << 9000.0;
        QTest::newRow("altitude whole metres") << QByteArray("altitude") << 39.4 << 39.0;
    }
    void the_boxes_round_and_clamp_as_their_spin_boxes() {
        QFETCH(QByteArray, box);
        QFETCH(double, given);
        QFETCH(double, held);
        Wizard w;
        QVERIFY(w.ui.setProperty(box.constData(), given));
        QCOMPARE(w.ui.property(box.constData()).toDouble(), held);
    }

    void bitir_stores_the_advanced_widgets_as_they_stand() {
        Wizard w;
        w.start();
        QSignalSpy done(&w.ui, &UI::kayit_tamam);
        bool file_complete_at_signal = false;
        connect(&w.ui, &UI::kayit_tamam, this,
                [&] { file_complete_at_signal = w.file().contains("Kurulum = true"); });
        w.finish();
        QCOMPARE(done.size(), 1);
        QVERIFY(file_complete_at_signal);
        QVERIFY(!w.ui.visible());

        // Untouched, the advanced widgets hold the settings' defaults; the altitude is the city's.
        const Global fresh(w.home.filePath("unused.ini"));
        QCOMPARE(w.g.method_choice, std::string("hybrid"));
        QCOMPARE(w.g.adim5, fresh.adim5);
        QCOMPARE(w.g.mid_angle_mode, fresh.mid_angle_mode);
        QCOMPARE(w.g.apply_atmospheric, fresh.apply_atmospheric);
        QCOMPARE(w.g.apply_bias_cor, fresh.apply_bias_cor);
        QCOMPARE(w.g.altitude_m, 39.0);
        QCOMPARE(w.g.adim1, fresh.adim1);
        QCOMPARE(w.g.adim2, fresh.adim2);
        QCOMPARE(w.g.adim3, fresh.adim3);
        QCOMPARE(w.g.adim4, fresh.adim4);
        QCOMPARE(w.g.nearest_mod, fresh.nearest_mod);
        QCOMPARE(w.g.midnight_style, fresh.midnight_style);
        QCOMPARE(w.g.asr_shadow_ratio, fresh.asr_shadow_ratio);
        QCOMPARE(w.g.temkin_mode, fresh.temkin_mode);
        QVERIFY(!w.g.temkin_min);
        QCOMPARE(w.g.fajr_angle, fresh.fajr_angle);
        QCOMPARE(w.g.isha_angle, fresh.isha_angle);
        QVERIFY(w.g.factor == Global::default_factor());  // numbers compare by value
        QCOMPARE(w.g.midnight_mode, fresh.midnight_mode);
        QCOMPARE(w.g.method, fresh.method);
        QCOMPARE(w.g.hafta_son_gun, fresh.hafta_son_gun);
        QVERIFY(w.g.ayarlar_tamam);

        // The full save wrote every "Seçenekler" key that is not null.
        const QString f = w.file();
        for (const char* key : {"sehir",
                                "ulke",
                                "lat",
                                "lon",
                                "cihaz_zaman",
                                "timezone_offset_hours",
                                "altitude_m",
                                "method_choice",
                                "adim5",
                                "mid_angle_mode",
                                "apply_atmospheric",
                                "apply_bias_cor",
                                "adim1",
                                "adim2",
                                "adim3",
                                "adim4",
                                "nearest_mod",
                                "midnight_style",
                                "asr_shadow_ratio",
                                "temkin_mode",
                                "fajr_angle",
                                "isha_angle",
                                "factor",
                                "midnight_mode",
                                "method",
                                "hafta_son_gun"})
            QVERIFY2(f.contains(QString("\n%1 = ").arg(key)), key);
    }

    void tamamla_stores_edited_advanced_widgets() {
        Wizard w;
        w.start();
        w.through_place_and_zone();
        w.ui.on_p4_pressed();
        QVERIFY(w.ui.p5() && !w.ui.p4());
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, QVariant>>{{"adim5", 45.5},
                                                                     {"atmosfer", false},
                                                                     {"bolge", false},
                                                                     {"altitude", 120.0},
                                                                     {"adim1", 41.0},
                                                                     {"adim2", 51.0},
                                                                     {"adim3", 61.0},
                                                                     {"adim4", 67.0},
                                                                     {"fecr_aci", 18.0},
                                                                     {"isha_aci", 17.5},
                                                                     {"faktor1", -2.0},
                                                                     {"faktor9", 3.0}})
            QVERIFY2(w.ui.setProperty(name, value), name);
        w.ui.on_tamamla_pressed();
        QCOMPARE(w.g.adim5, 45.5);
        QVERIFY(!w.g.apply_atmospheric && !w.g.apply_bias_cor);
        QCOMPARE(w.g.altitude_m, 120.0);
        QCOMPARE(w.g.adim1, 41.0);
        QCOMPARE(w.g.adim4, 67.0);
        QCOMPARE(w.g.fajr_angle, 18.0);
        QCOMPARE(w.g.isha_angle, 17.5);
        QCOMPARE(w.g.factor.dump(),
                 std::string(R"({"fajr_min":-2.0,"ishrak_min":1.0,"tulu_min":-1.0,"zeval_min":-1.0,)"
                             R"("zuhr_min":2.0,"asr_min":1.0,"ikindi_ker_min":-1.0,"maghrib_min":1.0,)"
                             R"("isha_min":3.0})"));
    }

    void selectors_map_to_the_stored_words_data() {
        QTest::addColumn<QVariantMap>("widgets");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        auto row = [](const char* name, QVariantMap m, const char* field, const char* stored) {
            QTest::newRow(name) << m << field << stored;
        };
        row("model 0", {{"model", 0}, {"metod", 4}}, "method_choice", "\"hybrid\"");
        row("model 1 metod 0", {{"model", 1}, {"metod", 0}}, "method_choice", "\"MWL\"");
        row("model 1 metod 1", {{"model", 1}, {"metod", 1}}, "method_choice", "\"ISNA\"");
        row("model 1 metod 3", {{"model", 1}, {"metod", 3}}, "method_choice", "\"UmmalQura\"");
        row("model 1 metod 7", {{"model", 1}, {"metod", 7}}, "method_choice", "\"Diyanet\"");
        row("model 1 metod 8", {{"model", 1}, {"metod", 8}}, "method_choice", "\"MABIMS\"");
        row("model 2", {{"model", 2}, {"metod", 3}}, "method_choice", "\"turktakvim\"");
        row("mid_metod 1", {{"mid_metod", 1}}, "mid_angle_mode", "\"linear\"");
        row("nearest 1", {{"nearest", 1}}, "nearest_mod", "\"cografi\"");
        row("gece 1", {{"gece", 1}}, "midnight_style", "\"geceYarisi\"");
        row("asr 1", {{"asr", 1}}, "asr_shadow_ratio", "2.0");
        row("asr 2", {{"asr", 2}}, "asr_shadow_ratio", "1.33");
        row("geceyarisi 1", {{"geceyarisi", 1}}, "midnight_mode", "\"third\"");
        row("geceyarisi 2", {{"geceyarisi", 2}}, "midnight_mode", "\"half\"");
        row("takvim 1", {{"takvim", 1}}, "method", "\"basic\"");
        row("temkin standard", {{"temikin_min_metod", 0}}, "temkin", "standart null");
        row("temkin none", {{"temikin_min_metod", 1}, {"temikin_min_metod_min", 7}}, "temkin", "none 0.0");
        row("temkin manual", {{"temikin_min_metod", 2}, {"temikin_min_metod_min", 7}}, "temkin",
            "manual 7.0");
        const int stored_day[] = {5, 6, 0, 1, 2, 3, 4};  // Friday, Saturday, Sunday ... Thursday
        for (int i = 0; i < 7; ++i)
            QTest::addRow("hafta %d", i)
                << QVariantMap{{"hafta", i}} << "hafta_son_gun" << QString::number(stored_day[i]);
    }
    void selectors_map_to_the_stored_words() {
        QFETCH(QVariantMap, widgets);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        Wizard w;
        w.start();
        for (auto it = widgets.cbegin(); it != widgets.cend(); ++it)
            QVERIFY(w.ui.setProperty(it.key().toUtf8().constData(), it.value()));
        w.finish();
        const Global& g = w.g;
        const std::map<QString, std::string> fields{
            {"method_choice", Record(g.method_choice).dump()},
            {"mid_angle_mode", Record(g.mid_angle_mode).dump()},
            {"nearest_mod", Record(g.nearest_mod).dump()},
            {"midnight_style", Record(g.midnight_style).dump()},
            {"asr_shadow_ratio", Record(g.asr_shadow_ratio).dump()},
            {"midnight_mode", Record(g.midnight_mode).dump()},
            {"method", Record(g.method).dump()},
            {"hafta_son_gun", Record(g.hafta_son_gun).dump()},
            {"temkin", g.temkin_mode + " " + (g.temkin_min ? Record(*g.temkin_min).dump() : "null")}};
        QCOMPARE(QString::fromStdString(fields.at(field)), stored);
    }

    void the_method_and_temkin_choices_show_their_groups_data() {
        QTest::addColumn<QByteArray>("selector");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::addColumn<QByteArrayList>("hidden");
        QTest::newRow("hybrid") << QByteArray("model") << 0 << QByteArrayList{"p5_hibrit"}
                                << QByteArrayList{"p5_praytimes", "Label2"};
        QTest::newRow("conventional") << QByteArray("model") << 1 << QByteArrayList{"p5_praytimes", "Label2"}
                                      << QByteArrayList{"p5_hibrit"};
        QTest::newRow("almanac") << QByteArray("model") << 2 << QByteArrayList{"p5_praytimes"}
                                 << QByteArrayList{"p5_hibrit", "Label2"};
        QTest::newRow("standard temkin")
            << QByteArray("temikin_min_metod") << 0 << QByteArrayList{"p5_temkin_factors"}
            << QByteArrayList{"temikin_min_metod_min_shown"};
        QTest::newRow("no temkin") << QByteArray("temikin_min_metod") << 1 << QByteArrayList{}
                                   << QByteArrayList{"p5_temkin_factors", "temikin_min_metod_min_shown"};
        QTest::newRow("manual temkin")
            << QByteArray("temikin_min_metod") << 2
            << QByteArrayList{"p5_temkin_factors", "temikin_min_metod_min_shown"} << QByteArrayList{};
    }
    void the_method_and_temkin_choices_show_their_groups() {
        QFETCH(QByteArray, selector);
        QFETCH(int, index);
        QFETCH(QByteArrayList, shown);
        QFETCH(QByteArrayList, hidden);
        Wizard w;
        // Through another choice first, so that the groups really follow the last one.
        QVERIFY(w.ui.setProperty(selector.constData(), index == 1 ? 2 : 1));
        QVERIFY(w.ui.setProperty(selector.constData(), index));
        for (const QByteArray& g : shown) QVERIFY2(w.ui.property(g.constData()).toBool(), g.constData());
        for (const QByteArray& g : hidden) QVERIFY2(!w.ui.property(g.constData()).toBool(), g.constData());
    }

    void the_page_moves() {
        Wizard w;
        w.start();
        w.ui.on_p1_pressed();
        QVERIFY(!w.ui.p1() && w.ui.p2());
        w.ui.on_p2_1_pressed();
        QVERIFY(w.ui.p1() && !w.ui.p2());
        w.ui.on_p1_pressed();
        w.ui.on_p2_pressed();
        w.ui.on_p3_pressed();
        QVERIFY(!w.ui.p3() && w.ui.p4());
        w.ui.Sehir()->set_s(240);
        w.ui.on_p4_pressed();
        QVERIFY(!w.ui.p4() && w.ui.p5());
        QCOMPARE(w.ui.Sehir()->s(), 0.0);
        w.ui.on_yardim_pressed();
        QVERIFY(w.ui.property("p5_yardim").toBool());
        w.ui.on_p5_4_pressed();
        QVERIFY(!w.ui.p5() && w.ui.p4());
        w.ui.on_Button_pressed();
        QVERIFY(w.ui.property("koordinat_yardim").toBool());
    }

    void vazgec_writes_nothing() {
        Wizard w;
        const QByteArray before = read_all(w.g.settings_path());
        w.ui.menuden_ac();
        QVERIFY(w.ui.visible() && w.ui.p2() && w.ui.vazgec());
        QVERIFY(!w.ui.p1() && !w.ui.p2_1() && !w.ui.p3() && !w.ui.p4() && !w.ui.p5());
        QCoreApplication::processEvents();
        QSignalSpy done(&w.ui, &UI::kayit_tamam);
        w.ui.set_Enlem(12);
        w.ui.on_p2_pressed();
        w.ui.set_cihaz(false);
        w.ui.on_p3_pressed();
        w.ui.on_vazgec_pressed();
        QVERIFY(!w.ui.visible());
        QCOMPARE(done.size(), 0);
        QCOMPARE(read_all(w.g.settings_path()), before);
        QVERIFY(!w.g.ayarlar_tamam && !w.g.sehir);
        QCOMPARE(w.g.lat, 0.0);
        QVERIFY(w.g.cihaz_zaman);
        // Opened again in the same run, the widgets show what the user left in them.
        w.ui.menuden_ac();
        QVERIFY(w.ui.p2() && !w.ui.p4());
        QCOMPARE(w.ui.Enlem(), 12.0);
        QVERIFY(!w.ui.cihaz());
    }

    void a_failed_save_is_told_and_the_settings_stay_in_force() {
        Wizard w;
        // A folder where the file should be: the save cannot replace it.
        QVERIFY(QFile::remove(w.g.settings_path()));
        QVERIFY(QDir().mkpath(w.g.settings_path()));
        w.start();
        QSignalSpy done(&w.ui, &UI::kayit_tamam);
        w.finish();
        QCOMPARE(done.size(), 1);  // today's times are calculated with the new settings
        QVERIFY(w.g.ayarlar_tamam);
        QVERIFY(!w.ui.kayit_hatasi().isEmpty());
        QVERIFY(w.ui.visible());
        w.ui.on_kayit_hatasi_accepted();
        QVERIFY(!w.ui.visible());
        QVERIFY(w.ui.kayit_hatasi().isEmpty());
    }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
