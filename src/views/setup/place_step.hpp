// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PlaceStep: the place page's widgets. The two list buttons Ulke and Sehir (a country, then one
// of its cities) and the coordinate tab's boxes Enlem and Boylam (degrees, 4 decimals). A box's
// text is its value in the language's decimal sign, or what the user is typing; a text is read
// with a dot or a comma, and a pasted pair ("69.65, 18.95") fills both boxes. The wizard's UI
// fills the lists, follows the choices and decides, as the page is left, what the place is.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include "setup/ListButton/list_button.hpp"

namespace orv {

class PlaceStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The place page's controller belongs to the wizard's UI.")
    Q_PROPERTY(orv::ListButton* Ulke READ Ulke CONSTANT FINAL)
    Q_PROPERTY(orv::ListButton* Sehir READ Sehir CONSTANT FINAL)
    Q_PROPERTY(double Enlem READ Enlem WRITE set_Enlem NOTIFY EnlemChanged FINAL)
    Q_PROPERTY(double Boylam READ Boylam WRITE set_Boylam NOTIFY BoylamChanged FINAL)
    Q_PROPERTY(QString Enlem_metni READ Enlem_metni WRITE set_Enlem_metni NOTIFY coordinate_textsChanged FINAL)
    Q_PROPERTY(QString Boylam_metni READ Boylam_metni WRITE set_Boylam_metni NOTIFY coordinate_textsChanged FINAL)
    // Why a typed coordinate is not taken, "" when both are.
    Q_PROPERTY(QString koordinat_hata READ koordinat_hata NOTIFY koordinat_hataChanged FINAL)
    // Why the place page cannot be left, "" while it can; shown on the page.
    Q_PROPERTY(QString p2_hata READ p2_hata NOTIFY p2_hataChanged FINAL)

public:
    static constexpr double kLatMax = 90, kLonMax = 180;
    static constexpr double kCoordScale = 1e4;  // 4 decimals, about 11 m

    // `language` gives the interface language's code, whose decimal sign the boxes show.
    explicit PlaceStep(std::function<QString()> language, QObject* parent = nullptr);

    ListButton* Ulke() { return &ulke_list_; }
    ListButton* Sehir() { return &sehir_list_; }
    double Enlem() const { return enlem_box_; }
    // Clamped into the range and rounded to the box's decimals, as the spin box does.
    void set_Enlem(double deg);
    double Boylam() const { return boylam_box_; }
    void set_Boylam(double deg);
    QString Enlem_metni() const;
    void set_Enlem_metni(const QString& text) { type_coordinate(0, text); }
    QString Boylam_metni() const;
    void set_Boylam_metni(const QString& text) { type_coordinate(1, text); }
    QString koordinat_hata() const { return koordinat_hata_; }
    QString p2_hata() const { return p2_hata_; }
    void set_p2_hata(const QString& text);
    // The typed texts taken (a box left, Enter, the page's next button): true when both read as
    // coordinates in range; otherwise koordinat_hata says why and the values stay as they were.
    Q_INVOKABLE bool commit_coordinates();
    // The boxes show their values again: what was being typed is dropped, with its error.
    void drop_typed();
    // The language changed: the texts in its decimal sign, an error told in it.
    void language_changed();

signals:
    void EnlemChanged();
    void BoylamChanged();
    void coordinate_textsChanged();
    void koordinat_hataChanged();
    void p2_hataChanged();

private:
    // A box's text as the user types it: taken at once where it reads (both boxes for a pair).
    void type_coordinate(int axis, const QString& text);
    // Why `text` is no coordinate of `axis` (0 latitude, 1 longitude); "" when it is one.
    QString coordinate_problem(int axis, const QString& text) const;
    void set_koordinat_hata(const QString& text);

    std::function<QString()> language_;
    ListButton ulke_list_;
    ListButton sehir_list_;
    double enlem_box_ = 0, boylam_box_ = 0;
    QString p2_hata_;
    std::optional<QString> typed_[2];  // a box's text while it differs from its value's
    bool typing_ = false;               // a typed value is being taken: the text stays the user's
    QString koordinat_hata_;
};

}  // namespace orv
