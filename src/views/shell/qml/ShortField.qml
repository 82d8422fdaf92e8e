// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Style

// One line of the options: a label that wraps and a short text field at the line's end (a time,
// a number of minutes). `text` is bound by the owner; a finished edit is handed over by `edited`,
// and the owner's binding shows what was understood.
Item {
    id: field
    property alias label: caption.text
    property string text
    // What may be typed (unset: anything).
    property alias pattern: validator.regularExpression
    // The field's own name, for the tests and the accessibility tools.
    property alias inputName: input.objectName
    signal edited(string text)
    height: Math.max(Theme.optionRowHeight, caption.implicitHeight + Theme.spacing)

    Text {
        id: caption
        anchors.left: parent.left
        anchors.right: box.left
        anchors.rightMargin: Theme.spacing / 2
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: Theme.popupText
        opacity: 0.75
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupSmallSize
    }
    Rectangle {
        id: box
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.languageWidth * 1.4
        height: Theme.switchHeight + Theme.spacing
        radius: height / 2
        color: Theme.switchOff
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            text: field.text
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupSmallSize
            selectByMouse: true
            Accessible.name: caption.text
            validator: RegularExpressionValidator { id: validator }
            onEditingFinished: field.edited(text)
        }
    }
}
