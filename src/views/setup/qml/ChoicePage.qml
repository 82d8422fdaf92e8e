// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Orvanta.Setup
import Orvanta.Style

// p4: finish now, or look at the advanced settings first. Where the place's country has an
// authority, its timetable comes first and the hybrid method is one click away. Enter finishes.
Item {
    id: page
    // The page's own controller.
    readonly property ChoiceStep step: UI.choice_step
    onVisibleChanged: if (visible) finish.forceActiveFocus()

    // Scrolls the page so that `item`, a row that has taken the keyboard focus, is in view.
    function reveal(item: Item) {
        const top = item.mapToItem(column, 0, 0).y + column.y
        if (top < flick.contentY)
            flick.contentY = top
        else if (top + item.height > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, top + item.height - flick.height)
    }

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
        anchors.margins: Theme.margin
        // Below the cancel button in the sheet's corner.
        anchors.topMargin: UI.vazgec ? Theme.margin * 2 + Theme.handleSize : Theme.margin
        contentHeight: Math.max(column.implicitHeight, height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // On a small window the page is longer than its room: a bar that stays says so, and the
        // rows leave it room.
        ScrollBar.vertical: ScrollBar {
            id: bar
            policy: flick.contentHeight > flick.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: flick.width - (bar.visible ? bar.width + Theme.spacing / 2 : 0)
            y: Math.max(0, (flick.height - implicitHeight) / 2)
            spacing: Theme.margin * 0.6

            Text {
                width: parent.width
                text: qsTr("Neredeyse bitti")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTitleSize * 1.2
                font.weight: Font.Bold
            }
            Text {
                width: parent.width
                visible: page.step.p4_resmi === ""
                text: qsTr("Vakitler önerilen ayarlarla hesaplanacak. Hesaplama yöntemini, temkin "
                           + "sürelerini veya takvimi kendiniz seçmek isterseniz gelişmiş ayarlara geçin.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.2
                color: Theme.textOnCardSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
            }
            ChoiceOption {
                id: official
                objectName: "p4_resmi"
                width: parent.width
                visible: page.step.p4_resmi !== ""
                title: page.step.p4_resmi
                line: page.step.p4_resmi_satir
                checked: page.step.p4_secim === 0
                onChosen: page.step.p4_sec(0)
                onActiveFocusChanged: if (activeFocus) page.reveal(official)
                KeyNavigation.down: hybrid
            }
            ChoiceOption {
                id: hybrid
                objectName: "p4_hibrit"
                width: parent.width
                visible: page.step.p4_resmi !== ""
                title: qsTr("Karma yöntem")
                line: qsTr("Güneşin konumundan, yerin enlemine göre hesaplanır; camilerin takviminden "
                           + "birkaç dakika ayrılabilir.")
                checked: page.step.p4_secim === 1
                onChosen: page.step.p4_sec(1)
                onActiveFocusChanged: if (activeFocus) page.reveal(hybrid)
                KeyNavigation.up: official
            }
            WizardButton {
                id: advanced
                objectName: "p4"
                onActiveFocusChanged: if (activeFocus) page.reveal(advanced)
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, implicitWidth)
                primary: false
                text: qsTr("Gelişmiş ayarlar")
                onTriggered: UI.on_p4_pressed()
            }
        }
    }

    // The page's way back and way on, where the other pages have them.
    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: Math.max(back.height, finish.height)
        WizardButton {
            id: back
            objectName: "p4_3"
            anchors.left: parent.left
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            primary: false
            text: qsTr("Geri")
            onTriggered: UI.on_p4_3_pressed()
        }
        WizardButton {
            id: finish
            objectName: "bitir"
            anchors.right: parent.right
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            text: qsTr("Bitir")
            onTriggered: UI.on_bitir_pressed()
        }
    }
}
