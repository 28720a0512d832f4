/*
 * Keeps the state of the ten axes and answers by axis id; for an id outside 0 to 9 the getters
 * return a default and the setters do nothing. After construction a division is replaced through
 * setScale, setScaleDiv or updateScaleDiv. The setters for auto-scaling and for the tick limits
 * only store their value, which counts from the next division on. The engine of an axis makes its
 * divisions, and canvasMap joins a division, a rectangle and the engine's transformation.
 */
#include "charts/ChartAxes.h"

#include <QRectF>

#include <qwt_plot.h>
#include <qwt_scale_engine.h>

ChartAxes::Side ChartAxes::side(int axisId)
{
    if (axisId == kTopAxis)
        return TopSide;
    if (axisId == kBottomAxis)
        return BottomSide;
    // The horizontal ids are gone by now. Ids out of range are not refused here: 12 gives the
    // right side and -1 the left.
    return axisId >= kFirstRightAxis ? RightSide : LeftSide;
}

int ChartAxes::rank(int axisId)
{
    // The remainder by 4 counts outwards on both sides: ids 1 and 5 both give 1.
    return isVertical(axisId) ? axisId % kAxesPerSide : 0;
}

int ChartAxes::fromPlotAxis(int plotAxis)
{
    switch (plotAxis) {
    case QwtPlot::yRight:
        return kFirstRightAxis;
    case QwtPlot::xBottom:
        return kBottomAxis;
    case QwtPlot::xTop:
        return kTopAxis;
    // The left axis and a value that is none of the four both give 0.
    default:
        return 0;
    }
}

QwtScaleMap ChartAxes::canvasMap(int axisId, const QwtScaleDiv& scaleDiv, const QRectF& canvasRect,
                                 const QwtScaleEngine* engine)
{
    QwtScaleMap map;
    // The engine hands out a new copy of its transformation on each call; the map takes that one.
    if (QwtTransform* transformation = engine ? engine->transformation() : nullptr)
        map.setTransformation(transformation);
    map.setScaleInterval(scaleDiv.lowerBound(), scaleDiv.upperBound());
    // Pixel y grows downwards, so the lower bound belongs at the bottom: top 10 and height 200
    // give the paint interval 210 to 10.
    if (isVertical(axisId))
        map.setPaintInterval(canvasRect.top() + canvasRect.height(), canvasRect.top());
    else
        map.setPaintInterval(canvasRect.left(), canvasRect.left() + canvasRect.width());
    return map;
}

ChartAxes::ChartAxes()
{
    // The engine has to exist before divide, which uses it unchecked.
    for (Axis& axis : m_axes) {
        axis.engine = std::make_unique<QwtLinearScaleEngine>();
        divide(axis, axis.minValue, axis.maxValue, 0.0);
    }
}

ChartAxes::~ChartAxes() = default;

bool ChartAxes::isEnabled(int axisId) const
{
    return isValid(axisId) && m_axes[axisId].enabled;
}

void ChartAxes::setEnabled(int axisId, bool enabled)
{
    if (isValid(axisId))
        m_axes[axisId].enabled = enabled;
}

void ChartAxes::setScale(int axisId, double min, double max, double stepSize)
{
    if (!isValid(axisId))
        return;
    Axis& axis = m_axes[axisId];
    axis.autoScale = false;
    axis.minValue = min;
    axis.maxValue = max;
    axis.stepSize = stepSize;
    divide(axis, min, max, stepSize);
}

void ChartAxes::setScaleDiv(int axisId, const QwtScaleDiv& scaleDiv)
{
    if (!isValid(axisId))
        return;
    Axis& axis = m_axes[axisId];
    axis.autoScale = false;
    axis.minValue = scaleDiv.lowerBound();
    axis.maxValue = scaleDiv.upperBound();
    // Taken as it is, without the engine, so the tick limits don't apply to it.
    axis.scaleDiv = scaleDiv;
}

bool ChartAxes::autoScale(int axisId) const
{
    return isValid(axisId) && m_axes[axisId].autoScale;
}

void ChartAxes::setAutoScale(int axisId, bool on)
{
    if (isValid(axisId))
        m_axes[axisId].autoScale = on;
}

void ChartAxes::updateScaleDiv(int axisId, const QwtInterval& itemsInterval)
{
    if (!isValid(axisId) || !m_axes[axisId].autoScale)
        return;
    Axis& axis = m_axes[axisId];
    double min = itemsInterval.isValid() ? itemsInterval.minValue() : 0.0;
    double max = itemsInterval.isValid() ? itemsInterval.maxValue() : 1000.0;
    double step = 0.0;
    // autoScale changes min, max and step in place, so divide gets the engine's bounds and not
    // those of the items.
    axis.engine->autoScale(axis.maxMajor, min, max, step);
    divide(axis, min, max, step);
}

const QwtScaleDiv& ChartAxes::scaleDiv(int axisId) const
{
    // A reference is returned, so an invalid id needs a member that outlives the call.
    return isValid(axisId) ? m_axes[axisId].scaleDiv : m_invalid.scaleDiv;
}

int ChartAxes::maxMajor(int axisId) const
{
    return isValid(axisId) ? m_axes[axisId].maxMajor : 0;
}

void ChartAxes::setMaxMajor(int axisId, int maxMajor)
{
    if (isValid(axisId))
        m_axes[axisId].maxMajor = qBound(1, maxMajor, 10000);
}

int ChartAxes::maxMinor(int axisId) const
{
    return isValid(axisId) ? m_axes[axisId].maxMinor : 0;
}

void ChartAxes::setMaxMinor(int axisId, int maxMinor)
{
    if (isValid(axisId))
        m_axes[axisId].maxMinor = qBound(0, maxMinor, 100);
}

const QwtScaleEngine* ChartAxes::scaleEngine(int axisId) const
{
    return isValid(axisId) ? m_axes[axisId].engine.get() : nullptr;
}

QString ChartAxes::title(int axisId) const
{
    return isValid(axisId) ? m_axes[axisId].title : QString();
}

void ChartAxes::setTitle(int axisId, const QString& title)
{
    if (isValid(axisId))
        m_axes[axisId].title = title;
}

void ChartAxes::divide(Axis& axis, double min, double max, double stepSize) const
{
    axis.scaleDiv = axis.engine->divideScale(min, max, axis.maxMajor, axis.maxMinor, stepSize);
}
