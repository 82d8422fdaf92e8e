import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The calendar dialog `WindowDialog`, titled "Takvim": the tabs `Ay` and `Yıl`, the title row
// with `geri` and `ileri`, the date-mode buttons, `renkler`, the month grid of 7 weekday labels
// and 42 day cells, the year grid of 12 month cells, a detail row under each grid, the hover
// panel and the colour-category popup. Its content is laid out for the base size and scaled to
// the window with its proportions kept. Every state comes from `controller` (Takvimcik).
Window {
    id: dialog
    objectName: "WindowDialog"
    required property var controller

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
                    active: controller.tab === 0
                    onClicked: controller.tabs(0)
                }
                ModeButton {
                    objectName: "Yıl"
                    text: qsTr("Yıl")
                    active: controller.tab === 1
                    onClicked: controller.tabs(1)
                }
                Item { Layout.fillWidth: true }
                ModeButton {
                    objectName: "renkler"
                    text: qsTr("Renkler")
                    onClicked: controller.renkler()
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
                        text: "‹"
                        textSize: CalendarStyle.navTextSize
                        Layout.preferredWidth: CalendarStyle.navButtonWidth
                        onClicked: controller.geri()
                    }
                    Text {
                        objectName: "Label"
                        Layout.fillWidth: true
                        text: controller.title
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.family: CalendarStyle.fontFamily
                        font.pixelSize: CalendarStyle.titleSize
                        font.weight: Font.Bold
                        color: CalendarStyle.text
                    }
                    ModeButton {
                        objectName: "ileri"
                        text: "›"
                        textSize: CalendarStyle.navTextSize
                        Layout.preferredWidth: CalendarStyle.navButtonWidth
                        onClicked: controller.ileri()
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: CalendarStyle.smallSpacing
                    ModeButton {
                        objectName: "hicri"
                        text: qsTr("Hicri")
                        active: controller.hicri_pressed
                        onClicked: controller.hicri()
                    }
                    ModeButton {
                        objectName: "miladi"
                        text: qsTr("Miladi")
                        active: controller.miladi_pressed
                        onClicked: controller.miladi()
                    }
                    ModeButton {
                        objectName: "ikisi"
                        text: qsTr("İkisi")
                        active: controller.ikisi_pressed
                        onClicked: controller.ikisi()
                    }
                }
            }

            StackLayout {
                objectName: "tabs"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: controller.tab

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
                                objectName: index === 0 ? "Label" : "Label" + (index + 1)
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: CalendarStyle.headerHeight
                                text: controller.weekday_names.length > index ? controller.weekday_names[index] : ""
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
                            model: controller.month_cells
                            DayCell {
                                objectName: index === 0 ? "Button" : "Button" + (index + 1)
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 1
                                cellEnabled: model.cellEnabled
                                pressed: model.pressed
                                cellText: model.cellText
                                secondaryText: model.secondaryText
                                secondaryVisible: model.secondaryVisible
                                textColor: model.textColor
                                hasTextColor: model.hasTextColor
                                today: model.today
                                markers: model.markers
                                onClicked: controller.day_clicked(index)
                                onEntered: controller.day_entered(index)
                                onExited: controller.cell_left()
                            }
                        }
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        line: controller.month_detail
                        labelTooltip: controller.month_detail_tooltip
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
                            model: controller.year_cells
                            DayCell {
                                objectName: index === 0 ? "Button" : "Button" + (index + 1)
                                monthCell: true
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: 1
                                cellEnabled: model.cellEnabled
                                pressed: model.pressed
                                cellText: model.cellText
                                secondaryText: model.secondaryText
                                secondaryVisible: model.secondaryVisible
                                textColor: model.textColor
                                hasTextColor: model.hasTextColor
                                today: false
                                markers: model.markers
                                onClicked: controller.month_clicked(index)
                                onEntered: controller.month_entered(index)
                                onExited: controller.cell_left()
                            }
                        }
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        line: controller.year_detail
                        labelTooltip: controller.year_detail_tooltip
                    }
                }
            }
        }

        HoverInfo {
            info: controller.hover
        }

        ColourPopup {
            controller: dialog.controller
        }
    }

    onClosing: controller.closing()

    // The keyboard: Escape closes the dialog (or first the popup), Page Up and Page Down step.
    Shortcut {
        sequence: StandardKey.Cancel
        onActivated: dialog.close()
    }
    Shortcut {
        sequence: StandardKey.MoveToPreviousPage
        onActivated: controller.geri()
    }
    Shortcut {
        sequence: StandardKey.MoveToNextPage
        onActivated: controller.ileri()
    }
}
