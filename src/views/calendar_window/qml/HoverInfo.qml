// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Calendar
import Orvanta.Style

// The hover panel `CalendarHoverInfo`: 380 wide, above everything else, with the weekday, Hijri
// and Gregorian lines of the cell under the pointer and the day's observances in the hover font.
// It stands beside the cell, under its row or, where the dialog has no room below, above it, so
// that the cell and its row stay in view; without a cell, in the dialog's centre. Each line that
// is not "" has its own height; each keeps `padding` clear of the panel's edges and rounded
// corners, shrinking its font (and at last wrapping) to stay inside in every language. It takes
// no mouse input.
Rectangle {
    id: panel
    objectName: "CalendarHoverInfo"
    property CalendarHoverInfo info: null
    property Item cell: null
    readonly property real padding: 14
    readonly property real gap: 6
    readonly property list<string> lines: info ? info.lines : []
    readonly property point cellAt: cell ? cell.mapToItem(parent, 0, 0) : Qt.point(0, 0)

    width: Math.min(CalendarStyle.hoverSize.width, parent.width - 2 * gap)
    height: padding + Math.max(1, lines.length) * CalendarStyle.hoverLineHeight
            + (Math.max(1, lines.length) - 1) * column.spacing
    x: !cell ? (parent.width - width) / 2
       : Math.max(gap, Math.min(parent.width - width - gap, cellAt.x + (cell.width - width) / 2))
    y: !cell ? (parent.height - height) / 2
       : cellAt.y + cell.height + gap + height <= parent.height - gap ? cellAt.y + cell.height + gap
       : Math.max(gap, cellAt.y - gap - height)
    visible: info ? info.visible : false
    enabled: false
    z: 1000
    radius: CalendarStyle.hoverRadius
    color: CalendarStyle.hoverBack
    border.color: CalendarStyle.hoverBorder
    border.width: 1

    Column {
        id: column
        anchors.fill: parent
        anchors.leftMargin: panel.padding
        anchors.rightMargin: panel.padding
        anchors.topMargin: panel.padding / 2
        anchors.bottomMargin: panel.padding / 2
        spacing: CalendarStyle.hoverLineSpacing
        Repeater {
            model: panel.lines
            Text {
                objectName: "hover_line"
                required property string modelData
                width: column.width
                height: (column.height - (panel.lines.length - 1) * column.spacing) / Math.max(1, panel.lines.length)
                text: modelData
                textFormat: Text.PlainText  // data shown as written, never as markup
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                font.family: CalendarStyle.fontFamily
                font.weight: Font.Medium
                font.pixelSize: CalendarStyle.hoverTextSize
                color: CalendarStyle.text
            }
        }
    }
}
