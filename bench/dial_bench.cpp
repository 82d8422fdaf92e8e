// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Per-call figures of the dial: drawing a day's indicators, and rendering the globe at the sizes
// the main screen gives it (a 180 x 320, a 360 x 640 and a 720 x 1280 window).
#include <benchmark/benchmark.h>

#include <QImage>
#include <utility>

#include "common/data_dir.hpp"
#include "dial/dial_model.hpp"
#include "dial/euler.hpp"
#include "dial/globe_render.hpp"

using namespace orv;

namespace {

// A hybrid day with every time the dial draws (minutes of the day).
DayTimes day() {
    using T = TimeId;
    constexpr std::pair<TimeId, double> kTimes[] = {{T::fajr, 300},
                                                    {T::shuruq, 368},
                                                    {T::ishraq, 410},
                                                    {T::duha, 450},
                                                    {T::dahwa_kubra, 630},
                                                    {T::zawal, 715},
                                                    {T::zuhr, 735},
                                                    {T::asr, 900},
                                                    {T::asr_karahat, 1030},
                                                    {T::maghrib, 1087},
                                                    {T::maghrib_karahat, 1100},
                                                    {T::isha, 1170},
                                                    {T::midnight, 10},
                                                    {T::tahajjud_start, 100},
                                                    {T::sahar_start, 200},
                                                    {T::night_first_third, 1087},
                                                    {T::night_second_third, 1158},
                                                    {T::night_last_third, 100},
                                                    {T::day_morning_third, 300},
                                                    {T::day_noon_third, 562},
                                                    {T::day_evening_third, 825},
                                                    {T::qibla_time, 800}};
    DayTimes d;
    for (const auto& [id, minute] : kTimes) d.set(id, minute);
    d.fajr_angle = 19.0;
    return d;
}

void BM_VakitCiz(benchmark::State& state) {
    const SkyGradient sky;
    DialModel dial(sky);
    const DayTimes res = day();
    for (auto _ : state) {
        dial.vakit_ciz(res, {true, true, true});
        benchmark::DoNotOptimize(dial.indicators().data());
    }
}
BENCHMARK(BM_VakitCiz);

void BM_TheSun(benchmark::State& state) {
    const SkyGradient sky;
    DialModel dial(sky);
    const DayTimes res = day();
    int x = 0;
    for (auto _ : state) {
        dial.the_sun(300, 1170, x, res);
        x = (x + 1) % 1440;
        benchmark::DoNotOptimize(dial.sun_rotation());
    }
}
BENCHMARK(BM_TheSun);

// One frame of the globe's turn; the argument is the globe's diameter in pixels (0.52 of the
// dial, which is 330 units of the 540-unit-wide layout).
void BM_GlobeFrame(benchmark::State& state) {
    const GlobeRenderer renderer(QImage(QString::fromStdString((data_dir() / "earth.jpg").string())));
    if (!renderer.has_texture()) {
        state.SkipWithError("data/earth.jpg could not be read");
        return;
    }
    const int diameter = int(state.range(0));
    Euler globe{0.3, 2.0, 0.0};
    const auto place = GlobeRenderer::model_point(41.0, 29.0);
    for (auto _ : state) {
        globe.y += 0.01;  // a new orientation every frame, as in the turn
        const QImage image = renderer.render(diameter, globe.matrix(), place);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GlobeFrame)->Arg(57)->Arg(114)->Arg(229)->Unit(benchmark::kMillisecond);

}  // namespace
