// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Style

// A flat button of the calendar: the tabs, the navigation, the date modes and `renkler`. It
// shows `checked` but never toggles itself; the controller decides what is pressed. Tab reaches
// it (a light ring shows the focus on the dark window), Space or Enter presses it.
AbstractButton {
    id: button
    property bool active: false
    property real textSize: CalendarStyle.buttonTextSize

    implicitHeight: CalendarStyle.buttonHeight
    implicitWidth: implicitContentWidth + 2 * CalendarStyle.margin
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    hoverEnabled: true

    background: Rectangle {
        border.width: button.visualFocus ? 3 : 0
        border.color: Theme.focusRing
        radius: CalendarStyle.buttonRadius
        color: button.active ? (button.hovered ? CalendarStyle.buttonActiveHover : CalendarStyle.buttonActive)
                             : (button.hovered ? CalendarStyle.buttonBackHover : CalendarStyle.buttonBack)
    }
    contentItem: Text {
        text: button.text
        font.family: CalendarStyle.fontFamily
        font.pixelSize: button.textSize
        font.weight: button.active ? Font.DemiBold : Font.Medium
        color: CalendarStyle.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
