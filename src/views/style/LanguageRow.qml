// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Style

// A row of language buttons, each named in its own language; the chosen one is filled. The
// languages are {code, name} records (Language.languages, or a view's own choices); `current` is
// the chosen code. Each button
// is as wide as its name needs; where the row would be wider than `maximumWidth` (a small
// window, whose texts keep their minimum size), it wraps. Tab reaches each button; Space or
// Enter chooses, the arrow keys move along the row. The row keeps its order and place in every
// language, so that it does not move under the pointer when the language changes.
Flow {
    id: row
    property real maximumWidth: parent ? parent.width : 1e9
    readonly property real naturalWidth: row.widthOf(0, spacing * Math.max(0, buttons.count - 1))
    // The buttons' widths from `first` on, added to `sum`.
    function widthOf(first: int, sum: real): real {
        for (; first < buttons.count; ++first) {
            if (buttons.itemAt(first)) sum += buttons.itemAt(first).width
        }
        return sum
    }
    // Moves the keyboard focus to the button at `index`, when there is one.
    function focusButton(index: int) {
        if (buttons.itemAt(index)) buttons.itemAt(index).forceActiveFocus()
    }
    width: Math.min(naturalWidth, maximumWidth)
    // The choices: {code, name} records.
    property var languages: []
    property string current
    // A name per button, for the tests and the accessibility tools: prefix + the row's index.
    property string namePrefix: "Dil"
    // The narrowest a button is (a short name still gets a button this wide).
    property real buttonWidth: Theme.languageWidth
    signal chosen(int index, string code)

    spacing: Theme.spacing / 2
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Repeater {
        id: buttons
        model: NamedChoices { choices: row.languages }
        MouseArea {
            id: language
            required property int index
            required property string code
            required property string name
            readonly property bool on: row.current === code
            objectName: row.namePrefix + index
            width: Math.max(row.buttonWidth, nameText.implicitWidth + Theme.spacing)
            height: Theme.switchHeight + Theme.spacing
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.RadioButton
            Accessible.name: name
            Accessible.checked: on
            Accessible.onPressAction: row.chosen(index, code)
            activeFocusOnTab: true
            onClicked: row.chosen(index, code)
            Keys.onSpacePressed: row.chosen(index, code)
            Keys.onReturnPressed: row.chosen(index, code)
            Keys.onEnterPressed: row.chosen(index, code)
            Keys.onRightPressed: row.focusButton(index + 1)
            Keys.onLeftPressed: row.focusButton(index - 1)
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: language.on ? Theme.switchOn : Theme.switchOff
            }
            // The keyboard focus, outside the button: 3:1 and more against the light card.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.focusGap
                visible: language.activeFocus
                radius: height / 2
                color: "transparent"
                border.color: Theme.focusRingOnLight
                border.width: Theme.focusWidth
            }
            Text {
                id: nameText
                anchors.centerIn: parent
                text: language.name
                color: language.on ? Theme.text : Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupSmallSize
                font.weight: Font.Bold
            }
        }
    }
}
