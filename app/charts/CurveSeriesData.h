// CurveSeriesData: the samples of a curve item as Qwt reads them, without copies: x and y arrays (kept here,
// or arrays of the curve data that outlive the item), read through a unit factor per axis and shifted by the
// item's position offset on read. The recorded samples therefore stay as they were while units and
// synchronisation offsets change: a unit change keeps the offset, and the unshifted value of a sample is
// always at hand.
// GUI thread only.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <qwt_series_data.h>

class CurveSeriesData : public QwtSeriesData<QPointF> {
public:
    CurveSeriesData() = default;

    // Copies the samples in.
    void setSamples(const double* xData, const double* yData, int size);
    void setSamples(QVector<double> xData, QVector<double> yData);
    // Reads the given arrays from now on, which must outlive this series or the next setSamples.
    void setArrays(const double* xData, const double* yData, int size);
    void setFactors(double xFactor, double yFactor);
    void setOffset(double xOffset, double yOffset);

    size_t size() const override { return static_cast<size_t>(m_iSize); }
    // The sample in current units, offset included.
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    // The sample in current units without the offset.
    double unshiftedX(int i) const { return m_pX[i] * m_dXFactor; }
    double unshiftedY(int i) const { return m_pY[i] * m_dYFactor; }
    double xOffset() const { return m_dXOffset; }
    double yOffset() const { return m_dYOffset; }
    bool ownsSamples() const { return m_pX == m_xData.constData(); }
    const double* xArray() const { return m_pX; }
    const double* yArray() const { return m_pY; }

private:
    void changed() { d_boundingRect = QRectF(0.0, 0.0, -1.0, -1.0); }

    QVector<double> m_xData;
    QVector<double> m_yData;
    const double* m_pX = nullptr;
    const double* m_pY = nullptr;
    int m_iSize = 0;
    double m_dXFactor = 1.0;
    double m_dYFactor = 1.0;
    double m_dXOffset = 0.0;
    double m_dYOffset = 0.0;
};
