import QtQuick
import Orvanta.Core
import Orvanta.Shell

// The setup wizard over the main screen: five pages, one shown at a time, as the controller UI
// says. Lists and messages open inside this item, so they scale with the window.
Item {
    id: wizard
    objectName: "UI"
    visible: UI.visible

    // The main screen behind stays out of reach.
    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: function(w) { w.accepted = true } }

    Rectangle {
        anchors.fill: parent
        radius: Theme.bgRadius
        color: Theme.popupBack
        border.color: Theme.bgBorder
        border.width: 2
    }

    WelcomePage { objectName: "p1"; anchors.fill: parent; visible: UI.p1 }
    PlacePage { objectName: "p2"; anchors.fill: parent; visible: UI.p2 }
    ZonePage { objectName: "p3"; anchors.fill: parent; visible: UI.p3 }
    ChoicePage { objectName: "p4"; anchors.fill: parent; visible: UI.p4 }
    AdvancedPage { objectName: "p5"; anchors.fill: parent; visible: UI.p5 }

    WizardButton {
        objectName: "vazgec"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        visible: UI.vazgec
        primary: false
        text: qsTr("Vazgeç")
        onTriggered: UI.on_vazgec_pressed()
    }

    MessageDialog {
        objectName: "KayitHatasi"
        anchors.fill: parent
        visible: UI.kayit_hatasi !== ""
        title: qsTr("Ayarlar kaydedilemedi")
        text: UI.kayit_hatasi
        onAccepted: UI.on_kayit_hatasi_accepted()
    }
}
