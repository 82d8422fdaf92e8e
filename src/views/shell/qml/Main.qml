import QtQuick
import Orvanta.Core
import Orvanta.Setup
import Orvanta.Style

// The main window: frameless, transparent, always on top. Its content is laid out for the base
// size of the mode and scaled to the window with its proportions kept.
Window {
    id: window
    objectName: "orvanta"
    title: "Orvanta"
    visible: false
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 360
    height: 640

    Item {
        id: content
        objectName: "content"
        // The base size of the mode: 540 x 960, or 464 x 120 for the mini strip.
        width: ControlOR.minik ? Theme.miniBaseSize.width : Theme.baseSize.width
        height: ControlOR.minik ? Theme.miniBaseSize.height : Theme.baseSize.height
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)
        // A right-to-left language lays the screens out mirrored.
        LayoutMirroring.enabled: Language.right_to_left
        LayoutMirroring.childrenInherit: true

        // The text sizes keep to their minimum on screen at this scale.
        Binding { target: Theme; property: "viewScale"; value: content.scale }

        MiniStrip {}

        MainScreen {
            id: mainScreen
            anchors.fill: parent
            onShowMore: allTimes.open()
        }

        AllTimesPop {
            id: allTimes
            anchors.fill: parent
        }

        Wizard { anchors.fill: parent }

        AyarlarPop {}
        SeceneklerPop {}
        YazilarPop {}
        NotlarPop {}
        AboutPop {
            objectName: "HakkindaPop"
            title: qsTr("Program hakkında")
            text: ControlOR.hakkinda
            shown: ControlOR.HakkindaPop
            onCloseRequested: ControlOR.HakkindaPop = false
        }
        AboutPop {
            objectName: "HakkimizdaPop"
            title: qsTr("Hakkımızda")
            text: ControlOR.hakkimizda
            shown: ControlOR.HakkimizdaPop
            onCloseRequested: ControlOR.HakkimizdaPop = false
        }
        SifirciDialog {}
    }
}
