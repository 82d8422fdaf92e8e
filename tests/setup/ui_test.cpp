// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup wizard driven through its controller: the lists, leaving the place page, the zone,
// the page moves, the selectors' rows, every mapping of the advanced page into the settings, the
// draft of the stored settings, the widget groups, and what cancelling and a failed save leave
// behind.
#include <QFile>
#include <cmath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <utility>

#include "calc/prayer_calc.hpp"
#include "language/language_service.hpp"
#include "setup/ui.hpp"
#include "settings/settings.hpp"
#include "common/date.hpp"
#include "zone/zone.hpp"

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

// Places with their zones, as the shipped directory names them; Nepal's names none here.
constexpr const char* kZoneDirectory = R"({
  "Almanya": {"zone": "Europe/Berlin", "cities": {
    "Berlin": {"lat": 52.52, "lon": 13.41, "tz": 1, "alt": 74}}},
  "Yeni Zelanda": {"zone": "Pacific/Auckland", "cities": {
    "Auckland": {"lat": -36.85, "lon": 174.76, "tz": 12, "alt": 26},
    "Chatham": {"lat": -43.95, "lon": -176.56, "tz": 12.75, "alt": 0, "zone": "Pacific/Chatham"}}},
  "Nepal": {"cities": {
    "Katmandu": {"lat": 27.70169, "lon": 85.3206, "tz": 5.75, "alt": 1337}}}
})";

// Countries and places with the other names the shipped directory gives them.
constexpr const char* kNamedDirectory = R"({
  "Türkiye": {"en": "Türkiye", "en_also": ["Turkey"], "cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39, "en": "Istanbul", "ascii": "Istanbul"},
    "Kağızman": {"lat": 40.15, "lon": 43.13, "tz": 3, "alt": 1300, "ascii": "Kagizman"},
    "İzmir": {"lat": 38.41, "lon": 27.14, "tz": 3, "alt": 122, "ascii": "Izmir"},
    "Şanlıurfa": {"lat": 37.17, "lon": 38.79, "tz": 3, "alt": 528, "ascii": "Sanliurfa"}}},
  "Almanya": {"en": "Germany", "cities": {
    "Berlin": {"lat": 52.52, "lon": 13.41, "tz": 1, "alt": 74},
    "Munich": {"lat": 48.14, "lon": 11.58, "tz": 1, "alt": 524, "local": "München"},
    "Ottobrunn bei München": {"lat": 48.06, "lon": 11.66, "tz": 1, "alt": 558}}},
  "Avusturya": {"en": "Austria", "cities": {"Vienna": {"lat": 48.21, "lon": 16.37, "tz": 1, "alt": 171}}},
  "Yeni Zelanda": {"en": "New Zealand", "cities": {"Auckland": {"lat": -36.85, "lon": 174.76, "tz": 12, "alt": 26}}}
})";

// Names in the four languages, populations and zones, as the shipped directory gives them.
constexpr const char* kLanguageDirectory = R"({
  "Türkiye": {"en": "Türkiye", "de": "Türkei", "ar": "تركيا", "zone": "Europe/Istanbul", "cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39, "pop": 14804116, "en": "Istanbul",
                 "ar": "إسطنبول"},
    "Kudus": {"lat": 0, "lon": 0, "tz": 3, "alt": 0, "pop": 92000}}},
  "Almanya": {"en": "Germany", "de": "Deutschland", "ar": "ألمانيا", "zone": "Europe/Berlin", "cities": {
    "Berlin": {"lat": 52.52, "lon": 13.41, "tz": 1, "alt": 74, "pop": 3426354, "ar": "برلين"},
    "Hamburg": {"lat": 53.55, "lon": 9.99, "tz": 1, "alt": 6, "pop": 1845229},
    "Munich": {"lat": 48.14, "lon": 11.58, "tz": 1, "alt": 524, "pop": 1260391, "tr": "Münih", "de": "München"},
    "Münihler": {"lat": 51.1, "lon": 13.5, "tz": 1, "alt": 100, "pop": 900},
    "Bad Münih": {"lat": 50.0, "lon": 10.0, "tz": 1, "alt": 100, "pop": 800}}},
  "İsrail": {"en": "Israel", "de": "Israel", "ar": "إسرائيل", "zone": "Asia/Jerusalem", "cities": {
    "Jerusalem": {"lat": 31.77, "lon": 35.22, "tz": 2, "alt": 786, "pop": 971800, "tr": "Kudüs", "ar": "القدس"}}},
  "Hindistan": {"en": "India", "zone": "Asia/Kolkata", "cities": {
    "Mumbai": {"lat": 19.07, "lon": 72.88, "tz": 5.5, "alt": 11, "pop": 12691836},
    "Kolkata": {"lat": 22.56, "lon": 88.36, "tz": 5.5, "alt": 11, "pop": 4631392, "tr": "Kalküta"}}}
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
    Settings g;
    UI ui;

    explicit Wizard(const char* directory = kDirectory) : g(home.filePath("opts.ini"), &out), ui(g) {
        ui.set_device_zone(QString());  // the machine's own zone and locale suggest nothing here
        ui.set_device_locale(QLocale::c());
        g.load();
        if (directory) QVERIFY(!pc.city_directory().read_city_directory(directory));
        ui.use_calculator(&pc);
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
    // Types `typed` into the country list, or into the city list of `country` once chosen.
    ListButton* search(const QString& country, const QString& typed) {
        ListButton* list = ui.Ulke();
        if (!country.isEmpty()) {
            ui.Ulke()->pick_item(ui.Ulke()->index_of_data(country));
            QCoreApplication::processEvents();
            list = ui.Sehir();
        }
        list->set_LineEdit(typed);
        return list;
    }
    static QStringList rows(const ListButton& list) {
        QStringList out;
        for (int row = 0; row < list.rowCount(); ++row)
            out << list.data(list.index(row), ListButton::TextRole).toString();
        return out;
    }
    // From the place page to the choice page.
    void through_place_and_zone() {
        ui.on_p2_pressed();
        ui.on_p3_pressed();
    }
    void finish() {
        through_place_and_zone();
        ui.on_bitir_pressed();
    }
    // Setup done earlier, with Ankara as the place.
    void stored_in_ankara() {
        g.set_ulke("Türkiye");
        g.set_sehir("Ankara");
        g.set_lat(39.91987);
        g.set_lon(32.85427);
        g.set_ayarlar_tamam(true);
    }
    QString file() const { return QString::fromUtf8(read_all(g.path())); }
};

// Widget values, set in this order.
using Widgets = QList<std::pair<QByteArray, QVariant>>;

// A selector's rows as {label, value} pairs.
using Rows = QList<std::pair<QString, QVariant>>;
Rows rows_of(const QVariantList& list) {
    Rows rows;
    for (const QVariant& row : list) {
        const QVariantMap m = row.toMap();
        rows.append({m.value("label").toString(), m.value("value")});
    }
    return rows;
}

// A field of the calculation settings as the settings file writes it.
std::string file_text(const CalcSettings& s, std::string_view key) {
    for (const CalcSettingKey& k : calc_setting_keys())
        if (k.key == key) return k.store(s).dump();
    return "<no such key>";
}

}  // namespace

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void one_page_shows_at_a_time_forward_and_back() {
        Wizard w;
        w.start();
        using Page = UI::Page;
        QCOMPARE(w.ui.page(), Page::Welcome);
        QSignalSpy pages(&w.ui, &UI::pagesChanged);
        // Each move shows the next page, or the one before, in place of the one shown.
        const std::vector<std::pair<void (UI::*)(), Page>> moves{
            {&UI::on_p1_pressed, Page::Place},   {&UI::on_p2_pressed, Page::Zone},
            {&UI::on_p3_pressed, Page::Choice},  {&UI::on_p4_pressed, Page::Advanced},
            {&UI::on_p5_4_pressed, Page::Choice}, {&UI::on_p4_3_pressed, Page::Zone},
            {&UI::on_p3_2_pressed, Page::Place}, {&UI::on_p2_1_pressed, Page::Welcome}};
        for (const auto& [move, page] : moves) {
            (w.ui.*move)();
            QCOMPARE(w.ui.page(), page);
            const std::array<bool, 5> shown{w.ui.p1(), w.ui.p2(), w.ui.p3(), w.ui.p4(), w.ui.p5()};
            QCOMPARE(std::count(shown.begin(), shown.end(), true), 1L);
        }
        QCOMPARE(pages.count(), static_cast<int>(moves.size()));  // one change a move
        w.ui.set_p3(false);  // not the page shown: nothing
        QCOMPARE(w.ui.page(), Page::Welcome);
        w.ui.menuden_ac();  // from the menu: the place page
        QCOMPARE(w.ui.page(), Page::Place);
    }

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
        QVERIFY(w.ui.city_is_place());
        QCOMPARE(w.ui.enlem(), 41.01384);
        QCOMPARE(w.ui.boylam(), 28.94966);
        QCOMPARE(w.ui.Zaman(), 3.0);
        QCOMPARE(w.ui.altitude(), 39.0);
        QVERIFY(!w.ui.p2() && w.ui.p3());
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.ulke(), std::optional<std::string>("Türkiye"));
        QCOMPARE(w.g.sehir(), std::optional<std::string>("İstanbul"));
        QCOMPARE(w.g.lat(), 41.01384);
        QCOMPARE(w.g.lon(), 28.94966);
        QVERIFY(w.file().contains("sehir = \"İstanbul\""));
        QVERIFY(w.file().contains("lat = 41.01384"));
    }

    void edited_coordinates_are_the_place_until_a_city_is_chosen_again() {
        Wizard w;
        w.start();
        w.ui.set_Enlem(40.5);
        w.ui.on_p2_pressed();
        QVERIFY(!w.ui.city_is_place());
        QCOMPARE(w.ui.enlem(), 40.5);
        QCOMPARE(w.ui.boylam(), 28.9497);
        QCOMPARE(w.ui.altitude(), 39.0);  // İstanbul is still the nearest city

        w.ui.on_p3_2_pressed();  // back, and on again without changes: still own coordinates
        QVERIFY(w.ui.p2() && !w.ui.p3());
        w.ui.on_p2_pressed();
        QVERIFY(!w.ui.city_is_place());
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QVERIFY(!w.g.ulke() && !w.g.sehir());
        QCOMPARE(w.g.lat(), 40.5);
        QCOMPARE(w.g.lon(), 28.9497);
        QVERIFY(!w.file().contains("sehir ="));

        // Choosing a city after an edit makes the city the place again.
        w.ui.set_Boylam(10);
        w.choose_city("Ankara");
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.city_is_place());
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
        QVERIFY(!w.ui.city_is_place());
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
        QCOMPARE(QString::fromStdString(w.g.timezone_offset_hours().dump()), stored);
        QCOMPARE(w.g.cihaz_zaman(), cihaz);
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

        // Untouched, the advanced widgets hold the settings' defaults; the altitude is the city's,
        // and a place in Türkiye takes Diyanet's timetable and, with it, Diyanet's Hijri months.
        CalcSettings expected;
        expected.altitude_m = 39;
        expected.method_choice = Method::DiyanetOfficial;
        QVERIFY(w.g.calc() == expected);
        QVERIFY(!w.g.calc().temkin_min);
        const Settings fresh(w.home.filePath("unused.ini"));
        QCOMPARE(w.g.method(), std::string("diyanet"));
        QCOMPARE(w.g.hafta_son_gun(), fresh.hafta_son_gun());
        QVERIFY(w.g.ayarlar_tamam());
        QVERIFY(w.file().contains("\nmethod_choice = \"DiyanetOfficial\"\n"));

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
        const CalcSettings& c = w.g.calc();
        QCOMPARE(c.adim5, 45.5);
        QVERIFY(!c.apply_atmospheric && !c.apply_bias_cor);
        QCOMPARE(c.altitude_m, 120.0);
        QCOMPARE(c.adim1, 41.0);
        QCOMPARE(c.adim2, 51.0);
        QCOMPARE(c.adim3, 61.0);
        QCOMPARE(c.adim4, 67.0);
        QCOMPARE(c.fajr_angle, 18.0);
        QCOMPARE(c.isha_angle, 17.5);
        // faktor1 is fajr's factor and faktor9 isha's; the others keep their defaults, the order
        // of the file's factor record stays.
        QCOMPARE(file_text(c, "factor"),
                 std::string(R"({"fajr_min":-2,"ishrak_min":1,"tulu_min":-1,"zeval_min":-1,)"
                             R"("zuhr_min":2,"asr_min":1,"ikindi_ker_min":-1,"maghrib_min":1,)"
                             R"("isha_min":3})"));
        QVERIFY(w.file().contains(R"(factor = {"fajr_min":-2,"ishrak_min":1,)"));
    }

    void the_factor_boxes_follow_the_factor_times() {
        Wizard w;
        const auto order = factor_order();
        for (int n = 1; n <= 9; ++n) {
            const QByteArray name = "faktor" + QByteArray::number(n);
            const TimeId id = order[static_cast<std::size_t>(n - 1)];
            QCOMPARE(w.ui.property(name.constData()).toDouble(), double(*time_info(id).default_factor));
            QVERIFY(w.ui.setProperty(name.constData(), 2.5 + n));
            QCOMPARE(w.ui.draft().factor.of(id), 2.5 + n);
        }
    }

    void every_selector_offers_its_rows_in_order_data() {
        QTest::addColumn<QByteArray>("selector");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QVariant>("initial");
        QTest::newRow("model") << QByteArray("model")
                               << Rows{{"Resmi takvimler", 3},
                                       {"Karma yöntem (önerilen)", 0},
                                       {"Geleneksel yöntem", 1},
                                       {"Almanak yöntemi", 2}}
                               << QVariant(0);
        QTest::newRow("metod") << QByteArray("metod")
                               << Rows{{"Müslüman Dünya Birliği (MWL)", "MWL"},
                                       {"Kuzey Amerika İslam Topluluğu (ISNA)", "ISNA"},
                                       {"Mısır Genel Araştırma Kurumu", "Egypt"},
                                       {"Ümmü'l-Kurâ Üniversitesi, Mekke", "UmmalQura"},
                                       {"İslami İlimler Üniversitesi, Karaçi", "Karachi"},
                                       {"Fransa İslam Birliği (UOIF)", "France"},
                                       {"Rusya Müslümanları Dini İdaresi", "Russia"},
                                       {"Diyanet açılarıyla hesap (18°/17°, ikindi iki misli)", "Diyanet"},
                                       {"MABIMS (Malezya, Brunei, Endonezya, Singapur)", "MABIMS"}}
                               << QVariant("MWL");
        QTest::newRow("mid_metod") << QByteArray("mid_metod")
                                   << Rows{{"Ölçülmüş açı tablosu", "csv"},
                                           {"Sabit açıdan tabloya doğrusal geçiş", "linear"}}
                                   << QVariant("csv");
        QTest::newRow("nearest") << QByteArray("nearest")
                                 << Rows{{"Güneşin yeterince alçaldığı en yakın enlem", "dinamik"},
                                         {"Coğrafi olarak en yakın enlem", "cografi"}}
                                 << QVariant("dinamik");
        QTest::newRow("gece") << QByteArray("gece")
                              << Rows{{"Güneş batışından doğuşuna", "hesap"},
                                      {"Gece yarısı üzerinden", "geceYarisi"}}
                              << QVariant("hesap");
        QTest::newRow("asr") << QByteArray("asr")
                             << Rows{{"Bir misli (asr-ı evvel)", 1.0},
                                     {"İki misli (asr-ı sani, Hanefi)", 2.0},
                                     {"1,33 misli", 1.33}}
                             << QVariant(1.0);
        QTest::newRow("temikin_min_metod") << QByteArray("temikin_min_metod")
                                           << Rows{{"Standart (yere göre hesaplanır)", "standart"},
                                                   {"Temkin yok", "none"},
                                                   {"Elle girilen süre", "manual"}}
                                           << QVariant("standart");
        QTest::newRow("geceyarisi") << QByteArray("geceyarisi")
                                    << Rows{{"Yedide bir", "one_seventh"},
                                            {"Üçte bir", "third"},
                                            {"Yarısı", "half"}}
                                    << QVariant("one_seventh");
        QTest::newRow("takvim") << QByteArray("takvim")
                                << Rows{{"Ümmü'l-Kurâ tabloları", "ummalqura"},
                                        {"Diyanet'in hicri ayları", "diyanet"},
                                        {"Hesabi takvim", "basic"}}
                                << QVariant("ummalqura");
        QTest::newRow("hafta") << QByteArray("hafta")
                               << Rows{{"Cuma", 5}, {"Cumartesi", 6}, {"Pazar", 0},   {"Pazartesi", 1},
                                       {"Salı", 2}, {"Çarşamba", 3},  {"Perşembe", 4}}
                               << QVariant(0);  // Sunday: weeks from Monday to Sunday
    }
    void every_selector_offers_its_rows_in_order() {
        QFETCH(QByteArray, selector);
        QFETCH(Rows, rows);
        QFETCH(QVariant, initial);
        Wizard w;
        w.start();
        const Rows offered = rows_of(w.ui.property((selector + "_choices").constData()).toList());
        QCOMPARE(offered.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(offered[i].first, rows[i].first);
            QCOMPARE(offered[i].second, rows[i].second);
        }
        // A fresh settings file's choice is a row, and every row's value is taken as it is.
        QCOMPARE(w.ui.property(selector.constData()), initial);
        for (const auto& [label, value] : rows) {
            QVERIFY(w.ui.setProperty(selector.constData(), value));
            QVERIFY2(w.ui.property(selector.constData()) == value, qPrintable(label));
        }
    }

    // The place search by any name, in the list button's order (the best match first), the
    // names shown in the wizard's language.
    void the_place_search_finds_any_name_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");  // empty: search the country list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        const QString countries;
        QTest::newRow("zeal, Turkish") << "tr" << countries << "zeal" << QStringList{"Yeni Zelanda"};
        QTest::newRow("zeal, English") << "en" << countries << "zeal" << QStringList{"New Zealand"};
        QTest::newRow("yeni in English") << "en" << countries << "yeni" << QStringList{"New Zealand"};
        QTest::newRow("Turkey") << "tr" << countries << "Turkey" << QStringList{"Türkiye"};
        QTest::newRow("germany, Turkish") << "tr" << countries << "germany" << QStringList{"Almanya"};
        QTest::newRow("Izm") << "tr" << "Türkiye"
                             << "Izm" << QStringList{"İzmir"};
        QTest::newRow("sanliurfa") << "tr" << "Türkiye"
                                   << "sanliurfa" << QStringList{"Şanlıurfa"};
        QTest::newRow("Istanbul in English") << "en" << "Türkiye"
                                             << "ist" << QStringList{"Istanbul"};
        QTest::newRow("İstanbul in Turkish") << "tr" << "Türkiye"
                                             << "istanbul" << QStringList{"İstanbul"};
        QTest::newRow("munchen") << "tr" << "Almanya"
                                 << "munchen" << QStringList{"Munich", "Ottobrunn bei München"};
        QTest::newRow("München") << "en" << "Almanya"
                                 << "München" << QStringList{"Munich", "Ottobrunn bei München"};
        QTest::newRow("no such") << "en" << "Almanya"
                                 << "no such" << QStringList{};
    }
    void the_place_search_finds_any_name() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Wizard w(kNamedDirectory);
        w.ui.set_language(language);
        w.start();
        ListButton* list = w.search(country, typed);
        QCOMPARE(w.rows(*list), shown);
        QCOMPARE(list->no_match(), shown.isEmpty());
        w.ui.set_language("tr");
    }

    // The names people use, in each language: a whole name before a name's start before a word's,
    // the larger place first among equals; shown in the wizard's language.
    void the_place_search_ranks_the_name_meant_first_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");  // empty: search the country list
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        const QString countries;
        QTest::newRow("Münih") << "tr" << "Almanya" << "münih" << QStringList{"Münih", "Münihler", "Bad Münih"};
        QTest::newRow("München") << "de" << "Almanya" << "munchen" << QStringList{"München"};
        QTest::newRow("Munich in Arabic") << "ar" << "Almanya" << "Munich" << QStringList{"Munich"};
        QTest::newRow("برلين") << "ar" << "Almanya" << "برلين" << QStringList{"برلين"};
        QTest::newRow("Kudüs") << "tr" << "İsrail" << "Kudüs" << QStringList{"Kudüs"};
        QTest::newRow("Deutschland") << "de" << countries << "deutsch" << QStringList{"Deutschland"};
        QTest::newRow("Deutschland in Turkish") << "tr" << countries << "Deutschland" << QStringList{"Almanya"};
        QTest::newRow("تركيا") << "ar" << countries << "تركيا" << QStringList{"تركيا"};
        QTest::newRow("Türkei") << "de" << countries << "türkei" << QStringList{"Türkei"};
    }
    void the_place_search_ranks_the_name_meant_first() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Wizard w(kLanguageDirectory);
        w.ui.set_language(language);
        w.start();
        ListButton* list = w.search(country, typed);
        QCOMPARE(w.rows(*list), shown);
        w.ui.set_language("tr");
    }

    // A first start offers the place of the device's zone, in the wizard's language; the settings
    // keep the directory's keys, and only once the user finishes.
    void a_first_start_suggests_the_city_of_the_devices_zone_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");   // country, city as the lists show them
        QTest::addColumn<QStringList>("stored");  // the directory's keys
        QTest::newRow("Berlin") << "Europe/Berlin" << "C" << "de" << QStringList{"Deutschland", "Berlin"}
                                << QStringList{"Almanya", "Berlin"};
        QTest::newRow("Berlin in Turkish") << "Europe/Berlin" << "C" << "tr" << QStringList{"Almanya", "Berlin"}
                                           << QStringList{"Almanya", "Berlin"};
        // the zone's city, not the country's largest
        QTest::newRow("Kolkata") << "Asia/Kolkata" << "C" << "tr" << QStringList{"Hindistan", "Kalküta"}
                                 << QStringList{"Hindistan", "Kolkata"};
        QTest::newRow("Jerusalem in Arabic") << "Asia/Jerusalem" << "C" << "ar" << QStringList{"إسرائيل", "القدس"}
                                             << QStringList{"İsrail", "Jerusalem"};
        QTest::newRow("UTC: the home country") << "UTC" << "C" << "en" << QStringList{"Türkiye", "Istanbul"}
                                               << QStringList{"Türkiye", "İstanbul"};
        QTest::newRow("an unknown zone") << "Mars/Olympus_Mons" << "C" << "tr" << QStringList{"Türkiye", "İstanbul"}
                                         << QStringList{"Türkiye", "İstanbul"};
        // A zone that names no place, the locale's country instead: its largest place.
        QTest::newRow("UTC in India") << "UTC" << "en_IN" << "en" << QStringList{"India", "Mumbai"}
                                      << QStringList{"Hindistan", "Mumbai"};
        // The zone before the locale.
        QTest::newRow("Berlin, locale of India") << "Europe/Berlin" << "en_IN" << "de" << QStringList{"Deutschland", "Berlin"}
                                                 << QStringList{"Almanya", "Berlin"};
    }
    void a_first_start_suggests_the_city_of_the_devices_zone() {
        QFETCH(QString, zone);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        Wizard w(kLanguageDirectory);
        w.ui.set_device_zone(zone);
        w.ui.set_device_locale(QLocale(locale));
        w.ui.set_language(language);
        w.start();
        QCOMPARE(w.ui.Ulke()->text(), shown[0]);
        QCOMPARE(w.ui.Sehir()->text(), shown[1]);
        QCOMPARE(w.ui.ulke(), stored[0]);
        QCOMPARE(w.ui.sehir(), stored[1]);
        QVERIFY(!w.g.ulke());  // shown, not applied
        QVERIFY(!w.file().contains("sehir"));
        w.finish();
        QCOMPARE(w.g.ulke(), std::optional<std::string>(stored[0].toStdString()));
        QCOMPARE(w.g.sehir(), std::optional<std::string>(stored[1].toStdString()));
        w.ui.set_language("tr");
    }

    // The language switched before the suggested country's cities arrive: its city still comes.
    void a_suggestion_survives_a_language_switch_before_its_cities_arrive() {
        Wizard w(kLanguageDirectory);
        w.ui.set_device_zone("Asia/Kolkata");
        w.ui.basla();
        w.ui.set_language("en");
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Ulke()->text(), QString("India"));
        QCOMPARE(w.ui.Sehir()->text(), QString("Kolkata"));
        QCOMPARE(w.ui.sehir(), QString("Kolkata"));
        w.ui.set_language("tr");
    }

    // A stored place is the user's: the device's zone suggests nothing over it.
    void a_stored_place_is_not_replaced_by_a_suggestion() {
        Wizard w(kLanguageDirectory);
        w.g.set_ulke("Türkiye");
        w.g.set_sehir("İstanbul");
        w.ui.set_device_zone("Europe/Berlin");
        w.start();
        QCOMPARE(w.ui.ulke(), QString("Türkiye"));
        QVERIFY(!w.ui.suggested_place());
    }

    // A switch of the language relabels both lists in place of the user's choices, which stay the
    // directory's names: the settings file is the same in every language.
    void a_language_switch_relabels_the_lists_and_keeps_the_choices() {
        Wizard w(kNamedDirectory);
        w.start();
        w.choose_country("Almanya");
        w.choose_city("Munich");
        QSignalSpy chosen(w.ui.Sehir(), &ListButton::item_selected);
        w.ui.set_language("en");
        QCOMPARE(w.ui.Ulke()->text(), QString("Germany"));
        QCOMPARE(w.ui.Ulke()->selected(), (QStringList{"Germany", "Almanya"}));
        QCOMPARE(w.ui.Sehir()->text(), QString("Munich"));
        QCOMPARE(w.ui.ulke(), QString("Almanya"));
        QCOMPARE(w.ui.sehir(), QString("Munich"));
        // English order after the home country, which stays first.
        QStringList order;
        for (int i = 0; i < w.ui.Ulke()->item_count(); ++i) order << w.ui.Ulke()->item_text(i);
        QCOMPARE(order, (QStringList{"Türkiye", "Austria", "Germany", "New Zealand"}));
        w.ui.Ulke()->pick(w.ui.Ulke()->row_of("Türkiye"));
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.Sehir()->text(), QString("Istanbul"));
        QCOMPARE(w.ui.sehir(), QString("İstanbul"));
        w.finish();
        QVERIFY2(w.file().contains(QString::fromUtf8("İstanbul")), qPrintable(w.file()));
        QVERIFY(!w.file().contains("Istanbul"));
        w.ui.set_language("tr");
        QCOMPARE(w.ui.Ulke()->text(), QString("Türkiye"));
        QCOMPARE(w.ui.Sehir()->text(), QString::fromUtf8("İstanbul"));
        QVERIFY(chosen.size() >= 1);
    }

    void the_rows_are_labelled_in_the_wizards_language() {
        Wizard w;
        QSignalSpy relabelled(&w.ui, &UI::choicesChanged);
        w.ui.set_language("en");
        QCOMPARE(relabelled.size(), 1);
        QCOMPARE(rows_of(w.ui.metod_choices()).first(),
                 std::make_pair(QString("Muslim World League (MWL)"), QVariant("MWL")));
        QCOMPARE(rows_of(w.ui.geceyarisi_choices()).first().first, QString("One seventh"));
        QCOMPARE(rows_of(w.ui.hafta_choices()).first(), std::make_pair(QString("Friday"), QVariant(5)));
        w.ui.set_language("tr");
        QCOMPARE(relabelled.size(), 2);
        QCOMPARE(rows_of(w.ui.hafta_choices()).first().first, QString("Cuma"));
    }

    // The welcome page's choice is the user's: stored, and applied to every screen of the service.
    void the_welcome_pages_language_is_stored_and_shared() {
        Wizard w;
        orv::LanguageService shared;
        w.ui.set_language_service(&shared);
        QSignalSpy dil(&w.ui, &UI::dilChanged);
        w.ui.choose_language("de");
        QCOMPARE(w.g.dil(), std::string("de"));
        QCOMPARE(shared.language(), QString("de"));
        QCOMPARE(w.ui.dil(), QString("de"));
        QCOMPARE(dil.size(), 1);
        QCOMPARE(rows_of(w.ui.hafta_choices()).first().first, QString("Freitag"));
        shared.set_language("ar");  // a switch from the options follows into the wizard
        QCOMPARE(w.ui.dil(), QString("ar"));
        QCOMPARE(rows_of(w.ui.hafta_choices()).first().first, QString::fromUtf8("الجمعة"));
        w.ui.choose_language("fr");  // not offered: nothing changes
        QCOMPARE(w.g.dil(), std::string("de"));
        QCOMPARE(w.ui.dil(), QString("ar"));
        w.ui.set_language_service(nullptr);
        shared.set_language("tr");
    }

    void selectors_map_to_the_stored_words_data() {
        QTest::addColumn<Widgets>("widgets");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        auto row = [](const char* name, Widgets widgets, const char* field, const char* text) {
            QTest::newRow(name) << widgets << field << text;
        };
        row("model hybrid", {{"metod", "Karachi"}, {"model", 0}}, "method_choice", "\"\"");
        row("model conventional", {{"model", 1}}, "method_choice", "\"MWL\"");
        row("conventional then ISNA", {{"model", 1}, {"metod", "ISNA"}}, "method_choice", "\"ISNA\"");
        row("ISNA then conventional", {{"metod", "ISNA"}, {"model", 1}}, "method_choice", "\"ISNA\"");
        row("UmmalQura", {{"model", 1}, {"metod", "UmmalQura"}}, "method_choice", "\"UmmalQura\"");
        row("Diyanet", {{"model", 1}, {"metod", "Diyanet"}}, "method_choice", "\"Diyanet\"");
        row("MABIMS", {{"model", 1}, {"metod", "MABIMS"}}, "method_choice", "\"MABIMS\"");
        row("conventional and back to hybrid", {{"model", 1}, {"metod", "Egypt"}, {"model", 0}},
            "method_choice", "\"\"");
        row("the conventional method outlasts another family",
            {{"model", 1}, {"metod", "Egypt"}, {"model", 2}, {"model", 1}}, "method_choice", "\"Egypt\"");
        row("model almanac", {{"metod", "UmmalQura"}, {"model", 2}}, "method_choice", "\"turktakvim\"");
        row("mid_metod linear", {{"mid_metod", "linear"}}, "mid_angle_mode", "\"linear\"");
        row("nearest cografi", {{"nearest", "cografi"}}, "nearest_mod", "\"cografi\"");
        row("gece geceYarisi", {{"gece", "geceYarisi"}}, "midnight_style", "\"geceYarisi\"");
        row("asr 2", {{"asr", 2.0}}, "asr_shadow_ratio", "2.0");
        row("asr 1.33", {{"asr", 1.33}}, "asr_shadow_ratio", "1.33");
        row("geceyarisi third", {{"geceyarisi", "third"}}, "midnight_mode", "\"third\"");
        row("geceyarisi half", {{"geceyarisi", "half"}}, "midnight_mode", "\"half\"");
        row("takvim basic", {{"takvim", "basic"}}, "method", "\"basic\"");
        row("hafta Friday", {{"hafta", 5}}, "hafta_son_gun", "5");
        row("hafta Sunday", {{"hafta", 0}}, "hafta_son_gun", "0");
        row("temkin standard", {{"temikin_min_metod", "standart"}}, "temkin", "\"standart\" null");
        row("temkin none", {{"temikin_min_metod", "none"}, {"temikin_min_metod_min", 7}}, "temkin",
            "\"none\" 0.0");
        row("temkin manual", {{"temikin_min_metod", "manual"}, {"temikin_min_metod_min", 7}}, "temkin",
            "\"manual\" 7.0");
        row("temkin minutes before manual", {{"temikin_min_metod_min", 7}, {"temikin_min_metod", "manual"}},
            "temkin", "\"manual\" 7.0");
        row("temkin manual then standard",
            {{"temikin_min_metod", "manual"},
             {"temikin_min_metod_min", 7},
             {"temikin_min_metod", "standart"}},
            "temkin", "\"standart\" null");
        // A value that no row offers leaves the selector as it was.
        row("unknown gece", {{"gece", "geceYarisi"}, {"gece", "bogus"}}, "midnight_style", "\"geceYarisi\"");
        row("almanac is no conventional method", {{"model", 1}, {"metod", "turktakvim"}}, "method_choice",
            "\"MWL\"");
        row("hybrid is no conventional method", {{"model", 1}, {"metod", "hybrid"}}, "method_choice",
            "\"MWL\"");
        row("no such family", {{"model", 1}, {"model", 4}}, "method_choice", "\"MWL\"");
        row("an authority's timetable", {{"model", 3}, {"resmi", "JAKIM"}}, "method_choice", "\"JAKIM\"");
        row("not an authority's timetable", {{"model", 3}, {"resmi", "MWL"}}, "method_choice",
            "\"DiyanetOfficial\"");
        row("an unlisted shadow factor", {{"asr", 1.5}}, "asr_shadow_ratio", "1.0");
        row("a midnight mode the wizard does not offer", {{"geceyarisi", "angle"}}, "midnight_mode",
            "\"one_seventh\"");
        row("no such day", {{"hafta", 7}}, "hafta_son_gun", "0");
        // Refused: the rule stays the method's own, Diyanet's months for Türkiye's authority.
        row("no such Hijri rule", {{"takvim", "gregorian"}}, "method", "\"diyanet\"");
    }
    void selectors_map_to_the_stored_words() {
        QFETCH(Widgets, widgets);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        Wizard w;
        w.start();
        // The advanced page after the place: set there, the widgets are what is stored.
        w.through_place_and_zone();
        for (const auto& [name, value] : widgets) w.ui.setProperty(name.constData(), value);
        w.ui.on_bitir_pressed();
        const Settings& g = w.g;
        const std::string text =
            field == "method"          ? Record(g.method()).dump()
            : field == "hafta_son_gun" ? Record(g.hafta_son_gun()).dump()
            : field == "temkin" ? file_text(g.calc(), "temkin_mode") + " " + file_text(g.calc(), "temkin_min")
                                : file_text(g.calc(), field.toStdString());
        QCOMPARE(QString::fromStdString(text), stored);
    }

    // The country's authority is one click away; the choice stays the user's.
    void the_countrys_authority_is_suggested_not_chosen() {
        Wizard w;
        w.start();
        w.choose_country("Türkiye");
        QCOMPARE(w.ui.oneri(),
                 QString("Türkiye'deki camiler Diyanet takvimini kullanır — Diyanet resmi takvimini seç"));
        QCOMPARE(w.ui.model(), 0);  // still the hybrid method
        w.ui.oneriyi_sec();
        QCOMPARE(w.ui.model(), 3);
        QCOMPARE(w.ui.resmi(), QString("DiyanetOfficial"));
        QCOMPARE(w.ui.oneri(), QString());  // taken: nothing left to suggest
        w.choose_country("Nepal");
        QCOMPARE(w.ui.oneri(), QString());  // no authority known there
        w.finish();
        QCOMPARE(file_text(w.g.calc(), "method_choice"), std::string("\"DiyanetOfficial\""));
    }

    // The page that "Bitir" passes through offers the place's authority first, chosen for a new
    // place in its country, with the hybrid method one click away.
    void the_choice_page_offers_the_places_authority_first() {
        Wizard w;
        w.start();
        w.choose_country("Nepal");  // no authority known there: nothing offered
        w.ui.on_p2_pressed();
        QCOMPARE(w.ui.p4_resmi(), QString());
        QCOMPARE(w.ui.p4_secim(), 1);
        w.ui.on_p3_2_pressed();
        w.choose_country("Türkiye");
        w.ui.on_p2_pressed();
        w.ui.on_p3_pressed();
        QCOMPARE(w.ui.p4_resmi(), QString("Diyanet İşleri Başkanlığı — camilerin vakitleri"));
        QVERIFY(w.ui.p4_resmi_satir().startsWith("Türkiye'deki"));
        QCOMPARE(w.ui.p4_secim(), 0);
        QCOMPARE(w.ui.model(), 3);
        w.ui.p4_sec(1);  // the hybrid method, one click away
        QCOMPARE(w.ui.p4_secim(), 1);
        // Back and on again with the same country: the user's choice stays.
        w.ui.on_p4_3_pressed();
        w.ui.on_p3_2_pressed();
        w.choose_city("Ankara");
        w.ui.on_p2_pressed();
        QCOMPARE(w.ui.p4_secim(), 1);
        w.ui.p4_sec(0);
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.calc().method_choice, Method::DiyanetOfficial);

        // Own coordinates count by the nearest city's country.
        Wizard own;
        own.start();
        own.choose_country("Nepal");
        own.ui.set_Enlem(41.1);
        own.ui.set_Boylam(29.0);
        own.ui.on_p2_pressed();
        QVERIFY(!own.ui.city_is_place());
        QCOMPARE(own.ui.place_country(), QString("Türkiye"));
        QCOMPARE(own.ui.p4_secim(), 0);
    }

    // Diyanet's methods take Diyanet's own Hijri months until the user picks a rule; a pick, and a
    // stored rule after setup, stay.
    void the_hijri_rule_follows_a_diyanet_method_until_one_is_picked() {
        Wizard w;
        w.start();
        w.choose_country("Türkiye");
        w.ui.on_p2_pressed();
        w.ui.on_p3_pressed();
        QCOMPARE(w.ui.resmi(), QString("DiyanetOfficial"));
        QCOMPARE(w.ui.takvim(), QString("diyanet"));
        w.ui.p4_sec(1);  // the hybrid method
        QCOMPARE(w.ui.takvim(), QString("ummalqura"));
        w.ui.p4_sec(0);
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.method(), std::string("diyanet"));

        Wizard picked;
        picked.start();
        picked.choose_country("Türkiye");
        picked.ui.set_takvim("ummalqura");
        picked.ui.on_p2_pressed();
        picked.ui.on_p3_pressed();
        picked.ui.on_bitir_pressed();
        QCOMPARE(picked.g.calc().method_choice, Method::DiyanetOfficial);
        QCOMPARE(picked.g.method(), std::string("ummalqura"));

        Wizard stored;
        stored.stored_in_ankara();
        {
            CalcSettings calc = stored.g.calc();
            calc.method_choice = Method::DiyanetOfficial;
            stored.g.set_calc(calc);
        }
        stored.g.set_method("basic");
        stored.ui.menuden_ac();
        QCoreApplication::processEvents();
        QCOMPARE(stored.ui.takvim(), QString("basic"));
    }

    // After setup, a new place in the stored place's country keeps the user's method.
    void a_stored_method_stays_within_its_country() {
        Wizard w;
        w.stored_in_ankara();
        {
            CalcSettings calc = w.g.calc();
            calc.method_choice = Method::ISNA;
            w.g.set_calc(calc);
        }
        w.ui.menuden_ac();
        QCoreApplication::processEvents();
        QCOMPARE(w.ui.p4_secim(), -1);  // neither row: the user's own method
        w.choose_city("İstanbul");
        w.ui.on_p2_pressed();
        QCOMPARE(w.ui.metod(), QString("ISNA"));
        QCOMPARE(w.ui.p4_secim(), -1);
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.calc().method_choice, Method::ISNA);
    }

    void opening_shows_the_stored_calculation_settings() {
        Wizard w;
        CalcSettings s;
        s.method_choice = Method::ISNA;
        s.adim5 = 45;
        s.midnight_style = MidnightStyle::split_at_midnight;
        s.asr_shadow_ratio = 2.0;
        s.temkin_mode = TemkinMode::manual;
        s.temkin_min = 7;
        s.factor.set(TimeId::fajr, -3);
        s.midnight_mode = MidnightMode::third;
        w.g.set_calc(s);
        w.start();
        QCOMPARE(w.ui.model(), 1);
        QCOMPARE(w.ui.metod(), QString("ISNA"));
        QCOMPARE(w.ui.adim5(), 45.0);
        QCOMPARE(w.ui.gece(), QString("geceYarisi"));
        QCOMPARE(w.ui.asr(), 2.0);
        QCOMPARE(w.ui.temikin_min_metod(), QString("manual"));
        QCOMPARE(w.ui.temikin_min_metod_min(), 7.0);
        QCOMPARE(w.ui.faktor1(), -3.0);
        QCOMPARE(w.ui.geceyarisi(), QString("third"));
        QVERIFY(w.ui.Label2() && w.ui.p5_praytimes() && !w.ui.p5_hibrit());
        QVERIFY(w.ui.temikin_min_metod_min_shown());

        // Finished untouched, the stored settings stay as they were; the altitude is the city's
        // (in a country without an authority's timetable, which a new place there would take).
        w.choose_country("Nepal");
        w.finish();
        s.altitude_m = 1337;
        QVERIFY(w.g.calc() == s);
        QVERIFY(w.file().contains("\nmethod_choice = \"ISNA\"\n"));
    }

    void stored_values_that_no_row_offers_are_kept() {
        Wizard w;
        {
            CalcSettings calc = w.g.calc();
            calc.midnight_mode = MidnightMode::angle;
            w.g.set_calc(calc);
        }
        {
            CalcSettings calc = w.g.calc();
            calc.asr_shadow_ratio = 1.5;
            w.g.set_calc(calc);
        }
        w.start();
        // No row is chosen: the selectors hold the stored values.
        QCOMPARE(w.ui.geceyarisi(), QString("angle"));
        QCOMPARE(w.ui.asr(), 1.5);
        w.finish();
        QCOMPARE(w.g.calc().midnight_mode, MidnightMode::angle);
        QCOMPARE(w.g.calc().asr_shadow_ratio, 1.5);
    }

    void the_method_and_temkin_choices_show_their_groups_data() {
        QTest::addColumn<QByteArray>("selector");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArrayList>("shown");
        QTest::addColumn<QByteArrayList>("hidden");
        // Through another choice first, so that the groups really follow the last one.
        QTest::newRow("hybrid") << QByteArray("model") << QVariant(1) << QVariant(0)
                                << QByteArrayList{"p5_hibrit"} << QByteArrayList{"p5_praytimes", "Label2"};
        QTest::newRow("conventional")
            << QByteArray("model") << QVariant(2) << QVariant(1) << QByteArrayList{"p5_praytimes", "Label2"}
            << QByteArrayList{"p5_hibrit"};
        QTest::newRow("almanac") << QByteArray("model") << QVariant(1) << QVariant(2)
                                 << QByteArrayList{"p5_praytimes"} << QByteArrayList{"p5_hibrit", "Label2"};
        QTest::newRow("standard temkin")
            << QByteArray("temikin_min_metod") << QVariant("none") << QVariant("standart")
            << QByteArrayList{"p5_temkin_factors"} << QByteArrayList{"temikin_min_metod_min_shown"};
        QTest::newRow("no temkin") << QByteArray("temikin_min_metod") << QVariant("manual")
                                   << QVariant("none") << QByteArrayList{}
                                   << QByteArrayList{"p5_temkin_factors", "temikin_min_metod_min_shown"};
        QTest::newRow("manual temkin")
            << QByteArray("temikin_min_metod") << QVariant("none") << QVariant("manual")
            << QByteArrayList{"p5_temkin_factors", "temikin_min_metod_min_shown"} << QByteArrayList{};
    }
    void the_method_and_temkin_choices_show_their_groups() {
        QFETCH(QByteArray, selector);
        QFETCH(QVariant, before);
        QFETCH(QVariant, value);
        QFETCH(QByteArrayList, shown);
        QFETCH(QByteArrayList, hidden);
        Wizard w;
        QVERIFY(w.ui.setProperty(selector.constData(), before));
        QVERIFY(w.ui.setProperty(selector.constData(), value));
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
        const QByteArray before = read_all(w.g.path());
        w.ui.menuden_ac();
        QVERIFY(w.ui.visible() && w.ui.p2() && w.ui.vazgec());
        QVERIFY(!w.ui.p1() && !w.ui.p2_1() && !w.ui.p3() && !w.ui.p4() && !w.ui.p5());
        QCoreApplication::processEvents();
        QSignalSpy done(&w.ui, &UI::kayit_tamam);
        w.ui.set_Enlem(12);
        w.ui.on_p2_pressed();
        w.ui.set_cihaz(false);
        w.ui.on_p3_pressed();
        w.ui.on_p4_pressed();
        w.ui.set_gece("geceYarisi");
        w.ui.basla();  // while open, the wizard keeps its edits
        QCOMPARE(w.ui.gece(), QString("geceYarisi"));
        w.ui.on_vazgec_pressed();
        QVERIFY(!w.ui.visible());
        QCOMPARE(done.size(), 0);
        QCOMPARE(read_all(w.g.path()), before);
        QVERIFY(!w.g.ayarlar_tamam() && !w.g.sehir());
        QCOMPARE(w.g.lat(), 0.0);
        QVERIFY(w.g.cihaz_zaman());
        QVERIFY(w.g.calc() == CalcSettings());
        // Opened again in the same run, the place and zone widgets show what the user left in
        // them; the calculation widgets start again from the settings in force.
        w.ui.menuden_ac();
        QVERIFY(w.ui.p2() && !w.ui.p4());
        QCOMPARE(w.ui.Enlem(), 12.0);
        QVERIFY(!w.ui.cihaz());
        QCOMPARE(w.ui.gece(), QString("hesap"));
        QCOMPARE(w.ui.altitude(), 0.0);
    }

    // After a restart the wizard opens on the stored place, zone and calculation settings, and
    // pressing through it stores nothing new; only what the user changes is saved.
    void after_setup_the_wizard_opens_on_the_stored_settings_data() {
        QTest::addColumn<QString>("country");  // "" for own coordinates
        QTest::addColumn<QString>("city");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("zone");  // the stored offset, or "cihaz"
        QTest::addColumn<QString>("shown_city");
        QTest::newRow("a city, fixed zone") << "Nepal" << "Katmandu" << 27.70169 << 85.3206 << "5.75" << "Katmandu";
        QTest::newRow("a city, device zone") << "Türkiye" << "Ankara" << 39.91987 << 32.85427 << "cihaz"
                                             << "Ankara";
        // Own coordinates a hair from Ankara's: kept as own coordinates, Ankara shown in the list.
        QTest::newRow("own coordinates") << "" << "" << 39.91990 << 32.85430 << "2" << "Ankara";
    }
    void after_setup_the_wizard_opens_on_the_stored_settings() {
        QFETCH(QString, country);
        QFETCH(QString, city);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(QString, zone);
        QFETCH(QString, shown_city);
        QTemporaryDir home;
        const QString path = home.filePath("opts.ini");
        {
            // The first run: setup done with the stored values, the file written.
            Wizard w;
            Settings g(path, &w.out);
            g.load();
            if (!country.isEmpty()) {
                g.set_ulke(country.toStdString());
                g.set_sehir(city.toStdString());
            }
            g.set_lat(lat);
            g.set_lon(lon);
            g.set_timezone_offset_hours(zone == "cihaz" ? Record("cihaz") : Record(zone.toDouble()));
            g.set_cihaz_zaman(zone == "cihaz");
            {
                CalcSettings calc = g.calc();
                calc.method_choice = Method::DiyanetOfficial;
                g.set_calc(calc);
            }
            {
                CalcSettings calc = g.calc();
                calc.altitude_m = 1234;
                g.set_calc(calc);
            }
            g.set_method("basic");
            g.set_hafta_son_gun(6);
            g.set_ayarlar_tamam(true);
            QVERIFY(g.save_all());
        }
        const QByteArray stored = read_all(path);

        // The next run: a fresh store reads the file; the wizard from the menu shows it all.
        std::ostringstream out;
        PrayerCalc pc;
        QVERIFY(!pc.city_directory().read_city_directory(kDirectory));
        Settings g(path, &out);
        g.load();
        UI ui(g);
        ui.use_calculator(&pc);
        ui.menuden_ac();
        QCoreApplication::processEvents();
        QCOMPARE(ui.Sehir()->text(), shown_city);
        QCOMPARE(ui.Enlem(), std::round(lat * 1e4) / 1e4);
        QCOMPARE(ui.Boylam(), std::round(lon * 1e4) / 1e4);
        QCOMPARE(ui.cihaz(), zone == "cihaz");
        if (zone != "cihaz") QCOMPARE(ui.Zaman(), zone.toDouble());
        QCOMPARE(ui.model(), 3);
        QCOMPARE(ui.resmi(), QString("DiyanetOfficial"));
        QCOMPARE(ui.takvim(), QString("basic"));
        QCOMPARE(ui.hafta(), 6);
        QCOMPARE(ui.altitude(), 1234.0);

        // Pressed through untouched: the file is as it was, the exact coordinates included.
        ui.on_p2_pressed();
        ui.on_p3_pressed();
        ui.on_bitir_pressed();
        QCOMPARE(read_all(path), stored);

        // A change of the user's is saved: another city, with its own zone and altitude.
        ui.menuden_ac();
        QCOMPARE(ui.Sehir()->text(), shown_city);
        ui.Ulke()->pick(ui.Ulke()->row_of("Türkiye"));
        QCoreApplication::processEvents();
        ui.Sehir()->pick(ui.Sehir()->row_of("İstanbul"));
        ui.on_p2_pressed();
        ui.on_p3_pressed();
        ui.on_bitir_pressed();
        QCOMPARE(g.sehir(), std::optional<std::string>("İstanbul"));
        QCOMPARE(g.lat(), 41.01384);
        QCOMPARE(g.calc().altitude_m, 39.0);
        QCOMPARE(g.method(), std::string("basic"));
        QCOMPARE(g.hafta_son_gun(), 6);
    }

    // Cancelled after setup, the wizard opens again on the stored place, not on the edits.
    void cancelled_edits_are_gone_at_the_next_opening() {
        Wizard w;
        w.stored_in_ankara();
        w.ui.menuden_ac();
        QCoreApplication::processEvents();
        w.ui.set_Enlem(12);
        w.ui.on_vazgec_pressed();
        w.ui.menuden_ac();
        QCOMPARE(w.ui.Enlem(), 39.9199);
        QCOMPARE(w.ui.Sehir()->text(), QString("Ankara"));
    }

    // A coordinate is typed with a dot or a comma, or pasted as a pair; anything else is told and
    // leaves the value as it was.
    void typed_coordinates_data() {
        QTest::addColumn<QString>("text");  // typed into the latitude box
        QTest::addColumn<double>("lat");    // the boxes afterwards
        QTest::addColumn<double>("lon");
        QTest::addColumn<bool>("told");  // a message says why the text is not taken
        const double lat0 = 41.0138, lon0 = 28.9497;  // İstanbul, chosen before
        QTest::newRow("dot") << "69.65" << 69.65 << lon0 << false;
        QTest::newRow("comma") << "69,65" << 69.65 << lon0 << false;
        QTest::newRow("minus sign") << "\u2212" "33.9" << -33.9 << lon0 << false;
        QTest::newRow("degree sign") << "69.6492°" << 69.6492 << lon0 << false;
        QTest::newRow("arabic digits") << "\u0664\u0661\u066b\u0665" << 41.5 << lon0 << false;
        QTest::newRow("pasted pair") << "69.65, 18.95" << 69.65 << 18.95 << false;
        QTest::newRow("pair with commas") << "69,65 18,95" << 69.65 << 18.95 << false;
        QTest::newRow("pair without space") << "69.65,18.95" << 69.65 << 18.95 << false;
        QTest::newRow("pair with semicolon") << "-36.8485; 174.7633" << -36.8485 << 174.7633 << false;
        QTest::newRow("four decimals kept") << "69.64919" << 69.6492 << lon0 << false;
        QTest::newRow("words") << "Tromsø" << lat0 << lon0 << true;
        QTest::newRow("commas only") << "69,65,18,95" << lat0 << lon0 << true;
        QTest::newRow("empty") << "" << lat0 << lon0 << true;
        QTest::newRow("latitude out of range") << "95" << lat0 << lon0 << true;
        QTest::newRow("longitude of a pair out of range") << "45, 200" << lat0 << lon0 << true;
        QTest::newRow("three values") << "1 2 3" << lat0 << lon0 << true;
    }
    void typed_coordinates() {
        QFETCH(QString, text);
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(bool, told);
        Wizard w;
        w.start();
        w.ui.set_Enlem_metni(text);
        QVERIFY(w.ui.koordinat_hata().isEmpty());  // nothing is told while typing
        QCOMPARE(w.ui.commit_coordinates(), !told);
        QCOMPARE(!w.ui.koordinat_hata().isEmpty(), told);
        QCOMPARE(w.ui.Enlem(), lat);
        QCOMPARE(w.ui.Boylam(), lon);
        if (told) {
            // The page is not left while a box holds what it cannot read; the text stays to mend.
            w.ui.on_p2_pressed();
            QVERIFY(w.ui.p2() || w.ui.p1());
            QVERIFY(!w.ui.p3());
            QCOMPARE(w.ui.Enlem_metni(), text);
            w.ui.set_Enlem_metni("40.5");
            w.ui.on_p2_pressed();
            QVERIFY(w.ui.p3());
            QVERIFY(w.ui.koordinat_hata().isEmpty());
            QCOMPARE(w.ui.enlem(), 40.5);
        } else {
            w.ui.on_p2_pressed();
            QVERIFY(w.ui.p3());
            QVERIFY(!w.ui.city_is_place());
            QCOMPARE(w.ui.enlem(), lat);
        }
    }

    // The boxes show the value with the language's decimal sign and Latin digits.
    void the_coordinate_texts_follow_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tr") << "tr" << "41,0138";
        QTest::newRow("de") << "de" << "41,0138";
        QTest::newRow("en") << "en" << "41.0138";
        QTest::newRow("ar") << "ar" << "41.0138";
    }
    void the_coordinate_texts_follow_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Wizard w;
        w.start();
        w.ui.set_language(language);
        QCOMPARE(w.ui.Enlem_metni(), shown);
        w.ui.set_language("tr");
    }

    void a_failed_save_is_told_and_the_settings_stay_in_force() {
        Wizard w;
        // A folder where the file should be: the save cannot replace it.
        QVERIFY(QFile::remove(w.g.path()));
        QVERIFY(QDir().mkpath(w.g.path()));
        w.start();
        QSignalSpy done(&w.ui, &UI::kayit_tamam);
        w.finish();
        QCOMPARE(done.size(), 1);  // today's times are calculated with the new settings
        QVERIFY(w.g.ayarlar_tamam());
        QVERIFY(!w.ui.kayit_hatasi().isEmpty());
        QVERIFY(w.ui.visible());
        w.ui.on_kayit_hatasi_accepted();
        QVERIFY(!w.ui.visible());
        QVERIFY(w.ui.kayit_hatasi().isEmpty());
    }

    // A chosen place brings its zone by name as the choice, which then follows summer time on
    // every date; the device's zone and a fixed offset stay one click away.
    void the_place_s_zone_is_the_choice_after_a_place_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("choice");  // -1: the default the place brings
        QTest::addColumn<QString>("stored_name");  // "" for none
        QTest::addColumn<QString>("stored_offset");  // "now": the zone's offset now
        QTest::newRow("Berlin, its zone") << "Almanya" << "Berlin" << -1 << "Europe/Berlin" << "now";
        QTest::newRow("a city's own zone") << "Yeni Zelanda" << "Chatham" << -1 << "Pacific/Chatham" << "now";
        QTest::newRow("Berlin, the device's") << "Almanya" << "Berlin" << 0 << "" << "\"cihaz\"";
        QTest::newRow("Berlin, fixed") << "Almanya" << "Berlin" << 2 << "" << "4.5";
        // No zone in the directory: the device's zone stays the choice.
        QTest::newRow("no zone known") << "Nepal" << "Katmandu" << -1 << "" << "\"cihaz\"";
    }
    void the_place_s_zone_is_the_choice_after_a_place() {
        QFETCH(QString, country);
        QFETCH(QString, city);
        QFETCH(int, choice);
        QFETCH(QString, stored_name);
        QFETCH(QString, stored_offset);
        Wizard w(kZoneDirectory);
        w.start();
        w.choose_country(country);
        w.choose_city(city);
        w.ui.on_p2_pressed();
        QVERIFY(w.ui.p3());
        QCOMPARE(w.ui.zone_choice(), stored_name.isEmpty() && choice < 0 ? 0 : 1);
        if (choice >= 0) w.ui.set_zone_choice(choice);
        if (choice == 2) w.ui.set_Zaman(4.5);
        QCOMPARE(w.ui.Zaman_readonly(), choice != 2);
        // Back to the place and on again: the user's choice stays.
        w.ui.on_p3_2_pressed();
        w.ui.on_p2_pressed();
        QCOMPARE(w.ui.zone_choice(), choice >= 0 ? choice : stored_name.isEmpty() ? 0 : 1);
        w.ui.on_p3_pressed();
        w.ui.on_bitir_pressed();
        QCOMPARE(w.g.timezone_name().value_or(""), stored_name.toStdString());
        QCOMPARE(w.g.cihaz_zaman(), stored_offset == "\"cihaz\"");
        if (stored_offset == "now") {
            const double now = Zone::named(stored_name.toStdString())->offset_hours_at(unix_time_now());
            QCOMPARE(w.g.timezone_offset_hours(), Record(now));
            QVERIFY(w.ui.place_zone_text().startsWith(QString(QChar(0x2066)) + stored_name + " · UTC+"));
        } else {
            QCOMPARE(QString::fromStdString(w.g.timezone_offset_hours().dump()), stored_offset);
        }
    }

    // Reopened after a restart, the wizard shows the stored zone by name and, pressed through,
    // leaves the file as it was (also when the offset in force has changed since).
    void a_stored_zone_by_name_is_shown_and_kept() {
        QTemporaryDir home;
        const QString path = home.filePath("opts.ini");
        std::ostringstream out;
        PrayerCalc pc;
        QVERIFY(!pc.city_directory().read_city_directory(kZoneDirectory));
        {
            Settings first(path, &out);
            first.load();
            first.set_ulke("Almanya");
            first.set_sehir("Berlin");
            first.set_lat(52.52);
            first.set_lon(13.41);
            first.set_cihaz_zaman(false);
            first.set_timezone_offset_hours(7);  // not the offset now: it is kept all the same
            first.set_timezone_name("Europe/Berlin");
            first.set_ayarlar_tamam(true);
            QVERIFY(first.save_all());
        }
        Settings g(path, &out);
        g.load();
        QCOMPARE(g.timezone_name(), std::optional<std::string>("Europe/Berlin"));
        const QByteArray stored = read_all(path);
        UI ui(g);
        ui.use_calculator(&pc);
        ui.menuden_ac();
        QCoreApplication::processEvents();
        QCOMPARE(ui.zone_choice(), 1);
        QCOMPARE(ui.place_zone(), QString("Europe/Berlin"));
        ui.on_p2_pressed();
        ui.on_p3_pressed();
        ui.on_bitir_pressed();
        QCOMPARE(read_all(path), stored);
    }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
