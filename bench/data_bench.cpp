// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference data and a day's times. Targets on a desktop core: load_data of the shipped
// files <= 150 ms, find_nearest_city over the whole directory <= 3 ms, lookup_csv_angle
// <= 2 us; calculate_all_times_for with the default options <= 20 us, a conventional method
// <= 5 us, the almanac method <= 5 us.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/angle_table.hpp"
#include "calc/city_directory.hpp"
#include "calc/calc_settings.hpp"
#include "calc/prayer_calc.hpp"
#include "calc/prayer_data.hpp"
#include "common/data_dir.hpp"
#include "footprint.hpp"

namespace {

constexpr double kLat = 41.0082;
constexpr double kLon = 28.9784;
constexpr orv::DateRecord kDate{2024, 6, 21};

const orv::PrayerCalc& loaded() {
    static const orv::PrayerCalc& calc = *[] {
        auto* c = new orv::PrayerCalc;
        c->load_data();
        return c;
    }();
    return calc;
}

void BM_load_data(benchmark::State& state) {
    for (auto _ : state) {
        orv::PrayerCalc calc;
        benchmark::DoNotOptimize(calc.load_data());
        state.PauseTiming();  // freeing the directory is not part of loading it
        calc = orv::PrayerCalc();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_load_data)->Unit(benchmark::kMillisecond);

// The city directory alone, from its text in memory: parsing, the checks and making the typed
// countries and cities.
void BM_read_city_directory(benchmark::State& state) {
    std::ifstream in(orv::data_dir() / orv::kCityDirectoryFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    for (auto _ : state) {
        auto directory = std::make_unique<orv::CityDirectory>([](std::string_view) {});
        benchmark::DoNotOptimize(directory->read_city_directory(json));
        state.PauseTiming();  // freeing the directory is not part of reading it
        directory.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_read_city_directory)->Unit(benchmark::kMillisecond);

// The angle table alone, file read included, with what it adds to resident memory and the heap.
void BM_angle_table_footprint(benchmark::State& state) {
    orv::bench::measure_footprint(state, [] {
        std::ifstream in(orv::data_dir() / orv::kAngleTableFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto table = std::make_unique<orv::AngleTable>();
        table->read_angle_table(text.str());
        if (table->empty()) throw std::runtime_error("the angle table did not load");
        return table;
    });
}
BENCHMARK(BM_angle_table_footprint)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_find_nearest_city(benchmark::State& state) {
    const auto& calc = loaded();
    calc.city_directory().find_nearest_city(0, 0);  // the index is built on first use
    for (auto _ : state) benchmark::DoNotOptimize(calc.city_directory().find_nearest_city(39.92, 32.85));
}
BENCHMARK(BM_find_nearest_city)->Unit(benchmark::kMicrosecond);

// A keystroke of the place search over every name of every place (Turkish, English, German,
// Arabic, ASCII and local names), ranked and ordered by population: the most a search does.
// Target: under 30 ms; the index itself is made once.
void BM_place_search_keystroke_every_name(benchmark::State& state) {
    const orv::PlaceIndex index(loaded().city_directory().countries());
    const std::vector<std::string> typed{"l", "lo", "lon", "lond", "londra", "m", "me", "mek", "mekke",
                                         "\xD9\x85", "\xD9\x85\xD9\x83", "\xD9\x85\xD9\x83\xD8\xA9"};
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        found += index.find(typed[i]).size();
        i = (i + 1) % typed.size();
    }
    benchmark::DoNotOptimize(found);
    state.counters["places"] = static_cast<double>(index.size());
}
BENCHMARK(BM_place_search_keystroke_every_name)->Unit(benchmark::kMillisecond);

void BM_place_index(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(orv::PlaceIndex(loaded().city_directory().countries()));
}
BENCHMARK(BM_place_index)->Unit(benchmark::kMillisecond);

void BM_lookup_csv_angle(benchmark::State& state) {
    const auto& calc = loaded();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.angle_table().lookup_csv_angle(52.3, 6, orv::Twilight::isha));
}
BENCHMARK(BM_lookup_csv_angle);

void run_day(benchmark::State& state, const orv::Record& opts) {
    const auto& calc = loaded();
    for (auto _ : state) benchmark::DoNotOptimize(calc.calculate_all_times_for(kLat, kLon, kDate, opts));
}

void BM_hybrid_default_options(benchmark::State& state) {
    run_day(state, orv::to_record(orv::options_for_day(orv::CalcSettings{}, 3)));
}
BENCHMARK(BM_hybrid_default_options)->Unit(benchmark::kMicrosecond);

void BM_conventional_diyanet(benchmark::State& state) {
    orv::CalcSettings s;
    s.method_choice = orv::Method::Diyanet;
    run_day(state, orv::to_record(orv::options_for_day(s, 3)));
}
BENCHMARK(BM_conventional_diyanet)->Unit(benchmark::kMicrosecond);

void BM_almanac(benchmark::State& state) {
    orv::CalcSettings s;
    s.method_choice = orv::Method::turktakvim;
    run_day(state, orv::to_record(orv::options_for_day(s, 3)));
}
BENCHMARK(BM_almanac)->Unit(benchmark::kMicrosecond);

}  // namespace
