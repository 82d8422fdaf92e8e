// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wizard's QML over its controller: every widget the wizard names exists under its name, the
// pages follow the controller, the list button's popup opens over the wizard at the button,
// filters as the user types and picks with the mouse, the advanced page's groups show and hide,
// and the English catalogue reaches the texts.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <sstream>

#include "language/language_service.hpp"
#include "app/qml_instances.hpp"
#include "calc/prayer_calc.hpp"
#include "setup/ui.hpp"
#include "settings/settings.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;

namespace {

constexpr const char* kDirectory = R"({
  "Türkiye": {"cities": {
    "İstanbul": {"lat": 41.01384, "lon": 28.94966, "tz": 3, "alt": 39},
    "Ankara": {"lat": 39.91987, "lon": 32.85427, "tz": 3, "alt": 850},
    "İzmir": {"lat": 38.41273, "lon": 27.13838, "tz": 3, "alt": 25},
    "Iğdır": {"lat": 39.92371, "lon": 44.045, "tz": 3, "alt": 858}}},
  "Almanya": {"cities": {"Berlin": {"lat": 52.52437, "lon": 13.41053, "tz": 1, "alt": 34}}}
})";

// The window holds the wizard as the main window does: in content laid out for 540 x 960.
constexpr const char* kWindow = R"(
import QtQuick
import Orvanta.Setup
Window {
    width: 540; height: 960; visible: true
    Item { objectName: "content"; width: 540; height: 960; Wizard { anchors.fill: parent } }
}
)";

}  // namespace

class WizardViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    std::ostringstream out_;
    PrayerCalc pc_;
    std::unique_ptr<Settings> g_;
    std::unique_ptr<LanguageService> language_;
    std::unique_ptr<UI> ui_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;

    QQuickItem* item(const char* name, QObject* under = nullptr) const {
        return (under ? under : window_)->findChild<QQuickItem*>(name);
    }
    // An item made by a Repeater is found through the item tree only.
    static QQuickItem* in_tree(QQuickItem* at, const QString& name) {
        if (at->objectName() == name) return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = in_tree(child, name)) return found;
        return nullptr;
    }
    QQuickItem* page(int n) const {
        // The page and its forward button share a name; the page is a direct child of the sheet.
        for (QQuickItem* child : item("sheet")->childItems())
            if (child->objectName() == QString("p%1").arg(n)) return child;
        return nullptr;
    }
    // With ORV_SCREENSHOT_DIR set, leaves a PNG of the window for a look at the layout.
    void grab(const QString& name) {
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        QVERIFY(window_->grabWindow().save(QDir(dir).filePath(name + ".png")));
    }
    // Lets the scene lay out what a change moved or opened (polish runs before the next frame).
    void settle() {
        window_->update();
        QTest::qWait(50);
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window_, *c);
    }
    void click(QQuickItem* target) {
        QVERIFY(target);
        QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

private slots:
    void initTestCase() {
        g_ = std::make_unique<Settings>(home_.filePath("opts.ini"), &out_);
        g_->load();
        QVERIFY(!pc_.city_directory().read_city_directory(kDirectory));
        language_ = std::make_unique<LanguageService>();
        ui_ = std::make_unique<UI>(*g_);
        ui_->use_calculator(&pc_);
        ui_->set_language_service(language_.get());
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath("qrc:/qt/qml");
        expose_to_qml(nullptr, nullptr, ui_.get());
        expose_language_to_qml(language_.get());
        engine_->loadData(kWindow);
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        QVERIFY(window_);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        ui_->basla();
        QCoreApplication::processEvents();
    }

    void each_page_binds_its_own_controller() {
        const QList<std::pair<int, QObject*>> pages{{1, ui_->welcome_step()},
                                                    {2, ui_->place_step()},
                                                    {3, ui_->zone_step()},
                                                    {4, ui_->choice_step()},
                                                    {5, ui_->method_step()}};
        for (const auto& [n, step] : pages) {
            QVERIFY(page(n));
            QCOMPARE(page(n)->property("step").value<QObject*>(), step);
        }
    }

    void every_named_widget_is_there() {
        for (const char* name : {"UI",
                                 "TabContainer",
                                 "Ulke",
                                 "Sehir",
                                 "Enlem",
                                 "Boylam",
                                 "Button",
                                 "AcceptDialog",
                                 "p2_1",
                                 "Zaman",
                                 "cihaz",
                                 "bitir",
                                 "P5_ayars",
                                 "tamamla",
                                 "p5_4",
                                 "yardim",
                                 "vazgec",
                                 "model",
                                 "metod",
                                 "Label2",
                                 "adim5",
                                 "mid_metod",
                                 "atmosfer",
                                 "bolge",
                                 "altitude",
                                 "adim1",
                                 "adim2",
                                 "adim3",
                                 "adim4",
                                 "nearest",
                                 "gece",
                                 "asr",
                                 "temikin_min_metod",
                                 "temikin_min_metod_min",
                                 "fecr_aci",
                                 "isha_aci",
                                 "faktor1",
                                 "faktor5",
                                 "faktor9",
                                 "geceyarisi",
                                 "takvim",
                                 "hafta",
                                 "Popup",
                                 "Panel",
                                 "LineEdit"})
            QVERIFY2(item(name), name);
        for (int n = 1; n <= 5; ++n) QVERIFY2(page(n), qPrintable(QString("p%1").arg(n)));
        for (const char* button : {"p1", "p2", "p3", "p4"}) {
            const int n = button[1] - '0';
            QVERIFY2(item(button, page(n)), button);
        }
    }

    void the_pages_follow_the_controller() {
        QVERIFY(item("UI")->isVisible());
        QVERIFY(page(1)->isVisible() && !page(2)->isVisible());
        grab("welcome");
        QVERIFY(!item("vazgec")->isVisible());
        // Tab reaches the language buttons; the arrows move along them, Space chooses.
        QQuickItem* english = in_tree(window_->contentItem(), "p1_dil1");
        QVERIFY(english);
        for (int i = 0; i < 8 && !english->hasActiveFocus(); ++i) QTest::keyClick(window_, Qt::Key_Tab);
        QVERIFY(english->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Left);
        QVERIFY(in_tree(window_->contentItem(), "p1_dil0")->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Space);
        QCOMPARE(ui_->dil(), QString("tr"));
        click(item("p1", page(1)));
        QVERIFY(!page(1)->isVisible() && page(2)->isVisible());
        QVERIFY(ui_->p2());
        // The keyboard goes on where the page begins: the country list, then the city list.
        QTRY_VERIFY(item("Ulke")->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Tab);
        QTRY_VERIFY(item("Sehir")->hasActiveFocus());
        grab("place");
    }

    void the_city_list_opens_filters_and_picks() {
        ListButton* sehir = ui_->Sehir();
        QCOMPARE(sehir->text(), QString("İstanbul"));
        QQuickItem* button = item("Sehir");
        click(button);
        QVERIFY(sehir->Popup());
        QQuickItem* popup = item("Popup", button);
        QVERIFY(popup->isVisible());
        // The popup opens over the wizard, in its units, at the button: 1.5 times the button's
        // width wide and 2.5 times tall, kept inside the wizard both ways (its full-width lists
        // would pass the right edge).
        QCOMPARE(popup->parentItem(), item("UI"));
        const QRectF at(button->mapToItem(item("UI"), QPointF(0, 0)), button->size());
        const QRectF wizard(QPointF(0, 0), item("UI")->size());
        const QRectF placed(popup->position(), popup->size());
        QVERIFY(wizard.contains(placed));
        QCOMPARE(placed.size(), QSizeF(std::min(1.5 * at.width(), wizard.width()),
                                       std::min(2.5 * at.width(), wizard.height())));
        QCOMPARE(placed.right(), std::min(at.left() + placed.width(), wizard.right()));
        QCOMPARE(placed.top(), at.top() - std::max(0.0, at.top() + placed.height() - wizard.bottom()));

        // The list exists only while the popup is open, with the filter field in focus.
        grab("city_list_open");
        QQuickItem* list = item("s", popup);
        QVERIFY(list);
        QQuickItem* lineEdit = item("LineEdit", popup);
        QTRY_VERIFY(lineEdit->hasActiveFocus());
        type("i");
        QCOMPARE(sehir->LineEdit(), QString("i"));
        // Names that begin with i in any spelling: İstanbul, İzmir, Iğdır, ...; not Ankara or Tekirdağ.
        QTRY_VERIFY(list->property("count").toInt() >= 3);
        QVERIFY(sehir->row_of("Iğdır") >= 0);
        QCOMPARE(sehir->row_of("Tekirdağ"), -1);

        QTest::keyClick(window_, Qt::Key_Down);
        QTest::keyClick(window_, Qt::Key_Return);
        QCOMPARE(sehir->text(), QString("İzmir"));
        QVERIFY(!sehir->Popup());
        QCOMPARE(sehir->LineEdit(), QString());
        QCOMPARE(ui_->Enlem(), 38.4127);

        // Mouse: open, pick the third row (Ankara is second, İzmir third: the filter is gone).
        click(button);
        QTRY_VERIFY(item("s", popup));
        QQuickItem* view = item("s", popup);
        QTRY_VERIFY(view->property("count").toInt() == 4);
        QQuickItem* contents = item("v", view);
        QVERIFY(contents);
        QQuickItem* ankara = nullptr;
        QQuickItem* izmir = nullptr;
        QQuickItem* igdir = nullptr;
        for (QQuickItem* row : contents->childItems()) {
            if (row->objectName() != "item") continue;
            const QString text = row->property("text").toString();
            if (text == "Ankara") ankara = row;
            if (text == "İzmir") izmir = row;
            if (text == "Iğdır") igdir = row;
        }
        QVERIFY(ankara && izmir && igdir);
        // The marked item (İzmir) is drawn at 70 % of an unmarked one's colour.
        const QColor marked = izmir->property("color").value<QColor>();
        const QColor plain = igdir->property("color").value<QColor>();
        QVERIFY(std::abs(marked.redF() - 0.7 * plain.redF()) < 0.01);
        QVERIFY(std::abs(marked.blueF() - 0.7 * plain.blueF()) < 0.01);
        QCOMPARE(marked.alphaF(), plain.alphaF());
        click(ankara);
        QCOMPARE(sehir->text(), QString("Ankara"));
        QVERIFY(!popup->isVisible());

        // A click beside the open popup closes it and resets the filter.
        click(button);
        type("xyz");
        QTRY_COMPARE(item("s", popup)->property("count").toInt(), 0);
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!sehir->Popup());
        QCOMPARE(sehir->LineEdit(), QString());
        QCOMPARE(sehir->text(), QString("Ankara"));
    }

    void the_advanced_groups_show_and_hide() {
        ui_->on_p2_pressed();
        grab("zone");
        ui_->on_p3_pressed();
        grab("choice");
        // A place in Türkiye: Diyanet's timetable first and chosen, the hybrid method one click or
        // one arrow away.
        QQuickItem* official = item("p4_resmi");
        QQuickItem* hybrid = item("p4_hibrit");
        QVERIFY(official->isVisible() && hybrid->isVisible());
        QCOMPARE(official->property("title").toString(), QString("Diyanet İşleri Başkanlığı — camilerin vakitleri"));
        QVERIFY(official->property("checked").toBool() && !hybrid->property("checked").toBool());
        click(hybrid);
        QVERIFY(hybrid->property("checked").toBool() && !official->property("checked").toBool());
        QCOMPARE(ui_->model(), 0);
        QTest::keyClick(window_, Qt::Key_Up);
        QTRY_VERIFY(official->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Space);
        QCOMPARE(ui_->resmi(), QString("DiyanetOfficial"));
        QCOMPARE(ui_->model(), 3);
        QTest::keyClick(window_, Qt::Key_Down);
        QTest::keyClick(window_, Qt::Key_Return);
        QCOMPARE(ui_->model(), 0);
        ui_->on_p4_pressed();
        QVERIFY(page(5)->isVisible());
        grab("advanced");
        QVERIFY(item("adim1")->isVisible() && !item("metod")->isVisible() && !item("adim5")->isVisible());
        ui_->set_model(1);
        QVERIFY(!item("adim1")->isVisible() && item("metod")->isVisible() && item("Label2")->isVisible());
        QVERIFY(item("adim5")->isVisible());
        ui_->set_model(2);
        QVERIFY(!item("metod")->isVisible() && item("adim5")->isVisible());
        QVERIFY(item("faktor1")->isVisible() && !item("temikin_min_metod_min")->isVisible());
        ui_->set_temikin_min_metod("manual");
        QVERIFY(item("faktor1")->isVisible() && item("temikin_min_metod_min")->isVisible());
        ui_->set_temikin_min_metod("none");
        QVERIFY(!item("faktor1")->isVisible() && !item("temikin_min_metod_min")->isVisible());
        ui_->set_temikin_min_metod("standart");
        ui_->set_model(0);
    }

    void the_selectors_show_the_controllers_rows_and_value() {
        QQuickItem* geceyarisi = item("geceyarisi");
        QCOMPARE(geceyarisi->property("currentText").toString(), QString("Yedide bir"));
        ui_->set_geceyarisi("half");
        QCOMPARE(geceyarisi->property("currentIndex").toInt(), 2);
        QCOMPARE(geceyarisi->property("currentText").toString(), QString("Yarısı"));
        ui_->set_asr(1.33);
        QCOMPARE(item("asr")->property("currentText").toString(), QString("1,33 misli"));
        ui_->set_metod("Diyanet");
        QCOMPARE(item("metod")->property("currentText").toString(),
                 QString("Diyanet açılarıyla hesap (18°/17°, ikindi iki misli)"));
        // The arrow keys step to the neighbouring row's value.
        geceyarisi->forceActiveFocus();
        QTest::keyClick(window_, Qt::Key_Up);
        QCOMPARE(ui_->geceyarisi(), QString("third"));
        QTest::keyClick(window_, Qt::Key_Down);
        QTest::keyClick(window_, Qt::Key_Down);  // past the last row: stays
        QCOMPARE(ui_->geceyarisi(), QString("half"));
        ui_->set_geceyarisi("one_seventh");
        ui_->set_asr(1.0);
        ui_->set_metod("MWL");
    }

    void a_selector_opens_and_chooses_with_the_mouse() {
        QQuickItem* hafta = item("hafta");
        QQuickItem* flick = item("s", item("P5_ayars"));
        QVERIFY(flick);
        // Scroll the selector into view, then open it and take the first day (Friday).
        // The page may still be laying out its rows, and a scroll beyond its height so far stops
        // short: scroll until the selector is in view.
        const auto in_view = [&] {
            flick->setProperty("contentY", hafta->mapToItem(flick->childItems().first(), QPointF(0, 0)).y());
            const double y = hafta->mapToItem(flick, QPointF(0, 0)).y();
            return y >= 0 && y + hafta->height() <= flick->height();
        };
        QTRY_VERIFY(in_view());
        settle();
        // A click soon after the one before would be taken as its double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QTRY_VERIFY(in_view());  // the rows may have moved while it waited
        click(hafta);
        QTRY_VERIFY(hafta->property("opened").toBool());
        settle();  // the opened list lays out its rows
        grab("selector_open");
        // The list's rows are visual children only: walk the item tree.
        QQuickItem* first = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (at->property("text").toString() == "Cuma" && at->isVisible()) first = at;
            for (QQuickItem* child : at->childItems()) walk(child);
        };
        // The popup lays its rows out over a few frames, longer on a loaded machine.
        const auto find_first = [&] {
            first = nullptr;
            walk(item("UI"));
            return first != nullptr;
        };
        QTRY_VERIFY(find_first());
        click(first);
        QTRY_COMPARE(ui_->property("hafta").toInt(), 5);  // the stored day: Friday
        QCOMPARE(hafta->property("currentText").toString(), QString("Cuma"));
    }

    // The keyboard opens a list, moves through it, chooses with Enter and closes with Escape
    // without a choice; Escape on a closed list goes on to the wizard.
    void a_selector_opens_moves_chooses_and_closes_by_the_keyboard() {
        QQuickItem* gece = item("geceyarisi");
        gece->forceActiveFocus();
        QCOMPARE(ui_->geceyarisi(), QString("one_seventh"));
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(gece->property("opened").toBool());
        QTest::keyClick(window_, Qt::Key_Down);
        QCOMPARE(ui_->geceyarisi(), QString("one_seventh"));  // only the highlight moves
        QTest::keyClick(window_, Qt::Key_Escape);
        QVERIFY(!gece->property("opened").toBool());
        QVERIFY(item("UI")->isVisible());  // the wizard stays: Escape closed the list only
        QCOMPARE(ui_->geceyarisi(), QString("one_seventh"));
        QTest::keyClick(window_, Qt::Key_Space);
        QTRY_VERIFY(gece->property("opened").toBool());
        QTest::keyClick(window_, Qt::Key_Down);
        QTest::keyClick(window_, Qt::Key_Down);
        QTest::keyClick(window_, Qt::Key_Return);
        QVERIFY(!gece->property("opened").toBool());
        QCOMPARE(ui_->geceyarisi(), QString("half"));
        // Tab leaves an open list closed.
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(gece->property("opened").toBool());
        QTest::keyClick(window_, Qt::Key_Tab);
        QTRY_VERIFY(!gece->property("opened").toBool());
        ui_->set_geceyarisi("one_seventh");
    }

    void the_help_dialog_opens_and_closes() {
        click(item("yardim"));
        QQuickItem* dialog = item("AcceptDialog", page(5));
        QVERIFY(dialog->isVisible());
        click(item("AcceptDialogOk", dialog));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!ui_->property("p5_yardim").toBool());
        // By the keyboard: Enter on the help button opens it, Enter closes it, and the focus is
        // back on the help button.
        item("yardim")->forceActiveFocus();
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(dialog->isVisible());
        QTRY_VERIFY(item("AcceptDialogOk", dialog)->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(item("yardim")->hasActiveFocus());
    }

    void every_page_after_the_first_has_a_way_back_to_the_one_before() {
        QVERIFY(page(5)->isVisible());
        click(item("p5_4"));
        QTRY_VERIFY(page(4)->isVisible() && !page(5)->isVisible());
        grab("choice-with-back");
        click(item("p4_3"));
        QTRY_VERIFY(page(3)->isVisible() && !page(4)->isVisible());
        click(item("p3_2"));
        QTRY_VERIFY(page(2)->isVisible() && !page(3)->isVisible());
        // Forward again: the choices made are still there.
        ui_->on_p2_pressed();
        ui_->on_p3_pressed();
        ui_->on_p4_pressed();
        QVERIFY(page(5)->isVisible());
        QCOMPARE(ui_->property("hafta").toInt(), 5);
    }

    void english_texts_come_from_the_catalogue() {
        ui_->set_language("en");
        engine_->retranslate();
        QCOMPARE(item("tamamla")->property("text").toString(), QString("Finish"));
        // The selectors' rows are labelled by the controller, from the same catalogue.
        QCOMPARE(item("hafta")->property("currentText").toString(), QString("Friday"));
        QCOMPARE(item("model")->property("currentText").toString(), QString("Hybrid method (recommended)"));
        ui_->set_language("tr");
        engine_->retranslate();
        QCOMPARE(item("tamamla")->property("text").toString(), QString("Tamamla"));
        QCOMPARE(item("hafta")->property("currentText").toString(), QString("Cuma"));
    }

    void cleanupTestCase() {
        engine_.reset();
        ui_.reset();
        language_.reset();
    }

    void finishing_closes_the_wizard_and_saves() {
        QSignalSpy done(ui_.get(), &UI::kayit_tamam);
        click(item("tamamla"));
        QCOMPARE(done.size(), 1);
        QVERIFY(!item("UI")->isVisible());
        QCOMPARE(g_->sehir(), std::optional<std::string>("Ankara"));
        QCOMPARE(g_->hafta_son_gun(), 5);
    }

    // After setup, the wizard from the menu shows the stored place; a coordinate typed with a dot
    // or pasted as a pair is taken, anything else is told under the boxes.
    void reopened_it_shows_the_stored_place_and_reads_typed_coordinates() {
        ui_->menuden_ac();
        settle();
        QVERIFY(item("UI")->isVisible() && page(2)->isVisible());
        QCOMPARE(ui_->Sehir()->text(), QString("Ankara"));
        QQuickItem* lat = item("Enlem");
        QQuickItem* lon = item("Boylam");
        QCOMPARE(lat->property("text").toString(), QString("39,9199"));
        item("TabContainer")->setProperty("currentIndex", 1);
        settle();
        click(lat);
        QTRY_VERIFY(lat->hasActiveFocus());
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        type("69.65, 18.95");
        QTest::keyClick(window_, Qt::Key_Tab);
        QTRY_COMPARE(lat->property("text").toString(), QString("69,6500"));
        QCOMPARE(lon->property("text").toString(), QString("18,9500"));
        QCOMPARE(ui_->Enlem(), 69.65);
        QCOMPARE(ui_->Boylam(), 18.95);
        grab("coordinates-pasted");

        QQuickItem* told = item("koordinat_hata");
        QVERIFY(!told->isVisible());
        click(lon);
        QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
        type("18.9x");
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(told->isVisible());
        QVERIFY(told->property("text").toString().contains("18.9x"));
        QCOMPARE(lon->property("text").toString(), QString("18.9x"));  // kept to mend
        grab("coordinates-told");
        click(item("p2", page(2)));
        QVERIFY(page(2)->isVisible());  // not left with a text it cannot read
        ui_->on_vazgec_pressed();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");  // no GPU needed, grabs included
    QGuiApplication app(argc, argv);
    WizardViewTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "wizard_view_test.moc"
