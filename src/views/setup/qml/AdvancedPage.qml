// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Setup
import Orvanta.Style

// p5: the advanced calculation settings, in the panel P5_ayars. Widgets that only one family of
// methods uses come and go with the method chosen in "model" (groups p5_hibrit, p5_praytimes);
// the temkin factors with the temkin choice (group p5_temkin_factors).
Item {
    id: page
    // The page's own controller.
    readonly property MethodStep step: UI.method_step
    onVisibleChanged: if (visible) methodChoice.forceActiveFocus()

    // A caption above its widget; the pair shows and hides together.
    component Labeled: Column {
        property alias caption: cap.text
        width: parent ? parent.width : 0
        spacing: Theme.spacing / 2
        Text {
            id: cap
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.textOnCardSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fit(Theme.popupTextSize * 0.9)
        }
    }
    component Check: CheckBox {
        id: check
        width: parent ? parent.width : 0
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTextSize
        indicator: Rectangle {
            // At the start of the line: on the right in a right-to-left page.
            x: check.mirrored ? check.width - width - check.rightPadding : check.leftPadding
            y: (check.height - height) / 2
            implicitWidth: Theme.popupTextSize * 1.3
            implicitHeight: implicitWidth
            radius: Theme.spacing / 3
            color: check.checked ? Theme.bgBaseLow : Theme.popupBack
            border.color: check.visualFocus ? Theme.focusRingOnLight : Theme.bgBaseLow
            border.width: check.visualFocus ? Theme.focusWidth : 2
            Text {
                anchors.centerIn: parent
                visible: check.checked
                text: "\u2713"
                color: Theme.text
                font.pixelSize: Theme.popupTextSize
                font.weight: Font.Bold
            }
        }
        contentItem: Text {
            leftPadding: check.mirrored ? 0 : check.indicator.width + check.spacing
            rightPadding: check.mirrored ? check.indicator.width + check.spacing : 0
            text: check.text
            font: check.font
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: Theme.popupText
        }
    }
    component Factor: Labeled {
        property alias box: spin
        property alias name: spin.objectName
        property alias value: spin.realValue
        signal valueEdited(real v)
        visible: UI.method_step.p5_temkin_factors
        NumberBox {
            id: spin
            width: parent.width
            realFrom: -10; realTo: 10; realStep: 0.5; decimals: 1
            onEdited: function(v) { parent.valueEdited(v) }
        }
    }

    Text {
        id: title
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin * 1.5
        text: qsTr("Gelişmiş ayarlar")
        color: Theme.popupText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.popupTitleSize
        font.weight: Font.Bold
    }

    Item {
        id: panel
        objectName: "P5_ayars"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: buttons.top; margins: Theme.margin }

        Flickable {
            id: s
            objectName: "s"
            anchors.fill: parent
            contentHeight: v.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: v
                objectName: "v"
                width: s.width - Theme.spacing * 2
                spacing: Theme.spacing

                Labeled {
                    caption: qsTr("Hesaplama yöntemi")
                    Selector {
                        id: methodChoice
                        objectName: "model"
                        width: parent.width
                        model: page.step.model_choices
                        currentValue: page.step.model
                        onActivated: function(i, value) { page.step.model = value }
                    }
                }
                Column {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    visible: page.step.Label2
                    Text {
                        objectName: "Label2"
                        text: qsTr("Geleneksel yöntem")
                        color: Theme.textOnCardSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fit(Theme.popupTextSize * 0.9)
                    }
                    Selector {
                        objectName: "metod"
                        width: parent.width
                        model: page.step.metod_choices
                        currentValue: page.step.metod
                        onActivated: function(i, value) { page.step.metod = value }
                    }
                }
                Column {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    visible: page.step.p5_resmi
                    Text {
                        text: qsTr("Resmi takvim")
                        color: Theme.textOnCardSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.popupTextSize * 0.9
                    }
                    Selector {
                        objectName: "resmi"
                        width: parent.width
                        model: page.step.resmi_choices
                        currentValue: page.step.resmi
                        onActivated: function(i, value) { page.step.resmi = value }
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTr("Kurumun yayımladığı dakikalar: temkin, yükseklik ve düzeltmeler uygulanmaz.")
                        color: Theme.textOnCardSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.popupTextSize * 0.8
                    }
                }
                // The chosen country's authority, one click away; never chosen by itself.
                Text {
                    objectName: "oneri"
                    width: parent.width
                    visible: page.step.oneri !== ""
                    text: page.step.oneri
                    wrapMode: Text.WordWrap
                    font.underline: true
                    color: Theme.popupText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.popupTextSize * 0.9
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: page.step.oneriyi_sec()
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.step.oneriyi_sec()
                    }
                }
                Labeled {
                    caption: qsTr("Gece kesirlerine geçilen enlem (°)")
                    visible: page.step.p5_praytimes
                    NumberBox {
                        objectName: "adim5"
                        width: parent.width
                        realFrom: 0; realTo: 90; realStep: 0.5; decimals: 1
                        realValue: page.step.adim5
                        onEdited: function(x) { page.step.adim5 = x }
                    }
                }

                Labeled {
                    caption: qsTr("Orta kuşakta açı kaynağı")
                    visible: page.step.p5_hibrit
                    Selector {
                        objectName: "mid_metod"
                        width: parent.width
                        model: page.step.mid_metod_choices
                        currentValue: page.step.mid_metod
                        onActivated: function(i, value) { page.step.mid_metod = value }
                    }
                }
                Check {
                    objectName: "atmosfer"
                    visible: page.step.p5_hibrit
                    text: qsTr("Atmosfer düzeltmesi")
                    checked: page.step.atmosfer
                    onToggled: page.step.atmosfer = checked
                }
                Check {
                    objectName: "bolge"
                    visible: page.step.p5_hibrit
                    text: qsTr("Bölgesel sapma düzeltmesi")
                    checked: page.step.bolge
                    onToggled: page.step.bolge = checked
                }
                Labeled {
                    caption: qsTr("1. kuşak sınırı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "adim1"
                        width: parent.width
                        realFrom: 0; realTo: 90; realStep: 0.5; decimals: 1
                        realValue: page.step.adim1
                        onEdited: function(x) { page.step.adim1 = x }
                    }
                }
                Labeled {
                    caption: qsTr("2. kuşak sınırı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "adim2"
                        width: parent.width
                        realFrom: 0; realTo: 90; realStep: 0.5; decimals: 1
                        realValue: page.step.adim2
                        onEdited: function(x) { page.step.adim2 = x }
                    }
                }
                Labeled {
                    caption: qsTr("3. kuşak sınırı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "adim3"
                        width: parent.width
                        realFrom: 0; realTo: 90; realStep: 0.5; decimals: 1
                        realValue: page.step.adim3
                        onEdited: function(x) { page.step.adim3 = x }
                    }
                }
                Labeled {
                    caption: qsTr("4. kuşak sınırı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "adim4"
                        width: parent.width
                        realFrom: 0; realTo: 90; realStep: 0.5; decimals: 1
                        realValue: page.step.adim4
                        onEdited: function(x) { page.step.adim4 = x }
                    }
                }
                Labeled {
                    caption: qsTr("Tablonun yetmediği enlemlerde")
                    visible: page.step.p5_hibrit
                    Selector {
                        objectName: "nearest"
                        width: parent.width
                        model: page.step.nearest_choices
                        currentValue: page.step.nearest
                        onActivated: function(i, value) { page.step.nearest = value }
                    }
                }
                Labeled {
                    caption: qsTr("Gecenin uzunluğu")
                    visible: page.step.p5_hibrit
                    Selector {
                        objectName: "gece"
                        width: parent.width
                        model: page.step.gece_choices
                        currentValue: page.step.gece
                        onActivated: function(i, value) { page.step.gece = value }
                    }
                }
                Labeled {
                    caption: qsTr("İkindi: gölge boyu")
                    // The authorities' timetables take the Hanafi shadow when it is chosen.
                    visible: page.step.p5_hibrit || page.step.p5_resmi
                    Selector {
                        objectName: "asr"
                        width: parent.width
                        model: page.step.asr_choices
                        currentValue: page.step.asr
                        onActivated: function(i, value) { page.step.asr = value }
                    }
                }
                Labeled {
                    caption: qsTr("İmsak açısı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "fecr_aci"
                        width: parent.width
                        realFrom: 0; realTo: 30; realStep: 0.1; decimals: 1
                        realValue: page.step.fecr_aci
                        onEdited: function(x) { page.step.fecr_aci = x }
                    }
                }
                Labeled {
                    caption: qsTr("Yatsı açısı (°)")
                    visible: page.step.p5_hibrit
                    NumberBox {
                        objectName: "isha_aci"
                        width: parent.width
                        realFrom: 0; realTo: 30; realStep: 0.1; decimals: 1
                        realValue: page.step.isha_aci
                        onEdited: function(x) { page.step.isha_aci = x }
                    }
                }

                Labeled {
                    caption: qsTr("Rakım (m)")
                    visible: !page.step.p5_resmi  // not used by an authority's timetable
                    NumberBox {
                        objectName: "altitude"
                        width: parent.width
                        realFrom: -500; realTo: 9000; realStep: 1; decimals: 0
                        realValue: page.step.altitude
                        onEdited: function(x) { page.step.altitude = x }
                    }
                }
                Labeled {
                    caption: qsTr("Yüksek enlemlerde gece kesri")
                    visible: !page.step.p5_resmi  // not used by an authority's timetable
                    Selector {
                        objectName: "geceyarisi"
                        width: parent.width
                        model: page.step.geceyarisi_choices
                        currentValue: page.step.geceyarisi
                        onActivated: function(i, value) { page.step.geceyarisi = value }
                    }
                }
                Labeled {
                    caption: qsTr("Temkin")
                    visible: !page.step.p5_resmi  // not used by an authority's timetable
                    Selector {
                        objectName: "temikin_min_metod"
                        width: parent.width
                        model: page.step.temikin_min_metod_choices
                        currentValue: page.step.temikin_min_metod
                        onActivated: function(i, value) { page.step.temikin_min_metod = value }
                    }
                }
                Labeled {
                    caption: qsTr("Temkin süresi (dakika)")
                    visible: page.step.temikin_min_metod_min_shown
                    NumberBox {
                        objectName: "temikin_min_metod_min"
                        width: parent.width
                        realFrom: 0; realTo: 60; realStep: 1; decimals: 0
                        realValue: page.step.temikin_min_metod_min
                        onEdited: function(x) { page.step.temikin_min_metod_min = x }
                    }
                }
                Factor { caption: qsTr("Temkin katsayısı: imsak"); name: "faktor1"; value: page.step.faktor1; onValueEdited: function(x) { page.step.faktor1 = x } }
                Factor { caption: qsTr("Temkin katsayısı: işrak"); name: "faktor2"; value: page.step.faktor2; onValueEdited: function(x) { page.step.faktor2 = x } }
                Factor { caption: qsTr("Temkin katsayısı: güneş"); name: "faktor3"; value: page.step.faktor3; onValueEdited: function(x) { page.step.faktor3 = x } }
                Factor { caption: qsTr("Temkin katsayısı: zeval"); name: "faktor4"; value: page.step.faktor4; onValueEdited: function(x) { page.step.faktor4 = x } }
                Factor { caption: qsTr("Temkin katsayısı: öğle"); name: "faktor5"; value: page.step.faktor5; onValueEdited: function(x) { page.step.faktor5 = x } }
                Factor { caption: qsTr("Temkin katsayısı: ikindi"); name: "faktor6"; value: page.step.faktor6; onValueEdited: function(x) { page.step.faktor6 = x } }
                Factor { caption: qsTr("Temkin katsayısı: ikindi kerahati"); name: "faktor7"; value: page.step.faktor7; onValueEdited: function(x) { page.step.faktor7 = x } }
                Factor { caption: qsTr("Temkin katsayısı: akşam"); name: "faktor8"; value: page.step.faktor8; onValueEdited: function(x) { page.step.faktor8 = x } }
                Factor { caption: qsTr("Temkin katsayısı: yatsı"); name: "faktor9"; value: page.step.faktor9; onValueEdited: function(x) { page.step.faktor9 = x } }

                Labeled {
                    caption: qsTr("Hicri takvim")
                    Selector {
                        objectName: "takvim"
                        width: parent.width
                        model: page.step.takvim_choices
                        currentValue: page.step.takvim
                        onActivated: function(i, value) { page.step.takvim = value }
                    }
                }
                Labeled {
                    caption: qsTr("Haftanın son günü (takvimde)")
                    Selector {
                        objectName: "hafta"
                        width: parent.width
                        model: page.step.hafta_choices
                        currentValue: page.step.hafta
                        onActivated: function(i, value) { page.step.hafta = value }
                    }
                }
                Item { width: 1; height: Theme.margin * 4 }  // room for an open list at the end
            }
        }
    }

    Item {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: Math.max(back.height, help.height, finish.height)
        // A third of the row each at most: a long text wraps rather than reach its neighbour.
        readonly property real most: (width - 2 * Theme.spacing) / 3
        WizardButton {
            id: back
            objectName: "p5_4"
            anchors.left: parent.left
            width: Math.min(implicitWidth, buttons.most)
            primary: false
            text: qsTr("Geri")
            onTriggered: UI.on_p5_4_pressed()
        }
        WizardButton {
            id: help
            objectName: "yardim"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, buttons.most)
            primary: false
            text: qsTr("Yardım")
            onTriggered: UI.on_yardim_pressed()
        }
        WizardButton {
            id: finish
            objectName: "tamamla"
            anchors.right: parent.right
            width: Math.min(implicitWidth, buttons.most)
            text: qsTr("Tamamla")
            onTriggered: UI.on_tamamla_pressed()
        }
    }

    MessageDialog {
        objectName: "AcceptDialog"
        anchors.fill: parent
        visible: UI.p5_yardim
        title: qsTr("Gelişmiş ayarlar")
        text: qsTr("<b>Hesaplama yöntemi.</b> Karma yöntem, ekvatora yakın yerlerde sabit açılarla, "
                   + "orta enlemlerde ölçülmüş bir açı tablosuyla, çok kuzeyde ya da güneyde gecenin "
                   + "kesirleriyle hesaplar; çoğu kullanıcı için en doğrusu budur. Geleneksel "
                   + "yöntemler, kurumların yayımladığı sabit açıları kullanır; kendi camiinizin "
                   + "takvimine uymak istiyorsanız onun kurumunu seçin. Almanak yöntemi, Türkiye'de "
                   + "yaygın takvimlerin hesabına göredir."
                   + "<br><br><b>Kuşak sınırları.</b> Karma yöntemin enlem kuşakları: birinci sınıra "
                   + "kadar sabit açılar, ikinciye kadar açılardan tabloya geçiş, üçüncüye kadar "
                   + "tablo, dördüncüye kadar güneşin yeterince alçaldığı en yakın enlemin tablosu, "
                   + "ötesinde gecenin kesirleri geçerlidir. Geleneksel yöntemlerde tek sınır, gece "
                   + "kesirlerine geçilen enlemdir."
                   + "<br><br><b>İmsak ve yatsı açısı.</b> Güneşin ufkun kaç derece altındayken "
                   + "tan yerinin ağardığı ve şafağın kaybolduğu. Büyük açı, daha erken imsak ve "
                   + "daha geç yatsı demektir."
                   + "<br><br><b>Atmosfer ve bölgesel düzeltme.</b> Atmosfer düzeltmesi iki açıyı "
                   + "yarım derece küçültür; bölgesel düzeltme, açı tablosunun yakın enlemlerdeki "
                   + "eğilimini hesaba katar."
                   + "<br><br><b>Gecenin uzunluğu ve gece kesri.</b> Güneşin hiç yeterince "
                   + "alçalmadığı yaz gecelerinde imsak ve yatsı, gecenin yedide biri, üçte biri "
                   + "ya da yarısıyla bulunur. Gece, güneşin batışından doğuşuna ya da gece yarısı "
                   + "üzerinden ölçülebilir."
                   + "<br><br><b>İkindi.</b> İkindi, bir cismin gölgesi kendi boyunun bir misli "
                   + "(Şafii, Maliki, Hanbeli) ya da iki misli (Hanefi) uzadığında girer; gölgenin "
                   + "öğle vaktindeki boyu da eklenir."
                   + "<br><br><b>Temkin.</b> Temkin, vakitlerin bir ihtiyat payıyla kaydırılmasıdır: "
                   + "şehrin genişliği, yüksekliği ve hesabın küçük hataları için imsak biraz erkene, "
                   + "öğle, ikindi, akşam ve yatsı biraz geçe alınır. Standart temkin rakıma ve "
                   + "enleme göre hesaplanır; “Temkin yok” hesabın kendisini gösterir; elle "
                   + "girilen süre her yerde aynıdır. Her vaktin katsayısı, temkinin o vakte kaç "
                   + "kat ve hangi yönde uygulanacağıdır: −1 bir temkin erkene, 2 iki temkin geçe."
                   + "<br><br><b>Rakım.</b> Yüksek yerlerde güneş daha erken doğar ve daha geç "
                   + "batar. Değer, seçtiğiniz yere en yakın şehirden alınır."
                   + "<br><br><b>Hicri takvim ve haftanın son günü.</b> Hicri tarih Ümmü'l-Kurâ "
                   + "tablolarından ya da hesabi takvimden bulunur. Haftanın son günü, takvim "
                   + "penceresinde haftaların hangi günle bittiğidir.")
        onAccepted: UI.p5_yardim = false
    }
}
