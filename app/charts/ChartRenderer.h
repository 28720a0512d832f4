// ChartRenderer: a plot renderer that knows the ten axes of a chart viewer. The page of the viewer is laid out
// by the viewer's printLayout: the canvas, drawn by the renderer with the items on the maps of their axis ids,
// and the scales and titles of the shown axes, drawn by the viewer's print. The plot title and the legend are
// drawn where the plot layout puts them unless they are discarded; a discarded legend leaves its room to the
// canvas. Any other plot is rendered as by QwtPlotRenderer.
// GUI thread only.
#pragma once

#include <qwt_plot_renderer.h>

class ChartRenderer : public QwtPlotRenderer {
public:
    explicit ChartRenderer(QObject* parent = nullptr);

    void render(QwtPlot* plot, QPainter* painter, const QRectF& plotRect) const override;
    // The rectangle handed to the viewer's printLayout for a plot rectangle: plotRect, widened by the room the
    // legend takes when the legend is discarded.
    QRect layoutRect(const QwtPlot* plot, const QRect& plotRect) const;
};
