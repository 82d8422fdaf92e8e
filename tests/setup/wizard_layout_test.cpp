// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every page of the wizard laid out in each language at the text sizes of the three window sizes
// (180 x 320, 360 x 640, 720 x 1280): no control overlaps another, none lies outside the sheet,
// and no text is cut (elided, or wider than its item). Turkish, German and Arabic give the
// longest words; Arabic is laid out right to left.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "language/language_service.hpp"
#include "app/qml_instances.hpp"
#include "calc/prayer_calc.hpp"
#include "common/data_dir.hpp"
#include "setup/ui.hpp"
#include "settings/settings.hpp"
#include "../layout_faults.hpp"

// The QML module is linked in as a static plugin. Nothing else here refers to the plugin class, so
// without this line the import of Orvanta.Setup in kWindow could fail to resolve.
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

namespace {

// One city per country is enough. The test looks rows up by the outer keys, "Almanya" and
// "Türkiye", and the German city is there for its long name.
constexpr const char* kDirectory = R"({
  "Türkiye": {"en": "Türkiye", "cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39}}},
  "Almanya": {"en": "Germany", "cities": {
    "Ottobrunn bei München": {"lat": 48.06, "lon": 11.66, "tz": 1, "alt": 558}}}
})";

// The wizard in content laid out for 540 x 960, as the main window holds it.
constexpr const char* kWindow = R"(
import QtQuick
import Orvanta.Setup
import Orvanta.Style
Window {
    width: 540; height: 960; visible: true
    readonly property QtObject theme: Theme  // for the test to set the text sizes' scale
    Item { objectName: "content"; width: 540; height: 960; Wizard { anchors.fill: parent } }
}
)";

// The controls whose rectangles must not meet: the wizard's own kinds, by their QML type names.
bool is_control(const QQuickItem* item) {
    // A type defined in QML reports a class name with a generated suffix, such as
    // WizardButton_QMLTYPE_12, so the kinds are matched by prefix and not by equality.
    const QString type = QString::fromLatin1(item->metaObject()->className());
    for (const char* kind : {"WizardButton", "Selector", "ListButton", "CoordinateField", "NumberBox",
                             "ChoiceOption", "WizardTab", "QQuickSwitch", "QQuickCheckBox"})
        if (type.startsWith(QLatin1String(kind))) return true;
    return false;
}

}  // namespace

// One wizard, built in initTestCase, serves every data row, so whatever a row changes is still
// there when the next one starts. The members are declared so that each comes after the ones it is
// given: Settings holds a pointer to out_, and the engine's QML uses ui_ and language_.
class WizardLayoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    std::ostringstream out_;
    PrayerCalc pc_;
    std::unique_ptr<Settings> g_;
    std::unique_ptr<LanguageService> language_;
    std::unique_ptr<UI> ui_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // Belongs to engine_, as the root object it loaded, and is not to be used once the engine is
    // reset.
    QQuickWindow* window_ = nullptr;
    QObject* theme_ = nullptr;

    // Searches by objectName through the whole QObject tree under the window, and gives null when
    // no such item exists.
    QQuickItem* item(const char* name) const { return window_->findChild<QQuickItem*>(name); }
    QQuickItem* page(int n) const {
        for (QQuickItem* child : item("sheet")->childItems())
            if (child->objectName() == QString("p%1").arg(n)) return child;
        return nullptr;
    }
    // Bindings, polishing and text layout may finish only with the next frame, so a frame is
    // requested and the event loop runs for 30 ms before anything is measured.
    void settle() {
        window_->update();
        QTest::qWait(30);
    }

    // What is wrong with the page shown: every overlap, every control outside the sheet, every
    // cut text.
    QStringList faults(QQuickItem* shown_page) {
        testing::LayoutItems items;
        testing::collect_layout(shown_page, is_control, false, items);
        if (QQuickItem* cancel = item("vazgec"); cancel && cancel->isVisible())
            testing::collect_layout(cancel, is_control, false, items);
        // The limit is the sheet's rectangle in scene coordinates, so items nested at different
        // depths can be compared with it.
        return testing::layout_faults(items, testing::layout_scene_rect(item("sheet")));
    }

private slots:
    void initTestCase() {
        // The widths of texts depend on the font, so the program's own fonts are registered before
        // any QML is loaded.
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"})) QFontDatabase::addApplicationFont(fonts.filePath(f));
        g_ = std::make_unique<Settings>(home_.filePath("opts.ini"), &out_);
        g_->load();
        // A result that converts to true fails the setup here.
        QVERIFY(!pc_.city_directory().read_city_directory(kDirectory));
        language_ = std::make_unique<LanguageService>();
        ui_ = std::make_unique<UI>(*g_);
        ui_->use_calculator(&pc_);
        ui_->set_language_service(language_.get());
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath("qrc:/qt/qml");
        language_->set_engine(engine_.get());
        // The objects are exposed before loadData, because the bindings of the wizard are
        // evaluated while it loads.
        expose_to_qml(nullptr, nullptr, ui_.get());
        expose_language_to_qml(language_.get());
        engine_->loadData(kWindow);
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        QVERIFY(window_ && QTest::qWaitForWindowExposed(window_));
        theme_ = window_->property("theme").value<QObject*>();
        QVERIFY(theme_);
        ui_->basla();
        QCoreApplication::processEvents();
    }

    void no_control_overlaps_or_is_cut_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");  // the window's scale of the 540 x 960 layout
        for (const char* code : {"tr", "en", "de", "ar"})
            for (const auto& [size, scale] : {std::pair{"180x320", 1.0 / 3}, {"360x640", 2.0 / 3}, {"720x1280", 4.0 / 3}})
                QTest::addRow("%s %s", code, size) << QString(code) << scale;
    }
    void no_control_overlaps_or_is_cut() {
        QFETCH(QString, language);
        QFETCH(double, scale);
        language_->set_language(language);
        // The window itself stays 540 x 960; only the theme's scale changes between rows.
        theme_->setProperty("viewScale", scale);
        QStringList all;
        const auto check = [&](const QString& where) {
            settle();
            // Faults are gathered with the name of their step and reported together at the end, so
            // one run shows those of every page.
            for (const QString& f : faults(item("UI"))) all << where + ": " + f;
        };
        ui_->go_to(UI::Page::Welcome);
        check("welcome");
        ui_->go_to(UI::Page::Place);
        // The previous row left the second tab selected.
        item("TabContainer")->setProperty("currentIndex", 0);
        check("place");
        ui_->Ulke()->pick(ui_->Ulke()->row_of("Almanya"));
        QCoreApplication::processEvents();
        check("place, a long city name");
        ui_->Ulke()->pick(ui_->Ulke()->row_of("Türkiye"));
        QCoreApplication::processEvents();
        item("TabContainer")->setProperty("currentIndex", 1);
        check("coordinates");
        // Text that is no number, committed to bring up the page's message, which needs room as
        // well. A valid latitude is committed afterwards, before moving on to the zone page.
        ui_->set_Enlem_metni("abc");
        ui_->commit_coordinates();
        check("coordinates, told");
        ui_->set_Enlem_metni("41.0138");
        ui_->commit_coordinates();
        ui_->on_p2_pressed();
        check("zone");
        ui_->on_p3_pressed();
        check("choice");
        ui_->set_vazgec(true);
        check("choice, from the menu");
        // Put back at once, so that the later pages and the next row start without it.
        ui_->set_vazgec(false);
        ui_->on_p4_pressed();
        check("advanced");
        ui_->set_model(1);
        check("advanced, conventional");
        ui_->set_model(0);
        ui_->on_p5_4_pressed();
        QVERIFY2(all.isEmpty(), qPrintable(all.join('\n')));
    }

    void cleanupTestCase() {
        language_->set_language("tr");
        // The engine goes before ui_, since the QML objects it owns have bindings to it.
        engine_.reset();
        ui_.reset();
    }
};

int main(int argc, char** argv) {
    // Must be set before the first window is created, as Qt Quick picks its backend then. The
    // software one needs no GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    WizardLayoutTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "wizard_layout_test.moc"
