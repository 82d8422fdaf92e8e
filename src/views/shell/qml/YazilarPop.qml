// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
import QtQuick
import Orvanta.Platform
import Orvanta.Shell
import Orvanta.Style

// The six articles: the list v, or one article with the way back YaziKapat.
PopupCard {
    id: pop
    objectName: "YazilarPop"
    title: ControlOR.yazi === 0 ? qsTr("Yazılar") : ControlOR.yazi_basliklari[ControlOR.yazi - 1]
    shown: ControlOR.YazilarPop
    onCloseRequested: ControlOR.YazilarPop = false

    Column {
        id: v
        objectName: "v"
        anchors.fill: parent
        visible: ControlOR.yazi === 0
        spacing: Theme.spacing
        Repeater {
            model: ControlOR.yazi_basliklari
            MenuEntry {
                required property int index
                required property string modelData
                objectName: "Yazi" + (index + 1)
                width: v.width
                text: modelData
                onClicked: ControlOR.Yazi(index + 1)
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    radius: Theme.menuEntryRadius
                    color: Theme.articleBack
                }
            }
        }
    }

    PillButton {
        objectName: "YaziKapat"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: ControlOR.yazi !== 0
        dark: true
        // Points back the way the text runs; the arrow stands apart from the words' direction, so
        // that it is never turned a second time.
        text: (Language.right_to_left ? "\u2066›\u2069 " : "‹ ") + qsTr("Yazılar")
        onClicked: ControlOR.YaziKapat()
    }

    Repeater {
        model: ControlOR.yazilar
        RichPage {
            required property int index
            required property string modelData
            objectName: "y" + (index + 1)
            anchors.bottomMargin: Theme.articleBottom
            visible: ControlOR.yazi === index + 1
            text: modelData
        }
    }
}
