// ChartViewer: the plot of the curve windows, with ten axes addressed by id (ChartAxes: 0 to 3 left of the
// canvas, 4 to 7 right of it, 8 bottom, 9 top) in place of the plot's own four, which stay hidden. The viewer
// keeps the ten scale divisions, auto-scales them from the attached items, lays its ten scale widgets beside
// the canvas (ChartAxisPlacement) and draws every item with the maps of its axis ids (ChartAxisItem); the
// picker, the panner and the zoomers (one per x/y pair) go through the same maps. Around the items: a grid, a
// checkable legend at the bottom, an invisible base curve that turns picker positions into sample indices, and
// one title table per axis by which the axes are titled and switched on and off.
// The axis operations of the plot (enableAxis, setAxisScale, axisWidget...) are redeclared here with the ten
// ids; called through a QwtPlot pointer they reach the hidden four.
// The viewer attaches and detaches items and never deletes them.
// GUI thread only.
#pragma once

#include "charts/AxisTitleTable.h"
#include "charts/ChartAxes.h"
#include "charts/ChartAxisPlacement.h"
#include "charts/ChartGrid.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <qwt_plot.h>
#include <qwt_text.h>

#include <array>

class AxisPlotCurve;
class AxisTitledItem;
class ChartPanner;
class CurveItem;
class HistogramItem;
class QwtLegend;
class QwtLegendLabel;
class QwtPlotPicker;
class QwtScaleDraw;
class QwtScaleWidget;
class Zoomer;

class ChartViewer : public QwtPlot {
    Q_OBJECT
public:
    explicit ChartViewer(QWidget* parent = nullptr);
    ~ChartViewer() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The ten axes (ids out of 0 to 9 are ignored, or give an empty value).
    void enableAxis(int axisId, bool tf = true);
    bool axisEnabled(int axisId) const;
    void setAxisScale(int axisId, double min, double max, double stepSize = 0.0);
    void setAxisScaleDiv(int axisId, const QwtScaleDiv& scaleDiv);
    void setAxisAutoScale(int axisId, bool on = true);
    bool axisAutoScale(int axisId) const;
    const QwtScaleDiv& axisScaleDiv(int axisId) const;
    void setAxisMaxMajor(int axisId, int maxMajor);
    void setAxisMaxMinor(int axisId, int maxMinor);
    void setAxisTitle(int axisId, const QString& title);
    QwtText axisTitle(int axisId) const;
    QwtScaleWidget* axisWidget(int axisId);
    const QwtScaleWidget* axisWidget(int axisId) const;
    void setAxisScaleDraw(int axisId, QwtScaleDraw* scaleDraw);
    void setAxisLabelRotation(const int& axisId, const double& angle);
    // The map of an axis id over the canvas contents (the plot's own ids 0 to 3 are read as chart ids).
    QwtScaleMap canvasMap(int axisId) const override;
    // Scale divisions of the auto-scaled axes from the items, handed to the scale widgets and to the items
    // that want them; replot does it first.
    void updateAxes();
    void replot() override;
    void updateLayout() override;

    // Attaches a curve item: shown or hidden after bvisible, connected to the viewer's picker, mouse and
    // attach signals, its titles counted and its axes switched, titled and coloured after it, its legend entry
    // checked after bvisible and coloured in its colour. The viewer never deletes it.
    void addItem(CurveItem* pItem, const bool& bvisible, const bool& bReplot);
    // Detaches a curve item and its markers, counts its titles off and switches off an axis left without
    // titles. False when the item is not attached to this viewer.
    bool removeItem(CurveItem* pItem, const bool& bReplot);
    void addItem(HistogramItem* pItem, const bool& bvisible, const bool& bReplot);
    void removeItem(HistogramItem* pItem);

    // The title table of an axis, as addItem and removeItem of the curve items keep it.
    const AxisTitleTable& titleTable(int axisId) const;
    // Counts a title of an axis as shown or not, then shows the axis while any of its titles is shown.
    void updateAxisVisibility(const QString& title, int axisId, bool bShown);
    // The axis title of an item: its x (or y) title, with " (unit)" when it has a unit.
    QString axisTitle(const AxisTitledItem* item, bool bXAxis) const;
    void updateItemAxis(const AxisTitledItem* item, bool bXAxis, bool bShown);
    // The axes' part of adding a curve item: its titles counted on its two axes (shown when bvisible), the axes
    // switched and titled after them, and the y scale in the item's colour while it is the axis' only item.
    // countTitles is false for an item that is already shown here: its titles are counted once.
    void attachAxes(AxisTitledItem* item, bool bvisible, bool countTitles = true);
    // The axes' part of removing a curve item: its titles counted off, an axis left without titles switched
    // off. False when the item is not attached to this viewer.
    bool detachAxes(AxisTitledItem* item);
    // Both axes of the item titled after it.
    void titleAxesOf(const AxisTitledItem* item);

    ChartGrid* grid() { return &m_grid; }
    QwtLegend* legend() const { return m_pLegend; }
    QwtPlotPicker* picker() const { return m_pPicker; }
    ChartPanner* panner() const { return m_pPanner; }
    const QList<Zoomer*>& zoomers() const { return m_zoomers; }
    bool updateEnabled() const { return m_bUpdate; }

    void createBaseCurve(double* xValues, const int& count, int xAxis);
    void setBaseCurve(AxisPlotCurve* curve);
    void deleteBaseCurve();
    int baseCurveSize() const;
    AxisPlotCurve* baseCurve() const { return m_pBaseCurve; }
    void setPickerChangeEnabled(const bool& bEnabled) { m_bPickerChange = bEnabled; }

    // Printing with pixel sizes meant for a printer: the titles and scales of the shown axes laid out in rect
    // (print), the legend's labels in rect (printLegend), one label (printLegendItem).
    virtual void printLegendItem(QPainter* painter, const QWidget* w, const QRect& rect) const;
    virtual void printLegend(QPainter* painter, const QRect& rect) const;
    virtual void print(QPainter* painter, const QRect& rect) const;
    // Where print puts the canvas and the ten scales in rect: the plot layout's canvas rectangle shared out
    // as on screen, with the printed fonts' extents.
    ChartAxisPlacement::Layout printLayout(const QRect& rect) const;

    Zoomer* addZoomer(const int& xAxis, const int& yAxis);
    void deleteZoomers();
    void resetAxes();
    void hideViewer();
    void showViewer();

signals:
    void canAttach(QwtPlot* plot, bool bUpdate);
    void pickerChange(int pointIndex);
    void cleanCurvePointInfo();
    void sg_cleanCurvePointInfo();
    void itemVisibility(QString strTitle, bool bVisibility);
    void itemVisibility(QwtPlotItem* item, bool bVisibility);
    void mouseReleased();
    void mousePressed();
    void changeCurveVisibility(CurveItem* item, bool bVisibility);
    void changeHistogramVisibility(HistogramItem* item, bool bVisibility);

public slots:
    void onPickerMove(QPoint point);
    void onItemVisible(bool bVisible, QString strXTitle, int iXaxis, QString strYTitle, int iYaxis);
    void setLegendVisible(bool bVisible);
    void onShowCurve(const QVariant& info, bool bShow);
    void onShowCurve(QwtPlotItem* item, bool bShow);
    void refreshCurves();
    void changeAxisTitles(QStringList strOldTitles, QStringList strNewTitles);
    void changeUnitTitle(QMap<QString, QString> unitPerAxis);
    void onPickerSelected(QPoint point);
    void enableZoom(int iIndex, bool bEnable);
    void enableAllZoom(bool bEnable);
    void razZoom();

protected:
    void drawItems(QPainter* painter, const QRectF& canvasRect,
                   const QwtScaleMap maps[QwtPlot::axisCnt]) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void printAxis(QPainter* painter, int axisId, int startDist, int endDist, int baseDist, const QRectF& rect) const;
    ChartAxisPlacement::Scales printScales() const;

    // The ids an item is drawn on: its own for a chart item, those standing for its plot axes otherwise.
    static int itemXAxis(const QwtPlotItem* item);
    static int itemYAxis(const QwtPlotItem* item);
    QwtScaleMap chartMap(int axisId, const QRectF& canvasRect) const;
    void pushScale(int axisId);
    void hideLegendLabel(QwtPlotItem* item);
    // The one legend label of an item, null (with a critical line) when the legend holds not exactly one label.
    QwtLegendLabel* legendLabelOf(QwtPlotItem* item, const char* function);
    void connectDisplayItem(QObject* pItem);

    ChartPanner* m_pPanner = nullptr;
    std::array<AxisTitleTable, ChartAxes::kAxisCount> m_titleTables;
    QwtLegend* m_pLegend = nullptr;
    AxisPlotCurve* m_pBaseCurve = nullptr;
    ChartGrid m_grid;
    QList<Zoomer*> m_zoomers;
    QwtPlotPicker* m_pPicker = nullptr;
    bool m_bPickerChange = true;
    bool m_bUpdate = true;
    ChartAxes m_axes;
    std::array<QwtScaleWidget*, ChartAxes::kAxisCount> m_scaleWidgets{};
    bool m_bInLayout = false;
};
