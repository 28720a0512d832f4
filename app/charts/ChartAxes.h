// ChartAxes: the ten axes of a chart viewer, addressed by their ids: 0 to 3 the vertical axes left of the canvas
// (0 next to it), 4 to 7 those right of it (4 next to it), 8 the bottom and 9 the top horizontal axis. For each
// axis it keeps whether it is shown, its scale (fixed bounds or auto-scaled from the items), the scale division
// in use, its scale engine and its title; canvasMap turns a scale division into the value-to-pixel map of a
// canvas rectangle. The plot's own four axes take no part: the chart viewer keeps them hidden.
// GUI thread only.
#pragma once

#include <QString>

#include <qwt_interval.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <array>
#include <memory>

class QRectF;
class QwtScaleEngine;

class ChartAxes {
public:
    enum Side { LeftSide, RightSide, BottomSide, TopSide };

    static constexpr int kAxisCount = 10;
    static constexpr int kAxesPerSide = 4;
    static constexpr int kFirstRightAxis = 4;
    static constexpr int kBottomAxis = 8;
    static constexpr int kTopAxis = 9;

    static bool isValid(int axisId) { return axisId >= 0 && axisId < kAxisCount; }
    static bool isVertical(int axisId) { return axisId >= 0 && axisId < kBottomAxis; }
    static Side side(int axisId);
    // Place of the axis on its side counted from the canvas: 0 next to it.
    static int rank(int axisId);
    // The id that stands for one of the plot's own four axes (left, right, bottom, top): 0, 4, 8, 9.
    static int fromPlotAxis(int plotAxis);

    // Value-to-pixel map of a scale division over a canvas rectangle: vertical axes from its bottom edge
    // (lower bound) to its top edge, horizontal axes from its left edge to its right edge.
    static QwtScaleMap canvasMap(int axisId, const QwtScaleDiv& scaleDiv, const QRectF& canvasRect,
                                 const QwtScaleEngine* engine = nullptr);

    ChartAxes();
    ~ChartAxes();
    ChartAxes(const ChartAxes&) = delete;
    ChartAxes& operator=(const ChartAxes&) = delete;

    bool isEnabled(int axisId) const;
    void setEnabled(int axisId, bool enabled);

    // Fixed bounds: auto-scaling is switched off and the division is made from the bounds (stepSize 0: the
    // engine picks the step).
    void setScale(int axisId, double min, double max, double stepSize = 0.0);
    void setScaleDiv(int axisId, const QwtScaleDiv& scaleDiv);
    bool autoScale(int axisId) const;
    void setAutoScale(int axisId, bool on);
    // The division of an auto-scaled axis from the interval its items cover (an invalid interval keeps the
    // default 0 to 1000); an axis with fixed bounds keeps its division.
    void updateScaleDiv(int axisId, const QwtInterval& itemsInterval);
    const QwtScaleDiv& scaleDiv(int axisId) const;

    int maxMajor(int axisId) const;
    void setMaxMajor(int axisId, int maxMajor);
    int maxMinor(int axisId) const;
    void setMaxMinor(int axisId, int maxMinor);
    const QwtScaleEngine* scaleEngine(int axisId) const;

    QString title(int axisId) const;
    void setTitle(int axisId, const QString& title);

private:
    struct Axis {
        bool enabled = false;
        bool autoScale = true;
        double minValue = 0.0;
        double maxValue = 1000.0;
        double stepSize = 0.0;
        int maxMajor = 8;
        int maxMinor = 5;
        QwtScaleDiv scaleDiv;
        std::unique_ptr<QwtScaleEngine> engine;
        QString title;
    };

    void divide(Axis& axis, double min, double max, double stepSize) const;

    std::array<Axis, kAxisCount> m_axes;
    Axis m_invalid;
};
