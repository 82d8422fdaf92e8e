// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta-cli chart: the year's times drawn as curves, into an SVG or a PNG file.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "calc/prayer_calc.hpp"
#include "calendar/hijri_calendar.hpp"
#include "calendar/takvim.hpp"
#include "chart/chart_geometry.hpp"
#include "chart/chart_svg.hpp"
#include "chart/year_chart.hpp"
#include "chart_png.hpp"
#include "cli.hpp"
#include "command.hpp"
#include "common/data_dir.hpp"
#include "common/file_io.hpp"
#include "common/text.hpp"

namespace orv::cli {

namespace {

constexpr int kDefaultWidth = 1200;
constexpr double kDefaultAspect = 0.6;  // height / width: a landscape page

enum class Format { svg, png };

Format format_of(const std::string& file) {
    std::string ext = std::filesystem::path(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".svg") return Format::svg;
    if (ext == ".png") return Format::png;
    throw UsageError("--output: expected a file name ending in .svg or .png, got '" + file + "'");
}

std::string place_text(double lat, double lon) {
    return number_text(std::round(lat * 1e4) / 1e4) + "°, " + number_text(std::round(lon * 1e4) / 1e4) + "°";
}

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const double lat = args.latitude();
    const double lon = args.longitude();
    const Zone zone = args.zone();
    const double tz = zone.offset_hours_at(unix_time_now());
    const std::string file = *args.value("output");
    const Format format = format_of(file);
    const int width = args.integer("width", 300, 8000).value_or(kDefaultWidth);
    const int height =
        args.integer("height", 200, 8000).value_or(static_cast<int>(std::lround(width * kDefaultAspect)));
    const std::string lang = output_language(args);
    // cairo's text drawing neither joins nor orders Arabic letters: only a viewer of the SVG sets
    // Arabic text as it is written.
    if (lang == "ar" && format != Format::svg)
        throw UsageError("--lang ar: the chart's Arabic words are written as SVG only; give an .svg file");
    const bool hijri = args.flag("hijri");
    const CalcOptions opts = times_options(args, tz);

    HijriCalendar converter(
        {}, [&err](const std::string& message) { err << "orvanta-cli chart: warning: " << message << '\n'; });
    Takvim calendar;
    const std::string_view hijri_method = default_hijri_method(opts.method_choice);
    converter.set_day_adjustment(hijri_adjustment(args));
    calendar.setup(&converter, hijri_method);

    const DateRecord today = local_moment(unix_time_now(), tz).date;
    int year = today.year;
    if (hijri) {
        const DateConversion h = converter.hijri_of(today.year, today.month, today.day, hijri_method);
        if (h) year = static_cast<int>(h->year);
    }
    year = args.integer("year", 1, 9999).value_or(year);

    ChartRequest request;
    request.lat = lat;
    request.lon = lon;
    request.options = opts;
    request.zone = zone;
    request.calendar = hijri ? ChartCalendar::hijri : ChartCalendar::gregorian;
    request.year = year;
    request.today = today;
    const PrayerCalc& calc = opts.method_choice ? bare_calc() : angle_table_calc(err);
    const YearChart chart = build_year_chart(calc, calendar, request);
    if (!chart.error.empty()) {
        err << "orvanta-cli chart: " << chart.error << '\n';
        return kExitErrorRecord;
    }
    // Days that the method could not compute are gaps in the chart; say so once.
    const auto no_times = [](const ChartDay& d) { return !d.times; };
    if (const auto first = std::find_if(chart.days.begin(), chart.days.end(), no_times);
        first != chart.days.end())
        err << "orvanta-cli chart: warning: " << std::count_if(chart.days.begin(), chart.days.end(), no_times)
            << " days without times, the first " << iso_date_text(first->date) << ": " << first->error
            << '\n';

    const ChartLanguage language = chart_language(lang);
    ChartFrame frame;
    frame.width = width;
    frame.height = height;
    frame.font_px = std::clamp(std::min(width / 80.0, height / 45.0), 9.0, 48.0);
    const std::string place = args.value("place") ? printable_text(*args.value("place")) : place_text(lat, lon);
    frame.title_text = chart_title(chart, language, place);
    ChartWords words = chart_words(language);
    words.clock = readable_clock();
    const ChartGeometry geometry = chart_geometry(chart, words, frame);

    std::string bytes;
    std::string error;
    if (format == Format::svg)
        bytes = chart_svg(geometry);
    else {
        std::string font_warning;
        error = draw_chart_png(geometry, share_dir() / "fonts" / "Quicksand-Medium.ttf", bytes, &font_warning);
        if (!font_warning.empty()) err << "orvanta-cli chart: warning: " << font_warning << '\n';
    }
    if (error.empty()) {
        if (const std::string why = write_output(file, bytes); !why.empty())
            error = "cannot write " + printable_text(file) + ": " + why;
    }
    if (!error.empty()) {
        err << "orvanta-cli chart: " << error << '\n';
        return kExitErrorRecord;
    }
    out << file << '\n';
    return kExitOk;
}

}  // namespace

Command chart_command() {
    Command c;
    c.name = "chart";
    c.summary = "a year's prayer times drawn as curves, into an SVG or PNG file";
    c.options = {
        lat_option(),
        lon_option(),
        tz_option(),
        {"year", "Y", "the year, Gregorian (default: this year) or Hijri with --hijri", false},
        {"hijri", "", "--year is a Hijri year: the chart runs from 1 Muharrem to the end of Zilhicce", false},
        {"output", "FILE", "the file to write, -o for short: FILE.svg or FILE.png", true, false, 'o'},
        {"width", "PX", "the width in pixels, 300..8000 (default 1200)", false},
        {"height", "PX", "the height in pixels, 200..8000 (default 0.6 x the width)", false},
        {"lang", "CODE", "the chart's language: tr (default), en, de or ar (SVG only)", false},
        {"place", "TEXT", "the place's name in the title (default: its coordinates)", false},
        {"alt", "M", "altitude in metres, -500..9000 (default 0)", false},
        {"method", "NAME", method_names_text() + " (default hybrid)", false},
        {"set", "KEY=JSON", "set one calculation option, as for `times`", false, true},
        {"unset", "KEY", "remove one calculation option", false, true},
        hijri_adjust_option(),
        clock_option()};
    c.run = run;
    return c;
}

}  // namespace orv::cli
