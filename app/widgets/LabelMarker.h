// LabelMarker: a plot marker whose label always stays inside the plot canvas: above and to the right of the
// point unless that would leave the canvas, else below and/or to the left. Lines, pens, symbol, label,
// spacing and label orientation are those of QwtPlotMarker, set by the creator. A chart that keeps the labels of
// its markers apart draws each marker without its label and the labels itself (placement, labelBox, drawLabelIn).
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

    // Where draw() puts the marker on the canvas and which way its label goes.
    void placement(const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect, QPointF& pos,
                   Qt::Alignment& alignment) const;
    // The box the label takes when drawn beside pos with alignment, its text in font.
    QRectF labelBox(const QFont& font, const QRectF& canvasRect, const QPointF& pos, Qt::Alignment alignment) const;
    // The label drawn into box (as labelBox gives it, or moved).
    void drawLabelIn(QPainter* painter, const QRectF& box) const;
    // The lines and symbol of the marker at pos, without its label.
    void drawLinesAndSymbol(QPainter* painter, const QRectF& canvasRect, const QPointF& pos) const;
};
