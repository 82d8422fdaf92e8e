import QtQuick
import QtQuick.Controls.Basic

// A page's detail label `tek_satir_aciklama` with its detail row `EventLine`: the observances
// as inline colour squares and titles, filling the label with insets of 4, 7, 4 and 2. Neither
// takes clicks; resting the pointer on them shows the details as a tooltip.
Rectangle {
    id: label
    objectName: "tek_satir_aciklama"
    property var line: null           // the controller's EventLine
    property string labelTooltip: ""  // the label's own tooltip text
    property real textSize: CalendarStyle.detailTextSize

    radius: CalendarStyle.buttonRadius
    color: CalendarStyle.panelBack
    border.color: CalendarStyle.panelBorder
    border.width: 1

    Text {
        objectName: "EventLine"
        anchors.fill: parent
        anchors.leftMargin: CalendarStyle.detailInsetLeft + CalendarStyle.smallSpacing
        anchors.topMargin: CalendarStyle.detailInsetTop
        anchors.rightMargin: CalendarStyle.detailInsetRight + CalendarStyle.smallSpacing
        anchors.bottomMargin: CalendarStyle.detailInsetBottom
        textFormat: Text.RichText
        text: label.line ? label.line.html : ""
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        clip: true
        font.family: CalendarStyle.fontFamily
        font.pixelSize: label.textSize
        color: CalendarStyle.text
        lineHeight: 1.15
    }

    HoverHandler {
        id: hover
    }
    readonly property string shownTooltip: labelTooltip !== "" ? labelTooltip : (line ? line.tooltip : "")
    ToolTip.visible: hover.hovered && shownTooltip !== ""
    ToolTip.text: shownTooltip
    ToolTip.delay: 500
}
