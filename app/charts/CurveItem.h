// CurveItem: one plotted curve of one result, of one curve type: a plot curve on the chart axes with the marker
// machinery of DisplayItem. It takes its samples, style, colour and axes from the curve data, follows the
// point picked in the chart viewer with its current-point and value-label markers, moves the slope markers
// while a slope is measured, can be shifted by a position offset (synchronisation of curves), and answers the
// sample questions of the curve windows, the curve markers and the result panels.
// The samples are read without copies through a CurveSeriesData: given samples are the unshifted ones in the
// current units (or recorded arrays with a unit factor per axis, setSampleArrays), and the position offset is
// applied on read, so that new samples or a unit change keep the shift.
// GUI thread only.
#pragma once

#include "charts/AxisPlotCurve.h"
#include "charts/AxisTitledItem.h"
#include "charts/DisplayItem.h"

#include <QColor>
#include <QMetaType>
#include <QPointF>
#include <QVector>

class CurveSeriesData;
class QTextStream;
class SoftSettings;

class CurveItem : public DisplayItem, public AxisPlotCurve, public AxisTitledItem {
    Q_OBJECT
public:
    CurveItem(const QString& title, const QString& xTitle, const QString& yTitle, const QColor& color,
              QwtPlotCurve::CurveStyle style, QwtPlotCurve::CurveAttribute attribute, int xAxis, int yAxis,
              const QString& xUnit, const QString& yUnit, const int& labelFlags,
              QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment);
    CurveItem(const int& curveType, const QString& title, const QString& xTitle, const QString& yTitle,
              const QColor& color, QwtPlotCurve::CurveStyle style, QwtPlotCurve::CurveAttribute attribute, int xAxis,
              int yAxis, const QString& xUnit, const QString& yUnit, const int& labelFlags,
              QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment);
    ~CurveItem() override;

    using DisplayItem::addMarker;
    using QwtPlotItem::isVisible;

    void setVisible(bool on) override;
    // The plotted sample at index (offsets included): the last one past the end, 0 without samples; a negative
    // index leaves x and y as they are.
    virtual void getPoint(const int& index, double& x, double& y);
    // The sample at index (below the count) before any shift.
    virtual double getX(int index);
    virtual double getY(int index);

    int getType() const { return m_iCurveType; }
    QString getName() const { return m_sCurveName; }
    QColor getColor() const { return m_color; }
    bool isCurveVisible() const { return m_bVisible; }
    void setUpdateFlag(bool bUpdate) { m_bUpdate = bUpdate; }
    bool updateFlag() const { return m_bUpdate; }

    // Reads the recorded arrays of the curve data without copying them, each axis through its unit factor;
    // the arrays must outlive the item or the next samples. Refreshes the markers and emits update.
    void setSampleArrays(const double* xData, const double* yData, int iSize, double xFactor = 1.0,
                         double yFactor = 1.0);
    // New unit factors for arrays given to setSampleArrays; refreshes the markers and emits update.
    void setUnitFactors(double xFactor, double yFactor);
    const CurveSeriesData* series() const { return m_pSeries; }

    // Whether a sample lies in the rectangle from topLeft (lower corner) to bottomRight (upper corner); point
    // gets the largest x and y the curve reaches, limited by bottomRight.
    bool samplesInRect(const QPointF& topLeft, const QPointF& bottomRight, QPointF& point);
    // A detached copy in the current units of the two unit types, owned by the caller.
    CurveItem* cloneWithUnits(const int& xUnitType, const int& yUnitType);
    CurveItem* cloneWithUnits(const int& xUnitType, const int& yUnitType, const SoftSettings& settings);
    QwtPlotMarker* findMarker(const QString& text) const;
    QwtPlotMarker* findLastMarker(const QString& text) const;
    void writeSamples(QTextStream& stream);
    bool hasSampleInRect(const double& xMin, const double& xMax, const double& yMin, const double& yMax);

    // AxisTitledItem: what the chart viewer reads to title and colour the item's axes.
    QwtPlotItem* titledPlotItem() override { return this; }
    const ChartAxisItem* titledAxes() const override { return this; }
    QString getXTitle() const override { return DisplayItem::getXTitle(); }
    QString getYTitle() const override { return DisplayItem::getYTitle(); }
    QString getXUnit() const override { return DisplayItem::getXUnit(); }
    QString getYUnit() const override { return DisplayItem::getYUnit(); }
    QColor axisColour() const override { return pen().color(); }

signals:
    void isVisible(bool bVisible, QString strXTitle, int iXaxis, QString strYTitle, int iYaxis);
    void sg_pickerSelect(int iPoint, int cType);

public slots:
    void attachMarkers(QwtPlot* pPlot, bool bUpdateQwt) override;
    void recieveSamples(const double* dtXData, const double* dtYData, int iSize);
    void recieveSamples(QVector<double> vdXData, QVector<double> vdYData);
    void recieveSamples(QVector<QPointF> vpdata);
    void recieveTitle(QString strTitle);
    void recieveStyle(QwtPlotCurve::CurveStyle style);
    void recieveAttrib(QwtPlotCurve::CurveAttribute attrib);
    void onMarkerMove(int pointIndex);
    void onPointSelected(int pointIndex);
    void recieveColor(QColor color);
    void recieveYAxis(int iAxis);
    void recieveXAxis(int iAxis);
    void setCurveName(QString strName);
    void setPositionOffset(double dHoryzontalOffset, double dVerticalOffset);
    void setPositionOffset(double dHoryzontalOffset);
    void setPositionOffset();
    double getHoryzontalOffset() const { return m_dHoryzontalOffset; }
    double getVerticalOffset() const { return m_dVerticalOffset; }

protected:
    void colourMarker(QwtPlotMarker* marker) const override;

private:
    void setUp(const QString& title, const QColor& color, QwtPlotCurve::CurveStyle style,
               QwtPlotCurve::CurveAttribute attribute, int xAxis, int yAxis);
    // The markers placed again on the current point (and the slope ends on theirs) after new samples.
    void refreshMarkers();
    void placeValueLabel(double y);
    void samplesChanged();

    bool m_bUpdate = true;
    int m_iCurveType = -1;
    QString m_sCurveName;
    QColor m_color;
    bool m_bVisible = true;
    double m_dHoryzontalOffset = 0.0;
    double m_dVerticalOffset = 0.0;
    CurveSeriesData* m_pSeries = nullptr;
};
