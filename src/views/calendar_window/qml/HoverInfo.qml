pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Style

// The hover panel `CalendarHoverInfo`: 380 x 114 in the dialog's centre, above everything else,
// with the weekday, Hijri and Gregorian lines of the cell under the pointer in the hover font.
// The lines that are not "" share the panel's height; each keeps `padding` clear of the panel's
// edges and rounded corners, shrinking its font (and at last wrapping) to stay inside in every
// language. It takes no mouse input.
Rectangle {
    id: panel
    objectName: "CalendarHoverInfo"
    property var info: null
    readonly property real padding: 14
    readonly property var lines: info ? [info.weekday_line, info.hijri_line, info.gregorian_line].filter(
                                            line => line !== "") : []

    width: CalendarStyle.hoverSize.width
    height: CalendarStyle.hoverSize.height
    anchors.centerIn: parent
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
