// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window side of the settings: the window's set-up and its return to the stored place, the
// close request's save, the close save before setup, and the reset.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <sstream>

#include "../settings/settings_files.hpp"
#include "settings/settings.hpp"
#include "shell/global.hpp"

using orv::Global;
using orv::IniDocument;
using orv::Record;
using orv::Settings;

namespace {

using orv::testing::parse_file;
using orv::testing::read_all;
using orv::testing::write_all;

// The settings model and its window side, as the composition root pairs them.
struct Store {
    Settings s;
    Global g{s};
    explicit Store(const QString& path, std::ostream* out) : s(path, out) {}
};

}  // namespace

class GlobalTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath("opts.ini"); }

private slots:
    void cleanup() {
        QFile::remove(path());
    }

    void the_close_save_before_setup_leaves_out_the_options() {
        std::ostringstream out;
        Store g(path(), &out);
        g.g.load();
        QSignalSpy quit(&g.g, &Global::quit_requested);
        g.s.set_notlar("not");
        g.g.write_con(true, false);
        QCOMPARE(quit.count(), 1);
        const IniDocument file = parse_file(path());
        QVERIFY(file.has_section("Ayarlar") && file.has_section("Notlar"));
        QVERIFY(!file.has_section("Seçenekler"));
        QCOMPARE(*file.get("Notlar", "notlar"), Record("not"));

        std::ostringstream next_out;
        Store next(path(), &next_out);
        next.s.load();
        QCOMPARE(next_out.str(), std::string("ilk sefer değil\nkurulum tamam değil\n"));
        QCOMPARE(next.s.method(), std::string("ummalqura"));  // every option at its fallback
    }

    void reset_deletes_the_file_and_asks_for_a_restart() {
        std::ostringstream out;
        Store g(path(), &out);
        g.g.load();
        g.s.set_ayarlar_tamam(true);
        g.s.save_all();
        QSignalSpy quit(&g.g, &Global::quit_requested);
        QSignalSpy restart(&g.g, &Global::restart_requested);
        g.g.write_con(false, false, true);
        QVERIFY(!QFile::exists(path()));
        QCOMPARE(quit.count(), 1);
        QCOMPARE(restart.count(), 1);

        std::ostringstream again;
        Store fresh(path(), &again);
        fresh.s.load();
        QCOMPARE(again.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QCOMPARE(*parse_file(path()).get("Ayarlar", "Kurulum"), Record(false));
    }

    void an_unwritable_place_is_survived() {
        // A file where the data folder should be: no folder can be made, no file written (also as root).
        const QString blocker = dir_.filePath("blocker");
        write_all(blocker, "x");
        std::ostringstream out;
        Store g(blocker + "/orvanta/opts.ini", &out);
        g.g.load();
        QCOMPARE(out.str(), std::string("ilk sefer\nkurulum tamam değil\n"));
        QSignalSpy quit(&g.g, &Global::quit_requested);
        QVERIFY(!g.g.write_con(true));
        QCOMPARE(quit.count(), 1);  // a failed save still quits when asked
    }

    void the_window_is_set_up_restored_and_saved_on_a_close_request() {
        QWindow w;
        std::ostringstream out;
        Store g(path(), &out);
        g.g.setup_window(&w);
        QVERIFY(w.flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w.size(), QSize(360, 640));
        const QRect area = w.screen()->availableGeometry();
        QVERIFY(std::abs(w.geometry().center().x() - area.center().x()) <= 1);
        g.g.load();
        QCOMPARE(g.s.normal_size(), QSize(360, 640));
        QCOMPARE(g.s.normal_pos(), w.position());

        w.setPosition(30, 40);
        w.resize(450, 800);
        QSignalSpy quit(&g.g, &Global::quit_requested);
        QCloseEvent close;
        QCoreApplication::sendEvent(&w, &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(quit.count(), 1);
        QCOMPARE(*parse_file(path()).get("Ayarlar", "Pencere Konum"), Record::array({30, 40}));

        QWindow w2;
        Store g2(path(), &out);
        g2.g.setup_window(&w2);
        g2.g.load();
        QCOMPARE(w2.position(), QPoint(30, 40));
        QCOMPARE(w2.size(), QSize(450, 800));
    }

    void a_window_saved_off_every_screen_comes_back() {
        write_all(path(), "[Ayarlar]\nPencere Konum = [90000, -90000]\nPencere Boyut = [360, 640]\n");
        QWindow w;
        std::ostringstream out;
        Store g(path(), &out);
        g.g.setup_window(&w);
        g.g.load();
        QVERIFY(w.screen()->availableGeometry().contains(w.geometry().center()));
        QCOMPARE(g.s.normal_pos(), w.position());
    }
    // The window side bounds the stored size by the screens: four times the largest one's side
    // (the test screen's side is well below 7500 px).
    void a_window_larger_than_four_screens_reads_as_the_start_size() {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const int limit = 4 * std::max(screen.width(), screen.height());
        QVERIFY(limit < 30000);
        std::ostringstream out;
        write_all(path(), "[Ayarlar]\nPencere Boyut = [30000, 30000]\n");
        Store big(path(), &out);
        big.g.load();
        QCOMPARE(big.s.normal_size(), QSize(0, 0));
        write_all(path(), QByteArray("[Ayarlar]\nPencere Boyut = [") + QByteArray::number(limit) + ", 640]\n");
        Store edge(path(), &out);
        edge.g.load();
        QCOMPARE(edge.s.normal_size(), QSize(limit, 640));
    }
};

QTEST_MAIN(GlobalTest)
#include "global_test.moc"
