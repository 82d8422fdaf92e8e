// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Orvanta.Shell
import Orvanta.Style

// The mini strip Minik (laid out for 464 x 120): the clock, the current period with the time
// left, the date button `year` and the way back to the normal mode. The drag handle and Close
// are the main screen's own and stay in their corners.
Item {
    id: strip
    objectName: "Minik"
    anchors.fill: parent
    visible: ControlOR.minik

    Rectangle {
        objectName: "BG"
        anchors.fill: parent
        radius: Theme.miniRadius
        border.color: Theme.bgBorder
        border.width: Theme.borderWidth
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.rgba(Theme.bgBase.r * ControlOR.BG.r, Theme.bgBase.g * ControlOR.BG.g,
                               Theme.bgBase.b * ControlOR.BG.b, 1)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(Theme.bgBaseLow.r * ControlOR.BG.r, Theme.bgBaseLow.g * ControlOR.BG.g,
                               Theme.bgBaseLow.b * ControlOR.BG.b, 1)
            }
        }
    }

    Text {
        id: clock
        objectName: "Saat"
        // Anchored, so that a right-to-left strip mirrors it with the rest.
        anchors.left: parent.left
        anchors.leftMargin: Theme.miniClockX
        anchors.verticalCenter: parent.verticalCenter
        // A 12-hour clock ("12:30 PM") would leave the period no room: past its share of the
        // strip the clock shrinks, and the period keeps the rest.
        width: Math.min(implicitWidth, strip.width * Theme.miniClockShare)
        text: ControlOR.Minik.Saat
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.miniPeriodSize
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.miniClockSize
        font.weight: Font.Bold
        style: Text.Raised
        styleColor: Theme.shadow
    }

    Column {
        id: period
        anchors.left: clock.right
        anchors.leftMargin: Theme.spacing
        anchors.right: year.left
        anchors.rightMargin: Theme.spacing / 2
        anchors.verticalCenter: parent.verticalCenter

        Text {
            objectName: "Vakit"
            width: parent.width
            // The half hour after an adhan, the period with its time and the minutes since.
            text: ControlOR.Minik.GecenVakit.length > 0 ? ControlOR.Minik.GecenVakit : ControlOR.Minik.Vakit
            fontSizeMode: Text.HorizontalFit  // a long period name shrinks rather than loses its end
            minimumPixelSize: Theme.tipSize
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.miniPeriodSize
            font.weight: Font.Bold
        }
        Text {
            objectName: "Vakit2"
            width: parent.width
            text: ControlOR.Minik.Vakit2
            visible: text.length > 0
            fontSizeMode: Text.HorizontalFit  // a long period name shrinks rather than loses its end
            minimumPixelSize: Theme.tipSize
            color: Theme.textSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.miniSpecialSize
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "KalanVakit"
            width: parent.width
            text: ControlOR.Minik.KalanVakit
            fontSizeMode: Text.HorizontalFit  // a long period name shrinks rather than loses its end
            minimumPixelSize: Theme.tipSize
            color: Theme.textSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.miniCountdownSize
            font.weight: Font.DemiBold
        }
    }

    // The date button: hovering shows both dates, a press copies them.
    IconButton {
        id: year
        objectName: "year"
        glyph: "date"
        anchors.right: parent.right
        anchors.rightMargin: Theme.miniButtonColumn
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.miniButtonSize
        height: Theme.miniButtonSize
        onEntered: ControlOR.year_entered()
        onExited: ControlOR.year_left()
        onClicked: { ControlOR.year_pressed(); copied.restart() }
    }

    // A press copies the dates: the card says so for a moment.
    Timer { id: copied; interval: 1500 }

    IconButton {
        objectName: "Maximize"
        glyph: "maximize"
        label: qsTr("Büyüt")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.miniInset
        anchors.bottomMargin: Theme.miniInset
        width: Theme.miniButtonSize
        height: Theme.miniButtonSize
        visible: ControlOR.no_mobil
        onClicked: ControlOR.Maximize()
    }

    Rectangle {
        id: dateCard
        anchors.left: parent.left
        anchors.right: year.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.miniInset + Theme.miniButtonSize + Theme.spacing / 2  // beside the drag handle
        anchors.rightMargin: Theme.spacing / 2
        height: parent.height - 2 * Theme.miniInset
        radius: Theme.miniRadius - Theme.miniInset
        color: Theme.popupBack
        z: 5

        visible: ControlOR.Minik.tarih_visible || copied.running

        Text {
            objectName: "tarih"
            anchors.fill: parent
            anchors.margins: Theme.spacing / 2
            text: copied.running ? qsTr("Tarihler panoya kopyalandı") : ControlOR.Minik.tarih
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.tipSize
            color: Theme.popupText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.miniDateSize
            font.weight: Font.DemiBold
        }
    }
}
