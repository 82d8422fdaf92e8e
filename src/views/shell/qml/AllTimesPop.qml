import QtQuick
import Orvanta.Core
import Orvanta.Style

// The all-times table over the main screen; a click beside it or on its cross closes it.
Item {
    id: pop
    objectName: "AllTimesPop"
    visible: false

    function open() { visible = true }
    function close() { visible = false }

    MouseArea {
        anchors.fill: parent
        onClicked: pop.close()
        Rectangle {
            anchors.fill: parent
            radius: Theme.bgRadius
            color: Theme.popupBackdrop
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: Theme.popupInset
        radius: Theme.popupRadius
        color: Theme.popupBack

        MouseArea { anchors.fill: parent }  // clicks on the card stay on it

        Text {
            id: title
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.popupInset
            text: qsTr("Tüm Vakitler")
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupTitleSize
            font.weight: Font.Bold
        }

        CloseButton {
            objectName: "AllTimesClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.popupCloseInset
            width: Theme.popupCloseSize
            height: Theme.popupCloseSize
            glyph: Theme.popupText
            glyphHover: Theme.text
            back: Theme.popupCloseBack
            onClicked: pop.close()
        }

        Flickable {
            id: flick
            anchors.fill: parent
            anchors.topMargin: Theme.popupBodyTop
            anchors.leftMargin: Theme.popupPadding
            anchors.rightMargin: Theme.popupPadding
            anchors.bottomMargin: Theme.popupPadding
            contentHeight: table.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: table
                objectName: "AllTimesTable"
                width: flick.width
                // A long label wraps inside its cell rather than pushing the times past the edge.
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: ControlOR.AllTimesPop
                color: Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
            }
        }
    }
}
