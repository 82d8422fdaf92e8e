pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Style

// A drop-down choice among rows {label, value} (a controller's list). Its list opens over the
// wizard (inside the scaled content, so it scales with the window); a click beside it closes it.
// The arrow keys step through the rows, Enter and the space bar open the list.
Item {
    id: selector
    property var model: []
    // The chosen row's value; no row is marked while none holds it.
    property var currentValue
    readonly property int currentIndex: indexOfValue(currentValue)
    readonly property string currentText: currentIndex >= 0 ? model[currentIndex].label : ""
    // The user chose a row (also the one already chosen).
    signal activated(int index, var value)

    implicitHeight: Theme.popupTextSize * 2.2
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: currentText

    function indexOfValue(v) {
        for (let i = 0; i < model.length; ++i)
            if (model[i].value === v) return i
        return -1
    }
    function pick(i) { selector.activated(i, model[i].value) }
    function choose(i) {
        drop.visible = false
        pick(i)
    }
    function overlayItem() {
        var p = selector
        while (p.parent && p.objectName !== "UI") p = p.parent
        return p
    }
    function open() {
        const l = overlayItem()
        drop.parent = l
        const at = selector.mapToItem(l, 0, selector.height)
        drop.width = selector.width
        const wanted = Math.min(model.length * rowHeight, l.height - 2 * Theme.margin)
        drop.height = wanted
        drop.x = at.x
        // Below the selector when it fits, else above it.
        drop.y = at.y + wanted <= l.height ? at.y : Math.max(0, at.y - selector.height - wanted)
        drop.visible = true
    }
    readonly property real rowHeight: Theme.popupTextSize * 2

    Keys.onUpPressed: if (currentIndex > 0) pick(currentIndex - 1)
    Keys.onDownPressed: if (currentIndex < model.length - 1) pick(currentIndex + 1)
    Keys.onReturnPressed: open()
    Keys.onSpacePressed: open()

    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonRadius / 2
        color: Theme.popupBack
        border.color: selector.activeFocus ? Theme.popupText : Theme.bgBaseLow
        border.width: selector.activeFocus ? 3 : 2
    }
    Text {
        anchors { left: parent.left; right: chevron.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Theme.spacing
        text: selector.currentText
        elide: Text.ElideRight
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
                anchors.fill: parent
                anchors.margins: 2
                model: selector.model
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    required property int index
                    required property var modelData
                    width: ListView.view.width
                    height: selector.rowHeight
                    color: index === selector.currentIndex ? Theme.bgBase
                           : (rowArea.containsMouse ? Theme.textSoft : "transparent")
                    Text {
                        anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                        text: parent.modelData.label
                        color: Theme.popupText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.popupTextSize
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: selector.choose(parent.index)
                    }
                }
            }
        }
    }
}
