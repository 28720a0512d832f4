// HistogramItem: a histogram on a chart viewer's axes: a list of intervals on one axis and one value per
// interval, drawn as bars with a colour gradient, with the current-point marker of DisplayItem following the
// mouse over the bars and labelled with the bar's value. Horizontal orientation: bars along x, intervals on
// the y axis; otherwise bars along y, intervals on the x axis. Intervals without a value are skipped by the
// picker search and the drawing.
// GUI thread only.
#pragma once

#include "charts/ChartAxisItem.h"
#include "charts/DisplayItem.h"

#include <QColor>
#include <QPoint>
#include <QVector>

#include <qwt_interval.h>
#include <qwt_plot_item.h>

class HistogramItem : public DisplayItem, public QwtPlotItem, public ChartAxisItem {
    Q_OBJECT
public:
    HistogramItem(const QString& title, const QString& xTitle, const QString& yTitle, const QColor& color,
                  int orientation, int xAxis, int yAxis, const QString& xUnit, const QString& yUnit,
                  const int& labelFlags, QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment);

    using QwtPlotItem::isVisible;

    virtual void drawBars(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                          const QRect& canvasRect) const;
    void setVisible(bool on) override;
    // The bars drawn through drawBars.
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

    const QVector<QwtInterval>& intervals() const { return m_intervals; }
    const QVector<double>& values() const { return m_values; }
    int orientation() const { return m_iOrientation; }
    QColor color() const { return m_color; }

signals:
    void isVisible(bool bVisible, QString strXTitle, int iXaxis, QString strYTitle, int iYaxis);

public slots:
    void setData(double* intervals, double* values, int iNbIntervals, int iNbValues);
    void onPickerMove(QPoint ptPos);
    void recieveTitle(QString strTitle);
    void recieveColor(QColor color);
    void recieveYAxis(int iAxis);
    void recieveXAxis(int iAxis);
    void setOrientation(Qt::Orientation orient);

private:
    QVector<QwtInterval> m_intervals;
    QVector<double> m_values;
    int m_iOrientation;
    QColor m_color;
};
