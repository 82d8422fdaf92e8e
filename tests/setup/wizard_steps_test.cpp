// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wizard's page controllers on their own (the selector rows' model, the zone page's choice,
// page 4's offer), the one step that writes the wizard's settings, and the wizard reading its
// directory and calculator from where it is told.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "calc/prayer_calc.hpp"
#include "common/date.hpp"
#include "settings/settings.hpp"
#include "setup/choice_model.hpp"
#include "setup/choice_step.hpp"
#include "setup/method_step.hpp"
#include "setup/ui.hpp"
#include "setup/wizard_settings.hpp"
#include "setup/zone_step.hpp"
#include "zone/zone.hpp"

using namespace orv;

// Checks the setup wizard from its smallest parts up to a complete run, without any QML. The early
// tests drive single controllers directly: the row model behind the selectors, the zone page and
// page 4, which edits the method held by the advanced page's controller. The middle ones fill a
// WizardResult by hand and apply it to a Settings object in memory. The last one joins these
// pieces: UI collects edits from its page controllers, and only completing the wizard carries them
// into the settings and the file. The two metatype declarations let the place and zone enums
// travel through QtTest's data tables.
Q_DECLARE_METATYPE(orv::WizardResult::Place)
Q_DECLARE_METATYPE(orv::WizardResult::ZoneChoice)

namespace {

// Two countries, so that picking one really changes the city list. Berlin's altitude of 74 comes
// back at the end of the full run as altitude_m = 74.0, which shows that it was taken from here.
constexpr const char* kDirectory = R"({
  "Türkiye": {"zone": "Europe/Istanbul", "cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39},
    "Ankara": {"lat": 39.91987, "lon": 32.85427, "tz": 3, "alt": 850}}},
  "Almanya": {"zone": "Europe/Berlin", "cities": {"Berlin": {"lat": 52.52, "lon": 13.41, "tz": 1, "alt": 74}}}
})";

// A file that can't be opened reads as empty, so a before-and-after comparison also works when
// there is no file yet.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds rows in the shape ChoiceModel takes: one map per row with the keys "label" and "value".
// The QVariant keeps the type it was given, so 0 stays an int and 0.5 a double, which the lookup
// tests depend on.
QVariantList rows(std::initializer_list<std::pair<const char*, QVariant>> list) {
    QVariantList out;
    for (const auto& [label, value] : list) out.append(QVariantMap{{"label", label}, {"value", value}});
    return out;
}

}  // namespace

// Slots ending in _data fill the table for the test of the same name, which then runs once per
// row. Each test creates its own controllers and settings, so none relies on another having run
// first.
class WizardStepsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the selectors' rows

    void a_row_is_found_by_its_value_as_qml_compares_it_data() {
        QTest::addColumn<QVariant>("value");
        // The expected index, or -1 when no row matches.
        QTest::addColumn<int>("row");
        // Numbers from QML can arrive as doubles while the row holds an int, so 1.0 has to match 1
        // across the two types.
        QTest::newRow("an int row for a QML number") << QVariant(1.0) << 1;
        QTest::newRow("a fraction") << QVariant(0.5) << 2;
        QTest::newRow("a text") << QVariant(QStringLiteral("MWL")) << 3;
        // QVariant would readily convert the text "1" to a number; the lookup must not, or this
        // would land on row 1.
        QTest::newRow("a number's text is no number") << QVariant(QStringLiteral("1")) << -1;
        QTest::newRow("a value no row holds") << QVariant(7) << -1;
        // An invalid QVariant converts to 0, so a lookup by plain conversion would wrongly find
        // the "zero" row.
        QTest::newRow("no value") << QVariant() << -1;
    }
    void a_row_is_found_by_its_value_as_qml_compares_it() {
        QFETCH(QVariant, value);
        QFETCH(int, row);
        ChoiceModel m;
        m.set_rows(rows({{"zero", 0}, {"one", 1}, {"half", 0.5}, {"mwl", QStringLiteral("MWL")}}));
        QCOMPARE(m.index_of(value), row);
    }

    void the_rows_reach_a_view_and_a_refill_is_told() {
        ChoiceModel m;
        QSignalSpy refilled(&m, &ChoiceModel::rowsChanged);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        const QVariantList given = rows({{"Pazar", 0}, {"Cuma", 5}});
        m.set_rows(given);
        m.set_rows(rows({{"Sunday", 0}, {"Friday", 5}}));  // the same values in another language
        // Both fills count, although the second has the same values: a view has to hear of it to
        // show the new labels.
        QCOMPARE(refilled.size(), 2);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(m.count(), 2);
        QCOMPARE(m.rowCount(), 2);
        const QHash<int, QByteArray> roles = m.roleNames();
        // Roles are looked up by name, as QML delegates use them, so the test doesn't depend on
        // the role numbers.
        QCOMPARE(m.data(m.index(1), roles.key("label")).toString(), QStringLiteral("Friday"));
        QCOMPARE(m.data(m.index(1), roles.key("value")).toInt(), 5);
        QCOMPARE(m.label_at(0), QStringLiteral("Sunday"));
        QCOMPARE(m.value_at(1).toInt(), 5);
        // Outside the rows: nothing, and no crash.
        QCOMPARE(m.label_at(2), QString());
        QVERIFY(!m.value_at(-1).isValid());
        m.set_rows(given);
        QCOMPARE(m.rows(), given);
    }

    void the_advanced_page_models_hold_the_rows_it_offers() {
        // Nothing is called between construction and the checks, so the models must already be
        // filled by the constructor.
        MethodStep step;
        QCOMPARE(step.hafta_choices()->rows(), step.hafta_rows());
        QCOMPARE(step.model_choices()->rows(), step.model_rows());
        QCOMPARE(step.asr_choices()->index_of(QVariant(2.0)), 1);  // Hanafi, the second row
        QCOMPARE(step.metod_choices()->index_of(step.metod()), step.metod_choices()->index_of(QStringLiteral("MWL")));
    }

    // ---- the time-zone page

    void a_new_place_moves_the_zone_choice_data() {
        QTest::addColumn<int>("before");
        // An empty zone stands for a place whose time zone isn't known.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("after");
        // A place with a zone takes over from either other choice. Without one, only a choice that
        // depended on the place has to give way, and it falls back to the fixed offset; the
        // device's zone and a fixed offset stay as they were.
        QTest::newRow("device, a zone") << int(ZoneStep::DeviceZone) << "Europe/Berlin" << int(ZoneStep::PlaceZone);
        QTest::newRow("fixed, a zone") << int(ZoneStep::FixedZone) << "Europe/Berlin" << int(ZoneStep::PlaceZone);
        QTest::newRow("place's, none") << int(ZoneStep::PlaceZone) << "" << int(ZoneStep::FixedZone);
        QTest::newRow("device, none") << int(ZoneStep::DeviceZone) << "" << int(ZoneStep::DeviceZone);
        QTest::newRow("fixed, none") << int(ZoneStep::FixedZone) << "" << int(ZoneStep::FixedZone);
    }
    void a_new_place_moves_the_zone_choice() {
        QFETCH(int, before);
        QFETCH(QString, zone);
        QFETCH(int, after);
        ZoneStep step;
        // Sets the earlier place's zone and the choice together, so that the move starts from a
        // known state.
        step.take(QStringLiteral("Europe/Istanbul"), before);
        QSignalSpy changed(&step, &ZoneStep::cihazChanged);
        step.place_moved(zone);
        QCOMPARE(step.zone_choice(), after);
        QCOMPARE(step.place_zone(), zone);
        // One signal even where the choice stays the same, as in "device, none": the place's zone
        // has still changed.
        QCOMPARE(changed.size(), 1);
        // The offset box can be edited only while the fixed offset is the choice.
        QCOMPARE(step.Zaman_readonly(), after != ZoneStep::FixedZone);
    }

    void the_places_zone_is_no_choice_without_one() {
        ZoneStep step;
        // With no zone known for the place the request is refused, and the step stays on the
        // device's zone it started with.
        step.set_zone_choice(ZoneStep::PlaceZone);
        QCOMPARE(step.zone_choice(), int(ZoneStep::DeviceZone));
        // 7 is none of the choices, so it is ignored rather than stored.
        step.set_zone_choice(7);
        QCOMPARE(step.zone_choice(), int(ZoneStep::DeviceZone));
        step.set_cihaz(false);  // off: the fixed offset
        QCOMPARE(step.zone_choice(), int(ZoneStep::FixedZone));
        QVERIFY(step.place_zone_text().isEmpty());
        step.take(QStringLiteral("Europe/Berlin"), ZoneStep::PlaceZone);
        // The text is compared only up to "UTC+0" because Berlin is one hour ahead of UTC in
        // winter and two in summer.
        QVERIFY(step.place_zone_text().contains(QStringLiteral("Europe/Berlin · UTC+0")));
    }

    void the_offset_box_rounds_and_clamps_data() {
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("held");
        QTest::newRow("Nepal") << 5.75 << 5.75;
        // Rounding is to two decimals: 5.456 becomes 5.46, while quarter hours such as 5.75 pass
        // unchanged.
        QTest::newRow("hundredths") << 5.456 << 5.46;
        QTest::newRow("east end") << 15.0 << 14.0;
        QTest::newRow("west end") << -13.0 << -12.0;
        // NaN fails every comparison, so an ordinary clamp would let it through; it has to end as
        // 0.
        QTest::newRow("not a number") << std::nan("") << 0.0;
    }
    void the_offset_box_rounds_and_clamps() {
        QFETCH(double, given);
        QFETCH(double, held);
        ZoneStep step;
        step.set_Zaman(given);
        QCOMPARE(step.Zaman(), held);
    }

    // ---- page 4

    void page_4_offers_the_place_countrys_authority_and_follows_the_advanced_page() {
        // Declared before the ChoiceStep that works on it, and therefore destroyed after it.
        MethodStep method;
        ChoiceStep choice(method);
        QSignalSpy changed(&choice, &ChoiceStep::p4Changed);
        // No country: no timetable offered; the hybrid method is the choice.
        QVERIFY(choice.p4_resmi().isEmpty());
        QCOMPARE(choice.p4_secim(), 1);
        choice.p4_sec(0);  // nothing to take
        QCOMPARE(method.model(), int(CalcFamily::hybrid));

        choice.set_place_country(QStringLiteral("Türkiye"));
        QVERIFY(!choice.p4_resmi().isEmpty());
        QVERIFY(!choice.p4_resmi_satir().isEmpty());
        choice.p4_sec(0);
        QCOMPARE(method.model(), int(CalcFamily::official));
        QCOMPARE(method.draft().method_choice, Method::DiyanetOfficial);
        QCOMPARE(choice.p4_secim(), 0);
        // Another method on the advanced page: neither of page 4's two.
        method.set_model(int(CalcFamily::conventional));
        // Page 4 keeps no choice of its own apart from the method: with a conventional method set,
        // neither of its options is marked.
        QCOMPARE(choice.p4_secim(), -1);
        choice.p4_sec(1);
        QCOMPARE(choice.p4_secim(), 1);
        // Four steps above alter what page 4 shows: the country, the timetable, the conventional
        // method and the hybrid one. The lower bound leaves room for a step that signals more than
        // once.
        QVERIFY(changed.size() >= 4);  // every change of the method is told
    }

    // ---- the one step that writes the settings

    void the_apply_step_writes_what_the_pages_collected_data() {
        QTest::addColumn<WizardResult::Place>("place");
        QTest::addColumn<WizardResult::ZoneChoice>("zone");
        QTest::addColumn<QString>("ulke");
        QTest::addColumn<double>("lat");
        // Compared as JSON text because the setting holds either a number, such as 5.75, or the
        // word "cihaz" when the device's zone is used.
        QTest::addColumn<QString>("offset");  // timezone_offset_hours as JSON
        QTest::addColumn<QString>("zone_name");
        QTest::newRow("a city, the device's zone")
            << WizardResult::Place::City << WizardResult::ZoneChoice::Device << "Almanya" << 52.52 << "\"cihaz\"" << "";
        // Own coordinates belong to no city, so the stored country and city must be cleared, not
        // left beside the new latitude.
        QTest::newRow("own coordinates, a fixed offset")
            << WizardResult::Place::Coordinates << WizardResult::ZoneChoice::Fixed << "" << -33.5 << "5.75" << "";
        // The result names the zone that is already stored, so the offset beside it stays at 2.5
        // and isn't worked out again.
        QTest::newRow("kept, the stored zone by name keeps its offset")
            << WizardResult::Place::Kept << WizardResult::ZoneChoice::PlaceZone << "Türkiye" << 39.91987 << "2.5"
            << "Europe/Istanbul";
    }
    void the_apply_step_writes_what_the_pages_collected() {
        QFETCH(WizardResult::Place, place);
        QFETCH(WizardResult::ZoneChoice, zone);
        QFETCH(QString, ulke);
        QFETCH(double, lat);
        QFETCH(QString, offset);
        QFETCH(QString, zone_name);
        QTemporaryDir home;
        Settings g(home.filePath("opts.ini"));
        // Stored before: Ankara, Istanbul's zone by name with a (stale) offset beside it.
        g.set_ulke("Türkiye");
        g.set_sehir("Ankara");
        g.set_lat(39.91987);
        g.set_lon(32.85427);
        g.set_timezone_name("Europe/Istanbul");
        g.set_timezone_offset_hours(2.5);

        WizardResult r;
        r.place = place;
        // Berlin is filled in for every row of the table, even where the place is kept or given by
        // coordinates, so a step that copied it regardless would be caught.
        r.country = "Almanya";
        r.city = "Berlin";
        // The kept case also gets -33.5 here but expects Ankara's 39.91987, which shows that the
        // result's coordinates are ignored.
        r.lat = place == WizardResult::Place::City ? 52.52 : -33.5;
        r.lon = 13.41;
        r.zone = zone;
        r.place_zone = "Europe/Istanbul";
        r.fixed_offset = 5.75;
        r.calc.method_choice = Method::MWL;
        r.calc.fajr_angle = 17.5;
        r.device_clock = zone == WizardResult::ZoneChoice::Device;
        r.hijri_rule = "diyanet";
        r.week_end = 5;
        apply_wizard_result(r, g);

        QCOMPARE(QString::fromStdString(g.ulke().value_or("")), ulke);
        QCOMPARE(g.sehir().has_value(), !ulke.isEmpty());
        QCOMPARE(g.lat(), lat);
        QCOMPARE(QString::fromStdString(g.timezone_offset_hours().dump()), offset);
        QCOMPARE(QString::fromStdString(g.timezone_name().value_or("")), zone_name);
        QCOMPARE(g.cihaz_zaman(), zone == WizardResult::ZoneChoice::Device);
        QVERIFY(g.calc() == r.calc);
        // The calendar rule from the result is stored under the settings' "method"; the
        // calculation method is part of calc().
        QCOMPARE(g.method(), std::string("diyanet"));
        QCOMPARE(g.hafta_son_gun(), 5);
        QVERIFY(g.ayarlar_tamam());
        QVERIFY(!QFile::exists(g.path()));  // applying is not saving
    }

    // The counterpart of the kept zone above: no zone name is stored here, so Berlin is new and
    // the old 2.5 must be replaced by Berlin's offset at this moment.
    void a_new_zone_by_name_takes_its_offset_now() {
        QTemporaryDir home;
        Settings g(home.filePath("opts.ini"));
        g.set_timezone_offset_hours(2.5);
        WizardResult r;
        r.zone = WizardResult::ZoneChoice::PlaceZone;
        r.place_zone = "Europe/Berlin";
        apply_wizard_result(r, g);
        QCOMPARE(g.timezone_offset_hours().get<double>(), Zone::named("Europe/Berlin")->offset_hours_at(unix_time_now()));
        QCOMPARE(g.timezone_name(), std::optional<std::string>("Europe/Berlin"));
    }

    void the_wizard_writes_the_settings_once_with_every_pages_values() {
        QTemporaryDir home;
        std::ostringstream out;
        PrayerCalc pc;
        QVERIFY(!pc.city_directory().read_city_directory(kDirectory));
        Settings g(home.filePath("opts.ini"), &out);
        g.load();
        UI ui(g);
        // The zone and locale are given explicitly, so the run doesn't depend on how the machine
        // is set up.
        ui.set_device_zone(QString());
        ui.set_device_locale(QLocale::c());
        // The directory and the calculator are the wizard's own dependencies: the settings hold none.
        ui.set_sources([&pc] { return &pc.city_directory(); }, [&pc] { return &pc; });
        // Taken after load() and before the wizard starts, so any later difference comes from the
        // wizard.
        const QByteArray before = read_all(g.path());
        ui.basla();
        QCoreApplication::processEvents();

        // Every page's controller, as its page edits it.
        PlaceStep& place = *ui.place_step();
        place.Ulke()->pick(place.Ulke()->row_of(QStringLiteral("Almanya")));
        // Lets anything the country pick has queued run before Berlin is looked up in the city
        // list.
        QCoreApplication::processEvents();
        place.Sehir()->pick(place.Sehir()->row_of(QStringLiteral("Berlin")));
        ui.on_p1_pressed();
        ui.on_p2_pressed();
        QCOMPARE(ui.page(), UI::Page::Zone);
        ui.zone_step()->set_zone_choice(ZoneStep::FixedZone);
        // 1.5 differs from Berlin's offset in both summer and winter, so finding it in the file
        // proves that the typed value won over the place's zone.
        ui.zone_step()->set_Zaman(1.5);
        ui.on_p3_pressed();
        // Chosen before the advanced page is edited, in the order a user meets the pages. It is
        // also why the file later holds an empty method_choice.
        ui.choice_step()->p4_sec(1);  // the hybrid method
        ui.on_p4_pressed();
        MethodStep& method = *ui.method_step();
        method.set_hafta(5);
        method.set_fecr_aci(17.25);
        method.set_takvim(QStringLiteral("diyanet"));

        // Nothing reaches the settings or the file before the wizard is completed.
        QVERIFY(!g.ayarlar_tamam());
        QCOMPARE(g.hafta_son_gun(), 0);
        QCOMPARE(read_all(g.path()), before);

        // Attached before the press, since a spy records only signals sent after it exists.
        QSignalSpy done(&ui, &UI::kayit_tamam);
        ui.on_tamamla_pressed();
        QCOMPARE(done.size(), 1);
        const QString file = QString::fromUtf8(read_all(g.path()));
        // The newlines around an entry make it match a whole line: "\nsehir = ..." can't be
        // satisfied by a longer key that merely ends the same way.
        for (const char* line : {"\nulke = \"Almanya\"\n", "\nsehir = \"Berlin\"\n", "\ntimezone_offset_hours = 1.5\n",
                                 "\ncihaz_zaman = false\n", "\nmethod_choice = \"\"\n", "\nfajr_angle = 17.25\n",
                                 "\naltitude_m = 74.0\n", "\nmethod = \"diyanet\"\n", "\nhafta_son_gun = 5\n",
                                 "Kurulum = true"})
            QVERIFY2(file.contains(QString::fromUtf8(line)), line);

        // A second settings model reads the same settings back.
        Settings reread(g.path(), &out);
        reread.load();
        QCOMPARE(reread.ulke(), std::optional<std::string>("Almanya"));
        QCOMPARE(reread.lat(), 52.52);
        QCOMPARE(reread.hafta_son_gun(), 5);
        QCOMPARE(reread.calc().fajr_angle, 17.25);
        QVERIFY(reread.ayarlar_tamam());
    }
};

QTEST_MAIN(WizardStepsTest)
#include "wizard_steps_test.moc"
