// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coordinate_text.hpp"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "shell/number_texts.hpp"

namespace orv {

namespace {

// One number with at most one decimal sign, a dot or a comma.
std::optional<double> read_number(const QString& token) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)$)"));
    if (!number.match(token).hasMatch()) return std::nullopt;
    QString t = token;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);  // always the C locale's dot
    if (!ok) return std::nullopt;
    return v;
}

// Maps the variants to ASCII so that the later steps need one set of separators. A degree sign
// becomes a space, so "41.5°29.0°" still splits in two, while a trailing one is dropped by
// simplified().
QString normalised(const QString& text) {
    QString t;
    t.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)  // Arabic-Indic digits
            t.append(QChar(u'0' + (u - 0x0660)));
        else if (u >= 0x06F0 && u <= 0x06F9)  // their Persian forms
            t.append(QChar(u'0' + (u - 0x06F0)));
        else if (u == 0x066B)  // the Arabic decimal sign
            t.append(QLatin1Char('.'));
        else if (u == 0x060C)  // the Arabic comma
            t.append(QLatin1Char(','));
        else if (u == 0x2212 || u == 0x2013)  // minus signs
            t.append(QLatin1Char('-'));
        else if (u == 0x00B0 || u == 0x00BA)  // degree signs
            t.append(QLatin1Char(' '));
        else
            t.append(c);
    }
    return t.simplified();
}

}  // namespace

std::optional<CoordinateText> read_coordinate_text(const QString& text) {
    const QString t = normalised(text);
    if (t.isEmpty()) return std::nullopt;
    QStringList parts;
    if (t.contains(QLatin1Char(';'))) {
        parts = t.split(QLatin1Char(';'));
    } else if (t.contains(QLatin1Char(' '))) {
        // "69.65, 18.95", "69,65 18,95", "69.65 ,18.95": a separating comma is gone with its space.
        QString spaced = t;
        // A comma counts as a separator only with white space beside it, so "69,65 18,95" keeps
        // its decimal commas.
        spaced.replace(QRegularExpression(QStringLiteral(R"(\s*,\s+|\s+,\s*)")), QStringLiteral(" "));
        parts = spaced.split(QLatin1Char(' '));
    } else if (t.count(QLatin1Char(',')) == 1 && t.contains(QLatin1Char('.'))) {
        // The dot shows that the comma separates. Without a dot, "69,65" is taken below as the
        // single number 69.65.
        parts = t.split(QLatin1Char(','));  // "69.65,18.95"
    } else {
        parts = {t};
    }
    for (QString& p : parts) p = p.trimmed();
    // An empty part, as in "41;", is not dropped: read_number refuses it and the whole text with
    // it.
    if (parts.size() > 2) return std::nullopt;
    const auto first = read_number(parts[0]);
    if (!first) return std::nullopt;
    CoordinateText out{*first, std::nullopt};
    if (parts.size() == 2) {
        const auto second = read_number(parts[1]);
        if (!second) return std::nullopt;
        out.second = *second;
    }
    return out;
}

QString coordinate_shown(double deg, const QString& code) { return coordinate_text(deg, code); }

// With scale 10000, 41.00826 becomes 410082.6, then 410083, then 41.0083. Rounding follows the
// clamp, so the bounds should be multiples of 1/scale for the result to stay within them.
double spin_value(double v, double lo, double hi, double scale) {
    const auto rounded = [scale](double x) { return std::round(x * scale) / scale; };
    // std::clamp would hand a NaN straight back, and would turn an infinity into a bound instead
    // of 0.
    if (!std::isfinite(v)) return rounded(std::clamp(0.0, lo, hi));
    return rounded(std::clamp(v, lo, hi));
}

}  // namespace orv
