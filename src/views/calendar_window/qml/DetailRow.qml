// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Calendar
import Orvanta.Style

// A page's detail label `tek_satir_aciklama` with its detail row `EventLine`: the observances
// as 10 x 10 colour squares and titles, wrapping between entries,
// or a plain message; the row fills the label with insets of 4, 7, 4 and 2. Neither takes
// clicks; resting the pointer on them shows the details as a tooltip.
Rectangle {
    id: label
    objectName: "tek_satir_aciklama"
    property EventLine line: null     // the controller's EventLine
    property string labelTooltip: ""  // the label's own tooltip text
    property real textSize: CalendarStyle.detailTextSize
    // As high as the entries need, between one line's room and `maximumHeight`.
    property real maximumHeight: CalendarStyle.detailMaxHeight

    implicitHeight: Math.max(CalendarStyle.detailHeight,
                             Math.min(maximumHeight, row.implicitHeight + row.topInset + row.bottomInset
                                                     + CalendarStyle.spacing))
    radius: CalendarStyle.buttonRadius
    color: CalendarStyle.panelBack
    border.color: CalendarStyle.panelBorder
    border.width: 1

    Flow {
        id: row
        objectName: "EventLine"
        // Inside the insets; a row shorter than the label sits in its middle.
        readonly property real topInset: CalendarStyle.detailInsetTop + CalendarStyle.smallSpacing / 2
        readonly property real bottomInset: CalendarStyle.detailInsetBottom
        x: CalendarStyle.detailInsetLeft + CalendarStyle.smallSpacing
        y: Math.max(topInset, (label.height - implicitHeight) / 2)
        width: label.width - x - CalendarStyle.detailInsetRight - CalendarStyle.smallSpacing
        height: label.height - y - bottomInset
        spacing: CalendarStyle.detailEntrySpacing
        clip: true
        enabled: false

        Text {
            visible: text !== ""
            text: label.line ? label.line.message : ""
            font.family: CalendarStyle.fontFamily
            font.pixelSize: label.textSize
            color: CalendarStyle.textSoft
        }
        Repeater {
            model: label.line ? label.line.entry_model : null
            Row {
                id: entry
                required property color colour
                required property string title
                spacing: CalendarStyle.detailSquareGap
                Rectangle {
                    objectName: "square"
                    anchors.verticalCenter: parent.verticalCenter
                    color: entry.colour
                    width: CalendarStyle.markerSize
                    height: CalendarStyle.markerSize
                }
                Text {
                    text: entry.title
                    textFormat: Text.PlainText  // data shown as written, never as markup
                    font.family: CalendarStyle.fontFamily
                    font.pixelSize: label.textSize
                    color: CalendarStyle.text
                }
            }
        }
    }

    HoverHandler {
        id: hover
    }
    readonly property string shownTooltip: labelTooltip !== "" ? labelTooltip : (line ? line.tooltip : "")
    ToolTip.visible: hover.hovered && shownTooltip !== ""
    ToolTip.text: shownTooltip
    ToolTip.delay: 500
}
