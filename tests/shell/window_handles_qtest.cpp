// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drag handle and the resize grip on a real (offscreen) window, with the saves on release.
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <sstream>

#include "settings/settings.hpp"
#include "shell/global.hpp"
#include "shell/window_handles.hpp"

using namespace orv;

namespace {

Record stored(const QString& path, const char* key) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = f.readAll();
    const auto doc =
        IniDocument::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const Record* v = doc ? doc->get("Ayarlar", key) : nullptr;
    return v ? *v : Record(nullptr);
}

}  // namespace

class WindowHandlesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::ostringstream out_;

private slots:
    void the_drag_moves_the_window_and_saves_the_mode_position() {
        QWindow w;
        Settings g(dir_.filePath("drag.ini"), &out_);
        Global global(g);
        global.setup_window(&w);
        global.load();
        WindowHandles h(global, &w);
        w.setPosition(100, 100);

        h.tasiyici_press({120, 110});
        h.tasiyici_move({170, 90});  // the pointer may leave the handle: only its screen position counts
        QCOMPARE(w.position(), QPoint(150, 80));
        h.tasiyici_release();
        QCOMPARE(g.normal_pos(), QPoint(150, 80));
        QCOMPARE(stored(g.path(), "Pencere Konum"), Record::array({150, 80}));
        h.tasiyici_move({500, 500});  // no button held: nothing moves
        QCOMPARE(w.position(), QPoint(150, 80));

        g.set_minik(true);
        h.tasiyici_press({0, 0});
        h.tasiyici_move({-10, 5});
        h.tasiyici_release();
        QCOMPARE(g.small_pos(), QPoint(140, 85));
        QCOMPARE(g.normal_pos(), QPoint(150, 80));
        QCOMPARE(stored(g.path(), "Pencere Küçük Konum"), Record::array({140, 85}));
    }

    void the_grip_resizes_in_steps_and_saves_the_size() {
        QWindow w;
        Settings g(dir_.filePath("resize.ini"), &out_);
        Global global(g);
        global.setup_window(&w);
        global.load();
        WindowHandles h(global, &w);
        QCOMPARE(w.minimumSize(), QSize(180, 320));
        QCOMPARE(w.size(), QSize(360, 640));

        h.resize_press({400, 700});
        h.resize_move({445, 780});
        h.resize_move({490, 860});  // the movement adds up from the press: (90, 160)
        QCOMPARE(w.size(), QSize(450, 800));
        h.resize_release();
        QCOMPARE(g.normal_size(), QSize(450, 800));
        QCOMPARE(stored(g.path(), "Pencere Boyut"), Record::array({450, 800}));

        g.set_minik(true);  // in mini mode the grip ignores the button
        h.resize_press({0, 0});
        h.resize_move({900, 1600});
        h.resize_release();
        QCOMPARE(w.size(), QSize(450, 800));
        QVERIFY(!h.resizing());
    }
};

QTEST_MAIN(WindowHandlesTest)
#include "window_handles_qtest.moc"
