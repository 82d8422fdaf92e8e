// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Setup
import Orvanta.Style

// p3: the time zone: the place's by name, the device's, or a fixed offset from UTC. Enter goes on.
Item {
    id: page
    // The page's own controller.
    readonly property ZoneStep step: UI.zone_step
    onVisibleChanged: if (visible) next.forceActiveFocus()
    Text {
        id: title
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin * 1.5
        text: qsTr("Saat dilimi")
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTitleSize
        font.weight: Font.Bold
    }

    TabBar {
        id: tabs
        objectName: "TabContainer"
        anchors { left: parent.left; right: parent.right; top: title.bottom; margins: Theme.margin }
        spacing: Theme.spacing
        background: Item {}
        WizardTab { text: qsTr("Zaman Dilimi") }
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: buttons.top }
        anchors.margins: Theme.margin
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            objectName: "Zaman Dilimi"
            width: flick.width
            spacing: Theme.spacing

            // The place's zone: the choice once a place is chosen, when the directory names it.
            ChoiceOption {
                id: placeZone
                objectName: "place_zone"
                width: parent.width
                visible: page.step.place_zone !== ""
                title: qsTr("Konumun saat dilimi")
                line: qsTr("%1. Yaz saati her tarihte kendiliğinden uygulanır.").arg(page.step.place_zone_text)
                checked: page.step.zone_choice === 1
                onChosen: page.step.zone_choice = 1
                KeyNavigation.down: cihaz
                onActiveFocusChanged: if (activeFocus) flick.contentY = 0
            }
            ChoiceOption {
                id: cihaz
                objectName: "cihaz"
                width: parent.width
                title: qsTr("Cihazın saat dilimi")
                line: page.step.device_zone_text !== ""
                      ? qsTr("%1. Bilgisayarınızın saatini izler.").arg(page.step.device_zone_text)
                      : qsTr("Bilgisayarınızın saatini izler.")
                checked: page.step.zone_choice === 0
                onChosen: page.step.zone_choice = 0
                KeyNavigation.up: placeZone.visible ? placeZone : null
                KeyNavigation.down: fixedZone
            }
            ChoiceOption {
                id: fixedZone
                objectName: "fixed_zone"
                width: parent.width
                title: qsTr("Sabit saat farkı")
                line: qsTr("Yaz saati uygulanmaz: UTC'ye göre farkı aşağıya kendiniz girin.")
                checked: page.step.zone_choice === 2
                onChosen: {
                    page.step.zone_choice = 2
                    flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                }
                KeyNavigation.up: cihaz
            }
            Text {
                width: parent.width
                text: qsTr("UTC'ye göre saat farkı (saat)")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: Theme.textOnCardSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
            }
            NumberBox {
                objectName: "Zaman"
                width: parent.width
                realFrom: -12; realTo: 14; realStep: 0.25; decimals: 2
                realValue: page.step.Zaman
                enabled: !page.step.Zaman_readonly
                onEdited: function(v) { page.step.Zaman = v }
                onActiveFocusChanged: if (activeFocus) flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            }
        }
    }

    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: Math.max(back.height, next.height)
        WizardButton {
            id: back
            objectName: "p3_2"
            anchors.left: parent.left
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            primary: false
            text: qsTr("Geri")
            onTriggered: UI.on_p3_2_pressed()
        }
        WizardButton {
            id: next
            objectName: "p3"
            anchors.right: parent.right
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            text: qsTr("İleri")
            onTriggered: UI.on_p3_pressed()
        }
    }
}
