import QtQuick

// A rounded text button in the screen's style.
MouseArea {
    id: area
    property alias text: label.text
    implicitWidth: label.implicitWidth + 2 * Theme.buttonPaddingX
    implicitHeight: label.implicitHeight + 2 * Theme.buttonPaddingY
    acceptedButtons: Qt.LeftButton
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    Accessible.role: Accessible.Button
    Accessible.name: label.text

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: area.containsMouse ? Theme.buttonBackHover : Theme.buttonBack
        border.color: Theme.cardBorder
        border.width: Theme.buttonBorderWidth
    }

    Text {
        id: label
        anchors.centerIn: parent
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonTextSize
        font.weight: Font.Bold
    }
}
