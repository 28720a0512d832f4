#include "charts/ChartRenderer.h"

#include "charts/ChartViewer.h"

#include <QPainter>

#include <qwt_abstract_legend.h>
#include <qwt_plot_layout.h>

namespace {

constexpr QwtPlotLayout::Options kPrintOptions = QwtPlotLayout::IgnoreScrollbars | QwtPlotLayout::IgnoreFrames;

} // namespace

ChartRenderer::ChartRenderer(QObject* parent) : QwtPlotRenderer(parent) {}

QRect ChartRenderer::layoutRect(const QwtPlot* plot, const QRect& plotRect) const
{
    if (!testDiscardFlag(DiscardLegend) || !plot->legend())
        return plotRect;
    // The canvas area with and without the legend: the difference is the legend's room, on its side.
    QwtPlotLayout* layout = const_cast<QwtPlot*>(plot)->plotLayout();
    layout->activate(plot, QRectF(plotRect), kPrintOptions);
    const QRectF withLegend = layout->canvasRect();
    layout->activate(plot, QRectF(plotRect), kPrintOptions | QwtPlotLayout::IgnoreLegend);
    const QRectF withoutLegend = layout->canvasRect();
    layout->invalidate();
    return plotRect.adjusted(
        qRound(withoutLegend.left() - withLegend.left()), qRound(withoutLegend.top() - withLegend.top()),
        qRound(withoutLegend.right() - withLegend.right()), qRound(withoutLegend.bottom() - withLegend.bottom()));
}

void ChartRenderer::render(QwtPlot* plot, QPainter* painter, const QRectF& plotRect) const
{
    auto* viewer = qobject_cast<ChartViewer*>(plot);
    if (!viewer) {
        QwtPlotRenderer::render(plot, painter, plotRect);
        return;
    }
    if (!painter || !painter->isActive() || !plotRect.isValid() || plot->size().isNull())
        return;
    const QRect rect = plotRect.toRect();

    painter->save();
    if (!testDiscardFlag(DiscardBackground))
        painter->fillRect(plotRect, plot->palette().brush(plot->backgroundRole()));

    // The title and the legend where the plot layout puts them.
    QwtPlotLayout* plotLayout = plot->plotLayout();
    plotLayout->activate(plot, plotRect, kPrintOptions);
    const QRectF titleRect = plotLayout->titleRect();
    const QRectF legendRect = plotLayout->legendRect();
    plotLayout->invalidate();
    if (!testDiscardFlag(DiscardTitle) && !plot->title().isEmpty() && titleRect.isValid())
        renderTitle(plot, painter, titleRect);
    if (!testDiscardFlag(DiscardLegend) && plot->legend() && !plot->legend()->isEmpty() && legendRect.isValid())
        renderLegend(plot, painter, legendRect);

    const ChartAxisPlacement::Layout layout = viewer->printLayout(layoutRect(plot, rect));
    // The viewer draws its items on the maps of their own axis ids over the canvas rectangle; the maps of
    // the plot's four axes are not read.
    QwtScaleMap maps[QwtPlot::axisCnt];
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        maps[axis] = plot->canvasMap(axis);
    renderCanvas(plot, painter, QRectF(layout.canvas), maps);
    viewer->print(painter, layoutRect(plot, rect));
    painter->restore();
}
