import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Style

// A spin box for a real number with a fixed count of decimals: the value that it shows, its range
// and its step are in the number's own unit; typing accepts the user's locale's decimal sign.
SpinBox {
    id: box
    property real realValue: 0
    property real realFrom: 0
    property real realTo: 100
    property real realStep: 1
    property int decimals: 0
    // Emitted for the user's own changes (arrows, wheel, typing), with the new value.
    signal edited(real newValue)

    readonly property real factor: Math.pow(10, decimals)

    from: Math.round(realFrom * factor)
    to: Math.round(realTo * factor)
    stepSize: Math.max(1, Math.round(realStep * factor))
    value: Math.round(realValue * factor)
    editable: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.popupTextSize
    implicitHeight: Theme.popupTextSize * 2.2
    Accessible.name: objectName

    validator: DoubleValidator {
        bottom: Math.min(box.realFrom, box.realTo)
        top: Math.max(box.realFrom, box.realTo)
        decimals: box.decimals
        notation: DoubleValidator.StandardNotation
        // The box's own locale: the default one, as no item of the views sets another.
        locale: Qt.locale().name
    }
    textFromValue: function(v, locale) { return Number(v / factor).toLocaleString(locale, 'f', decimals) }
    valueFromText: function(text, locale) { return Math.round(Number.fromLocaleString(locale, text) * factor) }
    onValueModified: edited(value / factor)
}
