pragma ComponentBehavior: Bound
import QtQuick

// A row of language buttons, each named in its own language; the chosen one is filled. The
// languages are {code, name} maps (Language.languages); `current` is the chosen code.
Row {
    id: row
    property var languages: []
    property string current
    // A name per button, for the tests and the accessibility tools: prefix + the row's index.
    property string namePrefix: "Dil"
    signal chosen(int index, string code)

    spacing: Theme.spacing / 2
    Repeater {
        model: row.languages
        MouseArea {
            id: language
            required property int index
            required property var modelData
            readonly property bool on: row.current === modelData.code
            objectName: row.namePrefix + index
            width: Theme.languageWidth
            height: Theme.switchHeight + Theme.spacing
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.name
            Accessible.checked: on
            onClicked: row.chosen(index, modelData.code)
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: language.on ? Theme.switchOn : Theme.switchOff
            }
            Text {
                anchors.centerIn: parent
                text: language.modelData.name
                color: language.on ? Theme.text : Theme.popupText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.popupSmallSize
                font.weight: Font.Bold
            }
        }
    }
}
