// A chart viewer with one plain curve on each axis pair the curve windows use: time curves on the bottom axis
// 8 with the left axes 0, 1, 2; angle curves on the top axis 9 with the right axes 4, 5. Titles and scale
// colours as the curve windows give them.
#pragma once

#include "charts/AxisPlotCurve.h"
#include "charts/ChartViewer.h"

#include <QColor>
#include <QPalette>
#include <QPen>
#include <QVector>

#include <qwt_scale_widget.h>

#include <cmath>
#include <memory>
#include <vector>

namespace chartstest {

struct PlainCurve {
    const char* title;
    int xAxis;
    int yAxis;
    QColor colour;
};

inline const std::vector<PlainCurve>& plainCurves()
{
    static const std::vector<PlainCurve> curves = {
        {"Torque", 8, 0, QColor(200, 0, 0)},        {"Angle", 8, 1, QColor(0, 0, 220)},
        {"Current", 8, 2, QColor(0, 140, 0)},       {"Torque by angle", 9, 4, QColor(180, 0, 180)},
        {"Torque rate", 9, 5, QColor(230, 120, 0)},
    };
    return curves;
}

inline const char* axisTitleOf(int axisId)
{
    switch (axisId) {
    case 0:
        return "Torque (Nm)";
    case 1:
        return "Angle (deg)";
    case 2:
        return "Current (A)";
    case 4:
        return "Torque (Nm)";
    case 5:
        return "Torque rate (Nm/deg)";
    case 8:
        return "Time (s)";
    case 9:
        return "Angle (deg)";
    default:
        return "";
    }
}

// Samples of curve i: each on scales of its own size, so that every axis gets other bounds.
inline QVector<QPointF> samplesOf(int i)
{
    QVector<QPointF> samples;
    const double xSpan = plainCurves()[i].xAxis == 8 ? 2.0 : 720.0;
    const double ySpan = std::pow(10.0, i - 1) * (i + 2);
    for (int k = 0; k <= 200; ++k) {
        const double t = k / 200.0;
        const double y = i == 1 ? t : (i == 4 ? std::sin(t * 6.0) * 0.5 + 0.5 : t * t * (1.5 - 0.5 * i * t / 4.0));
        samples.append(QPointF(t * xSpan, y * ySpan));
    }
    return samples;
}

struct ViewerWithCurves {
    ChartViewer viewer;
    std::vector<std::unique_ptr<AxisPlotCurve>> curves;

    ViewerWithCurves()
    {
        for (int i = 0; i < static_cast<int>(plainCurves().size()); ++i) {
            const PlainCurve& plain = plainCurves()[i];
            auto curve = std::make_unique<AxisPlotCurve>(QString::fromLatin1(plain.title), plain.xAxis, plain.yAxis);
            curve->setPen(QPen(plain.colour, 2.0));
            curve->setSamples(samplesOf(i));
            curve->attach(&viewer);
            for (int axis : {plain.xAxis, plain.yAxis}) {
                viewer.enableAxis(axis, true);
                viewer.setAxisTitle(axis, QString::fromLatin1(axisTitleOf(axis)));
            }
            QPalette palette;
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
                palette.setBrush(role, QBrush(plain.colour));
            viewer.axisWidget(plain.yAxis)->setPalette(palette);
            curves.push_back(std::move(curve));
        }
        viewer.resize(900, 560);
    }
    ~ViewerWithCurves() { viewer.detachItems(QwtPlotItem::Rtti_PlotCurve, false); }
};

} // namespace chartstest
