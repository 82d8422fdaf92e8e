// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Setup
import Orvanta.Style

// The searchable list button. `controller` is its orv::ListButton: the selection, the filter,
// the popup's state and placement settings, and the filtered items as a model. The popup opens
// over the wizard (the nearest ancestor named "UI", else the root), inside the scaled content, at
// the button. The list view is made only while the popup is open and holds just the rows on
// screen.
//
// Keyboard: Enter or the space bar opens the popup with the focus in the filter field; there the
// arrow keys move through the list, Enter picks the highlighted item and Escape closes.
Item {
    id: root
    property ListButtonModel controller: null

    implicitHeight: Theme.popupTextSize * 2.4
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: controller ? controller.text : ""
    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()
    Keys.onSpacePressed: open()

    function overlayItem(): Item {
        let p = root
        while (p.parent && p.objectName !== "UI") p = p.parent
        return p
    }
    function open() {
        if (!root.controller) return
        const area = overlayItem()
        popup.parent = area
        const at = root.mapToItem(area, 0, 0)
        popup.button = Qt.rect(at.x, at.y, root.width, root.height)
        root.controller.open_popup()
    }
    // The popup's rectangle over an area of areaWidth x areaHeight for the button's rectangle
    // `button` in the area's coordinates, by the controller's settings (y_auto, x_auto, y_mult,
    // x_mult). Both sides follow the button's width: a tall list needs room whatever the
    // button's height.
    function placement(button: rect, areaWidth: real, areaHeight: real): rect {
        if (!root.controller) return Qt.rect(button.x, button.y, 0, 0)
        const wanted = Qt.size(button.width * root.controller.x_mult, button.width * root.controller.y_mult)
        const h = root.controller.y_auto ? Math.min(wanted.height, areaHeight) : wanted.height
        const w = root.controller.x_auto ? Math.min(wanted.width, areaWidth) : wanted.width
        return Qt.rect(root.controller.x_auto ? button.x - Math.max(0, button.x + w - areaWidth) : button.x,
                       root.controller.y_auto ? button.y - Math.max(0, button.y + h - areaHeight) : button.y,
                       w, h)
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
        anchors.rightMargin: Theme.spacing / 2
        // At the start of the line in either direction, a Latin name in a right-to-left page too.
        horizontalAlignment: Text.AlignLeft
        text: root.Accessible.name
        textFormat: Text.PlainText  // data shown as written, never as markup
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
        // The button's rectangle in the coordinates of the area the popup opens over, taken at
        // the opening.
        property rect button
        readonly property rect placed: root.placement(button, parent ? parent.width : 0,
                                                      parent ? parent.height : 0)
        x: placed.x
        y: placed.y
        width: placed.width
        height: placed.height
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
                Keys.onDownPressed: if (list.view) list.view.incrementCurrentIndex()
                Keys.onUpPressed: if (list.view) list.view.decrementCurrentIndex()
                Keys.onReturnPressed: if (list.view && list.rows > 0) root.controller.pick(list.current)
                Keys.onEnterPressed: if (list.view && list.rows > 0) root.controller.pick(list.current)
                Keys.onEscapePressed: root.controller.close_popup()
            }

            // The list view, made while the popup is open. (An Instantiator, not a Loader: Qt 6.4's
            // Loader cannot make this file's bound components.)
            Item {
                id: list
                // The list view while the popup is open, else null.
                property ListView view: null
                // The view's row count and current row, as the view itself reports them.
                property int rows: 0
                property int current: -1
                anchors {
                    left: parent.left; right: parent.right; top: lineEdit.bottom; bottom: parent.bottom
                    margins: Theme.spacing
                }
                // The filter matches no item.
                Text {
                    objectName: "no_match"
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
                    visible: root.controller ? root.controller.no_match : false
                    text: qsTr("Eşleşen yer yok")
                    wrapMode: Text.Wrap
                    color: Theme.popupTextSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                }
                Instantiator {
                    active: popup.visible
                    ListView {
                        id: s
                        objectName: "s"
                        parent: list
                        anchors.fill: parent
                        model: root.controller
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        highlightMoveDuration: 0
                        // Rows are made as they scroll into view; none are made ahead
                        // asynchronously that a filter change (a model reset) would then cancel.
                        cacheBuffer: 0
                        keyNavigationWraps: false
                        ScrollBar.vertical: ScrollBar {}
                        // The list opens where it was left (the wizard moves it back to the top).
                        property bool placed: false
                        // The rows' container, named for the tests that look into it.
                        Binding { target: s.contentItem; property: "objectName"; value: "v" }
                        Component.onCompleted: {
                            contentY = originY + root.controller.s
                            placed = true
                            list.rows = count
                            list.current = currentIndex
                            list.view = s
                        }
                        onContentYChanged: if (placed) root.controller.s = contentY - originY
                        onCountChanged: list.rows = count
                        onCurrentIndexChanged: list.current = currentIndex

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
                                textFormat: Text.PlainText  // data shown as written, never as markup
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
}
