import QtQuick
import Orvanta.Core
import Orvanta.Style

// p4: finish now with the recommended calculation, or look at the advanced settings first.
// Enter finishes.
Item {
    onVisibleChanged: if (visible) finish.forceActiveFocus()
    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.margins: Theme.margin * 1.5
        spacing: Theme.margin

        Text {
            width: parent.width
            text: qsTr("Neredeyse bitti")
            horizontalAlignment: Text.AlignHCenter
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTitleSize * 1.2
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            text: qsTr("Vakitler önerilen ayarlarla hesaplanacak. Hesaplama yöntemini, temkin "
                       + "sürelerini veya takvimi kendiniz seçmek isterseniz gelişmiş ayarlara geçin.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            color: Theme.textOnCardSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTextSize
        }
        WizardButton {
            id: finish
            objectName: "bitir"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            text: qsTr("Bitir")
            onTriggered: UI.on_bitir_pressed()
        }
        WizardButton {
            objectName: "p4"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            primary: false
            text: qsTr("Gelişmiş ayarlar")
            onTriggered: UI.on_p4_pressed()
        }
        WizardButton {
            objectName: "p4_3"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            primary: false
            text: qsTr("Geri")
            onTriggered: UI.on_p4_3_pressed()
        }
    }
}
