// SlopeMarker: the two legs of a slope triangle between the start and end markers of a slope measurement
// (DisplayItem): a horizontal leg at the start's height to the end's x, then a vertical leg to the end, dashed
// in the item's colour. The marker draws nothing of its own (symbol, lines, label) and nothing until both
// markers are set; it does not own them.
// GUI thread only.
#pragma once

#include "charts/AxisPlotMarker.h"

#include <QColor>

class SlopeMarker : public AxisPlotMarker {
public:
    SlopeMarker();

    void setMarkers(QwtPlotMarker* start, QwtPlotMarker* end);
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    QwtPlotMarker* m_pStartMarker = nullptr;
    QwtPlotMarker* m_pEndMarker = nullptr;
    QColor m_color = Qt::black;
};
