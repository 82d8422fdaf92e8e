// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

Window {
    width: 360
    height: 640
    visible: true
    title: "Floor"
    color: "transparent"
    // Distinct bits, so that their sum is their union: the QML compiler of Qt 6.4 compiles no "|".
    flags: Qt.FramelessWindowHint + Qt.WindowStaysOnTopHint

    Text {
        anchors.centerIn: parent
        text: "12:00"
        font.pixelSize: 48
        color: "white"
    }
}
