// The setup wizard's city list. Target on a desktop core: filling the list button with any
// country's cities, and filtering it on a keystroke, each well under 30 ms (the longest country,
// the United States, has over 4,000 cities; Türkiye over 900).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/prayer_calc.hpp"
#include "setup/ListButton/list_button.hpp"

namespace {

using Items = std::vector<std::pair<QString, QString>>;

const orv::PrayerCalc& loaded() {
    static const orv::PrayerCalc& calc = *[] {
        auto* c = new orv::PrayerCalc;
        c->load_data();
        return c;
    }();
    return calc;
}

// The cities of the country with the most cities (or of `country` when given), as the wizard
// hands them to the list: the name as text and data.
Items cities(const std::string& country = {}) {
    const orv::Record& dir = loaded().cities_by_country();
    const orv::Record* best = nullptr;
    for (const auto& [name, c] : dir.items()) {
        if (!c.contains("cities")) continue;
        if (!country.empty() ? name == country : (!best || c["cities"].size() > best->size()))
            best = &c["cities"];
    }
    Items out;
    if (!best) return out;
    for (const auto& [name, entry] : best->items()) {
        const QString n = QString::fromStdString(name);
        out.emplace_back(n, n);
    }
    return out;
}

void BM_fill_largest_country(benchmark::State& state) {
    const Items items = cities();
    for (auto _ : state) {
        orv::ListButton b;
        b.add_items(items);
        benchmark::DoNotOptimize(b.rowCount());
    }
    state.counters["cities"] = static_cast<double>(items.size());
}
BENCHMARK(BM_fill_largest_country)->Unit(benchmark::kMillisecond);

void BM_fill_largest_country_one_by_one(benchmark::State& state) {
    const Items items = cities();
    for (auto _ : state) {
        orv::ListButton b;
        for (const auto& [text, data] : items) b.add_item(text, data);
        benchmark::DoNotOptimize(b.rowCount());
    }
}
BENCHMARK(BM_fill_largest_country_one_by_one)->Unit(benchmark::kMillisecond);

void BM_fill_turkiye(benchmark::State& state) {
    const Items items = cities("Türkiye");
    for (auto _ : state) {
        orv::ListButton b;
        b.add_items(items);
        benchmark::DoNotOptimize(b.rowCount());
    }
    state.counters["cities"] = static_cast<double>(items.size());
}
BENCHMARK(BM_fill_turkiye)->Unit(benchmark::kMillisecond);

// One keystroke: the filter text grows by a letter and the list is filtered again.
void BM_filter_keystroke_largest_country(benchmark::State& state) {
    orv::ListButton b;
    b.add_items(cities());
    const QStringList typed{"S", "Sa", "San", "San ", "San F"};
    qsizetype i = 0;
    for (auto _ : state) {
        b.set_LineEdit(typed[i]);
        i = (i + 1) % typed.size();
        benchmark::DoNotOptimize(b.rowCount());
    }
}
BENCHMARK(BM_filter_keystroke_largest_country)->Unit(benchmark::kMicrosecond);

void BM_clear_largest_country(benchmark::State& state) {
    const Items items = cities();
    for (auto _ : state) {
        state.PauseTiming();
        orv::ListButton b;
        b.add_items(items);
        state.ResumeTiming();
        b.clear();
        benchmark::DoNotOptimize(b.rowCount());
    }
}
BENCHMARK(BM_clear_largest_country)->Unit(benchmark::kMicrosecond);

void BM_kucult_city_name(benchmark::State& state) {
    const QString name = QStringLiteral("İSKENDERUN ÇAĞLAYANCERİT");
    for (auto _ : state) benchmark::DoNotOptimize(orv::kucult(name));
}
BENCHMARK(BM_kucult_city_name);

}  // namespace

BENCHMARK_MAIN();
