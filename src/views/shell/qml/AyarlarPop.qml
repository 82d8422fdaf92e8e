// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Shell
import Orvanta.Style

// The settings menu: a card under the top bar; a click beside it closes it.
Item {
    id: menu
    objectName: "AyarlarPop"
    anchors.fill: parent
    visible: ControlOR.AyarlarPop
    z: 15

    // The first entry takes the keyboard focus; Escape closes the menu.
    // Made on its first opening, it is visible from the start: it takes the focus then.
    onVisibleChanged: settleFocus()
    Component.onCompleted: if (visible) settleFocus()
    function settleFocus() {
        if (visible) entries.children[0].forceActiveFocus()
        else if (Theme.holds(menu, menu.Window.activeFocusItem)) menu.Window.activeFocusItem.focus = false
    }
    Keys.onEscapePressed: ControlOR.AyarlarPop = false

    MouseArea {
        anchors.fill: parent
        onClicked: ControlOR.AyarlarPop = false
    }

    Rectangle {
        id: card
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: Theme.barInset
        anchors.topMargin: Theme.barInset + Theme.handleSize + Theme.spacing
        width: Theme.menuWidth
        height: entries.implicitHeight + 2 * Theme.menuPadding
        radius: Theme.popupRadius
        color: Theme.popupBack

        MouseArea { anchors.fill: parent }

        Column {
            id: entries
            anchors.fill: parent
            anchors.margins: Theme.menuPadding

            MenuEntry { objectName: "Secenekler"; width: parent.width; text: qsTr("Seçenekler"); onClicked: ControlOR.Secenekler() }
            MenuEntry { objectName: "Yazilar"; width: parent.width; text: qsTr("Yazılar"); onClicked: ControlOR.Yazilar() }
            MenuEntry { objectName: "Programlar"; width: parent.width; text: qsTr("Notlarım"); onClicked: ControlOR.Programlar() }
            MenuEntry { objectName: "Ayarlarr"; width: parent.width; text: qsTr("Konum ve hesap ayarları"); onClicked: ControlOR.Ayarlarr() }
            MenuEntry { objectName: "Hakkinda"; width: parent.width; text: qsTr("Program hakkında"); onClicked: ControlOR.Hakkinda() }
            MenuEntry { objectName: "Hakkimizda"; width: parent.width; text: qsTr("Hakkımızda"); onClicked: ControlOR.Hakkimizda() }
            Rectangle { width: parent.width; height: Theme.borderWidth; color: Theme.menuRule }
            // Only with a real address, which a build may configure.
            MenuEntry {
                objectName: "Web"
                width: parent.width
                visible: ControlOR.web_adresi.length > 0
                text: qsTr("Web sitesi")
                onClicked: ControlOR.Web()
            }
            MenuEntry { objectName: "Sifirla"; width: parent.width; text: qsTr("Ayarları sıfırla…"); onClicked: ControlOR.Sifirla() }
        }
    }
}
