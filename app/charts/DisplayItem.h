// DisplayItem: what a plot item of a chart viewer shows around its data (the curve item, the histogram item):
// a registry of named markers handed to it (controller and monitoring markers; acceptance zones under keys
// containing "RectZone"), which it owns, attaches, shows and hides; a current-point marker and a value-label
// marker that follow the picked point with its title, value and unit texts; the slope measurement (a start
// and an end marker and the slope line between them, placed by mouse press and release); the titles and units
// of its two quantities, with signals that tell the viewer when they change. It is no plot item itself: the
// concrete item adds the Qwt base. Its markers sit on the chart axes (AxisPlotMarker) that the item gives them.
// Slope measurement states: idle (neither waiting flag), armed (waiting for the start: the next mouse press
// places it), start placed (waiting for the end: the next mouse release places it), then idle again with both
// indices set until the measurement is reset.
// GUI thread only.
#pragma once

#include "charts/AxisLabelMarker.h"
#include "charts/AxisPlotMarker.h"
#include "charts/SlopeMarker.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QwtPlot;
class QwtSymbol;
class RectZone;

class DisplayItem : public QObject {
    Q_OBJECT
public:
    // Turns a value into the text of the value label.
    using ValueFormatter = QString (*)(double);

    // Bits of the label flags: which halves the value label shows.
    static constexpr int kLabelX = 0x1;
    static constexpr int kLabelY = 0x2;
    // The text in the registry key of an acceptance zone.
    static const char* const kZoneKey;

    DisplayItem(const QString& xTitle, const QString& yTitle, const QString& xUnit, const QString& yUnit,
                const int& labelFlags, QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment);
    ~DisplayItem() override;

    // Shows or hides the item's markers as a whole: the current point and its label, the registered markers as
    // far as their own visibility asks, the slope markers while the slope tool is active.
    virtual void setMarkersVisible(const bool& bVisible);
    // Takes every marker of the item off its plot and hides it.
    void detachMarkers();

    double getSlopeDeltaX() const;
    double getSlopeDeltaY() const;
    void setXValueFormatter(ValueFormatter formatter) { m_xFormatter = formatter; }
    void setYValueFormatter(ValueFormatter formatter) { m_yFormatter = formatter; }
    const QMap<QString, QwtPlotMarker*>& getMarkers() const { return m_markers; }
    const QMap<QString, bool>& getMarkerVisibility() const { return m_markerVisibility; }

    QString getXTitle() const { return m_sXTitle; }
    QString getYTitle() const { return m_sYTitle; }
    QString getXUnit() const { return m_sXUnit; }
    QString getYUnit() const { return m_sYUnit; }
    int getLabelFlags() const { return m_iLabelFlags; }

    // Read by the tests and the curve window: the state of the picked point and of the slope measurement.
    const QwtPlotMarker& currentMarker() const { return m_currentMarker; }
    const QwtPlotMarker& valueLabelMarker() const { return m_valueLabelMarker; }
    const QwtPlotMarker& slopeStartMarker() const { return m_slopeStartMarker; }
    const QwtPlotMarker& slopeEndMarker() const { return m_slopeEndMarker; }
    const SlopeMarker& slopeLine() const { return m_slopeLine; }
    int currentIndex() const { return m_iCurrentIndex; }
    int slopeStartIndex() const { return m_iSlopeStartIndex; }
    int slopeEndIndex() const { return m_iSlopeEndIndex; }
    bool isSlopeActive() const { return m_bSlopeActive; }
    bool isWaitingForSlopeStart() const { return m_bWaitSlopeStart; }
    bool isWaitingForSlopeEnd() const { return m_bWaitSlopeEnd; }
    bool isItemVisible() const { return m_bItemVisible; }

    static bool isZoneKey(const QString& key) { return key.contains(QLatin1String(kZoneKey)); }

signals:
    void update(DisplayItem* pItem);
    void updateSlopMarkersValues();
    void axisTitleChanged(QStringList oldName, QStringList newName);
    void axisUnitChanged(QMap<QString, QString> unitPerAxis);
    void sg_curvePointSelected(double dX, double dY);

public slots:
    void setMarkerVisibility(QString markerName, bool bVisibility);
    virtual void addMarker(QString markerName, QwtPlotMarker* pMarker, bool visibility);
    void addMarker(QString markerName, QwtPlotMarker* pMarker);
    void setMarkerTitles(QString strXAxis, QString strYAxis);
    void setMarkerUnits(QString strXUnit, QString strYUnit);
    void setSlopeMarkersVisible(bool bVisible);
    void setSlopeMarkersActive(bool bActive, bool bUpdateQwt);
    void setSlopeMarkersActive(bool bActive);
    void resetSlopeMarker();
    virtual void attachMarkers(QwtPlot* pPlot, bool bUpdateQwt);
    void setCurrentMarkerVisible(bool bVisible);
    void setAxisTitles(QString strXAxis, QString strYAxis);
    void setXAxisTitle(QString strXAxis);
    void setYAxisTitle(QString strYaxis);
    void onMouseRelease();
    void onMousePress();

protected:
    QString xText(double value) const;
    QString yText(double value) const;
    // The value label of the point (x, y) from the label flags, the two halves joined by separator; a null
    // text when neither flag is set. With titles the halves read "title value unit", without "value unit".
    QString labelText(double x, double y, const QString& separator, bool bWithTitles = true) const;
    // The value label of the current point, halves joined by ", ", as a plain text label.
    void rebuildValueLabel();
    // Arms a new slope measurement: waiting for the start, both indices -1, both slope markers at (0, 0).
    void armSlopeMeasurement();
    // The zone registered under key, or null when the key names no zone.
    static RectZone* zoneOf(const QString& key, QwtPlotMarker* marker);
    // Attaches the added markers to the plot, a zone with its parts.
    void attachAddedMarkers(QwtPlot* pPlot);
    // Gives an added marker that is no zone the item's colour: here the current point's symbol brush.
    virtual void colourMarker(QwtPlotMarker* marker) const;
    // Gives the marker a copy of symbol and a line pen, both with brush.
    static void brushSymbol(QwtPlotMarker* marker, const QwtSymbol& symbol, const QBrush& brush);
    // The black dash-dot line pen of the current point and the slope markers.
    static QPen pointLinePen();

    QString m_sXUnit;
    QString m_sYUnit;
    int m_iLabelFlags;
    QString m_sXTitle;
    QString m_sYTitle;
    QMap<QString, QwtPlotMarker*> m_markers;
    QMap<QString, bool> m_markerVisibility;
    AxisPlotMarker m_slopeStartMarker;
    AxisPlotMarker m_slopeEndMarker;
    bool m_bSlopeActive = false;
    int m_iSlopeStartIndex = -1;
    int m_iSlopeEndIndex = -1;
    SlopeMarker m_slopeLine;
    bool m_bWaitSlopeStart = false;
    bool m_bWaitSlopeEnd = false;
    AxisPlotMarker m_currentMarker;
    int m_iCurrentIndex = -1;
    // A label marker: the chart viewer keeps its label inside the canvas and apart from the other labels (the
    // value labels of several curves picked at one point would otherwise lie on one another).
    AxisLabelMarker m_valueLabelMarker;
    bool m_bItemVisible = true;
    ValueFormatter m_xFormatter = nullptr;
    ValueFormatter m_yFormatter = nullptr;
};
