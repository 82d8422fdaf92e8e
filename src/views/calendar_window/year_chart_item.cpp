// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendar_window/year_chart_item.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <cmath>

namespace orv {

namespace {

QColor qc(const Rgba& c) { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }
QRectF qr(const ChartRect& r) { return {r.x, r.y, r.w, r.h}; }

QPen pen(const ChartStroke& s) {
    QPen pen(qc(s.colour), s.width, s.dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(s.end == LineEnd::round    ? Qt::RoundCap
                    : s.end == LineEnd::square ? Qt::SquareCap
                                               : Qt::FlatCap);
    pen.setJoinStyle(s.end == LineEnd::round ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

// The chart's drawing on the item's painter, counting the polylines and their points.
class PainterSurface final : public ChartSurface {
public:
    explicit PainterSurface(QPainter* p) : p_(p) {
        font_.setFamily(QString::fromUtf8(chart_style::kFontFamily.data(), qsizetype(chart_style::kFontFamily.size())));
    }

    void fill_rect(const ChartRect& r, const Rgba& c) override { p_->fillRect(qr(r), qc(c)); }
    void stroke_rect(const ChartRect& r, const ChartStroke& s) override {
        p_->setPen(pen(s));
        p_->setBrush(Qt::NoBrush);
        p_->drawRect(qr(r));
    }
    void line(ChartPoint a, ChartPoint b, const ChartStroke& s) override {
        p_->setPen(pen(s));
        p_->drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    }
    void fill_polygons(const std::vector<std::vector<ChartPoint>>& polygons, const Rgba& c) override {
        QPainterPath path;
        for (const auto& poly : polygons) {
            if (poly.empty()) continue;
            path.moveTo(poly[0].x, poly[0].y);
            for (std::size_t i = 1; i < poly.size(); ++i) path.lineTo(poly[i].x, poly[i].y);
            path.closeSubpath();
        }
        p_->fillPath(path, qc(c));
    }
    void polyline(const std::vector<ChartPoint>& run, const ChartStroke& s) override {
        p_->setPen(pen(s));
        QPolygonF line;
        line.reserve(qsizetype(run.size()));
        for (const auto& pt : run) line << QPointF(pt.x, pt.y);
        if (line.size() == 1)
            p_->drawPoint(line[0]);
        else
            p_->drawPolyline(line);
        ++runs;
        points += int(run.size());
    }
    void text(const ChartLabel& l, const Rgba& c, double size, bool bold) override {
        const int pixels = std::max(1, int(std::lround(size)));
        if (!font_set_ || font_.pixelSize() != pixels || font_.bold() != bold) {
            font_.setPixelSize(pixels);
            font_.setBold(bold);
            p_->setFont(font_);
            font_set_ = true;
        }
        const QString text = QString::fromStdString(l.text);
        const qreal w = QFontMetricsF(p_->font()).horizontalAdvance(text);
        const qreal shift = l.anchor == TextAnchor::middle ? w / 2 : l.anchor == TextAnchor::end ? w : 0;
        p_->save();
        p_->translate(l.x, l.y);
        if (l.vertical) p_->rotate(-90);
        p_->setPen(qc(c));
        p_->drawText(QPointF(-shift, 0), text);
        p_->restore();
    }

    int runs = 0, points = 0;

private:
    QPainter* p_;
    QFont font_;
    bool font_set_ = false;
};

}  // namespace

YearChartItem::YearChartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
}

void YearChartItem::set_model(YearChartModel* model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) connect(model_, &YearChartModel::changed, this, &YearChartItem::invalidate);
    invalidate();
    emit modelChanged();
}

void YearChartItem::set_render_scale(qreal scale) {
    if (qFuzzyCompare(scale, render_scale_) || scale <= 0) return;
    render_scale_ = scale;
    update_texture_size();
    emit renderScaleChanged();
}

void YearChartItem::set_font_size(qreal size) {
    if (qFuzzyCompare(size, font_size_) || size <= 0) return;
    font_size_ = size;
    invalidate();
    emit fontSizeChanged();
}

void YearChartItem::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
    QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
    if (new_geometry.size() != old_geometry.size()) {
        geometry_.reset();
        update_texture_size();
    }
}

void YearChartItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // A new window, or a screen of another pixel ratio, wants a texture of another size.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) update_texture_size();
}

void YearChartItem::update_texture_size() {
    // The texture as large as the item is on screen, so that the window's scale does not blur it.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal s = render_scale_ * dpr;
    setTextureSize(QSize(int(std::ceil(width() * s)), int(std::ceil(height() * s))));
    update();
}

void YearChartItem::invalidate() {
    geometry_.reset();
    hover_x_ = -1;
    emit hoverXChanged();
    update();
}

const ChartGeometry& YearChartItem::geometry() {
    if (!geometry_) {
        ChartFrame frame;
        frame.width = width();
        frame.height = height();
        frame.font_px = font_size_;
        frame.title = false;
        static const YearChart kNoYear;
        geometry_ = model_ ? chart_geometry(model_->chart(), model_->words(), frame)
                           : chart_geometry(kNoYear, ChartLanguage::tr, frame);
    }
    return *geometry_;
}

void YearChartItem::hoverMoveEvent(QHoverEvent* event) { pick(event->position().x(), event->position().y()); }

void YearChartItem::hoverLeaveEvent(QHoverEvent*) { pick(-1, -1); }

void YearChartItem::pick(double x, double y) {
    const ChartGeometry& g = geometry();
    const bool over = y >= g.plot.y && y < g.tick_band.y + g.tick_band.h;
    const auto day = over ? g.day_at(x) : std::nullopt;
    const qreal next = day ? g.day_centre(*day) : -1;
    if (model_) model_->hover(day ? int(*day) : -1);
    if (!qFuzzyCompare(next + 2, hover_x_ + 2)) {
        hover_x_ = next;
        emit hoverXChanged();
        update();
    }
}

void YearChartItem::draw(ChartSurface& surface) {
    ChartDrawOptions options;
    options.background = false;  // the window's own ground shows through
    options.ramadan = !model_ || model_->ramadan_shown();
    if (hover_x_ >= 0) options.hover_x = hover_x_;
    draw_chart(geometry(), surface, options);
}

void YearChartItem::paint(QPainter* p) {
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    PainterSurface surface(p);
    draw(surface);
    drawn_runs_ = surface.runs;
    drawn_points_ = surface.points;
    emit painted();
}

}  // namespace orv
