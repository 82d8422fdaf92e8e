// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta.Calendar
import Orvanta.Style

// The calendar dialog `WindowDialog`, titled "Takvim": the tabs `Ay`, `Yıl` and `Grafik`, the title row
// with `geri` and `ileri`, the date-mode buttons, `renkler`, the month grid of 7 weekday labels
// and 42 day cells, the year grid of 12 month cells, a detail row under each grid, the hover
// panel and the colour-category popup. Its content is laid out for the base size and scaled to
// the window with its proportions kept. Every state comes from `controller` (Takvimcik).
Window {
    id: dialog
    objectName: "WindowDialog"
    required property Takvimcik controller

    title: qsTr("Takvim")
    flags: Qt.Dialog
    visible: false
    color: CalendarStyle.windowBack
    width: CalendarStyle.baseSize.width
    height: CalendarStyle.baseSize.height
    minimumWidth: CalendarStyle.baseSize.width * CalendarStyle.minimumScale
    minimumHeight: CalendarStyle.baseSize.height * CalendarStyle.minimumScale

    Item {
        id: root
        objectName: "root"
        width: CalendarStyle.baseSize.width
        height: CalendarStyle.baseSize.height
        anchors.centerIn: parent
        scale: Math.min(dialog.width / width, dialog.height / height)
        // A right-to-left language lays the calendar out mirrored (the grid's columns too).
        LayoutMirroring.enabled: dialog.controller.right_to_left
        LayoutMirroring.childrenInherit: true
        // The cell under the pointer, which the hover panel stands beside.
        property Item hoveredCell: null

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: CalendarStyle.margin
            spacing: CalendarStyle.spacing

            // The tab buttons and the colour button.
            RowLayout {
                Layout.fillWidth: true
                spacing: CalendarStyle.smallSpacing
                ModeButton {
                    objectName: "Ay"
                    text: qsTr("Ay")
                    active: dialog.controller.tab === 0
                    onClicked: dialog.controller.tabs(0)
                }
                ModeButton {
                    objectName: "Yıl"
                    text: qsTr("Yıl")
                    active: dialog.controller.tab === 1
                    onClicked: dialog.controller.tabs(1)
                }
                ModeButton {
                    objectName: "Grafik"
                    text: qsTr("Grafik")
                    active: dialog.controller.tab === 2
                    onClicked: dialog.controller.tabs(2)
                }
                Item { Layout.fillWidth: true }
                ModeButton {
                    objectName: "renkler"
                    text: qsTr("Renkler")
                    onClicked: dialog.controller.renkler()
                }
            }

            // `v`: the title row and the date-mode row.
            ColumnLayout {
                objectName: "v"
                Layout.fillWidth: true
                spacing: CalendarStyle.spacing

                RowLayout {
                    Layout.fillWidth: true
                    ModeButton {
                        objectName: "geri"
                        // Points back the way the text runs.
                        text: dialog.controller.right_to_left ? "›" : "‹"
                        textSize: CalendarStyle.navTextSize
                        Layout.preferredWidth: CalendarStyle.navButtonWidth
                        onClicked: dialog.controller.geri()
                    }
                    Text {
                        objectName: "Label"
                        Layout.fillWidth: true
                        text: dialog.controller.title
                        textFormat: Text.PlainText  // data shown as written, never as markup
                        horizontalAlignment: Text.AlignHCenter
                        // A long title ("Dhu al-Hijjah 1447 – Juni 2026") wraps, its year kept.
                        wrapMode: Text.Wrap
                        font.family: CalendarStyle.fontFamily
                        font.pixelSize: CalendarStyle.titleSize
                        font.weight: Font.Bold
                        color: CalendarStyle.text
                    }
                    ModeButton {
                        objectName: "bugun"
                        text: qsTr("Bugün")
                        onClicked: dialog.controller.bugun()
                    }
                    ModeButton {
                        objectName: "ileri"
                        text: dialog.controller.right_to_left ? "‹" : "›"
                        textSize: CalendarStyle.navTextSize
                        Layout.preferredWidth: CalendarStyle.navButtonWidth
                        onClicked: dialog.controller.ileri()
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: CalendarStyle.smallSpacing
                    ModeButton {
                        objectName: "hicri"
                        text: qsTr("Hicri")
                        active: dialog.controller.hicri_pressed
                        onClicked: dialog.controller.hicri()
                    }
                    ModeButton {
                        objectName: "miladi"
                        text: qsTr("Miladi")
                        active: dialog.controller.miladi_pressed
                        onClicked: dialog.controller.miladi()
                    }
                    ModeButton {
                        objectName: "ikisi"
                        text: qsTr("İkisi")
                        active: dialog.controller.ikisi_pressed
                        onClicked: dialog.controller.ikisi()
                    }
                }

                // Set in the options: the Hijri dates follow the local sighting of the crescent.
                Text {
                    objectName: "hicri_duzeltme_notu"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: dialog.controller.hicri_duzeltme_notu
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: CalendarStyle.textSoft
                    font.family: CalendarStyle.fontFamily
                    font.pixelSize: CalendarStyle.secondaryTextSize
                }
            }

            StackLayout {
                objectName: "tabs"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: dialog.controller.tab

                // Page `Ay`: the month grid and its detail row.
                ColumnLayout {
                    spacing: CalendarStyle.spacing
                    GridLayout {
                        objectName: "GridContainer"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        columns: 7
                        rowSpacing: CalendarStyle.cellSpacing
                        columnSpacing: CalendarStyle.cellSpacing

                        Repeater {
                            model: 7
                            Text {
                                required property int index
                                objectName: index === 0 ? "Label" : "Label" + (index + 1)
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: CalendarStyle.headerHeight
                                text: dialog.controller.weekday_names.length > index
                                      ? dialog.controller.weekday_names[index] : ""
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: CalendarStyle.fontFamily
                                font.pixelSize: CalendarStyle.headerTextSize
                                font.weight: Font.DemiBold
                                color: CalendarStyle.textSoft
                                enabled: false
                            }
                        }
                        Repeater {
                            model: dialog.controller.month_cells
                            DayCell {
                                // The cell model's roles.
                                required property int index
                                required cellEnabled
                                required pressed
                                required cellText
                                required secondaryText
                                required secondaryVisible
                                required textColor
                                required hasTextColor
                                required today
                                required markers
                                objectName: index === 0 ? "Button" : "Button" + (index + 1)
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 1
                                id: dayCell
                                onClicked: dialog.controller.day_clicked(index)
                                onEntered: {
                                    root.hoveredCell = dayCell
                                    dialog.controller.day_entered(index)
                                }
                                onExited: dialog.controller.cell_left()
                            }
                        }
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        line: dialog.controller.month_detail
                        labelTooltip: dialog.controller.month_detail_tooltip
                        textSize: CalendarStyle.detailTextSize - 1
                    }
                }

                // Page `Yıl`: the year grid and its detail row.
                ColumnLayout {
                    spacing: CalendarStyle.spacing
                    GridLayout {
                        objectName: "GridContainer"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        columns: 3
                        rowSpacing: CalendarStyle.cellSpacing * 2
                        columnSpacing: CalendarStyle.cellSpacing * 2

                        Repeater {
                            model: dialog.controller.year_cells
                            DayCell {
                                // The cell model's roles; a month is never today.
                                required property int index
                                required cellEnabled
                                required pressed
                                required cellText
                                required shortText
                                required secondaryText
                                required secondaryVisible
                                required textColor
                                required hasTextColor
                                required markers
                                objectName: index === 0 ? "Button" : "Button" + (index + 1)
                                monthCell: true
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 1
                                today: false
                                id: monthCell
                                onClicked: dialog.controller.month_clicked(index)
                                onEntered: {
                                    root.hoveredCell = monthCell
                                    dialog.controller.month_entered(index)
                                }
                                onExited: dialog.controller.cell_left()
                            }
                        }
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        line: dialog.controller.year_detail
                        labelTooltip: dialog.controller.year_detail_tooltip
                    }
                }

                // Page `Grafik`: the year's times as curves, and the day under the pointer.
                Item {
                    id: chartPage
                    readonly property YearChartModel chart: dialog.controller.chart

                    YearChartItem {
                        id: chartItem
                        objectName: "chart"
                        anchors.fill: parent
                        model: chartPage.chart
                        renderScale: root.scale
                        fontSize: CalendarStyle.chartTextSize
                        visible: chartPage.chart.message === ""
                    }
                    Text {
                        objectName: "chart_message"
                        anchors.centerIn: parent
                        width: parent.width * 0.8
                        visible: chartPage.chart.message !== ""
                        text: chartPage.chart.message
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font.family: CalendarStyle.fontFamily
                        font.pixelSize: CalendarStyle.detailTextSize
                        color: CalendarStyle.textSoft
                    }
                    Rectangle {
                        objectName: "chart_hover"
                        visible: chartPage.chart.hover_day >= 0 && chartItem.hoverX >= 0
                        readonly property real gap: CalendarStyle.chartHoverGap
                        x: chartItem.hoverX + gap + width <= chartPage.width
                           ? chartItem.hoverX + gap : Math.max(0, chartItem.hoverX - gap - width)
                        y: CalendarStyle.chartHoverTop
                        width: hoverText.implicitWidth + 2 * CalendarStyle.chartHoverPadding
                        height: hoverText.implicitHeight + 2 * CalendarStyle.chartHoverPadding
                        radius: CalendarStyle.chartHoverRadius
                        color: CalendarStyle.hoverBack
                        border.color: CalendarStyle.hoverBorder
                        Text {
                            id: hoverText
                            x: CalendarStyle.chartHoverPadding
                            y: CalendarStyle.chartHoverPadding
                            text: chartPage.chart.hover_text
                            textFormat: Text.RichText
                            font.family: CalendarStyle.fontFamily
                            font.pixelSize: CalendarStyle.chartHoverTextSize
                            color: CalendarStyle.text
                        }
                    }
                }
            }
        }

        HoverInfo {
            info: dialog.controller.hover
            cell: root.hoveredCell
        }

        ColourPopup {
            controller: dialog.controller
        }
    }

    onClosing: dialog.controller.closing()

    // The keyboard: Escape closes the dialog (or first the popup), Page Up and Page Down step,
    // Tab goes through the buttons, and in the month view the arrows move the chosen day (a
    // week up and down; along the line the way the text runs) and Home goes to today.
    // The standard keys come as the platform's sequences from the controller.
    Shortcut {
        sequences: dialog.controller.cancel_keys
        onActivated: dialog.close()
    }
    Shortcut {
        sequences: dialog.controller.previous_page_keys
        onActivated: dialog.controller.geri()
    }
    Shortcut {
        sequences: dialog.controller.next_page_keys
        onActivated: dialog.controller.ileri()
    }
    Shortcut {
        sequence: "Left"
        enabled: dialog.controller.tab === 0
        onActivated: dialog.controller.move_day(dialog.controller.right_to_left ? 1 : -1)
    }
    Shortcut {
        sequence: "Right"
        enabled: dialog.controller.tab === 0
        onActivated: dialog.controller.move_day(dialog.controller.right_to_left ? -1 : 1)
    }
    Shortcut {
        sequence: "Up"
        enabled: dialog.controller.tab === 0
        onActivated: dialog.controller.move_day(-7)
    }
    Shortcut {
        sequence: "Down"
        enabled: dialog.controller.tab === 0
        onActivated: dialog.controller.move_day(7)
    }
    Shortcut {
        sequence: "Home"
        onActivated: dialog.controller.bugun()
    }
}
