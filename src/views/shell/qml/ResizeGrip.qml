// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Orvanta.Shell
import Orvanta.Style

// The resize grip of the normal mode: 9:16 steps of 16 pixels while the left button is held.
MouseArea {
    id: area
    acceptedButtons: Qt.LeftButton
    hoverEnabled: true
    cursorShape: Qt.SizeFDiagCursor

    onPressed: (mouse) => Handles.resize_press(mapToGlobal(mouse.x, mouse.y))
    onPositionChanged: (mouse) => { if (pressed) Handles.resize_move(mapToGlobal(mouse.x, mouse.y)) }
    onReleased: Handles.resize_release()
    onCanceled: Handles.resize_release()

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: area.containsMouse ? Theme.handleHover : Theme.handle
            strokeWidth: 3.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: area.width - 8; startY: 12
            PathLine { x: 12; y: area.height - 8 }
            PathMove { x: area.width - 8; y: 24 }
            PathLine { x: 24; y: area.height - 8 }
            PathMove { x: area.width - 8; y: 36 }
            PathLine { x: 36; y: area.height - 8 }
        }
    }
}
