// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Platform
import Orvanta.Setup
import Orvanta.Shell
import Orvanta.Style

// The main window: frameless, transparent, always on top. Its content is laid out for the base
// size of the mode and scaled to the window with its proportions kept.
Window {
    id: window
    objectName: "orvanta"
    title: "Orvanta"
    visible: false
    color: "transparent"
    // Distinct bits, so that their sum is their union: the QML compiler of Qt 6.4 compiles no "|".
    flags: Qt.Window + Qt.FramelessWindowHint + Qt.WindowStaysOnTopHint
    // The size is the start-up's (360 x 640, then the stored one), set from C++ before it shows.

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
            covered: UI.visible
            onShowMore: ControlOR.AllTimesPop = true
        }

        // The popups and the wizard are made the first time they are wanted, not before the
        // first frame; once made they stay, with what they hold.
        component Kept: Loader {
            property bool wanted: false
            anchors.fill: parent
            active: false
            onWantedChanged: if (wanted) active = true
            Component.onCompleted: if (wanted) active = true
        }

        Kept { z: 20; wanted: ControlOR.AllTimesPop; sourceComponent: AllTimesPop {} }

        Kept {
            wanted: UI.visible
            sourceComponent: Wizard {}
        }

        Kept { z: 15; wanted: ControlOR.AyarlarPop; sourceComponent: AyarlarPop {} }
        Kept { z: 20; wanted: ControlOR.SeceneklerPop; sourceComponent: SeceneklerPop {} }
        Kept { z: 20; wanted: ControlOR.YazilarPop; sourceComponent: YazilarPop {} }
        Kept { z: 20; wanted: ControlOR.Notlar; sourceComponent: NotesPop {} }
        Kept {
            z: 20
            wanted: ControlOR.HakkindaPop
            sourceComponent: AboutPop {
                objectName: "HakkindaPop"
                title: qsTr("Program hakkında")
                text: ControlOR.hakkinda
                shown: ControlOR.HakkindaPop
                onCloseRequested: ControlOR.HakkindaPop = false
            }
        }
        Kept {
            z: 20
            wanted: ControlOR.HakkimizdaPop
            sourceComponent: AboutPop {
                objectName: "HakkimizdaPop"
                title: qsTr("Hakkımızda")
                text: ControlOR.hakkimizda
                shown: ControlOR.HakkimizdaPop
                onCloseRequested: ControlOR.HakkimizdaPop = false
            }
        }
        Kept { z: 30; wanted: ControlOR.Sifirci; sourceComponent: ResetDialog {} }
    }
}
