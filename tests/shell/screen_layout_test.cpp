// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen of the widget laid out in each language at the three window sizes (180 x 320,
// 360 x 640, 720 x 1280): the main screen (in İstanbul, and in Tromsø's polar night with its
// line), the settings menu, the options, the mini strip and the calendar window's three pages.
// No control overlaps another, none lies outside its window, and no text is cut (elided, or
// wider than its item). Arabic is laid out right to left.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "../layout_faults.hpp"
#include "main_window_fixture.hpp"
#include "calendar_window/takvimcik.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_DialPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

using namespace orv;
using testing::utc;

namespace {

QQuickItem* find_in(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = find_in(child, name)) return found;
    return nullptr;
}

// The controls of the widget's screens, by their QML type names.
bool is_control(const QQuickItem* item) {
    const QString type = QString::fromLatin1(item->metaObject()->className());
    for (const char* kind : {"PillButton", "IconButton", "CloseButton", "ResizeGrip", "MenuEntry", "OptionToggle",
                             "LanguageRow", "QQuickSwitch", "QQuickCheckBox", "QQuickSpinBox", "DayCell",
                             "ModeButton", "NavButton", "TabButton"})
        if (type.startsWith(QLatin1String(kind))) return true;
    return item->objectName() == QLatin1String("dial");
}

}  // namespace

class ScreenLayoutTest : public QObject, protected testing::MainWindowFixture {
    Q_OBJECT

    QQuickItem* find(const char* name) { return find_in(window_->contentItem(), QString::fromLatin1(name)); }

    void settle(QQuickWindow* w) {
        w->update();
        QTest::qWait(40);
    }

    // The faults of what `root` shows, within the window `w`.
    QStringList faults_of(QQuickWindow* w, QQuickItem* root, bool texts_are_controls) {
        settle(w);
        testing::LayoutItems items;
        testing::collect_layout(root, is_control, texts_are_controls, items);
        // A screen that is not laid out (hidden, not made yet) would pass unseen.
        if (items.controls.size() < 3 || items.texts.size() < 3)
            return {QString("only %1 controls and %2 texts").arg(items.controls.size()).arg(items.texts.size())};
        return testing::layout_faults(items, QRectF(0, 0, w->width(), w->height()));
    }

    QQuickWindow* calendar_window() {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->objectName() == QLatin1String("WindowDialog")) return qobject_cast<QQuickWindow*>(w);
        return nullptr;
    }

private slots:
    void initTestCase() { open_main_window(); }

    void no_control_overlaps_or_is_cut_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* code : {"tr", "en", "de", "ar"})
            for (const QSize& size : {QSize(180, 320), QSize(360, 640), QSize(720, 1280)})
                QTest::addRow("%s %dx%d", code, size.width(), size.height()) << QString(code) << size;
    }
    void no_control_overlaps_or_is_cut() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QStringList all;
        const auto note = [&all](const QString& where, const QStringList& faults) {
            for (const QString& f : faults) all << where + ": " + f;
        };
        c_->set_language(language);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        QQuickItem* content = find("content");
        QVERIFY(content);

        // İstanbul on the spring morning of the fixture, then Tromsø in its polar night.
        const auto place = [this](const char* city, const char* country, double tz, std::int64_t now) {
            g_->set_sehir(city);
            g_->set_ulke(country);
            g_->set_timezone_offset_hours(tz);
            clock_.set(now);
            c_->start_calc();
        };
        note("main screen", faults_of(window_, content, true));
        place("Tromsø", "Norveç", 1, utc(2026, 12, 21, 11, 0));
        QTRY_VERIFY(!c_->kutup().isEmpty());
        note("main screen, polar night", faults_of(window_, content, true));
        place("İstanbul", "Türkiye", 3, utc(2026, 3, 19, 9, 30));

        c_->Ayarlar();
        QTRY_VERIFY(find("AyarlarPop") && find("AyarlarPop")->isVisible());
        note("settings menu", faults_of(window_, find("AyarlarPop"), false));
        c_->Secenekler();
        QTRY_VERIFY(find("SeceneklerPop") && find("SeceneklerPop")->isVisible());
        // Every row of the options, a page at a time.
        QQuickItem* options = find("SeceneklerPop");
        QQuickItem* pages = nullptr;
        for (QQuickItem* i : options->findChildren<QQuickItem*>())
            if (QString::fromLatin1(i->metaObject()->className()).startsWith("QQuickFlickable")) pages = i;
        QVERIFY(pages);
        for (qreal y = 0;; y += pages->height() * 0.8) {
            pages->setProperty("contentY", std::min(y, std::max(0.0, pages->property("contentHeight").toReal() - pages->height())));
            note(QString("options at %1").arg(int(y)), faults_of(window_, options, false));
            if (y + pages->height() >= pages->property("contentHeight").toReal()) break;
        }
        c_->set_SeceneklerPop(false);
        QTRY_VERIFY(!find("SeceneklerPop") || !find("SeceneklerPop")->isVisible());

        c_->Minimize();
        QTRY_VERIFY(find("Minik") && find("Minik")->isVisible());
        note("mini strip", faults_of(window_, find("Minik"), true));
        // The 12-hour clock writes its mark beside the time ("12:30 PM", "ÖS 12:30"): wider.
        c_->set_SeceneklerPop(true);
        c_->set_saat_bicimi(2);
        c_->set_SeceneklerPop(false);
        settle(window_);
        note("mini strip, 12-hour clock", faults_of(window_, find("Minik"), true));
        c_->set_SeceneklerPop(true);
        c_->set_saat_bicimi(0);
        c_->set_SeceneklerPop(false);
        c_->Maximize();
        QTRY_VERIFY(!find("Minik")->isVisible());
        window_->resize(size);

        // The calendar window at the share of its base size that the widget has of its own.
        c_->TakvimAc();
        QTRY_VERIFY(calendar_window() && calendar_window()->isVisible());
        QQuickWindow* calendar = calendar_window();
        const double share = std::max(0.7, size.width() / 360.0);
        calendar->resize(QSize(int(600 * share), int(780 * share)));
        QQuickItem* root = find_in(calendar->contentItem(), "root");
        QVERIFY(root);
        for (const int tab : {0, 1, 2}) {
            c_->takvim_ui->tabs(tab);
            note(QString("calendar, tab %1").arg(tab), faults_of(calendar, root, false));
        }
        c_->takvim_ui->tabs(0);
        calendar->close();

        c_->set_language("tr");
        QVERIFY2(all.isEmpty(), qPrintable(all.join('\n')));
    }

    void cleanupTestCase() { app_.reset(); }
};

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    ScreenLayoutTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "screen_layout_test.moc"
