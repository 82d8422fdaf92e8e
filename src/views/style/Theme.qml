// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// Every colour, size, radius and font of the main screen. Sizes are in the units of the
// normal-mode layout (540 x 960), which the window scales as a whole. Text sizes never come out
// below minTextPx screen pixels: on a small window they grow in layout units instead (`fit`).
QtObject {
    // The scale of the layout on screen; the main window keeps it current.
    property real viewScale: 1
    readonly property real minTextPx: 10
    function fit(size: real): real { return Math.max(size, minTextPx / Math.max(viewScale, 0.01)) }
    // Whether `item` is `container` or lies inside it (for the keyboard focus of popups).
    function holds(container: Item, item: Item): bool {
        for (; item; item = item.parent)
            if (item === container) return true
        return false
    }

    readonly property size baseSize: Qt.size(540, 960)
    readonly property size miniBaseSize: Qt.size(464, 120)

    readonly property string fontFamily: "Quicksand"

    // The background: a day-sky blue that the hour's tint darkens towards midnight.
    // Deep enough that white text reads at 4.5:1 or better at noon, the lightest hour.
    readonly property color bgBase: "#3b6aa6"
    readonly property color bgBaseLow: "#2c5690"
    readonly property real bgRadius: 44
    readonly property color bgBorder: "#33ffffff"

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#e8eff9"
    // On a light sky: black reads at 4.5:1 wherever white does not.
    readonly property color textOnCard: "#000000"
    readonly property color textOnCardSoft: "#000000"
    readonly property color shadow: "#55000000"

    readonly property real margin: 28
    readonly property real spacing: 12
    readonly property real borderWidth: 2

    // The vertical order of the screen: clock, period card, countdown, third, dial, dates.
    readonly property real barInset: 20
    readonly property real clockTop: 64
    readonly property real cardTop: 212
    readonly property real cardInset: 40
    readonly property real countdownGap: 14
    readonly property real thirdGap: 58
    readonly property real dialTop: 440
    readonly property real hintOverhang: 60
    readonly property real showMoreGap: 22
    readonly property real dateInset: 36
    readonly property real dateLineHeight: 1.05
    readonly property real gripInset: 6
    readonly property real gripSize: 44

    readonly property real clockSize: 124
    readonly property real periodSize: 54
    readonly property real specialSize: fit(28)
    readonly property real thirdSize: fit(26)
    readonly property real countdownSize: fit(32)
    readonly property real dateSize: fit(25)
    readonly property real hintSize: fit(26)
    readonly property real buttonTextSize: fit(24)
    readonly property real placeSize: fit(24)
    readonly property real polarSize: fit(19)
    readonly property real bellSize: 32

    readonly property real cardRadius: 30
    readonly property real cardHeight: 132
    readonly property color cardBorder: "#66ffffff"

    readonly property real handleSize: 64
    readonly property color handle: "#ccffffff"
    readonly property color handleHover: "#ffffffff"
    readonly property color handleBack: "#22ffffff"
    readonly property color closeHover: "#e0584f"
    // An input's message of what it cannot take, on the light cards: 6:1 against popupBack.
    readonly property color errorOnLight: "#b3261e"
    // Text boxes on the light cards; the border reads 3:1 against the card.
    readonly property color fieldBack: "#ffffff"
    readonly property color fieldBorder: "#6f7d90"

    readonly property real dialSize: 305  // ends above the "Tüm Vakitler" button
    readonly property real dialGap: 6  // the least room between the dial and the texts above and below it

    readonly property color buttonBack: "#33ffffff"
    readonly property color buttonBackHover: "#55ffffff"
    readonly property real buttonRadius: 24
    readonly property real buttonPaddingX: 28
    readonly property real buttonPaddingY: 11
    readonly property real buttonBorderWidth: 1.5

    readonly property color popupBackdrop: "#88000000"
    readonly property color popupBack: "#f4f7fb"
    readonly property color popupText: "#1a2a40"
    readonly property real popupRadius: 30
    readonly property real popupTitleSize: fit(32)
    readonly property real popupTextSize: fit(22)
    readonly property real popupInset: 26
    readonly property real popupPadding: 22
    readonly property real popupBodyTop: 90
    readonly property real popupCloseInset: 14
    readonly property real popupCloseSize: 56
    // A popup's card starts below the window's own buttons, so that its cross never lies over
    // them (a double click on the cross would reach the window's Close).
    readonly property real popupTop: barInset + handleSize + spacing

    // The all-times table.
    readonly property real tableRowPadding: 10
    readonly property real tableBlankHeight: 14
    readonly property color tableStripe: "#e6ecf4"
    readonly property color tableCurrent: "#2a62b8"
    readonly property color tableCurrentText: "#ffffff"
    readonly property color tableNext: "#2a62b8"
    readonly property real tableNextBar: 6
    readonly property color polarBack: "#fff4d6"
    readonly property color polarText: "#4a3200"

    // The keyboard focus.
    readonly property color focusRing: "#ffd54a"
    readonly property color focusRingOnLight: "#2a62b8"
    readonly property real focusWidth: 3
    readonly property real focusGap: 3
    readonly property color popupCloseBack: "#1a1a2a40"

    // The mini strip (laid out for 464 x 120).
    readonly property real miniRadius: 28
    readonly property real miniInset: 8
    readonly property real miniButtonSize: 44
    readonly property real miniButtonColumn: miniInset + miniButtonSize + spacing / 2
    readonly property real miniClockX: miniInset + miniButtonSize + spacing
    readonly property real miniClockSize: 64
    readonly property real miniClockShare: 0.3  // of the strip's width, at most
    readonly property real miniPeriodSize: fit(32)
    readonly property real miniSpecialSize: fit(20)
    readonly property real miniCountdownSize: fit(23)
    readonly property real miniDateSize: fit(22)

    // Tooltips.
    readonly property color tipBack: "#cc13253f"
    readonly property real tipGap: 6
    readonly property real tipPadding: 10
    readonly property real tipSize: fit(16)

    // The settings menu, the options and the other popups.
    readonly property real menuWidth: 330
    readonly property real menuPadding: 10
    readonly property real menuEntryHeight: 58
    readonly property real menuEntryRadius: 16
    readonly property color menuHover: "#1a2a62b8"
    readonly property color menuRule: "#1f1a2a40"
    readonly property color popupTextSoft: "#5b6b82"
    readonly property real popupSmallSize: fit(18)
    readonly property real optionRowHeight: 58
    readonly property real sectionGap: 18
    readonly property real sectionLetterSpacing: 0.6
    readonly property real switchWidth: 64
    readonly property real switchHeight: 34
    readonly property real switchInset: 4
    readonly property color switchOn: "#2a62b8"
    readonly property color switchOff: "#d3dbe6"
    // An off switch's track: the white knob reads on it, and it reads 3:1 on the light cards.
    readonly property color switchTrackOff: "#6f7d90"
    readonly property color switchKnob: "#ffffff"
    readonly property real languageWidth: 96
    readonly property color popupButton: "#e2e8f0"
    readonly property color popupButtonHover: "#d3dbe6"
    readonly property color danger: "#c4453c"
    readonly property color dangerHover: "#d9574e"
    readonly property real dialogInset: 44
    readonly property color articleBack: "#0d2a62b8"
    readonly property real articleBottom: 76
    readonly property real articleLineHeight: 1.15
    readonly property color editorBack: "#ffffff"
    readonly property color editorBorder: "#d3dbe6"
}
