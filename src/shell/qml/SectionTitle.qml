import QtQuick

// A heading between groups of options.
Text {
    width: parent ? parent.width : implicitWidth
    topPadding: Theme.sectionGap
    bottomPadding: Theme.spacing / 2
    color: Theme.popupTextSoft
    font.family: Theme.fontFamily
    font.pixelSize: Theme.popupSmallSize
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
}
