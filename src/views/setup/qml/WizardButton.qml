import QtQuick
import Orvanta.Style

// A text button of the wizard: filled for the way forward, outlined for the way back. Enter and
// the space bar press it when it has the keyboard focus.
Item {
    id: button
    property alias text: label.text
    property bool primary: true
    signal triggered()

    implicitWidth: Math.max(label.implicitWidth + 2 * Theme.margin, Theme.handleSize * 2)
    implicitHeight: label.implicitHeight + Theme.spacing * 2
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: triggered()
    Keys.onReturnPressed: triggered()
    Keys.onEnterPressed: triggered()
    Keys.onSpacePressed: triggered()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.primary ? (area.containsMouse ? Theme.bgBase : Theme.bgBaseLow) : "transparent"
        border.color: button.activeFocus ? Theme.popupText : Theme.bgBaseLow
        border.width: button.activeFocus ? 3 : 2
    }

    Text {
        id: label
        anchors.centerIn: parent
        color: button.primary ? Theme.text : Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTextSize
        font.weight: Font.Bold
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { button.forceActiveFocus(); button.triggered() }
    }
}
