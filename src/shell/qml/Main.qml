import QtQuick
import Orvanta.Core

// The main window: frameless, transparent, always on top. Its content is laid out for the base
// size of the mode and scaled to the window with the aspect kept.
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
        width: Theme.baseSize.width
        height: Theme.baseSize.height
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)

        MainScreen {
            id: mainScreen
            anchors.fill: parent
            onShowMore: allTimes.open()
        }

        AllTimesPop {
            id: allTimes
            anchors.fill: parent
        }
    }
}
