// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Style

// One entry of the settings menu.
MouseArea {
    id: entry
    property alias text: label.text
    implicitHeight: Math.max(Theme.menuEntryHeight, label.implicitHeight + Theme.spacing * 2)
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.MenuItem
    Accessible.name: label.text
    // The keyboard: Tab and the arrow keys reach it, Enter and the space bar press it.
    activeFocusOnTab: true
    Keys.onDownPressed: entry.focusNext(true)
    Keys.onUpPressed: entry.focusNext(false)
    // The keyboard focus to the next item of the focus chain, or to the one before.
    function focusNext(forward: bool) {
        if (entry.nextItemInFocusChain(forward)) entry.nextItemInFocusChain(forward).forceActiveFocus()
    }
    Keys.onReturnPressed: entry.clicked(null)
    Keys.onEnterPressed: entry.clicked(null)
    Keys.onSpacePressed: entry.clicked(null)
    Accessible.onPressAction: entry.clicked(null)

    Rectangle {
        anchors.fill: parent
        radius: Theme.menuEntryRadius
        color: entry.containsMouse ? Theme.menuHover : "transparent"
    }

    FocusRing { light: true; radius: Theme.menuEntryRadius; anchors.margins: 0 }

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.popupPadding
        anchors.rightMargin: Theme.popupPadding
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTextSize
        font.weight: Font.DemiBold
    }
}
