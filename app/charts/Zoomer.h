// Zoomer: the rectangle zoom of a chart viewer for one pair of its axis ids (x 8 or 9, y 0 to 7): a left-button
// drag zooms to the rectangle, the right button steps back (with Ctrl: back to the zoom base), a double click
// returns to the base, the wheel forward halves the rectangle from the pointer and backward steps back. Scales
// are read and set on the viewer's ten axes; the plot zoomer's own code reads the plot's four axes, so the
// operations that touch scales are done here.
// GUI thread only.
#pragma once

#include <qwt_plot_zoomer.h>

class Zoomer : public QwtPlotZoomer {
    Q_OBJECT
public:
    Zoomer(int xAxis, int yAxis, QWidget* canvas, bool doReplot = true);

    void setZoomBase(bool doReplot = true) override;
    void setZoomBase(const QRectF& base) override;
    void setAxis(int xAxis, int yAxis) override;

    // The bounds of the zoomer's two axes on the viewer (a null rectangle off a chart viewer).
    QRectF chartScaleRect() const;

protected:
    void rescale() override;
    void widgetMouseDoubleClickEvent(QMouseEvent* event) override;
    void widgetWheelEvent(QWheelEvent* event) override;
};
