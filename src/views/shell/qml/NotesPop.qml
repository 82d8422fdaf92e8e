// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Shell
import Orvanta.Style

// The notes editor; closing it stores and saves the notes.
PopupCard {
    objectName: "Notlar"
    initialFocus: editor
    title: qsTr("Notlarım")
    shown: ControlOR.Notlar
    onCloseRequested: ControlOR.Notlar = false
    // Opened, the cursor stands at the end of the notes, ready to add to them.
    onShownChanged: if (shown) editor.cursorPosition = editor.length

    Rectangle {
        anchors.fill: parent
        radius: Theme.menuEntryRadius
        color: Theme.editorBack
        border.color: Theme.editorBorder
        border.width: Theme.borderWidth

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.margins: Theme.popupPadding / 2
            contentHeight: editor.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            function ensureVisible(r: rect) {
                if (contentY >= r.y) contentY = r.y
                else if (contentY + height <= r.y + r.height) contentY = r.y + r.height - height
            }

            // The editor fills the box, so that a click anywhere in it places the cursor.
            TextEdit {
                id: editor
                objectName: "notlarEditor"
                width: flick.width
                height: Math.max(implicitHeight, flick.height)
                text: ControlOR.notlar
                onTextChanged: if (text !== ControlOR.notlar) ControlOR.notlar = text
                onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                activeFocusOnPress: true
                color: Theme.popupText
                selectionColor: Theme.switchOn
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
                Keys.onEscapePressed: ControlOR.Notlar = false
            }
        }

        Text {
            anchors.centerIn: parent
            visible: editor.text.length === 0 && !editor.activeFocus
            text: qsTr("Buraya notlarınızı yazın.")
            color: Theme.popupTextSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
        }
    }
}
