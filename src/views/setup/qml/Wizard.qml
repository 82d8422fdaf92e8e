// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Setup
import Orvanta.Style

// The setup wizard over the main screen: five pages, one shown at a time, as the controller UI
// says. The sheet leaves the main screen's top bar free, so that the window can still be moved
// and closed during setup. Lists and messages open inside this item (the whole content), so they
// scale with the window.
Item {
    id: wizard
    objectName: "UI"
    visible: UI.visible
    // Opened from the menu, Escape leaves it as "Vazgeç" does.
    Keys.onEscapePressed: if (UI.vazgec) UI.on_vazgec_pressed()

    Item {
        id: sheet
        objectName: "sheet"
        anchors.fill: parent
        anchors.topMargin: Theme.margin + Theme.handleSize

        // The main screen behind stays out of reach.
        MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: function(w) { w.accepted = true } }

        Rectangle {
            anchors.fill: parent
            radius: Theme.bgRadius
            color: Theme.popupBack
            border.color: Theme.bgBorder
            border.width: 2
        }

        WelcomePage { objectName: "p1"; anchors.fill: parent; visible: UI.p1 }
        PlacePage { objectName: "p2"; anchors.fill: parent; visible: UI.p2 }
        ZonePage { objectName: "p3"; anchors.fill: parent; visible: UI.p3 }
        ChoicePage { objectName: "p4"; anchors.fill: parent; visible: UI.p4 }
        AdvancedPage { objectName: "p5"; anchors.fill: parent; visible: UI.p5 }

        WizardButton {
            objectName: "vazgec"
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            visible: UI.vazgec
            primary: false
            text: qsTr("Vazgeç")
            onTriggered: UI.on_vazgec_pressed()
        }

        MessageDialog {
            objectName: "KayitHatasi"
            anchors.fill: parent
            visible: UI.kayit_hatasi !== ""
            title: qsTr("Ayarlar kaydedilemedi")
            text: UI.kayit_hatasi
            onAccepted: UI.on_kayit_hatasi_accepted()
        }
    }
}
