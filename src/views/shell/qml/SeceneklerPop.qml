// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Orvanta.Platform
import Orvanta.Shell
import Orvanta.Style

// The options. Whatever way it closes, the controller takes the options over.
PopupCard {
    id: card
    objectName: "SeceneklerPop"
    title: qsTr("Seçenekler")
    shown: ControlOR.SeceneklerPop
    onCloseRequested: ControlOR.SeceneklerPop = false

    // The notification page's rows and sound: the controller's NotificationOptions.
    readonly property NotificationOptions bildirimler: ControlOR.bildirimler

    // Opened again, the options start at their top: a click meant for the first rows never
    // lands on a row scrolled there last time.
    onShownChanged: if (shown) options.contentY = 0

    Flickable {
        id: options
        anchors.fill: parent
        contentHeight: v.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: v
            objectName: "v"
            width: parent.width
            spacing: 0

            OptionToggle {
                objectName: "OtoS"; width: parent.width
                text: qsTr("Bilgisayar açılınca başlat")
                checked: ControlOR.OtoS
                onToggled: (on) => ControlOR.OtoS = on
            }

            // The label above, the buttons below: four languages need the row's whole width.
            Item {
                width: parent.width
                height: Theme.optionRowHeight + languages.height
                Text {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    height: Theme.optionRowHeight
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Dil")
                    color: Theme.popupText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                    font.weight: Font.Medium
                }
                // The language selector: a button per language offered, each named in itself.
                LanguageRow {
                    id: languages
                    objectName: "Dil"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    languages: Language.languages
                    current: ControlOR.dil
                    onChosen: (index) => ControlOR.Dil = index
                }
            }

            SectionTitle { text: qsTr("Tüm vakitler tablosu") }
            OptionToggle {
                objectName: "v1"; width: parent.width
                text: qsTr("Özel vakitler (kerahat, teheccüd, seher)")
                checked: ControlOR.v1
                onToggled: (on) => ControlOR.v1 = on
            }
            OptionToggle {
                objectName: "v2"; width: parent.width
                text: qsTr("Gece ve gündüzün üçte birleri")
                checked: ControlOR.v2
                onToggled: (on) => ControlOR.v2 = on
            }
            OptionToggle {
                objectName: "v3"; width: parent.width
                text: qsTr("Ek vakitler (dahve, gece yarısı, kıble)")
                checked: ControlOR.v3
                onToggled: (on) => ControlOR.v3 = on
            }

            SectionTitle { text: qsTr("Ana ekran") }
            OptionToggle {
                objectName: "g1"; width: parent.width
                text: qsTr("Hicrî tarih")
                checked: ControlOR.g1
                onToggled: (on) => ControlOR.g1 = on
            }
            OptionToggle {
                objectName: "g2"; width: parent.width
                text: qsTr("Miladi tarih")
                checked: ControlOR.g2
                onToggled: (on) => ControlOR.g2 = on
            }
            OptionToggle {
                objectName: "g3"; width: parent.width
                text: qsTr("Gün adı")
                checked: ControlOR.g3
                onToggled: (on) => ControlOR.g3 = on
            }
            OptionToggle {
                objectName: "g4"; width: parent.width
                text: qsTr("Dünya küresi")
                checked: ControlOR.g4
                onToggled: (on) => ControlOR.g4 = on
            }

            // The Hijri date and the clock: a row of choices each, the label above the buttons.
            SectionTitle { text: qsTr("Tarih ve saat") }
            Item {
                width: parent.width
                height: adjustLabel.height + adjustments.height
                Text {
                    id: adjustLabel
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    // A long label wraps to a second line rather than being cut.
                    height: Math.max(Theme.optionRowHeight, implicitHeight)
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Hicrî tarih düzeltmesi (gün)")
                    color: Theme.popupText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                    font.weight: Font.Medium
                }
                // -2 ... +2 days, for the crescent as sighted where the user lives.
                LanguageRow {
                    id: adjustments
                    objectName: "hicri_duzeltme"
                    namePrefix: "hicri_duzeltme_"
                    // The five days on one line, on the smallest window too.
                    buttonWidth: Math.min(Theme.languageWidth, (parent.width - 4 * spacing) / 5)
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    languages: [{ code: "-2", name: "\u22122" }, { code: "-1", name: "\u22121" },
                                { code: "0", name: "0" }, { code: "1", name: "+1" }, { code: "2", name: "+2" }]
                    current: String(ControlOR.hicri_duzeltme)
                    onChosen: (index, code) => ControlOR.hicri_duzeltme = Number(code)
                }
            }
            Item {
                width: parent.width
                height: clockLabel.height + clocks.height
                Text {
                    id: clockLabel
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    // A long label wraps to a second line rather than being cut.
                    height: Math.max(Theme.optionRowHeight, implicitHeight)
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    text: qsTr("Saat biçimi")
                    color: Theme.popupText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize
                    font.weight: Font.Medium
                }
                // The language's own habit, or 24 or 12 hours; words, so right to left they run
                // from the right (the days above keep the number line's order).
                LanguageRow {
                    id: clocks
                    objectName: "saat_bicimi"
                    namePrefix: "saat_bicimi_"
                    LayoutMirroring.enabled: Language.right_to_left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    languages: [{ code: "0", name: qsTr("Dile göre") }, { code: "1", name: qsTr("24 saat") },
                                { code: "2", name: qsTr("12 saat") }]
                    current: String(ControlOR.saat_bicimi)
                    onChosen: (index) => ControlOR.saat_bicimi = index
                }
            }

            // Notifications: a switch per time for the notification at the time itself, and the
            // minutes before it at which a reminder comes ("10, 20").
            SectionTitle { text: qsTr("Bildirimler") }
            // Where notices cannot show, the options say so; a try-out shows one at once.
            Text {
                objectName: "bildirim_yok"
                width: parent.width
                visible: ControlOR.bildirim_yok
                text: qsTr("Bildirim hizmeti bulunamadı: bildirimler gösterilemiyor.")
                wrapMode: Text.WordWrap
                color: Theme.danger
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupSmallSize
                font.weight: Font.DemiBold
            }
            PillButton {
                objectName: "deneme_bildirimi"
                anchors.left: parent.left  // at the start of the line: on the right, right to left
                width: Math.min(implicitWidth, parent.width)
                dark: true
                text: qsTr("Deneme bildirimi")
                onClicked: ControlOR.deneme_bildirimi()
            }
            Column {
                objectName: "bildirimler"
                width: parent.width
                Repeater {
                    model: card.bildirimler
                    Column {
                        id: row
                        // The model's roles of the time's row.
                        required property int index
                        required property string key
                        required property string name
                        required property bool atTime
                        required property string before
                        required property string sound
                        width: parent ? parent.width : 0
                        OptionToggle {
                            objectName: "bildirim_" + row.key
                            width: parent.width
                            text: row.name
                            checked: row.atTime
                            onToggled: (on) => card.bildirimler.set_at_time(row.index, on)
                        }
                        Item {
                            width: parent.width
                            height: Math.max(Theme.optionRowHeight, ahead.implicitHeight + Theme.spacing)
                            // The label gives way to the field and wraps to further lines.
                            Text {
                                id: ahead
                                anchors.left: parent.left
                                anchors.right: minutesField.left
                                anchors.rightMargin: Theme.spacing / 2
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                text: qsTr("Kaç dakika önce hatırlatılsın (dk)")
                                color: Theme.popupText
                                opacity: 0.75
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.popupSmallSize
                            }
                            Rectangle {
                                id: minutesField
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                // Room for the example, whose text keeps its minimum size.
                                width: Math.max(Theme.languageWidth * 1.4, example.implicitWidth + Theme.spacing * 2)
                                height: Theme.switchHeight + Theme.spacing
                                radius: height / 2
                                color: Theme.switchOff
                                TextInput {
                                    objectName: "once_" + row.key
                                    anchors.fill: parent
                                    anchors.leftMargin: Theme.spacing
                                    anchors.rightMargin: Theme.spacing
                                    verticalAlignment: TextInput.AlignVCenter
                                    horizontalAlignment: TextInput.AlignHCenter
                                    text: row.before
                                    color: Theme.popupText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.popupSmallSize
                                    selectByMouse: true
                                    // Digits, commas and spaces: "10, 20".
                                    validator: RegularExpressionValidator { regularExpression: card.bildirimler.beforePattern }
                                    onEditingFinished: card.bildirimler.set_before(row.index, text)
                                }
                                // An example while the field is empty.
                                Text {
                                    id: example
                                    anchors.centerIn: parent
                                    visible: row.before.length === 0
                                    text: qsTr("örn. 10, 20 dk")
                                    color: Theme.popupTextSoft
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.popupSmallSize
                                }
                            }
                        }
                        // With the sounds on, what sounds at the time itself: the chime, the
                        // sound file, or nothing. Reminders ring the chime.
                        Item {
                            width: parent.width
                            // Only where something of the time sounds: the notice or a reminder.
                            visible: card.bildirimler.sound && (row.atTime || row.before.length > 0)
                            height: visible ? Math.max(Theme.optionRowHeight, soundLabel.implicitHeight + Theme.spacing,
                                                       choices.height + Theme.spacing) : 0
                            Text {
                                id: soundLabel
                                anchors.left: parent.left
                                anchors.right: choices.left
                                anchors.rightMargin: Theme.spacing / 2
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                text: qsTr("Vaktinde çalacak ses")
                                color: Theme.popupText
                                opacity: 0.75
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.popupSmallSize
                            }
                            // The row keeps its own order in every language; its place at the
                            // line's end mirrors with the label, so it sits in a box that does.
                            Item {
                                id: choices
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: choiceRow.width
                                height: choiceRow.height
                                LanguageRow {
                                    id: choiceRow
                                    // The three on one line; the label takes what is left.
                                    maximumWidth: soundLabel.parent.width - Theme.languageWidth * 1.5
                                    namePrefix: "ses_" + row.key + "_"
                                    languages: [{ code: "zil", name: qsTr("Zil") },
                                                { code: "dosya", name: qsTr("Dosya") },
                                                { code: "yok", name: qsTr("Sessiz") }]
                                    current: row.sound
                                    onChosen: (index, code) => card.bildirimler.set_sound_choice(row.index, code)
                                }
                            }
                        }
                    }
                }
                OptionToggle {
                    objectName: "bildirim_ses"
                    width: parent.width
                    text: qsTr("Bildirimle birlikte ses çal")
                    checked: card.bildirimler.sound
                    onToggled: (on) => card.bildirimler.sound = on
                }
                // The sounds: their volume, the times' file and imsak's own, each with a preview
                // that a second click stops; where to keep one's own adhan.
                Column {
                    objectName: "sesler"
                    width: parent.width
                    visible: card.bildirimler.sound
                    spacing: Theme.spacing / 2
                    Item {
                        width: parent.width
                        height: Theme.optionRowHeight
                        Text {
                            id: volumeLabel
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Ses düzeyi")
                            color: Theme.popupText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.popupSmallSize
                        }
                        VolumeSlider {
                            objectName: "ses_seviyesi"
                            anchors.left: volumeLabel.right
                            anchors.leftMargin: Theme.spacing
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            label: volumeLabel.text
                            value: card.bildirimler.volume
                            onMoved: (percent) => card.bildirimler.volume = percent
                        }
                    }
                    SoundFileRow {
                        objectName: "ses_dosyasi"
                        width: parent.width
                        title: qsTr("Vakitlerin sesi")
                        file: card.bildirimler.soundFile
                        emptyText: qsTr("Zil sesi (yerleşik)")
                        namePrefix: "ses"
                        playing: ControlOR.ses_caliyor
                        onChoose: { ControlOR.ses_klasoru_hazirla(); soundDialog.open() }
                        onListen: ControlOR.ses_dene()
                        onClear: card.bildirimler.soundFile = ""
                    }
                    SoundFileRow {
                        objectName: "imsak_ses_dosyasi"
                        width: parent.width
                        title: qsTr("İmsakın sesi")
                        file: card.bildirimler.imsakSoundFile
                        emptyText: qsTr("Vakitlerin sesi")
                        namePrefix: "imsak_ses"
                        playing: ControlOR.ses_caliyor
                        onChoose: { ControlOR.ses_klasoru_hazirla(); imsakDialog.open() }
                        onListen: ControlOR.imsak_ses_dene()
                        onClear: card.bildirimler.imsakSoundFile = ""
                    }
                    // No adhan recording ships: where to put one's own.
                    Text {
                        objectName: "ses_klasoru"
                        width: parent.width
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("Ezan kaydı programla gelmez. Kendi kaydınızı (OGG, MP3, FLAC, WAV) şu klasöre koyup seçebilirsiniz: %1").arg(ControlOR.ses_klasoru_yazi)
                        color: Theme.popupTextSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.popupSmallSize
                    }
                    FileDialog {
                        id: soundDialog
                        title: qsTr("Bildirim sesi")
                        currentFolder: ControlOR.ses_klasoru
                        nameFilters: [qsTr("Ses dosyaları (*.ogg *.mp3 *.flac *.wav)")]
                        onAccepted: card.bildirimler.choose_sound(selectedFile)
                    }
                    FileDialog {
                        id: imsakDialog
                        title: qsTr("İmsakın sesi")
                        currentFolder: ControlOR.ses_klasoru
                        nameFilters: [qsTr("Ses dosyaları (*.ogg *.mp3 *.flac *.wav)")]
                        onAccepted: card.bildirimler.choose_imsak_sound(selectedFile)
                    }
                }
                // The holy days and nights: a reminder on the day before and on the day itself,
                // at the time given here.
                OptionToggle {
                    objectName: "bildirim_mubarek"
                    width: parent.width
                    text: qsTr("Mübarek gün ve geceleri hatırlat")
                    checked: card.bildirimler.holyDays
                    onToggled: (on) => card.bildirimler.holyDays = on
                }
                ShortField {
                    width: parent.width
                    visible: card.bildirimler.holyDays
                    inputName: "mubarek_saat"
                    label: qsTr("Bir gün önce ve o gün, saat")
                    text: card.bildirimler.holyDaysTime
                    // "09:00"; a time that does not read shows the one in force again.
                    pattern: card.bildirimler.timePattern
                    onEdited: (text) => card.bildirimler.holyDaysTime = text
                }
                // The Friday prayer: a reminder the given minutes before Friday's zuhr.
                OptionToggle {
                    objectName: "bildirim_cuma"
                    width: parent.width
                    text: qsTr("Cuma namazını hatırlat")
                    checked: card.bildirimler.friday
                    onToggled: (on) => card.bildirimler.friday = on
                }
                ShortField {
                    width: parent.width
                    visible: card.bildirimler.friday
                    inputName: "cuma_dakika"
                    label: qsTr("Öğleden kaç dakika önce (dk)")
                    text: card.bildirimler.fridayMinutes
                    pattern: card.bildirimler.minutesPattern
                    onEdited: (text) => card.bildirimler.fridayMinutes = text
                }
            }
        }
    }
}
