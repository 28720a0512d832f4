// RectZone: an acceptance rectangle on a curve plot, a range of x values and a range of y values: four dashed
// lines through its corners (lines 0 and 2 vertical at the two x bounds, lines 1 and 3 horizontal at the two y
// bounds), each a marker of its own, and, when asked to, the rectangle filled with its background colour at
// alpha 50 (drawn by the zone itself). The corners are plot values. The stored corners are the rectangle in
// recorded units, written and read by the curve data to place the zone again after a unit change; the zone
// never reads them. A curve item that registers the zone (under a key containing "RectZone") puts it on its
// axes, attaches, shows, hides and finally deletes it.
// GUI thread only.
#pragma once

#include "charts/AxisPlotMarker.h"

#include <QColor>
#include <QObject>
#include <QPointF>

#include <array>

class QwtPlot;

class RectZone : public QObject, public AxisPlotMarker {
    Q_OBJECT
public:
    static constexpr int kLineCount = 4;
    static constexpr int kBackgroundAlpha = 50;

    RectZone(const QColor& backgroundColor, const QColor& verticalLineColor, const QColor& horizontalLineColor,
             const bool& showZone);
    ~RectZone() override;

    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;
    // Shows or hides the four lines and the zone's own marker part.
    void setVisible(bool on) override;

    // The four lines and the zone's own marker part on the chart axes (xAxis, yAxis).
    void setZoneAxes(int xAxis, int yAxis);
    // Attaches the four lines and the zone to plot (null: detaches them), shows all five, emits update().
    void attachZone(QwtPlot* plot);

    bool isZoneShown() const { return m_bShowZone; }
    QColor backgroundColor() const { return m_backgroundColor; }
    const QwtPlotMarker& line(int index) const { return m_lines.at(static_cast<size_t>(index)); }

    // The rectangle in recorded units, kept for the curve data.
    void setStoredCorners(const QPointF& topLeft, const QPointF& bottomRight);
    QPointF storedTopLeft() const { return QPointF(m_dTopLeftX, m_dTopLeftY); }
    QPointF storedBottomRight() const { return QPointF(m_dBottomRightX, m_dBottomRightY); }

signals:
    void update();

public slots:
    void showZone(bool showZone);
    void setColor(QColor backgroundColor, QColor verticalLineColor, QColor horizontalLineColor);
    void onSetRectangle(QPointF topLeft, QPointF bottomRight);

private:
    bool m_bShowZone;
    std::array<AxisPlotMarker, kLineCount> m_lines;
    QColor m_backgroundColor;
    double m_dTopLeftY = 0.0;
    double m_dBottomRightY = 0.0;
    double m_dTopLeftX = 0.0;
    double m_dBottomRightX = 0.0;
};
