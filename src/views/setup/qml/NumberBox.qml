// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls.Basic
import Orvanta.Setup
import Orvanta.Style

// A spin box for a real number with a fixed count of decimals: the value that it shows, its range
// and its step are in the number's own unit. Numbers are written as everywhere in the widget: Latin
// digits, the decimal sign of the interface language (a comma in Turkish and German, else a dot);
// typing takes either sign.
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
    readonly property string decimalSign: UI.dil === "tr" || UI.dil === "de" ? "," : "."
    // The digits run left to right, with minus on the left, in a right-to-left page too.
    LayoutMirroring.enabled: false
    Accessible.name: objectName

    // Either decimal sign while typing; the spin box keeps the value inside its range.
    validator: RegularExpressionValidator { regularExpression: UI.number_pattern }
    // No group separators: "1.300" would read as a decimal in another language.
    textFromValue: function(v, locale) {
        const t = (v / factor).toFixed(decimals)
        return box.decimalSign === "," ? t.replace(".", ",") : t
    }
    valueFromText: function(text, locale) {
        const v = parseFloat(text.replace(",", ".").replace("\u2212", "-"))
        return isNaN(v) ? box.value : Math.round(v * factor)
    }
    onValueModified: edited(value / factor)
}
