// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Orvanta.Shell
import Orvanta.Style

// The drag handle: moves the window while the left button is held, from wherever the pointer goes.
MouseArea {
    id: area
    acceptedButtons: Qt.LeftButton
    hoverEnabled: true
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

    onPressed: (mouse) => Handles.tasiyici_press(mapToGlobal(mouse.x, mouse.y))
    onPositionChanged: (mouse) => { if (pressed) Handles.tasiyici_move(mapToGlobal(mouse.x, mouse.y)) }
    onReleased: Handles.tasiyici_release()
    onCanceled: Handles.tasiyici_release()

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.handleBack
        opacity: area.containsMouse || area.pressed ? 1 : 0.6
    }

    // Four arrows pointing out: the usual "move" sign.
    Shape {
        anchors.centerIn: parent
        width: 30
        height: 30
        ShapePath {
            strokeColor: area.containsMouse ? Theme.handleHover : Theme.handle
            strokeWidth: 3.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 15; startY: 1
            PathLine { x: 15; y: 29 }
            PathMove { x: 1; y: 15 }
            PathLine { x: 29; y: 15 }
            PathMove { x: 10; y: 6 }
            PathLine { x: 15; y: 1 }
            PathLine { x: 20; y: 6 }
            PathMove { x: 10; y: 24 }
            PathLine { x: 15; y: 29 }
            PathLine { x: 20; y: 24 }
            PathMove { x: 6; y: 10 }
            PathLine { x: 1; y: 15 }
            PathLine { x: 6; y: 20 }
            PathMove { x: 24; y: 10 }
            PathLine { x: 29; y: 15 }
            PathLine { x: 24; y: 20 }
        }
    }
}
