// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Style

// A coordinate's text box: what the user types goes to the controller as it is typed (a dot or a
// comma, a pasted pair); leaving the box or Enter takes it, and the controller tells what it
// cannot read. The text shown is the controller's.
TextField {
    id: field
    // The controller's text for the box.
    property string shownText: ""
    signal typed(string text)
    signal committed()

    text: shownText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.popupTextSize
    implicitHeight: Theme.popupTextSize * 2.2
    color: Theme.popupText
    // Numbers run left to right also in a right-to-left page.
    horizontalAlignment: TextInput.AlignLeft
    LayoutMirroring.enabled: false
    inputMethodHints: Qt.ImhFormattedNumbersOnly + Qt.ImhNoPredictiveText  // distinct bits: the sum is the union
    selectByMouse: true
    Accessible.name: objectName
    onTextEdited: typed(text)
    onEditingFinished: committed()
    background: Rectangle {
        radius: Theme.buttonRadius / 3
        color: Theme.fieldBack
        border.width: field.activeFocus ? Theme.focusWidth : 1
        border.color: field.activeFocus ? Theme.focusRingOnLight : Theme.fieldBorder
    }
}
