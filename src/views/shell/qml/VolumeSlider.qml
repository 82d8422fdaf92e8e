// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Style

// A volume from 0 to 100: a track filled from the line's start up to the value and a knob to
// drag; a click on the track moves the knob there, the arrow keys move it by steps of five (Up
// and the arrow towards the line's end louder). Right to left it grows to the left. `value` is
// bound by the owner; a move asks for a new one through `moved`.
MouseArea {
    id: slider
    property int value: 100
    property string label
    signal moved(int percent)
    readonly property real knob: Theme.switchHeight
    implicitHeight: Theme.switchHeight + Theme.spacing
    cursorShape: Qt.PointingHandCursor
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: value + " %"
    readonly property bool rtl: LayoutMirroring.enabled
    // The knob's place along the track, 0 at the line's start.
    readonly property real fraction: rtl ? 1 - value / 100 : value / 100

    function percentAt(x: real): int {
        return Math.round((rtl ? 1 - fractionAt(x) : fractionAt(x)) * 100)
    }
    // The place of `x` along the track, 0 to 1 from the left.
    function fractionAt(x: real): real {
        return Math.max(0, Math.min(1, (x - knob / 2) / Math.max(1, width - knob)))
    }
    function step(by: int) { moved(Math.max(0, Math.min(100, value + by))) }
    onPressed: (mouse) => moved(percentAt(mouse.x))
    onPositionChanged: (mouse) => { if (pressed) moved(percentAt(mouse.x)) }
    Keys.onRightPressed: step(rtl ? -5 : 5)
    Keys.onLeftPressed: step(rtl ? 5 : -5)
    Keys.onUpPressed: step(5)
    Keys.onDownPressed: step(-5)

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: slider.knob / 2
        width: parent.width - slider.knob
        height: Theme.switchInset * 2
        radius: height / 2
        color: Theme.switchOff
        Rectangle {
            x: slider.rtl ? parent.width - width : 0
            width: parent.width * slider.value / 100
            height: parent.height
            radius: track.radius
            color: Theme.switchOn
        }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: track.width * slider.fraction
        width: slider.knob
        height: slider.knob
        radius: width / 2
        color: Theme.switchKnob
        border.color: Theme.switchOn
        border.width: Theme.switchInset / 2
    }
    FocusRing { light: true }
}
