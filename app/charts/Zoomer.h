// Zoomer: the rectangle zoom of a chart viewer for one pair of its axis ids (x 8 or 9, y 0 to 7): a left-button
// drag zooms to the rectangle, the right button steps back (with Ctrl: back to the zoom base), a double click
// returns to the base, the wheel forward halves the rectangle from the pointer and backward steps back. Scales
// are read and set on the viewer's ten axes; the plot zoomer's own code reads the plot's four axes, so the
// operations that touch scales are done here.
// Several zoomers may share an axis (the time view zooms x axis 9 with four y axes): each turns the pointer's
// pixels into values with the maps the axes had before the gesture, not with those another zoomer of the same
// gesture has just changed: a drag with the maps taken when it begins, the wheel with the map of the zoomer's
// own rectangle.
// GUI thread only.
#pragma once

#include <qwt_plot_zoomer.h>
#include <qwt_scale_map.h>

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
    void begin() override;
    bool end(bool ok = true) override;
    void widgetMouseDoubleClickEvent(QMouseEvent* event) override;
    void widgetWheelEvent(QWheelEvent* event) override;

private:
    QwtScaleMap m_xMapAtBegin;
    QwtScaleMap m_yMapAtBegin;
};
