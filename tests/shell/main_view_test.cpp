// The main window's QML against a main screen driven by a fixed clock: the named widgets exist
// and show the controller's texts, the content scales with the window, the table opens and Close
// saves. With ORV_SCREENSHOT_DIR set, it also leaves PNG grabs of a few clock times and sizes.
#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "common/data_dir.hpp"
#include "common/date.hpp"
#include "shell/control_or.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)

using namespace orv;

namespace {

std::int64_t utc(int y, int mo, int d, int h, int mi) {
    return days_from_civil({y, mo, d}) * 86400 + h * 3600 + mi * 60;
}

QQuickItem* find(QQuickWindow* w, const char* name) { return w->findChild<QQuickItem*>(name); }

}  // namespace

class MainViewTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    std::ostringstream out_;
    FixedClock clock_{utc(2026, 3, 19, 9, 30), 3};
    std::unique_ptr<Global> g_;
    std::unique_ptr<ControlOR> c_;
    std::unique_ptr<WindowHandles> handles_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;

    void grab(const QString& name) {
        const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        QVERIFY(window_->grabWindow().save(QDir(dir).filePath(name + ".png")));
    }

private slots:
    void initTestCase() {
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        const QDir fonts(QString::fromStdString((share_dir() / "fonts").string()));
        for (const QString& f : fonts.entryList({"*.ttf"}))
            QFontDatabase::addApplicationFont(fonts.filePath(f));

        g_ = std::make_unique<Global>(home_.filePath("opts.ini"), &out_);
        c_ = std::make_unique<ControlOR>(*g_, clock_, data_dir(), &out_);
        handles_ = std::make_unique<WindowHandles>(*g_);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath("qrc:/qt/qml");
        qmlRegisterSingletonInstance("Orvanta.Core", 1, 0, "ControlOR", c_.get());
        qmlRegisterSingletonInstance("Orvanta.Core", 1, 0, "Handles", handles_.get());
        engine_->load(QUrl("qrc:/qt/qml/Orvanta/Shell/Main.qml"));
        QVERIFY(!engine_->rootObjects().isEmpty());
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        QVERIFY(window_);
        g_->setup_window(window_);
        g_->load();
        g_->ayarlar_tamam = true;
        g_->cihaz_zaman = false;
        g_->timezone_offset_hours = 3;
        g_->ulke = "Türkiye";
        g_->sehir = "İstanbul";
        handles_->set_window(window_);
        c_->set_engine(engine_.get());
        c_->start();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void the_named_widgets_show_the_controllers_texts() {
        for (const char* name :
             {"BG", "BG_sun", "tasiyici", "resize", "Close", "ShowMore", "AllTimesPop", "dial"})
            QVERIFY2(find(window_, name), name);
        QCOMPARE(find(window_, "Saat")->property("text").toString(), QString("12:30"));
        QCOMPARE(find(window_, "Vakit")->property("text").toString(), c_->Vakit());
        QCOMPARE(find(window_, "Hicri")->property("text").toString(), c_->Hicri());
        QCOMPARE(find(window_, "Miladi")->property("text").toString(), c_->Miladi());
        QVERIFY(!find(window_, "kurulumBekleniyor")->isVisible());
        grab("normal-1230-360x640");
    }

    void the_content_keeps_its_shape_at_any_window_size_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(180, 320);
        QTest::newRow("start") << QSize(360, 640);
        QTest::newRow("large") << QSize(720, 1280);
    }
    void the_content_keeps_its_shape_at_any_window_size() {
        QFETCH(QSize, size);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        QQuickItem* content = find(window_, "content");
        QCOMPARE(content->width(), 540.0);
        QCOMPARE(content->height(), 960.0);
        QTRY_COMPARE(content->scale(), size.width() / 540.0);
        grab(QStringLiteral("normal-1230-%1x%2").arg(size.width()).arg(size.height()));
        window_->resize(360, 640);
    }

    void other_times_of_day() {
        for (const auto& [h, m] : {std::pair{1, 40}, std::pair{4, 5}, std::pair{14, 10}, std::pair{18, 0}}) {
            clock_.set(utc(2026, 3, 19, h, m));
            c_->tick();
            QCOMPARE(find(window_, "Saat")->property("text").toString(),
                     QString::asprintf("%02d:%02d", (h + 3) % 24, m));
            grab(QString::asprintf("normal-%02d%02d-360x640", (h + 3) % 24, m));
        }
        // 01:40 UTC is 04:40 at +3, before fajr: the night's period holds.
    }

    void show_more_opens_the_table() {
        QQuickItem* pop = find(window_, "AllTimesPop");
        QVERIFY(!pop->isVisible());
        QQuickItem* more = find(window_, "ShowMore");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
        QTRY_VERIFY(pop->isVisible());
        QVERIFY(find(window_, "AllTimesTable")->property("text").toString().contains("Kıble Saati"));
        grab("all-times-360x640");
        QQuickItem* close = find(window_, "AllTimesClose");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!pop->isVisible());
    }

    void english_texts_after_a_language_switch() {
        c_->set_language("en");
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("All Times"));
        grab("normal-english-360x640");
        c_->set_language("tr");
        QTRY_COMPARE(find(window_, "ShowMore")->property("text").toString(), QString("Tüm Vakitler"));
    }

    void close_saves_and_asks_to_quit() {
        QSignalSpy quit(g_.get(), &Global::quit_requested);
        QQuickItem* close = find(window_, "Close");
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_COMPARE(quit.count(), 1);
        QVERIFY(QFile::exists(g_->settings_path()));
    }

    void cleanupTestCase() {
        engine_.reset();
        c_.reset();
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");  // grabs work without a GPU
    QGuiApplication app(argc, argv);
    MainViewTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "main_view_test.moc"
