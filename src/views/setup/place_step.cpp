// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "place_step.hpp"

#include <QCoreApplication>
#include <cmath>

#include "setup/coordinate_text.hpp"

namespace orv {

// Keeps the values of the two coordinate boxes beside the raw text being typed into them. While
// typed_ holds a text for an axis, the box shows that text; otherwise it shows the value formatted
// for the language. Typing takes a single valid number at once, while commit_coordinates() also
// takes pairs, reports errors and ends the typing state. Both raise typing_ around the setters,
// which tells them that the new value comes from the user's text and not from elsewhere, such as a
// chosen city.
PlaceStep::PlaceStep(std::function<QString()> language, QObject* parent)
    : QObject(parent), language_(std::move(language)) {
    // The two lists span the page's width: their popups are kept inside the window sideways too.
    ulke_list_.setProperty("x_auto", true);
    sehir_list_.setProperty("x_auto", true);
}

void PlaceStep::drop_typed() {
    typed_[0].reset();
    typed_[1].reset();
    set_koordinat_hata(QString());
    emit coordinate_textsChanged();
}

void PlaceStep::language_changed() {
    emit coordinate_textsChanged();  // the decimal sign of the language
    // The error is kept as translated text, so it has to be built again from the typed text.
    if (!koordinat_hata_.isEmpty()) {
        for (int axis : {0, 1})
            if (typed_[axis]) set_koordinat_hata(coordinate_problem(axis, *typed_[axis]));
    }
}

void PlaceStep::set_p2_hata(const QString& text) {
    if (text == p2_hata_) return;
    p2_hata_ = text;
    emit p2_hataChanged();
}

void PlaceStep::set_Enlem(double deg) {
    const double v = spin_value(deg, -kLatMax, kLatMax, kCoordScale);
    // Compared after rounding: with 41.0138 in the box, setting 41.01381 changes nothing, sends no
    // signal and leaves a typed text in place.
    if (v == enlem_box_) return;
    enlem_box_ = v;
    emit EnlemChanged();
    if (!typing_) {
        typed_[0].reset();
        // The error may be about the other box's text, so it is cleared only when that box has
        // none.
        if (!typed_[1]) set_koordinat_hata(QString());
        emit coordinate_textsChanged();
    }
}

void PlaceStep::set_Boylam(double deg) {
    const double v = spin_value(deg, -kLonMax, kLonMax, kCoordScale);
    if (v == boylam_box_) return;
    boylam_box_ = v;
    emit BoylamChanged();
    if (!typing_) {
        typed_[1].reset();
        if (!typed_[0]) set_koordinat_hata(QString());
        emit coordinate_textsChanged();
    }
}

QString PlaceStep::Enlem_metni() const { return typed_[0] ? *typed_[0] : coordinate_shown(enlem_box_, language_()); }

QString PlaceStep::Boylam_metni() const { return typed_[1] ? *typed_[1] : coordinate_shown(boylam_box_, language_()); }

QString PlaceStep::coordinate_problem(int axis, const QString& text) const {
    const auto read = read_coordinate_text(text);
    const auto out_of_range = [](int a, double v) { return std::abs(v) > (a == 0 ? kLatMax : kLonMax); };
    if (!read)
        return QCoreApplication::translate("orv::UI", "“%1” bir koordinat olarak okunamadı. Dereceyi ondalık sayı olarak yazın, "
                  "noktayla ya da virgülle (41.0138 ya da 41,0138); enlem ve boylamı birlikte de "
                  "yapıştırabilirsiniz (41.0138, 28.9497).")
            .arg(text.trimmed());
    const bool lat_bad = out_of_range(axis, read->first);
    const bool lon_bad = read->second && out_of_range(1, *read->second);
    if ((axis == 0 && lat_bad) || (read->second && lat_bad))
        return QCoreApplication::translate("orv::UI", "Enlem -90 ile 90 derece arasında olmalı; “%1” bunun dışında.").arg(text.trimmed());
    // For a single value in the longitude box, lat_bad holds the longitude's result: 200 on axis 1
    // passes the test above, having no second value, and is told here.
    if (lat_bad || lon_bad)
        return QCoreApplication::translate("orv::UI", "Boylam -180 ile 180 derece arasında olmalı; “%1” bunun dışında.").arg(text.trimmed());
    return {};
}

void PlaceStep::type_coordinate(int axis, const QString& text) {
    if (axis != 0 && axis != 1) return;
    // Stored before the check, so that an unreadable text stays in the box and
    // commit_coordinates() can report it.
    typed_[axis] = text;
    // A single value is taken as it is typed; a pair (still being typed, perhaps) when the box is
    // left, and anything unreadable is told then.
    if (!coordinate_problem(axis, text).isEmpty()) return;
    const CoordinateText read = *read_coordinate_text(text);
    if (read.second) return;
    // Without the flag the setter would drop the text in mid-typing and replace "41.0" with the
    // value's own format.
    typing_ = true;
    if (axis == 0)
        set_Enlem(read.first);
    else
        set_Boylam(read.first);
    typing_ = false;
}

bool PlaceStep::commit_coordinates() {
    // Both texts are checked before the loop below takes either; with two bad ones, the latitude
    // box's problem is told.
    for (int axis : {0, 1}) {
        if (!typed_[axis]) continue;
        const QString problem = coordinate_problem(axis, *typed_[axis]);
        if (!problem.isEmpty()) {
            set_koordinat_hata(problem);
            return false;
        }
    }
    for (int axis : {0, 1}) {
        if (!typed_[axis]) continue;
        const CoordinateText read = *read_coordinate_text(*typed_[axis]);
        typed_[axis].reset();
        typing_ = true;
        if (read.second) {  // a pasted pair: latitude and longitude, each in its box
            // A pair in the latitude box thus wins over a text in the longitude box, which the
            // loop then skips.
            typed_[1 - axis].reset();
            set_Enlem(read.first);
            set_Boylam(*read.second);
        } else if (axis == 0) {
            set_Enlem(read.first);
        } else {
            set_Boylam(read.first);
        }
        typing_ = false;
    }
    set_koordinat_hata(QString());
    // The setters send no text signal while typing_ is set, so the boxes learn here to show their
    // values again.
    emit coordinate_textsChanged();
    return true;
}

void PlaceStep::set_koordinat_hata(const QString& text) {
    if (text == koordinat_hata_) return;
    koordinat_hata_ = text;
    emit koordinat_hataChanged();
}

}  // namespace orv
