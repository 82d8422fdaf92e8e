import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Core
import Orvanta.Style

// p3: the time zone, the device's or a fixed offset from UTC. Enter goes on.
Item {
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

    Column {
        objectName: "Zaman Dilimi"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; margins: Theme.margin }
        spacing: Theme.spacing

        Switch {
            id: cihaz
            objectName: "cihaz"
            width: parent.width
            text: qsTr("Cihazın saat dilimini kullan")
            checked: UI.cihaz
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
            onToggled: UI.cihaz = checked
            indicator: Rectangle {
                // At the start of the line: on the right in a right-to-left page.
                x: cihaz.mirrored ? cihaz.width - width - cihaz.rightPadding : cihaz.leftPadding
                y: (cihaz.height - height) / 2
                implicitWidth: Theme.popupTextSize * 2.6
                implicitHeight: Theme.popupTextSize * 1.4
                radius: height / 2
                color: cihaz.checked ? Theme.bgBaseLow : Theme.switchTrackOff
                border.color: cihaz.visualFocus ? Theme.popupText : Theme.bgBaseLow
                border.width: 2
                Rectangle {
                    width: parent.height - 8
                    height: width
                    radius: width / 2
                    y: 4
                    x: cihaz.checked !== cihaz.mirrored ? parent.width - width - 4 : 4
                    color: Theme.switchKnob
                }
            }
            contentItem: Text {
                leftPadding: cihaz.mirrored ? 0 : cihaz.indicator.width + cihaz.spacing
                rightPadding: cihaz.mirrored ? cihaz.indicator.width + cihaz.spacing : 0
                horizontalAlignment: Text.AlignLeft
                text: cihaz.text
                font: cihaz.font
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignVCenter
                color: Theme.popupText
            }
        }
        Text {
            width: parent.width
            text: qsTr("Açıkken yaz saati geçişleri kendiliğinden izlenir. Bilgisayarınızın saati "
                       + "başka bir yere göre ayarlıysa kapatıp saat farkını kendiniz girin.")
            wrapMode: Text.Wrap
            color: Theme.textOnCardSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupSmallSize
        }
        Item { width: 1; height: Theme.spacing }
        Text {
            text: qsTr("UTC'ye göre saat farkı (saat)")
            color: Theme.textOnCardSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
        }
        NumberBox {
            objectName: "Zaman"
            width: parent.width
            realFrom: -12; realTo: 14; realStep: 0.25; decimals: 2
            realValue: UI.Zaman
            enabled: !UI.Zaman_readonly
            onEdited: function(v) { UI.Zaman = v }
        }
    }

    Item {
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
