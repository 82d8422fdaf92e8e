// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// YearChartItem: the chart page's painted item. It lays the model's year out for its own size
// (the same geometry that the command line's files draw) and paints the chart's one drawing
// (chart_drawing.hpp) on its painter, without the files' ground; its texture follows the
// window's scale, so that the chart stays sharp at every window size. The pointer over the plot
// picks the day under it for the model's hover.
#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>
#include <optional>

#include "calendar_window/year_chart_model.hpp"
#include "chart/chart_drawing.hpp"

namespace orv {

class YearChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orv::YearChartModel* model READ model WRITE set_model NOTIFY modelChanged)
    // The scale at which the window shows the item (the calendar window scales its content).
    Q_PROPERTY(qreal renderScale READ render_scale WRITE set_render_scale NOTIFY renderScaleChanged)
    // The label size in item units.
    Q_PROPERTY(qreal fontSize READ font_size WRITE set_font_size NOTIFY fontSizeChanged)
    // Where the hovered day's column is, in item units, for the hover panel; -1 without one.
    Q_PROPERTY(qreal hoverX READ hover_x NOTIFY hoverXChanged)
    // The number of polylines drawn last, and of the points on them: what a view test reads.
    Q_PROPERTY(int drawnRuns READ drawn_runs NOTIFY painted)
    Q_PROPERTY(int drawnPoints READ drawn_points NOTIFY painted)

public:
    explicit YearChartItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    YearChartModel* model() const { return model_; }
    void set_model(YearChartModel* model);
    qreal render_scale() const { return render_scale_; }
    void set_render_scale(qreal scale);
    qreal font_size() const { return font_size_; }
    void set_font_size(qreal size);
    qreal hover_x() const { return hover_x_; }
    int drawn_runs() const { return drawn_runs_; }
    int drawn_points() const { return drawn_points_; }

    // The geometry for the present size, laid out on demand.
    const ChartGeometry& geometry();
    // The chart's drawing for the present size and state, on any surface: what paint() draws.
    void draw(ChartSurface& surface);

signals:
    void modelChanged();
    void renderScaleChanged();
    void fontSizeChanged();
    void hoverXChanged();
    void painted();

protected:
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void invalidate();
    void update_texture_size();
    void pick(double x, double y);

    QPointer<YearChartModel> model_;
    qreal render_scale_ = 1;
    qreal font_size_ = 12;
    qreal hover_x_ = -1;
    int drawn_runs_ = 0, drawn_points_ = 0;
    std::optional<ChartGeometry> geometry_;
};

}  // namespace orv
