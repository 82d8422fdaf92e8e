// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Setup
import Orvanta.Style

// p1: the welcome page. Enter starts.
Item {
    id: page
    // The page's own controller.
    readonly property WelcomeStep step: UI.welcome_step
    onVisibleChanged: if (visible) start.forceActiveFocus()
    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.margins: Theme.margin * 1.5
        spacing: Theme.margin

        Text {
            width: parent.width
            text: qsTr("Hoş geldiniz")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTitleSize * 1.4
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            text: qsTr("Namaz vakitlerini doğru gösterebilmek için birkaç bilgiye ihtiyaç var: "
                       + "bulunduğunuz yer, saat diliminiz ve dilerseniz hesaplama ayarları. "
                       + "Kurulum bir dakika sürer; ayarları daha sonra menüden değiştirebilirsiniz.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            color: Theme.textOnCardSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
        }
        // The interface language, applied at once; the system's language until the user chooses.
        LanguageRow {
            objectName: "p1_dil"
            namePrefix: "p1_dil"
            anchors.horizontalCenter: parent.horizontalCenter
            languages: page.step.languages
            current: page.step.dil
            onChosen: (index, code) => page.step.choose_language(code)
        }
    }

    WizardButton {
        id: start
        objectName: "p1"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: qsTr("Başla")
        onTriggered: UI.on_p1_pressed()
    }
}
