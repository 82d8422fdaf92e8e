// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes
import Orvanta.Core
import Orvanta.Dial
import Orvanta.Setup
import Orvanta.Style

// The normal-mode screen: the clock, the current period with its countdown, the dates and the
// window's own controls. The centre is the dial's. Its widgets hide in mini
// mode; the drag handle and Close stay, in the strip's corners.
Item {
    id: screen
    signal showMore()

    // The normal screen's widgets show while the window is not the mini strip.
    readonly property bool normal: !ControlOR.minik

    // The sky-coloured background, darkened towards midnight by the hour's tint.
    Rectangle {
        id: bg
        objectName: "BG"
        anchors.fill: parent
        visible: screen.normal
        radius: Theme.bgRadius
        border.color: Theme.bgBorder
        border.width: Theme.borderWidth
        gradient: Gradient {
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

    // ---- top bar: the drag handle on the left, the window buttons on the right (mirrored in a
    // right-to-left language) ----
    // The bar lies above the clock and the card, so that its tooltips do too.
    DragHandle {
        id: drag
        z: 5
        objectName: "tasiyici"
        anchors.left: parent.left
        anchors.leftMargin: ControlOR.minik ? Theme.miniInset : Theme.barInset
        y: ControlOR.minik ? (parent.height - height) / 2 : Theme.barInset
        width: ControlOR.minik ? Theme.miniButtonSize : Theme.handleSize
        height: width
        visible: ControlOR.no_mobil
    }

    IconButton {
        id: takvimAc
        objectName: "TakvimAc"
        glyph: "calendar"
        label: qsTr("Takvim")
        z: 5
        anchors.left: drag.right
        anchors.leftMargin: Theme.spacing
        y: Theme.barInset
        width: Theme.handleSize
        height: Theme.handleSize
        visible: screen.normal
        onClicked: ControlOR.TakvimAc()
    }

    Row {
        id: windowButtons
        // The settings menu, mini mode and Close; in mini mode only Close, smaller.
        objectName: "windowButtons"
        z: 5
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: ControlOR.minik ? Theme.miniInset : Theme.barInset
        anchors.rightMargin: ControlOR.minik ? Theme.miniInset : Theme.barInset
        spacing: Theme.spacing

        IconButton {
            objectName: "Ayarlar"
            glyph: "menu"
            label: qsTr("Menü")
            width: Theme.handleSize
            height: Theme.handleSize
            visible: screen.normal
            onClicked: ControlOR.Ayarlar()
        }

        IconButton {
            objectName: "Minimize"
            glyph: "minimize"
            label: qsTr("Küçült")
            width: Theme.handleSize
            height: Theme.handleSize
            visible: screen.normal && ControlOR.no_mobil
            onClicked: ControlOR.Minimize()
        }

        CloseButton {
            objectName: "Close"
            width: ControlOR.minik ? Theme.miniButtonSize : Theme.handleSize
            height: width
            visible: ControlOR.no_mobil
            onClicked: ControlOR.close_clicked()
        }
    }

    // Where the times are for, between the bar's buttons.
    Text {
        objectName: "konum"
        visible: screen.normal && ControlOR.ayarlar_tamam
        anchors.verticalCenter: drag.verticalCenter
        anchors.left: takvimAc.right
        anchors.right: windowButtons.left
        // On the smallest window the name takes the room of the gaps too: its text grows there.
        anchors.leftMargin: Theme.viewScale < 0.5 ? 0 : Theme.spacing
        anchors.rightMargin: Theme.viewScale < 0.5 ? 0 : Theme.spacing
        horizontalAlignment: Text.AlignHCenter
        text: ControlOR.konum
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.placeSize
        font.weight: Font.DemiBold
    }

    // Notices cannot show (no notification service, no tray): a bell with a slash says so.
    Shape {
        objectName: "bildirimYok"
        // Not over the wizard's sheet, which covers the screen below the bar.
        visible: ControlOR.bildirim_yok && !ControlOR.minik && !UI.visible
        z: 5
        // Beside the clock, clear of the bar's buttons, on the side where lines begin.
        anchors.left: parent.left
        anchors.leftMargin: Theme.barInset + Theme.spacing
        y: Theme.barInset + Theme.handleSize + Theme.spacing / 2
        width: Theme.bellSize
        height: Theme.bellSize
        ShapePath {
            strokeColor: Theme.text
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M 6 20 L 26 20 L 23 16 L 23 11 C 23 7 20 4 16 4 C 12 4 9 7 9 11 L 9 16 Z M 13 24 C 14 27 18 27 19 24 M 4 4 L 28 28" }
        }
    }

    // A notice's sound plays: a ringing bell with "Sustur" stops it; a click on the bell, the
    // second after the sound's own ring, silences it. It stands, light and whole, over the line of
    // the day's third, under the countdown, until the sound ends.
    MouseArea {
        id: sustur
        objectName: "Sustur"
        visible: ControlOR.ses_caliyor && !ControlOR.minik && !UI.visible
        z: 7
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred on the third's line, and wide enough to cover it.
        y: Theme.cardTop + Theme.cardHeight + Theme.thirdGap + Theme.thirdSize / 2 - height / 2
        width: Math.max(susturRow.implicitWidth + 2 * Theme.buttonPaddingX, parent.width * 0.6)
        height: Math.max(Theme.bellSize, susturText.implicitHeight) + Theme.spacing
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: susturText.text
        Accessible.onPressAction: ControlOR.Sustur()
        Keys.onReturnPressed: ControlOR.Sustur()
        Keys.onEnterPressed: ControlOR.Sustur()
        Keys.onSpacePressed: ControlOR.Sustur()
        onClicked: ControlOR.Sustur()
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: sustur.containsMouse ? Theme.popupButtonHover : Theme.popupBack
            border.color: Theme.cardBorder
            border.width: Theme.buttonBorderWidth
        }
        FocusRing {}
        Row {
            id: susturRow
            anchors.centerIn: parent
            spacing: Theme.spacing / 2
            Shape {
                width: Theme.bellSize
                height: Theme.bellSize
                anchors.verticalCenter: parent.verticalCenter
                ShapePath {
                    strokeColor: Theme.popupText
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    // The bell, and two strokes of its ring on either side.
                    PathSvg { path: "M 6 20 L 26 20 L 23 16 L 23 11 C 23 7 20 4 16 4 C 12 4 9 7 9 11 L 9 16 Z M 13 24 C 14 27 18 27 19 24 M 3 8 C 2 11 2 14 3 17 M 29 8 C 30 11 30 14 29 17" }
                }
            }
            Text {
                id: susturText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Sustur")
                color: Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.buttonTextSize
                font.weight: Font.Bold
            }
        }
    }

    // The settings could not be saved (a full disk, a file the widget may not replace): a line
    // says so; the reason, as the log has it, shows under it on hover.
    Rectangle {
        objectName: "kayitHatasi"
        visible: ControlOR.kayit_hatasi !== "" && !ControlOR.minik && !UI.visible
        z: 6
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.barInset + Theme.handleSize + Theme.spacing / 2
        width: Math.min(parent.width - 2 * Theme.cardInset, saveLine.implicitWidth + 2 * Theme.spacing)
        height: saveLine.implicitHeight + Theme.spacing
        radius: height / 2
        color: Theme.popupBack
        border.color: Theme.errorOnLight
        border.width: Theme.borderWidth
        Text {
            id: saveLine
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Ayarlar kaydedilemiyor")
            color: Theme.errorOnLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.polarSize
            font.weight: Font.DemiBold
        }
        MouseArea {
            id: saveHover
            anchors.fill: parent
            hoverEnabled: true
        }
        ToolTipText {
            shown: saveHover.containsMouse
            text: ControlOR.kayit_hatasi
        }
    }

    // ---- the clock and the current period ----
    Text {
        id: saat
        objectName: "Saat"
        visible: screen.normal
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.clockTop
        text: ControlOR.Saat
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.clockSize
        font.weight: Font.Bold
        style: Text.Raised
        styleColor: Theme.shadow
    }

    Rectangle {
        id: bgSun
        objectName: "BG_sun"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.cardTop
        width: parent.width - 2 * Theme.cardInset
        height: Theme.cardHeight
        radius: Theme.cardRadius
        border.color: Theme.cardBorder
        border.width: Theme.borderWidth
        visible: screen.normal && ControlOR.ayarlar_tamam
        gradient: Gradient {
            GradientStop { position: 0; color: ControlOR.BG_sun_bottom }
            GradientStop { position: 1; color: ControlOR.BG_sun_top }
        }

        Column {
            anchors.centerIn: parent
            spacing: 0

            Text {
                objectName: "Vakit"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ControlOR.Vakit
                color: ControlOR.BG_sun_dark ? Theme.text : Theme.textOnCard
                style: ControlOR.BG_sun_dark ? Text.Raised : Text.Normal
                styleColor: Theme.shadow
                font.family: Theme.fontFamily
                font.pixelSize: Theme.periodSize
                font.weight: Font.Bold
            }
            Text {
                objectName: "Vakit2"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ControlOR.Vakit2
                visible: text.length > 0
                color: ControlOR.BG_sun_dark ? Theme.text : Theme.textOnCardSoft
                style: ControlOR.BG_sun_dark ? Text.Raised : Text.Normal
                styleColor: Theme.shadow
                font.family: Theme.fontFamily
                font.pixelSize: Theme.specialSize
                font.weight: Font.DemiBold
            }
            // The half hour after an adhan: its time and the minutes since.
            Text {
                objectName: "GecenVakit"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ControlOR.GecenVakit
                visible: text.length > 0
                color: ControlOR.BG_sun_dark ? Theme.text : Theme.textOnCardSoft
                style: ControlOR.BG_sun_dark ? Text.Raised : Text.Normal
                styleColor: Theme.shadow
                font.family: Theme.fontFamily
                font.pixelSize: Theme.specialSize
                font.weight: Font.DemiBold
            }
        }
    }

    Text {
        objectName: "KalanVakit"
        visible: screen.normal
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bgSun.bottom
        anchors.topMargin: Theme.countdownGap
        text: ControlOR.KalanVakit
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.countdownSize
        font.weight: Font.DemiBold
        style: Text.Raised
        styleColor: Theme.shadow
    }

    // A day without sunrise or sunset says so where the third of the day stands.
    Text {
        id: polarLine
        objectName: "kutup"
        visible: screen.normal && text.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bgSun.bottom
        anchors.topMargin: Theme.thirdGap
        width: parent.width - 2 * Theme.cardInset
        horizontalAlignment: Text.AlignHCenter
        text: ControlOR.kutup
        wrapMode: Text.WordWrap
        // Whole at every size, in three lines on the smallest window: the dial moves down and
        // shrinks under it.
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.polarSize
        font.weight: Font.DemiBold
        style: Text.Raised
        styleColor: Theme.shadow
    }

    Text {
        id: third
        objectName: "Vakit3"
        visible: screen.normal && ControlOR.kutup.length === 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bgSun.bottom
        anchors.topMargin: Theme.thirdGap
        text: ControlOR.Vakit3
        color: Theme.textSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.thirdSize
        font.weight: Font.Medium
    }

    // ---- the centre: the day dial, the sun hand and the globe take this place ----
    // It stands at its place under the third of the day, lower under a two-line polar line, and
    // ends a gap above "Tüm Vakitler": on a small window, whose texts grow in layout units, it
    // shrinks rather than touch them.
    Item {
        id: dial
        objectName: "dial"
        visible: screen.normal
        readonly property Item above: polarLine.visible ? polarLine : third
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.dialTop, above.y + above.height + Theme.dialGap)
        width: height
        height: Math.max(0, Math.min(Theme.dialSize, showMore.y - Theme.dialGap - y))

        Dial {
            anchors.fill: parent
            visible: ControlOR.ayarlar_tamam
            dial: ControlOR.dial
            dunya: ControlOR.dunya
            globeShown: ControlOR.g4
        }

        Text {
            objectName: "kurulumBekleniyor"
            anchors.centerIn: parent
            width: parent.width + Theme.hintOverhang
            visible: !ControlOR.ayarlar_tamam
            text: qsTr("Kurulum tamamlanmadı.\nVakitler, konum seçildikten sonra burada görünecek.")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.hintSize
            font.weight: Font.Medium
        }
    }

    // ---- the table button and the dates ----
    PillButton {
        id: showMore
        objectName: "ShowMore"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: dates.top
        anchors.bottomMargin: Theme.showMoreGap
        visible: screen.normal && ControlOR.ayarlar_tamam
        text: qsTr("Tüm Vakitler")
        onClicked: screen.showMore()
    }

    Item {
        id: dates
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.dateInset
        anchors.rightMargin: Theme.dateInset
        anchors.bottomMargin: Theme.dateInset
        height: Math.max(hicri.implicitHeight, miladi.implicitHeight) + (yontem.visible ? yontem.implicitHeight : 0)

        Text {
            id: hicri
            objectName: "Hicri"
            visible: screen.normal && ControlOR.g1
            anchors.left: parent.left
            anchors.top: parent.top
            text: ControlOR.Hicri
            color: Theme.text
            lineHeight: Theme.dateLineHeight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.dateSize
            font.weight: Font.DemiBold
        }

        // The method in force, under the two dates.
        Text {
            id: yontem
            objectName: "yontem"
            visible: screen.normal && ControlOR.ayarlar_tamam && text !== ""
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            // Clear of the resize grip in the window's corner.
            anchors.rightMargin: resizeGrip.visible ? Math.max(0, Theme.gripSize + Theme.gripInset - Theme.dateInset) : 0
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: ControlOR.yontem
            color: Theme.text
            opacity: 0.75
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fit(Theme.dateSize * 0.7)
        }

        Text {
            id: miladi
            objectName: "Miladi"
            visible: screen.normal && ControlOR.g2
            anchors.right: parent.right
            anchors.top: parent.top
            horizontalAlignment: Text.AlignRight
            text: ControlOR.Miladi
            color: Theme.text
            lineHeight: Theme.dateLineHeight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.dateSize
            font.weight: Font.DemiBold
        }
    }

    ResizeGrip {
        id: resizeGrip
        objectName: "resize"
        // It resizes the window from its bottom-right corner, in every language.
        LayoutMirroring.enabled: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.gripInset
        anchors.bottomMargin: Theme.gripInset
        width: Theme.gripSize
        height: Theme.gripSize
        visible: screen.normal && ControlOR.no_mobil
    }
}
