import QtQuick
import Orvanta.Style

// The ring around the control that has the keyboard focus; `onLight` on a light popup.
Rectangle {
    property bool onLight: false
    anchors.fill: parent
    anchors.margins: -Theme.focusGap
    radius: height / 2
    color: "transparent"
    border.color: onLight ? Theme.focusRingOnLight : Theme.focusRing
    border.width: Theme.focusWidth
    visible: parent.activeFocus
}
