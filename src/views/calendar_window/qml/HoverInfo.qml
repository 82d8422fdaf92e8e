pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Style

// The hover panel `CalendarHoverInfo`: 380 x 114 in the dialog's centre, above everything else,
// with the weekday, Hijri and Gregorian lines of the cell under the pointer in the hover font.
// It takes no mouse input.
Rectangle {
    id: panel
    objectName: "CalendarHoverInfo"
    property var info: null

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
        anchors.fill: parent
        spacing: CalendarStyle.hoverLineSpacing
        Repeater {
            model: panel.info ? [panel.info.weekday_line, panel.info.hijri_line, panel.info.gregorian_line] : []
            Text {
                required property string modelData
                width: parent.width
                height: (panel.height - 2 * CalendarStyle.hoverLineSpacing) / 3
                text: modelData
                textFormat: Text.PlainText  // data shown as written, never as markup
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                font.family: CalendarStyle.fontFamily
                font.weight: Font.Medium
                font.pixelSize: CalendarStyle.hoverTextSize
                color: CalendarStyle.text
            }
        }
    }
}
