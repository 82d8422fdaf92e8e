// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup wizard's city list. Target on a desktop core: filling the list button with any
// country's cities, and filtering it on a keystroke, each well under 30 ms (the longest country,
// the United States, has over 4,000 cities; Türkiye over 900; a keystroke over the whole
// directory, some 40,000 cities, too) - the model alone, and with its
// popup open on screen, where a keystroke also lays out and draws a frame. Reading the directory
// file itself: <= 150 ms.
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/prayer_calc.hpp"
#include "calc/prayer_data.hpp"
#include "common/data_dir.hpp"
#include "common/search_text.hpp"
#include "setup/ListButton/list_button.hpp"

Q_IMPORT_QML_PLUGIN(Orvanta_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvanta_SetupPlugin)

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
    const std::vector<orv::CityEntry>* best = nullptr;
    for (const orv::Country& c : loaded().city_directory().countries()) {
        if (!c.has_cities) continue;
        if (!country.empty() ? c.names.key == country : (!best || c.cities.size() > best->size()))
            best = &c.cities;
    }
    Items out;
    if (!best) return out;
    for (const orv::CityEntry& entry : *best) {
        const QString n = QString::fromStdString(entry.names.key);
        out.emplace_back(n, n);
    }
    return out;
}

// The directory read from the shipped file: the file's text read and parsed into the directory.
void BM_load_city_directory(benchmark::State& state) {
    const auto path = orv::data_dir() / orv::kCityDirectoryFile;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        orv::CityDirectory directory([](std::string_view) {});
        benchmark::DoNotOptimize(directory.read_city_directory(text.str()));
        state.PauseTiming();  // freeing the directory is not part of reading it
        directory = orv::CityDirectory([](std::string_view) {});
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_load_city_directory)->Unit(benchmark::kMillisecond);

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

// The same over the whole directory in one list (every city of every country, found by each of
// its names as in the wizard), the most a search ever goes through.
void BM_filter_keystroke_whole_directory(benchmark::State& state) {
    orv::ListButton b;
    std::vector<orv::ListButton::Entry> all;
    for (const orv::Country& c : loaded().city_directory().countries())
        for (const orv::CityEntry& entry : c.cities)
            all.push_back({QString::fromStdString(entry.names.key), QString(), orv::entry_names(entry.names)});
    b.add_entries(all);
    const QStringList typed{"s", "sa", "san", "sanl", "sanli", "sanliu"};
    qsizetype i = 0;
    for (auto _ : state) {
        b.set_LineEdit(typed[i]);
        i = (i + 1) % typed.size();
        benchmark::DoNotOptimize(b.rowCount());
    }
    state.counters["cities"] = static_cast<double>(all.size());
}
BENCHMARK(BM_filter_keystroke_whole_directory)->Unit(benchmark::kMillisecond);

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

void BM_search_key_city_name(benchmark::State& state) {
    const std::string name = "İSKENDERUN ÇAĞLAYANCERİT";
    for (auto _ : state) benchmark::DoNotOptimize(orv::search_key(name));
}
BENCHMARK(BM_search_key_city_name);

// The list button's QML in a window of the wizard's size, on the software renderer.
struct View {
    orv::ListButton controller;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* button = nullptr;

    View() {
        engine.addImportPath("qrc:/qt/qml");
        engine.rootContext()->setContextProperty("listController", &controller);
        engine.loadData(R"(
import QtQuick
import Orvanta.Setup
Window {
    width: 540; height: 960; visible: true
    Item {
        objectName: "UI"; anchors.fill: parent
        ListButton { objectName: "lb"; x: 28; y: 300; width: 484; controller: listController }
    }
})");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (window) button = window->findChild<QQuickItem*>("lb");
    }
    // Lays out and draws one frame.
    void frame() {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grabWindow());
    }
    // As a click does: the view places the popup at the button and opens it.
    void open() {
        QMetaObject::invokeMethod(button, "open");
        frame();
    }
};

// A country chosen: the list is cleared and filled, then the popup opens on it.
void BM_view_fill_and_open_largest_country(benchmark::State& state) {
    const Items items = cities();
    View v;
    if (!v.button) return state.SkipWithError("the list button's QML did not load");
    for (auto _ : state) {
        v.controller.clear();
        v.controller.add_items(items);
        v.open();
        state.PauseTiming();
        v.controller.close_popup();
        v.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_view_fill_and_open_largest_country)->Unit(benchmark::kMillisecond);

// One keystroke in the open popup's filter field: filtered, laid out and drawn.
void BM_view_keystroke_largest_country(benchmark::State& state) {
    View v;
    if (!v.button) return state.SkipWithError("the list button's QML did not load");
    v.controller.add_items(cities());
    v.open();
    const QStringList typed{"S", "Sa", "San", "San ", "San F", "San ", "San", "Sa"};
    qsizetype i = 0;
    for (auto _ : state) {
        v.controller.set_LineEdit(typed[i]);
        i = (i + 1) % typed.size();
        v.frame();
    }
}
BENCHMARK(BM_view_keystroke_largest_country)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
