// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen as a user meets it: the all-times table keeps every value in view in both
// languages and with a long place, marks the period in force and closes with Escape; a double
// click on a popup's cross does not reach the window's Close; the notes take typing at once; the
// keyboard reaches and presses the buttons; no text is smaller than 10 pixels on screen; a day
// without sunrise says so.
#include <algorithm>
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include "main_window_fixture.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;
using testing::utc;

namespace {

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
    if (item->objectName() == name) out << item;
    for (QQuickItem* child : item->childItems()) collect(child, name, out);
}

QList<QQuickItem*> all_named(QQuickItem* root, const char* name) {
    QList<QQuickItem*> out;
    collect(root, QString::fromLatin1(name), out);
    return out;
}

QQuickItem* named(QQuickWindow* w, const char* name) {
    const QList<QQuickItem*> found = all_named(w->contentItem(), name);
    return found.isEmpty() ? nullptr : found.first();
}

QPoint centre_of(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QRectF scene_rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Visible in the window: the item and every ancestor shown.
bool shown(QQuickItem* item) {
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0) return false;
    return true;
}

void texts_under(QQuickItem* item, QList<QQuickItem*>& out) {
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) out << item;
    for (QQuickItem* child : item->childItems()) texts_under(child, out);
}

}  // namespace

class MainScreenUseTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT

    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window_, *c);
    }

    QQuickItem* table() { return named(window_, "AllTimesPop"); }

    void open_table() {
        c_->set_AllTimesPop(true);  // made on first use
        QTRY_VERIFY(table() && table()->isVisible());
        next_frame();
    }

    // Auckland by its coordinates: the place row reads "Yeni Zelanda, Auckland".
    void move_to(double lat, double lon, double tz, const std::optional<std::string>& city) {
        g_->set_sehir(city);
        g_->set_ulke(city ? std::optional<std::string>("Türkiye") : std::nullopt);
        g_->set_lat(lat);
        g_->set_lon(lon);
        g_->set_timezone_offset_hours(tz);
        c_->start_calc();
    }

private slots:
    void initTestCase() { open_main_window(); }

    void the_tables_values_stay_whole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("far_place");
        QTest::addColumn<QSize>("size");
        for (const char* lang : {"tr", "en"})
            for (const bool far : {false, true})
                for (const QSize size : {QSize(180, 320), QSize(360, 640), QSize(720, 1280)})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(lang, far ? "Auckland" : "İstanbul")
                                                 .arg(size.width())))
                        << QString(lang) << far << size;
    }
    void the_tables_values_stay_whole() {
        QFETCH(QString, language);
        QFETCH(bool, far_place);
        QFETCH(QSize, size);
        c_->set_language(language);
        if (far_place) move_to(-36.8485, 174.7633, 13, std::nullopt);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        open_table();
        QQuickItem* list = named(window_, "AllTimesTable");
        // The rows of a new day are laid out at the list's next polish.
        const auto laid_out = [&] {
            const QList<QQuickItem*> values = all_named(list, "value");
            return !values.isEmpty() &&
                   std::all_of(values.begin(), values.end(), [](QQuickItem* v) { return !shown(v) || v->width() > 0; });
        };
        QTRY_VERIFY(laid_out());
        int times = 0;
        for (QQuickItem* value : all_named(list, "value")) {
            if (!shown(value)) continue;
            QQuickItem* row = value->parentItem();
            QQuickItem* label = nullptr;
            for (QQuickItem* sibling : row->childItems())
                if (sibling->objectName() == QLatin1String("label")) label = sibling;
            QVERIFY(label);
            const QString text = value->property("text").toString();
            if (text.contains(':')) {
                ++times;
                QVERIFY2(!value->property("truncated").toBool(), qPrintable(text));  // a time never elides
            }
            // Inside its row and clear of its label.
            QVERIFY2(value->x() + value->width() <= row->width() + 0.5, qPrintable(text));
            QVERIFY2(label->x() + label->width() <= value->x() + 0.5, qPrintable(text));
            QVERIFY2(value->width() > 0, qPrintable(text));
        }
        QVERIFY(times > 5);
        if (far_place) {
            QVERIFY(c_->table().rows()[1].value.contains("Auckland"));
            move_to(41.0082, 28.9784, 3, std::string("İstanbul"));
        }
        QMetaObject::invokeMethod(table(), "close");
        window_->resize(360, 640);
        c_->set_language("tr");
    }

    void the_table_marks_the_period_in_force_and_the_next_and_closes_with_escape() {
        open_table();
        const QAbstractItemModel* m = c_->tablo();
        int current = -1, next = -1;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->data(m->index(r, 0), AllTimesModel::CurrentRole).toBool()) current = r;
            if (m->data(m->index(r, 0), AllTimesModel::NextRole).toBool()) next = r;
        }
        // 12:30 at +3 in İstanbul: the forenoon (kuşluk) is in force, noon (zeval) comes next.
        QVERIFY(current >= 0 && next >= 0);
        QCOMPARE(m->data(m->index(current, 0), AllTimesModel::LabelRole).toString(), QString("Kuşluk"));
        QCOMPARE(m->data(m->index(next, 0), AllTimesModel::LabelRole).toString(), QString("Zeval"));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!table()->isVisible());
    }

    void the_place_and_the_next_time_show_clear_of_the_buttons() {
        QQuickItem* place = named(window_, "konum");
        QCOMPARE(place->property("text").toString(), QString("İstanbul"));
        QVERIFY(shown(place));
        for (const char* button : {"TakvimAc", "Ayarlar", "Minimize", "Close"})
            QVERIFY2(!scene_rect(place).intersects(scene_rect(named(window_, button))), button);
        // "Zeval 13:08 · 00:38 kaldı": the next time, its clock time and the time left.
        QVERIFY2(c_->KalanVakit().endsWith(" kaldı"), qPrintable(c_->KalanVakit()));
        bool on_screen = false;
        for (QQuickItem* label : all_named(window_->contentItem(), "KalanVakit"))
            on_screen = on_screen || (shown(label) && label->property("text").toString() == c_->KalanVakit());
        QVERIFY(on_screen);
    }

    void a_popups_cross_never_lies_over_the_windows_buttons() {
        c_->set_Notlar(true);
        QTRY_VERIFY(named(window_, "Notlar")->isVisible());
        const QRectF cross = scene_rect(named(window_, "NotlarClose"));
        for (const char* button : {"Close", "Minimize", "Ayarlar"})
            QVERIFY2(!cross.intersects(scene_rect(named(window_, button))), button);
        c_->set_Notlar(false);
    }

    void a_double_click_on_a_popups_cross_does_not_quit() {
        QSignalSpy quit(global_, &Global::quit_requested);
        c_->Hakkinda();
        QTRY_VERIFY(named(window_, "HakkindaPop")->isVisible());
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre_of(named(window_, "HakkindaPopClose")));
        QTRY_VERIFY(!named(window_, "HakkindaPop")->isVisible());
        // The second click of the double click, wherever it lands, is not a Close.
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre_of(named(window_, "Close")));
        QCOMPARE(quit.count(), 0);
        QVERIFY(!c_->close_clicked());
        // The table, a popup of the view's own, counts too.
        open_table();
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre_of(named(window_, "AllTimesPopClose")));
        QTRY_VERIFY(!table()->isVisible());
        QVERIFY(!c_->close_clicked());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QCOMPARE(quit.count(), 0);
    }

    void the_notes_take_typing_at_once_and_a_click_anywhere_in_them_places_the_cursor() {
        c_->set_notlar(QString());
        c_->Programlar();
        QQuickItem* editor = named(window_, "notlarEditor");
        QTRY_VERIFY(editor->hasActiveFocus());
        type("Sahur");
        QTRY_COMPARE(c_->notlar(), QString("Sahur"));
        // A click low in the box, far below the one line of text, still reaches the editor.
        QQuickItem* box = editor->parentItem()->parentItem();
        QVERIFY(editor->height() >= box->height() * 0.8);
        const QPointF low = editor->mapToScene(QPointF(editor->width() / 2, editor->height() * 0.9));
        editor->setFocus(false);
        QTest::mouseClick(window_, Qt::LeftButton, {}, low.toPoint());
        QTRY_VERIFY(editor->hasActiveFocus());
        type(" vakti");
        QTRY_COMPARE(c_->notlar(), QString("Sahur vakti"));
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!named(window_, "Notlar")->isVisible());
        QCOMPARE(g_->notlar(), std::string("Sahur vakti"));
        // The hidden editor takes no more keys.
        QVERIFY(!editor->hasActiveFocus());
        type("x");
        QCOMPARE(c_->notlar(), QString("Sahur vakti"));
    }

    void tab_reaches_the_buttons_and_enter_presses_them() {
        window_->requestActivate();
        QTRY_VERIFY(window_->isActive());
        QQuickItem* more = named(window_, "ShowMore");
        for (int i = 0; i < 20 && window_->activeFocusItem() != more; ++i) {
            QTest::keyClick(window_, Qt::Key_Tab);
        }
        QCOMPARE(window_->activeFocusItem(), more);
        QTest::keyClick(window_, Qt::Key_Return);
        QTRY_VERIFY(table()->isVisible());
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!table()->isVisible());
    }

    void no_text_is_smaller_than_ten_pixels_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(180, 320);
        QTest::newRow("start") << QSize(360, 640);
    }
    void no_text_is_smaller_than_ten_pixels() {
        QFETCH(QSize, size);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        QQuickItem* content = named(window_, "content");
        QTRY_COMPARE(content->scale(), size.width() / 540.0);
        open_table();  // the table's rows, besides the main screen
        QList<QQuickItem*> texts;
        texts_under(content, texts);
        int checked = 0;
        for (QQuickItem* text : texts) {
            if (!shown(text) || text->property("text").toString().trimmed().isEmpty()) continue;
            const double px = text->property("font").value<QFont>().pixelSize() * content->scale();
            QVERIFY2(px >= 10 - 0.5, qPrintable(QStringLiteral("%1: %2 px").arg(text->property("text").toString()).arg(px)));
            ++checked;
        }
        QVERIFY(checked > 20);
        QMetaObject::invokeMethod(table(), "close");
        window_->resize(360, 640);
    }

    void a_day_without_sunrise_says_so_on_the_screen_and_in_the_table() {
        QVERIFY(!named(window_, "kutup")->isVisible());
        const QColor istanbul_noon = c_->BG();
        clock_.set(utc(2026, 12, 21, 11, 0));
        move_to(69.6492, 18.9553, 1, std::nullopt);  // Tromsø
        const QString line = c_->kutup();
        QVERIFY2(line.startsWith("Güneş bugün doğmuyor; vakitler ") && line.endsWith(" enlemine göre uyarlandı"),
                 qPrintable(line));
        QTRY_VERIFY(named(window_, "kutup")->isVisible());
        QCOMPARE(named(window_, "kutup")->property("text").toString(), line);
        open_table();
        QTRY_VERIFY(named(window_, "kutupNotu")->isVisible());
        QMetaObject::invokeMethod(table(), "close");
        // Noon without sunrise is no day-blue sky: it keeps to the dusk.
        QVERIFY(c_->BG_sun_top().lightnessF() < 0.5);
        QVERIFY(c_->BG().lightnessF() < istanbul_noon.lightnessF());
        clock_.set(utc(2026, 3, 19, 9, 30));
        move_to(41.0082, 28.9784, 3, std::string("İstanbul"));
        QTRY_VERIFY(!named(window_, "kutup")->isVisible());
    }

    void cleanupTestCase() { app_.reset(); }
};

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    MainScreenUseTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "main_screen_use_test.moc"
