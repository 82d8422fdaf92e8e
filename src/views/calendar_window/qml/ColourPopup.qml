// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Orvanta.Calendar
import Orvanta.Style

// The colour-category popup: the heading, one line per observance category (a swatch and a check
// box) in the scrolling list `settings_box`, and "Kapat". A tick reports the new state to the
// controller, which switches the category at once; the ticks themselves always show the
// controller's states.
Popup {
    id: popup
    objectName: "RenklerPop"
    property Takvimcik controller: null

    width: CalendarStyle.popupSize.width
    height: CalendarStyle.popupSize.height
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: CalendarStyle.popupMargin
    // Escape and a press outside close it: the popup's default closePolicy.
    visible: controller ? controller.colour_popup_open : false
    onClosed: if (controller && controller.colour_popup_open) controller.close_colour_popup()

    // One line of the list: the category's swatch and its check box.
    component CategoryLine: RowLayout {
        id: line
        // The model's roles of the category's row.
        required property int index
        required property string categoryId
        required property string name
        required property color swatch
        required property bool checked
        // The user ticked or cleared the box.
        signal toggled(int index, bool on)

        Layout.fillWidth: true
        Layout.leftMargin: CalendarStyle.popupInset
        spacing: CalendarStyle.lineSpacing

        Rectangle {
            Layout.preferredWidth: CalendarStyle.swatchSize.width
            Layout.preferredHeight: CalendarStyle.swatchSize.height
            Layout.alignment: Qt.AlignVCenter
            radius: CalendarStyle.swatchRadius
            color: line.swatch
            enabled: false
        }
        CheckBox {
            id: box
            objectName: "category_" + line.categoryId
            Layout.fillWidth: true
            focusPolicy: Qt.NoFocus
            checked: line.checked
            text: line.name
            onToggled: line.toggled(line.index, box.checked)
            topPadding: CalendarStyle.checkPadding
            bottomPadding: CalendarStyle.checkPadding
            indicator: Rectangle {
                x: box.leftPadding
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: CalendarStyle.checkIndicator
                implicitHeight: CalendarStyle.checkIndicator
                radius: CalendarStyle.checkRadius
                color: box.checked ? CalendarStyle.buttonActive : "transparent"
                border.width: 1.5
                border.color: box.checked ? CalendarStyle.buttonActive : CalendarStyle.textSoft
                // The tick.
                Text {
                    anchors.centerIn: parent
                    visible: box.checked
                    text: "\u2713"
                    color: CalendarStyle.text
                    font.pixelSize: parent.height * 0.85
                    font.bold: true
                }
            }
            contentItem: Text {
                leftPadding: box.indicator.width + box.spacing
                text: box.text
                font.family: CalendarStyle.fontFamily
                font.pixelSize: CalendarStyle.checkTextSize
                color: CalendarStyle.text
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    background: Rectangle {
        radius: CalendarStyle.popupRadius
        color: CalendarStyle.popupBack
        border.color: CalendarStyle.popupBorder
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: CalendarStyle.spacing

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: CalendarStyle.popupInset
            Layout.topMargin: CalendarStyle.smallSpacing
            text: qsTr("Renk kategorileri")
            font.family: CalendarStyle.fontFamily
            font.pixelSize: CalendarStyle.popupTitleSize
            font.weight: Font.DemiBold
            color: CalendarStyle.text
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            // The categories are more than the popup shows at once: the bar says there is more.
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                objectName: "settings_box"
                width: parent.width
                spacing: CalendarStyle.smallSpacing

                Repeater {
                    model: popup.controller ? popup.controller.categories : null
                    CategoryLine {
                        onToggled: (row, on) => popup.controller.toggle_category(row, on)
                    }
                }
            }
        }

        ModeButton {
            objectName: "Kapat"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: CalendarStyle.smallSpacing
            text: qsTr("Kapat")
            onClicked: popup.controller.close_colour_popup()
        }
    }
}
