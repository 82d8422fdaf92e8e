// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen's focused controllers on their own: the popup menu, the options draft and the
// articles.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/articles.hpp"
#include "shell/clock.hpp"
#include "settings/settings.hpp"
#include "shell/heartbeat.hpp"
#include "shell/options_draft.hpp"
#include "shell/popup_menu.hpp"

using namespace orv;
using Popup = PopupMenu::Popup;

Q_DECLARE_METATYPE(orv::PopupMenu::Popup)

class ControllersTest : public QObject {
    Q_OBJECT
private slots:
    void one_popup_is_open_and_the_one_it_replaced_is_reported_closed() {
        PopupMenu menu;
        QSignalSpy closed(&menu, &PopupMenu::closed);
        QSignalSpy changed(&menu, &PopupMenu::openChanged);
        menu.set_open(Popup::Menu);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!menu.closed_within(60'000));  // nothing has closed yet
        menu.set_open(Popup::Options);  // an entry of the menu: the menu goes
        QCOMPARE(menu.open(), Popup::Options);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.takeFirst().at(0).value<Popup>(), Popup::Menu);
        QVERIFY(menu.closed_within(60'000));
        menu.close(Popup::Notes);  // not the one open: nothing
        QCOMPARE(menu.open(), Popup::Options);
        menu.show(Popup::Options, false);
        QCOMPARE(menu.open(), Popup::None);
        QCOMPARE(closed.takeFirst().at(0).value<Popup>(), Popup::Options);
        menu.set_open(Popup::None);  // already none: no signal
        QCOMPARE(changed.count(), 3);
    }

    void the_options_draft_changes_the_settings_only_when_applied() {
        QTemporaryDir dir;
        std::ostringstream out;
        Settings g(dir.filePath("opts.ini"), &out);
        g.set_oto_ac(true);
        g.set_vakit_goster({true, false, true});
        g.set_gun_goster({true, true, false, true});
        OptionsDraft draft;
        draft.load(g);
        QCOMPARE(draft.sections(), (std::array<bool, 3>{true, false, true}));
        QSignalSpy changed(&draft, &OptionsDraft::changed);
        draft.set_autostart(false);
        draft.set_section(1, true);
        draft.set_display(OptionsDraft::Globe, false);
        draft.set_section(3, false);  // no such section
        draft.set_display(OptionsDraft::Globe, false);  // no change
        QCOMPARE(changed.count(), 3);
        QVERIFY(g.oto_ac());  // not yet applied
        draft.apply_to(g);
        QVERIFY(!g.oto_ac());
        QCOMPARE(g.vakit_goster(), (std::array<bool, 3>{true, true, true}));
        QCOMPARE(g.gun_goster(), (std::array<bool, 4>{true, true, false, false}));
    }

    void articles_show_one_of_six_or_the_list() {
        Articles a;
        QSignalSpy changed(&a, &Articles::shownChanged);
        for (int outside : {0, 7, -1}) a.show(outside);
        QCOMPARE(a.shown(), 0);
        a.show(6);
        a.show(6);
        QCOMPARE(a.shown(), 6);
        a.show_list();
        QCOMPARE(a.shown(), 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Articles::titles().size(), 6);
        QCOMPARE(Articles::texts().size(), 6);
    }

    // The one clock tells a suspend or a clock set forward, and a clock set back, from its
    // ordinary beats; every beat carries the time it read.
    void the_heartbeat_tells_jumps_from_beats() {
        FixedClock clock(1'000'000);
        Heartbeat beat(clock);
        QSignalSpy beats(&beat, &Heartbeat::beat);
        QSignalSpy jumps(&beat, &Heartbeat::clock_jumped);
        beat.beat_now();
        clock.advance(1);
        beat.beat_now();
        clock.advance(Heartbeat::kJumpSeconds);  // a late beat of a busy machine
        beat.beat_now();
        QCOMPARE(jumps.count(), 0);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Clock: moved on by 3600 s"));
        clock.advance(3600);
        beat.beat_now();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Clock: set back by 600 s"));
        clock.advance(-600);
        beat.beat_now();
        QCOMPARE(beats.count(), 5);
        QCOMPARE(beats.last().at(0).value<std::int64_t>(), 1'000'000 + 1 + Heartbeat::kJumpSeconds + 3000);
        QCOMPARE(jumps.count(), 2);
        QCOMPARE(jumps.at(0).at(1).value<std::int64_t>() - jumps.at(0).at(0).value<std::int64_t>(), 3600);
        QCOMPARE(jumps.at(1).at(1).value<std::int64_t>() - jumps.at(1).at(0).value<std::int64_t>(), -600);
    }
};

QTEST_GUILESS_MAIN(ControllersTest)
#include "controllers_test.moc"
