// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart's SVG read back with an XML reader: a well-formed document with a title, one group
// per time holding its polylines with a point per day, the axis labels and the legend's texts in
// the chosen language. The chart's one drawing, recorded as a surface receives it: the parts in
// their stacking order and colours, the window's options, and the SVG as one element per shape.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <vector>

#include "chart/chart_drawing.hpp"
#include "chart/chart_svg.hpp"
#include "recording_surface.hpp"

using namespace orv;

namespace {

// A year of made-up days: the six times on smooth curves, none for sunrise on days 100..109.
YearChart made_up_year() {
    YearChart chart;
    chart.year = 2025;
    for (int i = 0; i < 365; ++i) {
        ChartDay d;
        d.date = civil_from_days(days_from_civil({2025, 1, 1}) + i);
        DayTimes& t = d.times.emplace();
        const double base[] = {300, 400, 760, 950, 1150, 1250};
        for (std::size_t c = 0; c < kChartTimes.size(); ++c)
            t.set(kChartTimes[c], base[c] + 40 * std::sin(i / 58.0));
        if (i >= 100 && i < 110) t.set(TimeId::shuruq, std::nullopt);
        d.ramadan = i >= 60 && i < 89;
        chart.days.push_back(d);
        if (d.date.day == 1) chart.months.push_back({static_cast<std::size_t>(i), d.date.month});
    }
    return chart;
}

struct Parsed {
    QString root, title;
    std::map<QString, std::vector<int>> polylines;  // curve id -> points of each polyline
    std::vector<QString> texts;
    int polygons = 0;
};

Parsed parse(const std::string& svg) {
    Parsed p;
    QXmlStreamReader xml(QString::fromStdString(svg));
    QString curve, group;
    std::vector<QString> groups;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            if (p.root.isEmpty()) p.root = name;
            if (name == "g") {
                groups.push_back(xml.attributes().value("class").toString());
                if (groups.back() == "curve") curve = xml.attributes().value("id").toString();
            } else if (name == "polyline" && !groups.empty() && groups.back() == "curve") {
                p.polylines[curve].push_back(
                    int(xml.attributes().value("points").toString().split(' ', Qt::SkipEmptyParts).size()));
            } else if (name == "polygon") {
                ++p.polygons;
            } else if (name == "title" && groups.empty()) {
                p.title = xml.readElementText();
            } else if (name == "text") {
                p.texts.push_back(xml.readElementText());
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            groups.pop_back();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return p;
}

bool has_text(const Parsed& p, const char* text) {
    for (const auto& t : p.texts)
        if (t == QString::fromUtf8(text)) return true;
    return false;
}

}  // namespace

TEST(ChartSvg, SixCurvesOfPolylinesWithAPointPerDayThatHasTheTime) {
    ChartFrame f;
    f.title_text = "Namaz vakitleri 2025 · İstanbul & <Fatih>";
    const Parsed p = parse(chart_svg(chart_geometry(made_up_year(), ChartLanguage::tr, f)));
    EXPECT_EQ(p.root, "svg");
    EXPECT_EQ(p.title, QString::fromUtf8("Namaz vakitleri 2025 · İstanbul & <Fatih>"));
    ASSERT_EQ(p.polylines.size(), 6u);
    for (const char* id : {"fajr", "zuhr", "asr", "maghrib", "isha"}) {
        ASSERT_EQ(p.polylines.at(id).size(), 1u) << id;
        EXPECT_EQ(p.polylines.at(id)[0], 365) << id;
    }
    // Ten days without a sunrise: two lines, and no point over the gap.
    EXPECT_EQ(p.polylines.at("sunrise"), (std::vector<int>{100, 255}));
    EXPECT_GT(p.polygons, 0);
}

TEST(ChartSvg, TheLegendAndTheAxesSpeakTheChosenLanguage) {
    struct Case {
        ChartLanguage language;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {ChartLanguage::tr,
         {"İmsak", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı", "Gece (yatsı–imsak)", "Ramazan", "Tarih",
          "Saat", "Oca", "Ara", "00:00", "24:00"}},
        {ChartLanguage::en,
         {"Fajr (Imsak)", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha", "Night (isha–fajr)", "Ramadan",
          "Date", "Time", "Jan", "Dec", "12:00"}},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(chart_svg(chart_geometry(made_up_year(), c.language, ChartFrame{})));
        for (const char* t : c.texts) EXPECT_TRUE(has_text(p, t)) << t;
    }
}

// The chart's one drawing, as every medium receives it.
namespace {

using orv::testing::Op;
using orv::testing::RecordingSurface;

ChartGeometry made_up_geometry(ChartLanguage language = ChartLanguage::tr) {
    YearChart chart = made_up_year();
    chart.today = 88;
    ChartFrame frame;
    frame.title_text = "Namaz vakitleri 2025";
    return chart_geometry(chart, language, frame);
}

}  // namespace

TEST(ChartDrawing, TheGroundTheNightTheBandsTheGridTheCurvesThenTheWordsInTheirColours) {
    const ChartGeometry g = made_up_geometry();
    RecordingSurface s;
    draw_chart(g, s);
    EXPECT_EQ(s.layers, (std::vector<std::string>{"night", "ramadan", "grid", "curve:fajr", "curve:sunrise",
                                                  "curve:zuhr", "curve:asr", "curve:maghrib", "curve:isha",
                                                  "ticks", "labels", "legend"}));
    ASSERT_GE(s.ops.size(), 3u);
    EXPECT_EQ(s.ops[0].kind, "fill_rect");  // the ground, under the whole frame
    EXPECT_EQ(s.ops[0].colour, chart_style::kBackground);
    EXPECT_EQ(s.ops[1].colour, chart_style::kPlot);
    EXPECT_EQ(s.count("polygons", "night"), 1u);  // one shape, however many nights
    EXPECT_EQ(s.sum("polygons"), g.night.size());
    EXPECT_EQ(s.count("fill_rect", "ramadan"), g.ramadan.size());
    EXPECT_EQ(s.count("line", "grid"), g.hour_lines.size() + g.month_lines.size());
    // Each curve in its own colour, with round ends so that a lone day is a dot.
    std::size_t c = 0;
    for (std::size_t i = 0; i < s.ops.size(); ++i)
        if (s.ops[i].kind == "polyline") {
            EXPECT_EQ(s.ops[i].colour, chart_style::kCurves.at(c)) << i;
            EXPECT_EQ(s.ops[i].end, LineEnd::round);
            EXPECT_EQ(s.ops[i].size, g.line_width);
            if (i + 1 < s.ops.size() && s.ops[i + 1].layer != s.ops[i].layer) ++c;
        }
    EXPECT_EQ(c, 6u);
    EXPECT_EQ(s.count("polyline"), 7u);              // sunrise broken by its ten days without a time
    EXPECT_EQ(s.sum("polyline"), 365u * 6 - 10);
    // Today's line over the curves, outside any layer (the made-up year has no observance ticks).
    ASSERT_TRUE(g.today_x);
    const std::size_t words = s.first_in("labels");
    ASSERT_LT(words, s.ops.size());
    EXPECT_EQ(s.ops[words - 1].kind, "line");
    EXPECT_EQ(s.ops[words - 1].colour, chart_style::kToday);
    EXPECT_EQ(s.ops[words - 1].at.x, *g.today_x);
    // The title first of the words, larger and bold; the legend's words last.
    const std::vector<Op> labels = s.in("labels");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0].text, "Namaz vakitleri 2025");
    EXPECT_TRUE(labels[0].bold);
    EXPECT_GT(labels[0].size, g.font_px);
    EXPECT_EQ(labels.size(), 1 + g.hour_labels.size() + g.month_labels.size() + 2);
    EXPECT_EQ(s.count("text", "legend"), g.legend.size());
    EXPECT_EQ(s.ops.back().kind, "text");
}

// The window draws on its own ground, may hide Ramadan, and marks the hovered day.
TEST(ChartDrawing, TheWindowsOptionsLeaveOutTheGroundAndTheBandsAndMarkTheHoveredDay) {
    const ChartGeometry g = made_up_geometry();
    RecordingSurface s;
    ChartDrawOptions options;
    options.background = false;
    options.ramadan = false;
    options.hover_x = g.day_centre(40);
    draw_chart(g, s, options);
    EXPECT_EQ(s.ops[0].colour, chart_style::kPlot);
    EXPECT_TRUE(s.in("ramadan").empty());
    const std::size_t labels = s.first_in("labels");
    ASSERT_LT(labels, s.ops.size());
    const Op& hover = s.ops[labels - 1];
    EXPECT_EQ(hover.kind, "line");
    EXPECT_TRUE(hover.dashed);
    EXPECT_EQ(hover.at.x, g.day_centre(40));
    RecordingSurface plain;
    draw_chart(g, plain);
    EXPECT_EQ(plain.count("line", ""), 1u);  // today's line alone: no hover mark without one
}

// The SVG is the drawing element by element: one element for each shape that it was given.
TEST(ChartDrawing, TheSvgWritesEveryShapeOfTheDrawingAsOneElement) {
    const ChartGeometry g = made_up_geometry();
    RecordingSurface s;
    draw_chart(g, s);
    const std::string svg = chart_svg(g);
    const auto elements = [&](const std::string& tag) {
        std::size_t n = 0;
        for (auto at = svg.find("<" + tag + " "); at != std::string::npos; at = svg.find("<" + tag + " ", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(elements("rect"), s.count("fill_rect") + s.count("stroke_rect"));
    EXPECT_EQ(elements("line"), s.count("line"));
    EXPECT_EQ(elements("polygon"), s.sum("polygons"));
    EXPECT_EQ(elements("polyline"), s.count("polyline"));
    EXPECT_EQ(elements("text"), s.count("text"));
}
