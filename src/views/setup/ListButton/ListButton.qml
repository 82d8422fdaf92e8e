import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Shell

// The searchable list button. `controller` is its orv::ListButton: the selection, the filter,
// the popup's state and geometry, and the filtered items as a model. The popup opens over the
// wizard (the nearest ancestor named "UI", else the root), inside the scaled content. The list
// view is made only while the popup is open and holds just the rows on screen.
//
// Keyboard: Enter or the space bar opens the popup with the focus in the filter field; there the
// arrow keys move through the list, Enter picks the highlighted item and Escape closes.
Item {
    id: root
    property var controller: null

    implicitHeight: Theme.popupTextSize * 2.4
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: controller ? controller.text : ""
    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()
    Keys.onSpacePressed: open()

    function overlayItem() {
        var p = root
        while (p.parent && p.objectName !== "UI") p = p.parent
        return p
    }
    function open() {
        if (!controller) return
        const l = overlayItem()
        popup.parent = l
        const at = root.mapToItem(l, 0, 0)
        controller.open_popup(Qt.rect(at.x, at.y, root.width, root.height), Qt.size(l.width, l.height))
    }

    // The button: the selected item's text.
    Rectangle {
        anchors.fill: parent
        radius: Theme.buttonRadius / 2
        color: area.containsMouse ? Theme.textSoft : Theme.popupBack
        border.color: root.activeFocus ? Theme.popupText : Theme.bgBaseLow
        border.width: root.activeFocus ? 3 : 2
    }
    Text {
        anchors { left: parent.left; right: chevron.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Theme.spacing
        text: root.Accessible.name
        elide: Text.ElideRight
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTextSize
        font.weight: Font.Bold
    }
    Text {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: "\u25BE"
        color: Theme.popupText
        font.pixelSize: Theme.popupTextSize
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: { root.forceActiveFocus(); root.open() }
    }

    Item {
        id: popup
        objectName: "Popup"
        visible: root.controller ? root.controller.Popup : false
        z: 95
        x: root.controller ? root.controller.popup_rect.x : 0
        y: root.controller ? root.controller.popup_rect.y : 0
        width: root.controller ? root.controller.popup_rect.width : 0
        height: root.controller ? root.controller.popup_rect.height : 0
        onVisibleChanged: if (visible) lineEdit.forceActiveFocus(); else root.forceActiveFocus()

        // A click beside the popup closes it.
        MouseArea {
            parent: popup.parent
            visible: popup.visible
            anchors.fill: parent
            z: 94
            onClicked: root.controller.close_popup()
        }

        Rectangle {
            id: panel
            objectName: "Panel"
            anchors.fill: parent
            radius: Theme.buttonRadius / 2
            color: Theme.popupBack
            border.color: Theme.bgBaseLow
            border.width: 2
            clip: true

            TextField {
                id: lineEdit
                objectName: "LineEdit"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
                placeholderText: qsTr("Ara…")
                text: root.controller ? root.controller.LineEdit : ""
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupTextSize
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextEdited: root.controller.LineEdit = text
                Keys.onDownPressed: if (list.item) list.item.incrementCurrentIndex()
                Keys.onUpPressed: if (list.item) list.item.decrementCurrentIndex()
                Keys.onReturnPressed: if (list.item && list.item.count > 0) root.controller.pick(list.item.currentIndex)
                Keys.onEnterPressed: if (list.item && list.item.count > 0) root.controller.pick(list.item.currentIndex)
                Keys.onEscapePressed: root.controller.close_popup()
            }

            Loader {
                id: list
                anchors {
                    left: parent.left; right: parent.right; top: lineEdit.bottom; bottom: parent.bottom
                    margins: Theme.spacing
                }
                active: popup.visible
                sourceComponent: ListView {
                    id: s
                    objectName: "s"
                    model: root.controller
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    highlightMoveDuration: 0
                    // Rows are made as they scroll into view; none are made ahead asynchronously that a
                    // filter change (a model reset) would then cancel.
                    cacheBuffer: 0
                    keyNavigationWraps: false
                    ScrollBar.vertical: ScrollBar {}
                    // The list opens where it was left (the wizard moves it back to the top).
                    property bool placed: false
                    Component.onCompleted: {
                        contentItem.objectName = "v"
                        contentY = originY + root.controller.s
                        placed = true
                    }
                    onContentYChanged: if (placed) root.controller.s = contentY - originY

                    delegate: Rectangle {
                        id: item
                        required property int index
                        required property string text
                        required property color modulation
                        objectName: "item"
                        width: ListView.view.width
                        height: Theme.popupTextSize * 2
                        readonly property color base: ListView.isCurrentItem || itemArea.containsMouse
                                                      ? Theme.textSoft : Theme.popupBack
                        // The marked item is dimmed as a whole: background and text alike.
                        color: Qt.rgba(base.r * modulation.r, base.g * modulation.g, base.b * modulation.b, base.a)
                        Text {
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                            anchors.leftMargin: Theme.spacing
                            text: item.text
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            color: Qt.rgba(Theme.popupText.r * item.modulation.r, Theme.popupText.g * item.modulation.g,
                                           Theme.popupText.b * item.modulation.b, Theme.popupText.a)
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.popupTextSize
                        }
                        MouseArea {
                            id: itemArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.controller.pick(item.index)
                        }
                    }
                }
            }
        }
    }
}
