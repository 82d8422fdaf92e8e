// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_svg.hpp"

#include <cmath>
#include <cstdio>
#include <optional>

#include "common/text.hpp"

namespace orv {

namespace {

// Two decimals keep a curve smooth at any zoom and the file small.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string fill(const Rgba& c) {
    std::string s = " fill=\"" + hex_colour(c) + "\"";
    if (c.a < 1) s += " fill-opacity=\"" + num(c.a) + "\"";
    return s;
}

std::string stroke(const Rgba& c, double width) {
    std::string s = " stroke=\"" + hex_colour(c) + "\" stroke-width=\"" + num(width) + "\"";
    if (c.a < 1) s += " stroke-opacity=\"" + num(c.a) + "\"";
    return s;
}

std::string stroke(const ChartStroke& s) {
    std::string out = stroke(s.colour, s.width);
    if (s.end == LineEnd::round) out += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (s.end == LineEnd::square) out += " stroke-linecap=\"square\"";
    if (s.dashed) out += " stroke-dasharray=\"4 2\"";
    return out;
}

std::string rect_attributes(const ChartRect& r) {
    return "<rect x=\"" + num(r.x) + "\" y=\"" + num(r.y) + "\" width=\"" + num(r.w) + "\" height=\"" +
           num(r.h) + "\"";
}

void points(std::string& out, const std::vector<ChartPoint>& pts) {
    out += " points=\"";
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i) out += ' ';
        out += num(pts[i].x);
        out += ',';
        out += num(pts[i].y);
    }
    out += '"';
}

// The SVG medium: each shape an element, each layer a group; a group's stroke is written once on
// the group and left off the lines that share it.
class SvgSurface final : public ChartSurface {
public:
    SvgSurface(std::string& out) : out_(out) {}

    void begin_layer(const ChartLayer& layer) override {
        out_ += "<g class=\"" + std::string(layer.kind) + "\"";
        if (!layer.id.empty()) out_ += " id=\"" + xml_escaped(layer.id) + "\"";
        if (layer.stroke) out_ += " fill=\"none\"" + stroke(*layer.stroke);
        out_ += ">\n";
        if (!layer.title.empty()) out_ += "<title>" + xml_escaped(layer.title) + "</title>\n";
        layer_stroke_ = layer.stroke;
    }
    void end_layer() override {
        out_ += "</g>\n";
        layer_stroke_.reset();
    }
    void fill_rect(const ChartRect& r, const Rgba& c) override { out_ += rect_attributes(r) + fill(c) + "/>\n"; }
    void stroke_rect(const ChartRect& r, const ChartStroke& s) override {
        out_ += rect_attributes(r) + " fill=\"none\"" + stroke(s) + "/>\n";
    }
    void line(ChartPoint a, ChartPoint b, const ChartStroke& s) override {
        out_ += "<line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) +
                "\"" + own_stroke(s) + "/>\n";
    }
    void fill_polygons(const std::vector<std::vector<ChartPoint>>& polygons, const Rgba& c) override {
        for (const auto& poly : polygons) {
            out_ += "<polygon";
            points(out_, poly);
            out_ += fill(c) + "/>\n";
        }
    }
    void polyline(const std::vector<ChartPoint>& pts, const ChartStroke& s) override {
        out_ += "<polyline";
        points(out_, pts);
        out_ += own_stroke(s);
        if (!layer_stroke_) out_ += " fill=\"none\"";
        out_ += "/>\n";
    }
    void text(const ChartLabel& l, const Rgba& c, double size, bool bold) override {
        static constexpr const char* kAnchor[] = {"start", "middle", "end"};
        out_ += "<text x=\"" + num(l.x) + "\" y=\"" + num(l.y) + "\" font-size=\"" + num(size) + "\"" + fill(c);
        if (l.anchor != TextAnchor::start)
            out_ += std::string(" text-anchor=\"") + kAnchor[static_cast<int>(l.anchor)] + "\"";
        if (bold) out_ += " font-weight=\"bold\"";
        if (l.vertical) out_ += " transform=\"rotate(-90 " + num(l.x) + ' ' + num(l.y) + ")\"";
        out_ += '>' + xml_escaped(l.text) + "</text>\n";
    }

private:
    std::string own_stroke(const ChartStroke& s) const { return layer_stroke_ == s ? std::string() : stroke(s); }

    std::string& out_;
    std::optional<ChartStroke> layer_stroke_;
};

}  // namespace

std::string hex_colour(const Rgba& c) {
    const auto byte = [](double v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

std::string chart_svg(const ChartGeometry& g) {
    std::string out;
    out.reserve(64 * 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(g.width) + "\" height=\"" +
           num(g.height) + "\" viewBox=\"0 0 " + num(g.width) + ' ' + num(g.height) + "\" font-family=\"" +
           std::string(chart_style::kFontFamily) + ", 'DejaVu Sans', sans-serif\">\n";
    if (g.title) out += "<title>" + xml_escaped(g.title->text) + "</title>\n";
    SvgSurface surface(out);
    draw_chart(g, surface);
    out += "</svg>\n";
    return out;
}

}  // namespace orv
