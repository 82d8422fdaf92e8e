// Per-call figures of the dial: drawing a day's indicators, and rendering the globe at the sizes
// the main screen gives it (a 180 x 320, a 360 x 640 and a 720 x 1280 window).
#include <benchmark/benchmark.h>

#include <QImage>

#include "common/data_dir.hpp"
#include "shell/dial/dial_model.hpp"
#include "shell/dial/euler.hpp"
#include "shell/dial/globe_render.hpp"

using namespace orv;

namespace {

Record day() {
    return Record{{"fajr_min", 300.0},
                  {"tulu_min", 368.0},
                  {"ishrak_min", 410.0},
                  {"duha_min", 450.0},
                  {"dahve_min", 630.0},
                  {"zeval_min", 715.0},
                  {"zuhr_min", 735.0},
                  {"asr_min", 900.0},
                  {"ikindi_ker_min", 1030.0},
                  {"maghrib_min", 1087.0},
                  {"aksam_kerahat_min", 1100.0},
                  {"isha_min", 1170.0},
                  {"nisfu_leyl_min", 10.0},
                  {"teheccud_start_min", 100.0},
                  {"seher_start_min", 200.0},
                  {"night_first_third_start_min", 1087.0},
                  {"night_second_third_start_min", 1158.0},
                  {"night_last_third_start_min", 100.0},
                  {"day_morning_third_start_min", 300.0},
                  {"day_noon_third_start_min", 562.0},
                  {"day_evening_third_start_min", 825.0},
                  {"fajr_angle", 19.0},
                  {"qibla_time_min", 800.0}};
}

void BM_VakitCiz(benchmark::State& state) {
    const SkyGradient sky;
    DialModel dial(sky);
    const Record res = day();
    for (auto _ : state) {
        Record copy = res;
        dial.vakit_ciz(copy, {true, true, true});
        benchmark::DoNotOptimize(dial.indicators().data());
    }
}
BENCHMARK(BM_VakitCiz);

void BM_TheSun(benchmark::State& state) {
    const SkyGradient sky;
    DialModel dial(sky);
    const Record res = day();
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
