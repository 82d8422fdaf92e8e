// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Style

// A sound file of the options: its title and the file's name on their own lines, whole (wrapped
// where long), the buttons under them: choose, listen (a second click, while it plays, stops it)
// and, when a file is set, back to what plays without one.
Item {
    id: sound
    property alias title: heading.text
    property string file
    // What plays while no file is set.
    property string emptyText
    property bool playing: false
    // The buttons' names: prefix + "_sec", "_dene", "_temizle".
    property string namePrefix
    signal choose()
    signal listen()
    signal clear()
    height: heading.height + fileName.height + buttons.height + Theme.spacing

    Text {
        id: heading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupSmallSize
        font.weight: Font.DemiBold
    }
    Text {
        id: fileName
        objectName: sound.namePrefix + "_adi"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        // The file's name without its folder ("/" or, on Windows, "\\" before it).
        text: sound.file.length > 0 ? sound.file.substring(Math.max(sound.file.lastIndexOf("/"), sound.file.lastIndexOf("\\")) + 1)
                                    : sound.emptyText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignLeft
        color: Theme.popupText
        opacity: 0.75
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupSmallSize
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.top: fileName.bottom
        anchors.topMargin: Theme.spacing / 2
        spacing: Theme.spacing / 2
        PillButton {
            objectName: sound.namePrefix + "_temizle"
            visible: sound.file.length > 0
            dark: true
            text: qsTr("Kaldır")
            onClicked: sound.clear()
        }
        PillButton {
            objectName: sound.namePrefix + "_sec"
            dark: true
            text: qsTr("Seç…")
            onClicked: sound.choose()
        }
        PillButton {
            objectName: sound.namePrefix + "_dene"
            dark: true
            text: sound.playing ? qsTr("Durdur") : qsTr("Dinle")
            onClicked: sound.listen()
        }
    }
}
