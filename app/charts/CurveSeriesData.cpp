/*
 * Keeps one pair of read pointers and a count for copied and borrowed arrays alike, so sample()
 * needs no case for either. Each setter ends in changed(), which gives the cached rectangle a
 * negative width; boundingRect() then computes it again on its next call.
 */
#include "charts/CurveSeriesData.h"

#include <algorithm>

void CurveSeriesData::setSamples(const double* xData, const double* yData, int size)
{
    const int count = (xData && yData) ? std::max(size, 0) : 0;
    m_xData = QVector<double>(xData, xData + count);
    m_yData = QVector<double>(yData, yData + count);
    m_pX = m_xData.constData();
    m_pY = m_yData.constData();
    m_iSize = count;
    changed();
}

void CurveSeriesData::setSamples(QVector<double> xData, QVector<double> yData)
{
    // Read before the moves, which empty the arguments; 5 x values with 3 y values give 3 samples.
    const int count = std::min(xData.size(), yData.size());
    m_xData = std::move(xData);
    m_yData = std::move(yData);
    m_pX = m_xData.constData();
    m_pY = m_yData.constData();
    m_iSize = count;
    changed();
}

void CurveSeriesData::setArrays(const double* xData, const double* yData, int size)
{
    m_xData.clear();
    m_yData.clear();
    const bool bArrays = xData && yData && size > 0;
    m_pX = bArrays ? xData : nullptr;
    m_pY = bArrays ? yData : nullptr;
    m_iSize = bArrays ? size : 0;
    changed();
}

void CurveSeriesData::setFactors(double xFactor, double yFactor)
{
    m_dXFactor = xFactor;
    m_dYFactor = yFactor;
    changed();
}

void CurveSeriesData::setOffset(double xOffset, double yOffset)
{
    m_dXOffset = xOffset;
    m_dYOffset = yOffset;
    changed();
}

// The offset is added after the factor: 2 with factor 10 and offset 5 gives 25.
QPointF CurveSeriesData::sample(size_t i) const
{
    return QPointF(m_pX[i] * m_dXFactor + m_dXOffset, m_pY[i] * m_dYFactor + m_dYOffset);
}

QRectF CurveSeriesData::boundingRect() const
{
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = qwtBoundingRect(*this);
    return d_boundingRect;
}
