// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the calendar core. Targets on a desktop core: one table conversion <= 1 us,
// get_year_data (ummalqura) <= 5 ms, get_hijri_year_data <= 8 ms, loading the three tables
// <= 150 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "calendar/ummalqura_cache.hpp"
#include "common/data_dir.hpp"
#include "footprint.hpp"

namespace {

orv::HijriCalendar& loaded_converter() {
    static orv::HijriCalendar calendar = [] {
        orv::HijriCalendar c;
        if (!c.load_ummalqura_jsons()) throw std::runtime_error("the Umm al-Qura tables did not load");
        return c;
    }();
    return calendar;
}

// The days of a year in turn, so that the look-ups do not hit one hot entry.
void BM_gregorian_to_hijri_ummalqura(benchmark::State& state) {
    auto& calendar = loaded_converter();
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.gregorian_to_hijri(2024, day % 12 + 1, day % 28 + 1));
        ++day;
    }
}
BENCHMARK(BM_gregorian_to_hijri_ummalqura);

void BM_hijri_to_gregorian_ummalqura(benchmark::State& state) {
    auto& calendar = loaded_converter();
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.hijri_to_gregorian(1445, day % 12 + 1, day % 29 + 1));
        ++day;
    }
}
BENCHMARK(BM_hijri_to_gregorian_ummalqura);

void BM_gregorian_to_hijri_basic(benchmark::State& state) {
    auto& calendar = loaded_converter();
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.gregorian_to_hijri(2024, day % 12 + 1, day % 28 + 1, "basic"));
        ++day;
    }
}
BENCHMARK(BM_gregorian_to_hijri_basic);

// The typed conversions that the calendar layer and the screens make, without the record.
void BM_hijri_of_ummalqura(benchmark::State& state) {
    auto& calendar = loaded_converter();
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.hijri_of(2024, day % 12 + 1, day % 28 + 1));
        ++day;
    }
}
BENCHMARK(BM_hijri_of_ummalqura);

void BM_gregorian_of_ummalqura(benchmark::State& state) {
    auto& calendar = loaded_converter();
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.gregorian_of(1445, day % 12 + 1, day % 29 + 1));
        ++day;
    }
}
BENCHMARK(BM_gregorian_of_ummalqura);

orv::Takvim& layer() {
    static orv::Takvim takvim = [] {
        orv::Takvim t;
        t.setup(&loaded_converter());
        return t;
    }();
    return takvim;
}

void BM_get_day_data(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(layer().get_day_data(2024, 3, 30));
}
BENCHMARK(BM_get_day_data);

void BM_get_year_data(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(layer().get_year_data(2024));
}
BENCHMARK(BM_get_year_data)->Unit(benchmark::kMillisecond);

void BM_get_hijri_year_data(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(layer().get_hijri_year_data(1445));
}
BENCHMARK(BM_get_hijri_year_data)->Unit(benchmark::kMillisecond);

void BM_load_ummalqura_jsons(benchmark::State& state) {
    for (auto _ : state) {
        orv::HijriCalendar calendar;
        benchmark::DoNotOptimize(calendar.load_ummalqura_jsons());
    }
}
BENCHMARK(BM_load_ummalqura_jsons)->Unit(benchmark::kMillisecond);

// The three tables' load time with what they add to resident memory and to the heap, as the
// converter loads them (from the build tree's cache when it is built).
void BM_ummalqura_tables_footprint(benchmark::State& state) {
    orv::bench::measure_footprint(state, [] {
        auto calendar = std::make_unique<orv::HijriCalendar>();
        if (!calendar->load_ummalqura_jsons()) throw std::runtime_error("the Umm al-Qura tables did not load");
        return calendar;
    });
}
BENCHMARK(BM_ummalqura_tables_footprint)->Unit(benchmark::kMillisecond)->Iterations(20);

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The same from the JSON files, read and parsed, whether or not there is a cache.
void BM_ummalqura_tables_footprint_json(benchmark::State& state) {
    const auto dir = orv::data_dir();
    orv::bench::measure_footprint(state, [&] {
        auto tables = std::make_unique<orv::UmmAlQuraTables>();
        auto g2r = orv::parse_date_table(file_text(dir / orv::HijriCalendar::kGregorianTable));
        auto h2r = orv::parse_date_table(file_text(dir / orv::HijriCalendar::kHijriTable));
        auto days = orv::parse_day_table(file_text(dir / orv::HijriCalendar::kDayTable));
        if (!g2r || !h2r || !days) throw std::runtime_error("the Umm al-Qura tables did not parse");
        *tables = {std::move(*g2r), std::move(*h2r), std::move(*days)};
        return tables;
    });
}
BENCHMARK(BM_ummalqura_tables_footprint_json)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
