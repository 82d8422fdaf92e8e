// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ChoiceStep: page 4's controller. Where the place's country has an authority, its timetable is
// offered first ("Diyanet İşleri Başkanlığı — camilerin vakitleri", with a line on where it is
// used) and the hybrid method beside it; both "" where there is none. p4_secim: 0 the timetable
// is chosen, 1 the hybrid method, -1 another method (the advanced page's, whose draft this page
// edits too).
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orv {

class MethodStep;

class ChoiceStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Page 4's controller belongs to the wizard's UI.")
    Q_PROPERTY(QString p4_resmi READ p4_resmi NOTIFY p4Changed FINAL)
    Q_PROPERTY(QString p4_resmi_satir READ p4_resmi_satir NOTIFY p4Changed FINAL)
    Q_PROPERTY(int p4_secim READ p4_secim NOTIFY p4Changed FINAL)

public:
    explicit ChoiceStep(MethodStep& method, QObject* parent = nullptr);

    QString p4_resmi() const;
    QString p4_resmi_satir() const;
    int p4_secim() const;
    // 0: the authority's timetable, 1: the hybrid method.
    Q_INVOKABLE void p4_sec(int choice);

    // The country whose authority the page offers: the chosen city's, or for own coordinates the
    // nearest city's; fixed when the place page is left.
    const QString& place_country() const { return place_country_; }
    void set_place_country(const QString& country);

signals:
    void p4Changed();

private:
    MethodStep& method_;
    QString place_country_;
};

}  // namespace orv
