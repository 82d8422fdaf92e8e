// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Setup
import Orvanta.Style

// A drop-down choice among rows {label, value} (a controller's ChoiceModel). Its list opens over the
// wizard (inside the scaled content, so it scales with the window); a click beside it closes it.
// Closed, the arrow keys step through the rows and Enter or the space bar opens the list; open,
// the arrow keys move the highlight, Enter or the space bar chooses it and Escape or Tab closes
// the list without a choice. A long label wraps to further lines rather than lose its end.
Item {
    id: selector
    property ChoiceModel model: null
    // The chosen row's value; no row is marked while none holds it.
    property var currentValue
    readonly property int currentIndex: model ? model.index_of(currentValue) : -1
    // Reads the model's count, notified at every refill: the label follows a change of the language.
    readonly property string currentText: model && model.count > 0 && currentIndex >= 0 ? model.label_at(currentIndex) : ""
    readonly property int rows: model ? model.count : 0
    // The user chose a row (also the one already chosen).
    signal activated(int index, var value)

    implicitHeight: Math.max(Theme.popupTextSize * 2.2, label.implicitHeight + Theme.spacing)
    // The row the keyboard is on while the list is open.
    property int highlighted: -1
    readonly property bool opened: drop.visible
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: currentText

    function pick(i: int) { selector.activated(i, selector.model.value_at(i)) }
    function choose(i: int) {
        close()
        if (i >= 0 && i < selector.rows) pick(i)
    }
    function close() { drop.visible = false }
    function overlayItem(): Item {
        let p = selector
        while (p.parent && p.objectName !== "UI") p = p.parent
        return p
    }
    function open() {
        const l = overlayItem()
        drop.parent = l
        const at = selector.mapToItem(l, 0, selector.height)
        drop.width = selector.width
        const wanted = Math.min(selector.rows * rowHeight, l.height - 2 * Theme.margin)
        drop.height = wanted
        drop.x = at.x
        // Below the selector when it fits, else above it.
        drop.y = at.y + wanted <= l.height ? at.y : Math.max(0, at.y - selector.height - wanted)
        highlighted = Math.max(0, currentIndex)
        drop.visible = true
        list.positionViewAtIndex(highlighted, ListView.Contain)
    }
    readonly property real rowHeight: Theme.popupTextSize * 2

    function move(step: int) {
        highlighted = Math.max(0, Math.min(selector.rows - 1, highlighted + step))
        list.positionViewAtIndex(highlighted, ListView.Contain)
    }
    Keys.onUpPressed: opened ? move(-1) : (currentIndex > 0 ? pick(currentIndex - 1) : undefined)
    Keys.onDownPressed: opened ? move(1) : (currentIndex < rows - 1 ? pick(currentIndex + 1) : undefined)
    Keys.onReturnPressed: opened ? choose(highlighted) : open()
    Keys.onEnterPressed: opened ? choose(highlighted) : open()
    Keys.onSpacePressed: opened ? choose(highlighted) : open()
    Keys.onEscapePressed: function(event) {
        // Open, Escape closes the list only; closed, it goes on to the wizard (which cancels).
        if (opened) close()
        else event.accepted = false
    }
    onActiveFocusChanged: if (!activeFocus) close()

    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonRadius / 2
        color: Theme.popupBack
        border.color: selector.activeFocus ? Theme.popupText : Theme.bgBaseLow
        border.width: selector.activeFocus ? 3 : 2
    }
    Text {
        id: label
        anchors { left: parent.left; right: chevron.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing / 2
        text: selector.currentText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTextSize
    }
    Text {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: "\u25BE"
        color: Theme.popupText
        font.pixelSize: Theme.popupTextSize
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: { selector.forceActiveFocus(); selector.open() }
    }

    // The open list, with a catcher for clicks beside it.
    Item {
        id: drop
        visible: false
        z: 90
        MouseArea {
            parent: drop.parent
            visible: drop.visible
            anchors.fill: parent
            z: 89
            onClicked: drop.visible = false
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.buttonRadius / 2
            color: Theme.popupBack
            border.color: Theme.bgBaseLow
            border.width: 2
            clip: true
            ListView {
                id: list
                anchors.fill: parent
                anchors.margins: 2
                model: selector.model
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string label
                    readonly property bool chosen: index === selector.currentIndex
                    width: ListView.view.width
                    height: Math.max(selector.rowHeight, rowText.implicitHeight + Theme.spacing)
                    color: chosen ? Theme.bgBaseLow
                           : (rowArea.containsMouse ? Theme.textSoft : "transparent")
                    // The keyboard's row: a ring in the focus colour of the light cards.
                    border.width: index === selector.highlighted ? Theme.focusWidth : 0
                    border.color: chosen ? Theme.focusRing : Theme.focusRingOnLight
                    Text {
                        id: rowText
                        anchors { left: parent.left; right: parent.right; margins: Theme.spacing; verticalCenter: parent.verticalCenter }
                        text: row.label
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: row.chosen ? Theme.text : Theme.popupText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.popupTextSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: selector.choose(row.index)
                    }
                }
            }
        }
    }
}
