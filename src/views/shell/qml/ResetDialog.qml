// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Shell
import Orvanta.Style

// The reset's confirmation.
Item {
    objectName: "Sifirci"
    anchors.fill: parent
    visible: ControlOR.Sifirci
    z: 30
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: if (visible) forceActiveFocus()
    Keys.onEscapePressed: ControlOR.Sifirci_cancelled()

    MouseArea {
        anchors.fill: parent
        onClicked: ControlOR.Sifirci_cancelled()
        Rectangle { anchors.fill: parent; radius: Theme.bgRadius; color: Theme.popupBackdrop }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.dialogInset
        height: question.implicitHeight + buttons.height + 3 * Theme.popupPadding
        radius: Theme.popupRadius
        color: Theme.popupBack
        MouseArea { anchors.fill: parent }

        Text {
            id: question
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.popupPadding
            wrapMode: Text.WordWrap
            text: qsTr("Bütün ayarlarınız ve notlarınız silinecek, program yeniden başlayıp kurulumu açacak. Sıfırlansın mı?")
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
            font.weight: Font.Medium
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.popupPadding
            spacing: Theme.spacing
            // Half the card each at most: a long word wraps inside its button, never past the card.
            readonly property real most: (question.width - spacing) / 2
            PillButton {
                objectName: "SifirciVazgec"; dark: true; text: qsTr("Vazgeç")
                width: Math.min(implicitWidth, buttons.most)
                onClicked: ControlOR.Sifirci_cancelled()
            }
            PillButton {
                objectName: "SifirciTamam"; danger: true; text: qsTr("Sıfırla")
                width: Math.min(implicitWidth, buttons.most)
                onClicked: ControlOR.Sifirci_confirmed()
            }
        }
    }
}
