// The main screen's focused controllers on their own: the popup menu, the options draft and the
// articles.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/articles.hpp"
#include "shell/global.hpp"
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
        Global g(dir.filePath("opts.ini"), &out);
        g.oto_ac = true;
        g.vakit_goster = {true, false, true};
        g.gun_goster = {true, true, false, true};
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
        QVERIFY(g.oto_ac);  // not yet applied
        draft.apply_to(g);
        QVERIFY(!g.oto_ac);
        QCOMPARE(g.vakit_goster, (std::array<bool, 3>{true, true, true}));
        QCOMPARE(g.gun_goster, (std::array<bool, 4>{true, true, false, false}));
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
};

QTEST_GUILESS_MAIN(ControllersTest)
#include "controllers_test.moc"
