// ChartPanner: the panner of a chart viewer: dragging the canvas moves the scales of every shown axis of the
// ten by the dragged pixels, each through its own map (the plot's panner would move its own four axes only).
// GUI thread only.
#pragma once

#include <qwt_plot_panner.h>

class ChartPanner : public QwtPlotPanner {
    Q_OBJECT
public:
    explicit ChartPanner(QWidget* canvas);

public slots:
    void moveCanvas(int dx, int dy) override;
};
