// LabelMarker: a plot marker whose label always stays inside the plot canvas: above and to the right of the
// point unless that would leave the canvas, else below and/or to the left. Lines, pens, symbol, label,
// spacing and label orientation are those of QwtPlotMarker, set by the creator.
// GUI thread only.
#pragma once

#include <qwt_plot_marker.h>

class LabelMarker : public QwtPlotMarker {
public:
    LabelMarker() = default;

    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

    // The lines and symbol of the marker at pos, then its label with that alignment.
    virtual void drawMarker(QPainter* painter, const QRectF& canvasRect, const QPointF& pos,
                            Qt::Alignment alignment) const;
    // The label beside pos as QwtPlotMarker places its own, with alignment in place of the label alignment.
    virtual void drawAlignedLabel(QPainter* painter, const QRectF& canvasRect, const QPointF& pos,
                                  Qt::Alignment alignment) const;
};
