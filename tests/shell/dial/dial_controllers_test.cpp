// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dial's controllers without a window: DayDial's named indicators and its change signals,
// and Dunya's globe run (the wait, the easing to the holder, the hold, dropped calls).
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <utility>

#include "common/data_dir.hpp"
#include "dial/day_dial.hpp"
#include "dial/dunya.hpp"
#include "dial/globe_render.hpp"

using namespace orv;

namespace {

// A day with the main times, the ishrak span and mid-night.
DayTimes day() {
    using T = TimeId;
    constexpr std::pair<TimeId, double> kTimes[] = {
        {T::fajr, 300}, {T::shuruq, 368}, {T::ishraq, 410},   {T::duha, 450},  {T::zawal, 715},
        {T::zuhr, 735}, {T::asr, 900},  {T::maghrib, 1087}, {T::isha, 1170}, {T::midnight, 10}};
    DayTimes d;
    for (const auto& [id, minute] : kTimes) d.set(id, minute);
    d.fajr_angle = 19.0;
    return d;
}

// Short pauses, the same easing: a run takes a fraction of a second.
constexpr Dunya::Timing kFast{20, 1, 40};

}  // namespace

class DialControllersTest : public QObject {
    Q_OBJECT
private slots:
    void indicatorsAreNamedAfterTheirKeys() {
        DayDial dial(data_dir());
        QCOMPARE(dial.gosterge().size(), 22);
        for (const char* name : {"fajr", "isha", "ikindi_ker", "seher_start", "night_last_third_start",
                                 "duha", "dahve", "nisfu_leyl", "qibla_time"}) {
            DialIndicator* i = dial.indicator(QString::fromLatin1(name));
            QVERIFY2(i, name);
            QCOMPARE(i->objectName(), QString::fromLatin1(name));
            QVERIFY(!i->shown());
        }
        QCOMPARE(dial.indicator("fajr")->kind(), QStringLiteral("main"));
        QCOMPARE(dial.indicator("qibla_time")->kind(), QStringLiteral("marker"));
        QVERIFY(!dial.indicator("sunrise"));  // a key without an arc
    }

    void drawingSignalsOnce() {
        DayDial dial(data_dir());
        QSignalSpy drawn(&dial, &DayDial::drawn);
        QSignalSpy isha(dial.indicator("isha"), &DialIndicator::changed);
        DayTimes res = day();
        res.set(TimeId::shuruq, std::nullopt);
        dial.vakit_ciz(res, {true, true, true});
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(isha.size(), 1);
        QVERIFY(!dial.indicator("tulu")->shown());
        QVERIFY(dial.ready());
        QCOMPARE(dial.indicator("fajr")->startAngle(), 251.0);
        QCOMPARE(dial.indicator("fajr")->value(), 110.0);  // to ishrak, tulu being absent
        QVERIFY(dial.indicator("nisfu_leyl")->shown());

        // The same day again changes no indicator.
        dial.vakit_ciz(res, {true, true, true});
        QCOMPARE(isha.size(), 1);
    }

    void aTickMovesOnlyTheHand() {
        DayDial dial(data_dir());
        const DayTimes res = day();
        dial.vakit_ciz(res, {true, true, true});
        QSignalSpy drawn(&dial, &DayDial::drawn);
        QSignalSpy rotation(&dial, &DayDial::sunRotationChanged);
        QSignalSpy tint(&dial, &DayDial::sunTintChanged);
        dial.the_sun(300, 1170, 600, res);
        dial.the_sun(300, 1170, 600, res);  // the same minute: nothing to redraw
        dial.the_sun(300, 1170, 601, res);
        QCOMPARE(rotation.size(), 2);
        QCOMPARE(dial.sunRotation(), 251 + 301 / 4.0 + 1);
        QCOMPARE(tint.size(), 0);  // white all day
        QCOMPARE(drawn.size(), 0);
        dial.the_sun(300, 1170, 1200, res);
        QCOMPARE(tint.size(), 1);
        QCOMPARE(dial.sunTint(), QColor::fromRgbF(0.5, 0.5, 0.5));
    }

    void aDayWithoutFajrHidesTheHand() {
        DayDial dial(data_dir());
        const DayTimes res = day();
        dial.vakit_ciz(res, {true, true, true});
        dial.the_sun(300, 1170, 600, res);
        QVERIFY(dial.sunShown());
        DayTimes none = day();
        none.remove(TimeId::fajr);
        dial.vakit_ciz(none, {true, true, true});
        QVERIFY(!dial.hasFajr());
        QVERIFY(!dial.sunShown());
        dial.the_sun(std::nan(""), 1170, 601, none);
        QVERIFY(!dial.sunShown());
        QVERIFY(!dial.indicator("isha")->shown());
    }

    void aMissingSkyFileLeavesTheBuiltInSky() {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("sky could not be read \\(no such file\\); the built-in sky is used"));
        DayDial dial("/nonexistent");
        QCOMPARE(dial.sky().sample(0.5), SkyGradient().sample(0.5));
    }

    // ---------------------------------------------------------------- globe

    void easingMovesFivePercentTheShortWayRound() {
        Dunya d(kFast);
        d.set_globe({0.0, -3.1, 0.0});
        d.set_holder({0.2, 3.1, 0.0});
        QVERIFY(d.step());
        QCOMPARE(d.globe().x, 0.01);
        const double wrapped = wrap_pi(6.2);  // -0.083: across the seam, not the long way
        QVERIFY(std::abs(d.globe().y - (-3.1 + 0.05 * wrapped)) < 1e-12);
        d.set_globe({0.2 - 0.009, 3.1 + 0.005, 0.0});
        QVERIFY(!d.step());  // every angle within 0.01: arrived
        QCOMPARE(d.globe().x, 0.2 - 0.009);
    }

    void aRunTurnsThePlaceToTheFront() {
        Dunya d(kFast);
        QSignalSpy arrived(&d, &Dunya::arrived);
        QSignalSpy running(&d, &Dunya::runningChanged);
        d.dunya_cevir(41.01, 28.98);
        // It returns at once; nothing has turned yet.
        QVERIFY(d.running());
        QCOMPARE(d.globe(), Euler{});
        QVERIFY(!d.has_place());

        QVERIFY(arrived.wait(5000));
        for (const double diff :
             {d.holder().x - d.globe().x, d.holder().y - d.globe().y, d.holder().z - d.globe().z})
            QVERIFY(std::abs(wrap_pi(diff)) <= Dunya::kArrived);
        // Istanbul faces the viewer, and the marker lies on it.
        const Vec3 front = d.globe().matrix() * GlobeRenderer::model_point(41.01, 28.98);
        QVERIFY2(front[2] > 0.999, qPrintable(QString::number(front[2])));
        const Vec3 marker = d.marker_direction();
        const Vec3 place = GlobeRenderer::model_point(41.01, 28.98);
        for (int i = 0; i < 3; ++i) QVERIFY(std::abs(marker[i] - place[i]) < 1e-9);
        QCOMPARE(d.marker().x, radians(41.01));
        QCOMPARE(d.marker().y, radians(28.98));

        // Still running through the hold, then done.
        QVERIFY(d.running());
        QTRY_VERIFY_WITH_TIMEOUT(!d.running(), 5000);
        QCOMPARE(running.size(), 2);
    }

    void aCallDuringARunIsDropped() {
        Dunya d(kFast);
        QSignalSpy arrived(&d, &Dunya::arrived);
        d.dunya_cevir(41.01, 28.98);
        d.dunya_cevir(-33.87, 151.21);  // during the wait
        QVERIFY(arrived.wait(5000));
        const Euler there = d.globe();
        d.dunya_cevir(-33.87, 151.21);  // during the hold
        QTRY_VERIFY_WITH_TIMEOUT(!d.running(), 5000);
        QCOMPARE(arrived.size(), 1);
        QCOMPARE(d.globe(), there);
        QCOMPARE(d.marker().y, radians(28.98));
    }

    void everyRunStartsFromTheRest() {
        Dunya d(kFast);
        d.dunya_cevir(41.01, 28.98);
        QTRY_VERIFY_WITH_TIMEOUT(!d.running(), 5000);
        const Euler istanbul = d.globe();
        d.dunya_cevir(-33.87, 151.21);
        // Back at the rest views of the first run, before the wait ends.
        QCOMPARE(d.globe(), Euler{});
        QCOMPARE(d.holder(), Euler{});
        QTRY_VERIFY_WITH_TIMEOUT(!d.running(), 5000);
        QVERIFY(!(d.globe() == istanbul));
        const Vec3 front = d.globe().matrix() * GlobeRenderer::model_point(-33.87, 151.21);
        QVERIFY(front[2] > 0.999);
    }
};

QTEST_GUILESS_MAIN(DialControllersTest)
#include "dial_controllers_test.moc"
