pragma Singleton
import QtQuick

// Every colour, size, radius and font of the main screen. Sizes are in the units of the
// normal-mode layout (540 x 960), which the window scales as a whole.
QtObject {
    readonly property size baseSize: Qt.size(540, 960)
    readonly property size miniBaseSize: Qt.size(464, 120)

    readonly property string fontFamily: "Quicksand"

    // The background: a day-sky blue that the hour's tint darkens towards midnight.
    readonly property color bgBase: "#7aa7dc"
    readonly property color bgBaseLow: "#5a86c2"
    readonly property real bgRadius: 44
    readonly property color bgBorder: "#33ffffff"

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#dbe7f7"
    readonly property color textOnCard: "#13253f"
    readonly property color textOnCardSoft: "#3a4f6e"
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
    readonly property real specialSize: 28
    readonly property real thirdSize: 26
    readonly property real countdownSize: 32
    readonly property real dateSize: 25
    readonly property real hintSize: 26
    readonly property real buttonTextSize: 24

    readonly property real cardRadius: 30
    readonly property real cardHeight: 132
    readonly property color cardBorder: "#66ffffff"

    readonly property real handleSize: 64
    readonly property color handle: "#ccffffff"
    readonly property color handleHover: "#ffffffff"
    readonly property color handleBack: "#22ffffff"
    readonly property color closeHover: "#e0584f"

    readonly property real dialSize: 305  // ends above the "Tüm Vakitler" button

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
    readonly property real popupTitleSize: 32
    readonly property real popupTextSize: 22
    readonly property real popupInset: 26
    readonly property real popupPadding: 22
    readonly property real popupBodyTop: 90
    readonly property real popupCloseInset: 14
    readonly property real popupCloseSize: 56
    readonly property color popupCloseBack: "#1a1a2a40"

    // The mini strip (laid out for 464 x 120).
    readonly property real miniRadius: 28
    readonly property real miniInset: 8
    readonly property real miniButtonSize: 44
    readonly property real miniButtonColumn: miniInset + miniButtonSize + spacing / 2
    readonly property real miniClockX: miniInset + miniButtonSize + spacing
    readonly property real miniClockSize: 64
    readonly property real miniPeriodSize: 32
    readonly property real miniSpecialSize: 20
    readonly property real miniCountdownSize: 23
    readonly property real miniDateSize: 22

    // Tooltips.
    readonly property color tipBack: "#cc13253f"
    readonly property real tipGap: 6
    readonly property real tipPadding: 10
    readonly property real tipSize: 16

    // The settings menu, the options and the other popups.
    readonly property real menuWidth: 330
    readonly property real menuPadding: 10
    readonly property real menuEntryHeight: 58
    readonly property real menuEntryRadius: 16
    readonly property color menuHover: "#1a2a62b8"
    readonly property color menuRule: "#1f1a2a40"
    readonly property color popupTextSoft: "#5b6b82"
    readonly property real popupSmallSize: 18
    readonly property real optionRowHeight: 58
    readonly property real sectionGap: 18
    readonly property real sectionLetterSpacing: 0.6
    readonly property real switchWidth: 64
    readonly property real switchHeight: 34
    readonly property real switchInset: 4
    readonly property color switchOn: "#2a62b8"
    readonly property color switchOff: "#d3dbe6"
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
