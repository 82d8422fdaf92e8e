// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvanta.Setup
import Orvanta.Style

// p2: the place, a city of the directory or own coordinates. The country list has the focus first.
Item {
    id: page
    // The page's own controller.
    readonly property PlaceStep step: UI.place_step
    onVisibleChanged: if (visible) ulke.forceActiveFocus()

    Text {
        id: title
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin * 1.5
        text: qsTr("Konum")
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTitleSize
        font.weight: Font.Bold
    }

    // A coordinate that cannot be read is shown where it was typed.
    Connections {
        target: page.step
        function onKoordinat_hataChanged() { if (page.step.koordinat_hata !== "") tabs.currentIndex = 1 }
    }

    TabBar {
        id: tabs
        objectName: "TabContainer"
        anchors { left: parent.left; right: parent.right; top: title.bottom; margins: Theme.margin }
        spacing: Theme.spacing
        background: Item {}
        WizardTab { text: qsTr("Ülke-Şehir") }
        WizardTab { text: qsTr("Koordinat") }
    }

    StackLayout {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: buttons.top; margins: Theme.margin }
        currentIndex: tabs.currentIndex

        Column {
            objectName: "Ülke-Şehir"
            spacing: Theme.spacing
            Text {
                text: qsTr("Ülke")
                color: Theme.textOnCardSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
            }
            ListButton { id: ulke; objectName: "Ulke"; width: parent.width; controller: page.step.Ulke }
            Item { width: 1; height: Theme.spacing }
            Text {
                text: qsTr("Şehir")
                color: Theme.textOnCardSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
            }
            ListButton { objectName: "Sehir"; width: parent.width; controller: page.step.Sehir }
            Item { width: 1; height: Theme.spacing }
            Text {
                width: parent.width
                text: qsTr("Listede aramak için açtıktan sonra yazmaya başlayın. Yaşadığınız yer "
                           + "listede yoksa en yakın şehri seçin ya da “Koordinat” sekmesinde kendi "
                           + "koordinatlarınızı girin.")
                wrapMode: Text.Wrap
                color: Theme.textOnCardSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupSmallSize
            }
        }

        // Scrolls where the message under the boxes does not fit (a small window).
        Flickable {
            contentHeight: coordinates.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: coordinates
                objectName: "Koordinat"
                width: parent.width
                spacing: Theme.spacing
                Text {
                    text: qsTr("Enlem (°, kuzey artı)")
                    color: Theme.textOnCardSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                }
                CoordinateField {
                    objectName: "Enlem"
                    width: parent.width
                    shownText: page.step.Enlem_metni
                    onTyped: function(t) { page.step.Enlem_metni = t }
                    onCommitted: page.step.commit_coordinates()
                }
                Text {
                    text: qsTr("Boylam (°, doğu artı)")
                    color: Theme.textOnCardSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                }
                CoordinateField {
                    objectName: "Boylam"
                    width: parent.width
                    shownText: page.step.Boylam_metni
                    onTyped: function(t) { page.step.Boylam_metni = t }
                    onCommitted: page.step.commit_coordinates()
                }
                Text {
                    objectName: "koordinat_hata"
                    width: parent.width
                    visible: page.step.koordinat_hata !== ""
                    text: page.step.koordinat_hata
                    textFormat: Text.PlainText  // the user's text shown as typed, never as markup
                    wrapMode: Text.Wrap
                    color: Theme.errorOnLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupSmallSize
                }
                Item { width: 1; height: Theme.spacing }
                WizardButton {
                    objectName: "Button"
                    anchors.left: parent.left  // at the start of the line, mirrored right to left
                    width: Math.min(implicitWidth, parent.width)
                    primary: false
                    text: qsTr("Bu değerler nedir?")
                    onTriggered: UI.on_Button_pressed()
                }
            }
        }
    }

    Text {
        objectName: "p2_hata"
        anchors { left: parent.left; right: parent.right; bottom: buttons.top; margins: Theme.margin }
        visible: page.step.p2_hata !== ""
        text: page.step.p2_hata
        textFormat: Text.PlainText  // data shown as written, never as markup
        wrapMode: Text.Wrap
        color: Theme.closeHover
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fit(Theme.popupTextSize * 0.9)
    }

    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: Math.max(back.height, next.height)
        WizardButton {
            id: back
            objectName: "p2_1"
            anchors.left: parent.left
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            visible: UI.p2_1
            primary: false
            text: qsTr("Geri")
            onTriggered: UI.on_p2_1_pressed()
        }
        WizardButton {
            id: next
            objectName: "p2"
            anchors.right: parent.right
            width: Math.min(implicitWidth, (parent.width - Theme.spacing) / 2)
            text: qsTr("İleri")
            onTriggered: UI.on_p2_pressed()
        }
    }

    MessageDialog {
        objectName: "AcceptDialog"
        anchors.fill: parent
        visible: UI.koordinat_yardim
        title: qsTr("Enlem ve boylam")
        text: qsTr("Enlem, bir yerin Ekvator'dan kuzeye ya da güneye ne kadar uzak olduğunu derece "
                   + "olarak söyler: kuzeyde artı, güneyde eksi (İstanbul 41,0138). Boylam, "
                   + "Greenwich'ten doğuya ya da batıya uzaklıktır: doğuda artı, batıda eksi "
                   + "(İstanbul 28,9497).<br><br>Bu değerleri bir harita uygulamasında yerinize "
                   + "dokunarak öğrenebilirsiniz. Burada bir değeri değiştirirseniz vakitler seçili "
                   + "şehir için değil, girdiğiniz nokta için hesaplanır; saat dilimi ve rakım en "
                   + "yakın şehirden alınır. Listeden yeniden bir şehir seçmek şehri tekrar geçerli "
                   + "kılar.")
        onAccepted: UI.koordinat_yardim = false
    }
}
