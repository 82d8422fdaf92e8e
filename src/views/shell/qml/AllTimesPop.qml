// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Orvanta.Shell
import Orvanta.Style

// The all-times table over the main screen: a list of label and time, the label eliding and the
// time never, the row of the period in force highlighted and the next one marked. On a day
// without sunrise or sunset a line above the list says so. A click beside it, its cross or
// Escape closes it.
PopupCard {
    id: pop
    objectName: "AllTimesPop"
    title: qsTr("Tüm Vakitler")
    initialFocus: list

    shown: ControlOR.AllTimesPop
    function open() { ControlOR.AllTimesPop = true }
    function close() { ControlOR.AllTimesPop = false }
    onCloseRequested: close()

    // The method whose times the table lists.
    Text {
        id: methodLine
        objectName: "AllTimesMethod"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: text.length > 0 ? implicitHeight + Theme.spacing / 2 : 0
        elide: Text.ElideRight
        text: ControlOR.screen.yontem
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupSmallSize
    }

    Rectangle {
        id: polar
        objectName: "kutupNotu"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: methodLine.bottom
        visible: ControlOR.screen.kutup.length > 0
        height: visible ? polarText.implicitHeight + 2 * Theme.tableRowPadding : 0
        radius: Theme.menuEntryRadius
        color: Theme.polarBack

        Text {
            id: polarText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.tableRowPadding
            text: ControlOR.screen.kutup
            wrapMode: Text.WordWrap
            color: Theme.polarText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.popupSmallSize
            font.weight: Font.DemiBold
        }
    }

    ListView {
        id: list
        objectName: "AllTimesTable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: polar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: polar.visible ? Theme.spacing : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: ControlOR.screen.tablo
        keyNavigationEnabled: true
        Keys.onEscapePressed: pop.close()
        // The arrows and the page keys scroll the table (its rows are not chosen one by one).
        function scrollBy(dy: real) { contentY = Math.max(0, Math.min(contentHeight - height, contentY + dy)) }
        Keys.onUpPressed: scrollBy(-Theme.menuEntryHeight)
        Keys.onDownPressed: scrollBy(Theme.menuEntryHeight)
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_PageUp) { scrollBy(-height * 0.9); event.accepted = true }
            else if (event.key === Qt.Key_PageDown) { scrollBy(height * 0.9); event.accepted = true }
            else if (event.key === Qt.Key_Home) { contentY = 0; event.accepted = true }
            else if (event.key === Qt.Key_End) { scrollBy(contentHeight); event.accepted = true }
        }

        ScrollBar.vertical: ScrollBar {
            objectName: "AllTimesScroll"
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: Rectangle {
            id: row
            required property string label
            required property string value
            required property bool blank
            required property bool stripe
            required property bool current
            required property bool next
            objectName: "row"
            width: list.width - (list.ScrollBar.vertical.visible ? list.ScrollBar.vertical.width : 0)
            height: blank ? Theme.tableBlankHeight : Math.max(labelText.implicitHeight, valueText.implicitHeight)
                                                     + Theme.tableRowPadding
            radius: Theme.menuEntryRadius / 2
            color: current ? Theme.tableCurrent : (stripe && !blank ? Theme.tableStripe : "transparent")

            // The next period: a bar at the row's start.
            Rectangle {
                visible: row.next
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.tableNextBar
                height: parent.height * 0.7
                radius: width / 2
                color: Theme.tableNext
            }

            Text {
                id: labelText
                objectName: "label"
                visible: !row.blank
                anchors.left: parent.left
                anchors.right: valueText.left
                anchors.leftMargin: Theme.tableRowPadding + Theme.tableNextBar
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: row.label
                // Both sides wrap rather than lose their ends (a long place name, a long label).
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                color: row.current ? Theme.tableCurrentText : Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
                font.weight: row.current || row.next ? Font.Bold : Font.DemiBold
            }

            Text {
                id: valueText
                objectName: "value"
                visible: !row.blank
                anchors.right: parent.right
                anchors.rightMargin: Theme.tableRowPadding
                anchors.verticalCenter: parent.verticalCenter
                // The value takes its full width up to 60 % of the row, and wraps beyond it; the
                // label keeps the rest.
                width: Math.min(implicitWidth, row.width * 0.6)
                horizontalAlignment: Text.AlignRight
                text: row.value
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: row.current ? Theme.tableCurrentText : Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
                font.weight: Font.Bold
            }
        }
    }
}
