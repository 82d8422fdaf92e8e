// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart surface that writes down each call it receives, for the tests of the chart's one
// drawing and of the media that take it.
#include <string>
#include <vector>

#include "chart/chart_drawing.hpp"

namespace orv::testing {

// One call: its kind and layer, and what a test compares of it.
struct Op {
    std::string kind;   // "fill_rect", "stroke_rect", "line", "polygons", "polyline", "text"
    std::string layer;  // the layer it is drawn in ("curve:fajr" with its id), "" outside any
    Rgba colour;
    double size = 0;  // a stroke's width or a text's size
    LineEnd end = LineEnd::flat;
    bool dashed = false, bold = false;
    std::size_t count = 0;  // the polygons of a fill, the points of a polyline
    ChartPoint at;          // a line's start, a rect's corner, a text's anchor
    std::string text;
    bool operator==(const Op& o) const {
        return kind == o.kind && layer == o.layer && colour == o.colour && size == o.size && end == o.end &&
               dashed == o.dashed && bold == o.bold && count == o.count && at.x == o.at.x && at.y == o.at.y &&
               text == o.text;
    }
};

class RecordingSurface final : public ChartSurface {
public:
    std::vector<Op> ops;
    std::vector<std::string> layers;  // each layer as it begins, "curve:fajr" with its id

    void begin_layer(const ChartLayer& l) override {
        layer_ = std::string(l.kind) + (l.id.empty() ? "" : ":" + std::string(l.id));
        layers.push_back(layer_);
    }
    void end_layer() override { layer_.clear(); }
    void fill_rect(const ChartRect& r, const Rgba& c) override {
        add({"fill_rect", layer_, c, 0, {}, {}, {}, 0, {r.x, r.y}, {}});
    }
    void stroke_rect(const ChartRect& r, const ChartStroke& s) override {
        add({"stroke_rect", layer_, s.colour, s.width, s.end, s.dashed, false, 0, {r.x, r.y}, {}});
    }
    void line(ChartPoint a, ChartPoint, const ChartStroke& s) override {
        add({"line", layer_, s.colour, s.width, s.end, s.dashed, false, 0, a, {}});
    }
    void fill_polygons(const std::vector<std::vector<ChartPoint>>& p, const Rgba& c) override {
        add({"polygons", layer_, c, 0, {}, {}, {}, p.size(), {}, {}});
    }
    void polyline(const std::vector<ChartPoint>& p, const ChartStroke& s) override {
        add({"polyline", layer_, s.colour, s.width, s.end, s.dashed, false, p.size(), {}, {}});
    }
    void text(const ChartLabel& l, const Rgba& c, double size, bool bold) override {
        add({"text", layer_, c, size, {}, {}, bold, 0, {l.x, l.y}, l.text});
    }
    // The calls of a kind, in one layer or ("*") in all.
    std::size_t count(const std::string& kind, const std::string& layer = "*") const {
        std::size_t n = 0;
        for (const Op& op : ops) n += op.kind == kind && (layer == "*" || op.layer == layer);
        return n;
    }
    // Their polygons or points.
    std::size_t sum(const std::string& kind) const {
        std::size_t n = 0;
        for (const Op& op : ops) n += op.kind == kind ? op.count : 0;
        return n;
    }
    // The calls in a layer, and the index of its first ("" outside any layer; the end when none).
    std::vector<Op> in(const std::string& layer) const {
        std::vector<Op> found;
        for (const Op& op : ops)
            if (op.layer == layer) found.push_back(op);
        return found;
    }

    std::size_t first_in(const std::string& layer) const {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].layer == layer) return i;
        return ops.size();
    }

private:
    void add(Op op) { ops.push_back(std::move(op)); }
    std::string layer_;
};

}  // namespace orv::testing
