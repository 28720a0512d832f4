/*
 * Shows curves, histograms and markers on ten axes in place of the plot's four, which stay
 * disabled: m_axes holds the scales and one scale widget per id displays them. A scale change goes
 * into m_axes, then to the widget; replot rescales the auto-scaled axes from the items before
 * drawing, and drawItems maps each item through its own axis ids. For curves, title counts per
 * axis switch the axes on and off, and updateLayout gives the shown ones their room beside the
 * canvas. Printing makes its own layout with larger fonts and leaves the widgets' geometry alone.
 */
#include "charts/ChartViewer.h"

#include "charts/AxisPlotCurve.h"
#include "charts/AxisTitledItem.h"
#include "charts/ChartPanner.h"
#include "charts/CurveItem.h"
#include "charts/HistogramItem.h"
#include "charts/MarkerLabelPlacement.h"
#include "charts/Zoomer.h"
#include "utils/FunctionName.h"
#include "widgets/LabelMarker.h"

#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QVector>
#include <QtMath>

#include <qwt_dyngrid_layout.h>
#include <qwt_legend.h>
#include <qwt_plot_layout.h>
#include <qwt_legend_label.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

namespace {

QwtScaleDraw::Alignment scaleAlignment(int axisId)
{
    switch (ChartAxes::side(axisId)) {
    case ChartAxes::LeftSide:
        return QwtScaleDraw::LeftScale;
    case ChartAxes::RightSide:
        return QwtScaleDraw::RightScale;
    case ChartAxes::BottomSide:
        return QwtScaleDraw::BottomScale;
    case ChartAxes::TopSide:
        break;
    }
    return QwtScaleDraw::TopScale;
}

// The printed fonts: titles and legend entries, scale labels and legend labels.
constexpr int kPrintTitlePixels = 30;
constexpr int kPrintLabelPixels = 50;

// A pixel size replaces a point size in the base font, so printed text is measured in the
// painter's units and not by its resolution.
QFont printFont(int pixels, const QFont& base = QFont())
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

ChartViewer::ChartViewer(QWidget* parent) : QwtPlot(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    qRegisterMetaType<CurveItem*>("CurveItem*");
    qRegisterMetaType<HistogramItem*>("HistogramItem*");
    // The qualified call reaches the plot's own axes; this class's enableAxis would address ids 0
    // to 3 of the ten.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        QwtPlot::enableAxis(axis, false);
    QFont titleFont = font();
    titleFont.setBold(true);
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        auto* scale = new QwtScaleWidget(scaleAlignment(id), this);
        scale->setObjectName(QStringLiteral("ChartAxis%1").arg(id));
        scale->setTransformation(m_axes.scaleEngine(id)->transformation());
        scale->setScaleDiv(m_axes.scaleDiv(id));
        QwtText title = scale->title();
        title.setFont(titleFont);
        scale->setTitle(title);
        scale->hide();
        // Entry 0 is what updateLayout tests to learn whether the scales exist.
        m_scaleWidgets[id] = scale;
    }

    if (QwtPlot::legend())
        insertLegend(nullptr, QwtPlot::RightLegend, -1.0);
    m_pLegend = new QwtLegend();
    // Set before the legend gets its entries, so that they're checkable and emit checked, which
    // onShowCurve turns into showing or hiding the item.
    m_pLegend->setDefaultItemMode(QwtLegendData::Checkable);
    insertLegend(m_pLegend, QwtPlot::BottomLegend, -1.0);
    updateLegend();
    connect(m_pLegend, SIGNAL(checked(const QVariant&, bool, int)), this, SLOT(onShowCurve(const QVariant&, bool)),
            Qt::UniqueConnection);

    m_grid.enableXMin(true);
    m_grid.setMajorPen(QPen(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_grid.setMinorPen(QPen(QBrush(Qt::white), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_grid.attach(this);

    m_pPicker = new QwtPlotPicker(ChartAxes::kBottomAxis, 0, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOff,
                                  canvas());
    m_pPicker->setStateMachine(new QwtPickerDragPointMachine());
    m_pPicker->setRubberBandPen(QPen(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_pPicker->setRubberBand(QwtPicker::CrossRubberBand);
    m_pPicker->setTrackerPen(QPen(Qt::NoPen));
    connect(m_pPicker, SIGNAL(moved(QPoint)), this, SLOT(onPickerMove(QPoint)),
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    // A press appends a point and a drag moves it, so this connection handles a press without a
    // drag too.
    connect(m_pPicker, SIGNAL(appended(QPoint)), this, SLOT(onPickerMove(QPoint)),
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));

    m_pPanner = new ChartPanner(canvas());
    // The middle button leaves the left one to the picker.
    m_pPanner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
}

ChartViewer::~ChartViewer()
{
    // The viewer owns its base curve, so it is deleted here; the detach below would only take it
    // off the plot.
    deleteBaseCurve();
    // Rtti_PlotItem stands for items of all kinds, and false keeps them alive. By default the
    // plot's destructor deletes what is still attached, which would take the curves away from
    // their owners.
    detachItems(QwtPlotItem::Rtti_PlotItem, false);
    delete m_pPanner;
}

QSize ChartViewer::sizeHint() const
{
    return QSize(200, 200);
}

QSize ChartViewer::minimumSizeHint() const
{
    return QSize(200, 200);
}

void ChartViewer::enableAxis(int axisId, bool tf)
{
    // An unchanged state returns early, so updateAxisVisibility can call this on each change of a
    // count without causing a new layout.
    if (!ChartAxes::isValid(axisId) || m_axes.isEnabled(axisId) == tf)
        return;
    m_axes.setEnabled(axisId, tf);
    updateLayout();
}

bool ChartViewer::axisEnabled(int axisId) const
{
    return m_axes.isEnabled(axisId);
}

void ChartViewer::setAxisScale(int axisId, double min, double max, double stepSize)
{
    if (!ChartAxes::isValid(axisId))
        return;
    m_axes.setScale(axisId, min, max, stepSize);
    pushScale(axisId);
    // The widget already has the new scale; the canvas follows here, but only while auto-replot is
    // on.
    autoRefresh();
}

void ChartViewer::setAxisScaleDiv(int axisId, const QwtScaleDiv& scaleDiv)
{
    if (!ChartAxes::isValid(axisId))
        return;
    m_axes.setScaleDiv(axisId, scaleDiv);
    pushScale(axisId);
    autoRefresh();
}

void ChartViewer::setAxisAutoScale(int axisId, bool on)
{
    if (!ChartAxes::isValid(axisId) || m_axes.autoScale(axisId) == on)
        return;
    // Only the flag changes: switching on gets new bounds from updateAxes at the next replot,
    // switching off keeps the present division.
    m_axes.setAutoScale(axisId, on);
    autoRefresh();
}

bool ChartViewer::axisAutoScale(int axisId) const
{
    return m_axes.autoScale(axisId);
}

const QwtScaleDiv& ChartViewer::axisScaleDiv(int axisId) const
{
    return m_axes.scaleDiv(axisId);
}

void ChartViewer::setAxisMaxMajor(int axisId, int maxMajor)
{
    // Stored only; the ticks change when the axis is next divided, by setAxisScale or by
    // auto-scaling in replot.
    m_axes.setMaxMajor(axisId, maxMajor);
}

void ChartViewer::setAxisMaxMinor(int axisId, int maxMinor)
{
    m_axes.setMaxMinor(axisId, maxMinor);
}

void ChartViewer::setAxisTitle(int axisId, const QString& title)
{
    if (!ChartAxes::isValid(axisId))
        return;
    m_axes.setTitle(axisId, title);
    // Changing the text inside the widget's present title keeps the bold font given in the
    // constructor.
    QwtText text = m_scaleWidgets[axisId]->title();
    text.setText(title);
    m_scaleWidgets[axisId]->setTitle(text);
}

QwtText ChartViewer::axisTitle(int axisId) const
{
    return ChartAxes::isValid(axisId) ? m_scaleWidgets[axisId]->title() : QwtText();
}

QwtScaleWidget* ChartViewer::axisWidget(int axisId)
{
    return ChartAxes::isValid(axisId) ? m_scaleWidgets[axisId] : nullptr;
}

const QwtScaleWidget* ChartViewer::axisWidget(int axisId) const
{
    return ChartAxes::isValid(axisId) ? m_scaleWidgets[axisId] : nullptr;
}

void ChartViewer::setAxisScaleDraw(int axisId, QwtScaleDraw* scaleDraw)
{
    if (!ChartAxes::isValid(axisId)) {
        // Ownership of scaleDraw passes to this call either way: the widget takes it, or it is
        // deleted here because no widget can.
        delete scaleDraw;
        return;
    }
    m_scaleWidgets[axisId]->setScaleDraw(scaleDraw);
    pushScale(axisId);
}

void ChartViewer::setAxisLabelRotation(const int& axisId, const double& angle)
{
    if (ChartAxes::isValid(axisId))
        m_scaleWidgets[axisId]->setLabelRotation(angle);
}

QwtScaleMap ChartViewer::canvasMap(int axisId) const
{
    // contentsRect leaves out the canvas frame, like the contents rectangle that the placement
    // aligns the scales to.
    return chartMap(axisId, QRectF(canvas()->contentsRect()));
}

QwtScaleMap ChartViewer::chartMap(int axisId, const QRectF& canvasRect) const
{
    return ChartAxes::canvasMap(axisId, m_axes.scaleDiv(axisId), canvasRect, m_axes.scaleEngine(axisId));
}

int ChartViewer::itemXAxis(const QwtPlotItem* item)
{
    // ChartAxisItem is a base beside QwtPlotItem, so this cast across the two tells whether the
    // item has chart axis ids of its own.
    if (const auto* chartItem = dynamic_cast<const ChartAxisItem*>(item))
        return chartItem->chartXAxis();
    return ChartAxes::fromPlotAxis(item->xAxis());
}

int ChartViewer::itemYAxis(const QwtPlotItem* item)
{
    if (const auto* chartItem = dynamic_cast<const ChartAxisItem*>(item))
        return chartItem->chartYAxis();
    return ChartAxes::fromPlotAxis(item->yAxis());
}

// Works in three steps whose order matters: unite the item bounds per axis, divide the auto-scaled
// axes, then hand the finished divisions to the items that want them. With the last two exchanged
// the grid would follow the old ticks.
void ChartViewer::updateAxes()
{
    std::array<QwtInterval, ChartAxes::kAxisCount> intervals;
    const QwtPlotItemList& items = itemList();
    for (QwtPlotItem* item : items) {
        // Visibility is not tested: a hidden item with this attribute still counts in the bounds.
        if (!item->testItemAttribute(QwtPlotItem::AutoScale))
            continue;
        const QRectF rect = item->boundingRect();
        // A negative size means no bounds in that direction, as in Qwt's default bounding
        // rectangle; size 0, a single value, counts. Items on one axis are united: 0 to 5 and 3 to
        // 9 give 0 to 9.
        if (rect.width() >= 0.0)
            intervals[itemXAxis(item)] |= QwtInterval(rect.left(), rect.right());
        if (rect.height() >= 0.0)
            intervals[itemYAxis(item)] |= QwtInterval(rect.top(), rect.bottom());
    }
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        // Axes with fixed bounds need no push here; their widgets got the scale when it was set.
        if (m_axes.autoScale(id)) {
            m_axes.updateScaleDiv(id, intervals[id]);
            pushScale(id);
        }
    }
    for (QwtPlotItem* item : items) {
        auto* chartItem = dynamic_cast<ChartAxisItem*>(item);
        if (chartItem && chartItem->wantsChartScaleDivs())
            chartItem->setChartScaleDivs(m_axes.scaleDiv(chartItem->chartXAxis()),
                                         m_axes.scaleDiv(chartItem->chartYAxis()));
    }
}

// The id is not checked here, so callers must pass a valid one.
void ChartViewer::pushScale(int axisId)
{
    QwtScaleWidget* scale = m_scaleWidgets[axisId];
    // transformation() gives a new copy on each call, and the widget takes it over.
    scale->setTransformation(m_axes.scaleEngine(axisId)->transformation());
    scale->setScaleDiv(m_axes.scaleDiv(axisId));
}

void ChartViewer::replot()
{
    // The plot's own replot updates its four axes only, so the ten have to be scaled before it
    // draws.
    updateAxes();
    QwtPlot::replot();
}

void ChartViewer::updateLayout()
{
    // Keeps a call that comes while the layout is running from starting another one inside it.
    if (m_bInLayout)
        return;
    m_bInLayout = true;
    // The base call places title and legend and gives the canvas the whole remaining area, as its
    // own axes are off. It has to run each time: placing the scales in a canvas that is already
    // shrunk would shrink it further.
    QwtPlot::updateLayout();
    // The plot lays itself out while it is built, before the scales are there.
    if (!m_scaleWidgets[0]) {
        m_bInLayout = false;
        return;
    }
    ChartAxisPlacement::Scales scales;
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        ChartAxisPlacement::Scale& scale = scales[id];
        scale.enabled = m_axes.isEnabled(id);
        if (!scale.enabled)
            continue;
        QwtScaleWidget* widget = m_scaleWidgets[id];
        // The length only matters for wrapping the title; the largest one gives the extent with
        // the title unwrapped.
        scale.extent = widget->dimForLength(QWIDGETSIZE_MAX, widget->font());
        widget->getBorderDistHint(scale.startDist, scale.endDist);
    }
    // A canvas that is no QFrame counts as having no frame.
    const auto* frame = qobject_cast<const QFrame*>(canvas());
    const ChartAxisPlacement::Layout layout = ChartAxisPlacement::place(canvas()->geometry(),
                                                                        frame ? frame->frameWidth() : 0, scales);
    canvas()->setGeometry(layout.canvas);
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        QwtScaleWidget* widget = m_scaleWidgets[id];
        if (!scales[id].enabled) {
            widget->hide();
            continue;
        }
        // The same distances as in the placement, or the ends of the scale would miss the edges of
        // the canvas contents.
        widget->setBorderDist(scales[id].startDist, scales[id].endDist);
        widget->setGeometry(layout.scales[id]);
        widget->show();
    }
    m_bInLayout = false;
}

void ChartViewer::drawItems(QPainter* painter, const QRectF& canvasRect, const QwtScaleMap[QwtPlot::axisCnt]) const
{
    // The markers that keep their labels inside the canvas are drawn without them; their labels come last, kept
    // apart from each other (markers of several curves and events often sit close together).
    QVector<const LabelMarker*> labelled;
    QVector<QRectF> wanted;
    const QwtPlotItemList& items = itemList();
    // The list is in z order, so items with a higher z are drawn over the earlier ones.
    for (QwtPlotItem* item : items) {
        if (!item || !item->isVisible())
            continue;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, item->testRenderHint(QwtPlotItem::RenderAntialiased));
        // The maps are made for the rectangle passed in, so the same code serves the screen canvas
        // and a printed page.
        const QwtScaleMap xMap = chartMap(itemXAxis(item), canvasRect);
        const QwtScaleMap yMap = chartMap(itemYAxis(item), canvasRect);
        if (const auto* marker = dynamic_cast<const LabelMarker*>(item)) {
            QPointF pos;
            Qt::Alignment alignment;
            // placement returns pos and alignment through its reference arguments; both drawing
            // calls for this marker depend on them.
            marker->placement(xMap, yMap, canvasRect, pos, alignment);
            marker->drawLinesAndSymbol(painter, canvasRect, pos);
            if (!marker->label().isEmpty()) {
                // labelled and wanted grow together, so one index names the same marker in both.
                labelled.append(marker);
                wanted.append(marker->labelBox(painter->font(), canvasRect, pos, alignment));
            }
        } else {
            item->draw(painter, xMap, yMap, canvasRect);
        }
        painter->restore();
    }
    const QVector<QRectF> placed = MarkerLabelPlacement::place(wanted, canvasRect);
    for (int i = 0; i < labelled.size(); ++i) {
        painter->save();
        // Relies on place returning one rectangle per wanted box, in the same order.
        labelled.at(i)->drawLabelIn(painter, placed.at(i));
        painter->restore();
    }
}

const AxisTitleTable& ChartViewer::titleTable(int axisId) const
{
    // A static empty table, so that the reference returned for an invalid id stays valid.
    static const AxisTitleTable none;
    return ChartAxes::isValid(axisId) ? m_titleTables[axisId] : none;
}

void ChartViewer::updateAxisVisibility(const QString& title, int axisId, bool bShown)
{
    if (!ChartAxes::isValid(axisId))
        return;
    AxisTitleTable& table = m_titleTables[axisId];
    // The time rule compares titles, so it holds only for items whose title is this same
    // translated text.
    table.updateVisibility(title, bShown, tr("DCT_MOT_TIME"));
    // With two ordinary titles shown once each, hiding one leaves anyShown true and the axis in
    // place; hiding the other switches it off.
    enableAxis(axisId, table.anyShown());
}

QString ChartViewer::axisTitle(const AxisTitledItem* item, bool bXAxis) const
{
    const QString title = bXAxis ? item->getXTitle() : item->getYTitle();
    const QString unit = bXAxis ? item->getXUnit() : item->getYUnit();
    // Speed with the unit km/h gives "Speed (km/h)"; an empty unit gives no brackets. This text is
    // for display only, as the title tables are keyed by the bare title.
    return unit.isEmpty() ? title : title + QStringLiteral(" (") + unit + QLatin1Char(')');
}

void ChartViewer::updateItemAxis(const AxisTitledItem* item, bool bXAxis, bool bShown)
{
    const ChartAxisItem* axes = item->titledAxes();
    if (bXAxis)
        updateAxisVisibility(item->getXTitle(), axes->chartXAxis(), bShown);
    else
        updateAxisVisibility(item->getYTitle(), axes->chartYAxis(), bShown);
}

void ChartViewer::attachAxes(AxisTitledItem* item, bool bvisible, bool countTitles)
{
    if (!item)
        return;
    const ChartAxisItem* axes = item->titledAxes();
    // Counting has to come before updateItemAxis: the table ignores a visibility change for a
    // title it doesn't have, and the axis would stay hidden.
    if (countTitles) {
        m_titleTables[axes->chartXAxis()].addItem(item->getXTitle());
        m_titleTables[axes->chartYAxis()].addItem(item->getYTitle());
    }
    updateItemAxis(item, false, bvisible);
    updateItemAxis(item, true, bvisible);
    // On a shared axis the item attached last gives the text.
    titleAxesOf(item);
    QwtScaleWidget* scale = axisWidget(axes->chartYAxis());
    // The scale takes the item's colour while just one item is counted on the axis. When a second
    // one comes, the palette stays as it was.
    if (scale && m_titleTables[axes->chartYAxis()].itemCount() == 1) {
        QPalette palette;
        const QBrush brush(item->axisColour(), Qt::SolidPattern);
        palette.setBrush(QPalette::All, QPalette::WindowText, brush);
        palette.setBrush(QPalette::All, QPalette::Text, brush);
        scale->setPalette(palette);
    }
}

bool ChartViewer::detachAxes(AxisTitledItem* item)
{
    // Call this while the item is still attached: after a detach plot() no longer matches, and its
    // titles would remain counted.
    if (!item || item->titledPlotItem()->plot() != this)
        return false;
    const int xAxis = item->titledAxes()->chartXAxis();
    const int yAxis = item->titledAxes()->chartYAxis();
    m_titleTables[xAxis].removeItem(item->getXTitle());
    m_titleTables[yAxis].removeItem(item->getYTitle());
    // The axis goes once its table is empty. This is also how a time axis ends, since hiding its
    // curves doesn't switch it off.
    for (int axisId : {xAxis, yAxis})
        if (m_titleTables[axisId].isEmpty())
            enableAxis(axisId, false);
    return true;
}

void ChartViewer::titleAxesOf(const AxisTitledItem* item)
{
    setAxisTitle(item->titledAxes()->chartXAxis(), axisTitle(item, true));
    setAxisTitle(item->titledAxes()->chartYAxis(), axisTitle(item, false));
}

void ChartViewer::onItemVisible(bool bVisible, QString strXTitle, int iXaxis, QString strYTitle, int iYaxis)
{
    updateAxisVisibility(strXTitle, iXaxis, bVisible);
    updateAxisVisibility(strYTitle, iYaxis, bVisible);
    // The counts above are kept up to date even after hideViewer; only the drawing is left out.
    if (m_bUpdate)
        replot();
}

void ChartViewer::changeAxisTitles(QStringList strOldTitles, QStringList strNewTitles)
{
    // The lists are read as pairs by index, so lists of unequal length are ignored as a whole.
    if (strOldTitles.size() != strNewTitles.size())
        return;
    // The lists don't say which axis they mean, so each table is tried; one without the old title
    // stays as it is. Pairs apply in order: A to B followed by B to C ends at C.
    for (AxisTitleTable& table : m_titleTables)
        for (int i = 0; i < strOldTitles.size(); ++i)
            table.rename(strOldTitles.at(i), strNewTitles.at(i));
    // In a direct call sender() is null, and then only the tables change, not the axis texts.
    if (auto* item = qobject_cast<CurveItem*>(sender()))
        titleAxesOf(item);
}

void ChartViewer::changeUnitTitle(QMap<QString, QString>)
{
    // The map is not read. The text is rebuilt from the item, which must hold its new unit before
    // it emits the signal.
    if (auto* item = qobject_cast<CurveItem*>(sender()))
        titleAxesOf(item);
}

void ChartViewer::resetAxes()
{
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        // Clears counts and texts only; which axes are shown does not change here.
        m_titleTables[id].clear();
        setAxisTitle(id, QString());
    }
}

void ChartViewer::setLegendVisible(bool bVisible)
{
    if (m_pLegend)
        m_pLegend->setVisible(bVisible);
    updateLegend();
}

void ChartViewer::onShowCurve(const QVariant& info, bool bShow)
{
    // The legend identifies its item by a QVariant made by itemToInfo; infoToItem turns it back
    // and gives null when it holds no item.
    QwtPlotItem* item = infoToItem(info);
    if (!item) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
        return;
    }
    onShowCurve(item, bShow);
}

void ChartViewer::onShowCurve(QwtPlotItem* item, bool bShow)
{
    item->setVisible(bShow);
    const QList<QWidget*> widgets = m_pLegend ? m_pLegend->legendWidgets(itemToInfo(item)) : QList<QWidget*>();
    // Only an item with exactly one legend widget is handled; none or several end in the log
    // message below.
    auto* label = widgets.size() == 1 ? qobject_cast<QwtLegendLabel*>(widgets.first()) : nullptr;
    if (label) {
        // Brings the label in line when the change did not come from a click on it.
        label->setChecked(bShow);
        item->setTitle(item->title());
        item->itemChanged();
        updateLegend(item);
    } else {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    }
    // The typed signals are for curves and histograms; the two itemVisibility signals below go out
    // for other items as well, and even when no label was found.
    if (auto* curve = dynamic_cast<CurveItem*>(item))
        emit changeCurveVisibility(curve, bShow);
    else if (auto* histogram = dynamic_cast<HistogramItem*>(item))
        emit changeHistogramVisibility(histogram, bShow);
    emit itemVisibility(item->title().text(), bShow);
    emit itemVisibility(item, bShow);
    replot();
}

void ChartViewer::refreshCurves()
{
    replot();
}

void ChartViewer::onPickerMove(QPoint point)
{
    emit sg_cleanCurvePointInfo();
    // One sample index of the base curve goes to all connected curves, so their markers move to
    // the same index together.
    if (m_pBaseCurve && m_bPickerChange)
        emit pickerChange(m_pBaseCurve->closestPoint(point));
    replot();
}

void ChartViewer::onPickerSelected(QPoint)
{
    const QwtPlotItemList& items = itemList();
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "curveItemList count=" << items.size();
    // The argument is not used; the position comes from the picker's tracker, in canvas pixels.
    const QPoint position = m_pPicker->trackerPosition();
    CurveItem* nearest = nullptr;
    int nearestIndex = -1;
    double nearestDistance = 0.0;
    for (QwtPlotItem* plotItem : items) {
        auto* curve = dynamic_cast<CurveItem*>(plotItem);
        if (!curve)
            continue;
        double distance = 0.0;
        const int index = curve->closestPoint(position, &distance);
        // A negative index means that the curve has no closest point, so its distance must not be
        // compared.
        if (index < 0)
            continue;
        // Strictly less, so of equally distant curves the earlier in the list wins: distances 7,
        // 4, 4 pick the second.
        if (!nearest || distance < nearestDistance) {
            nearest = curve;
            nearestIndex = index;
            nearestDistance = distance;
        }
    }
    if (!nearest) {
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "No curves found";
        return;
    }
    // Sent only after a curve was found; a search without result leaves the point info alone.
    emit sg_cleanCurvePointInfo();
    nearest->onPointSelected(nearestIndex);
}

QwtLegendLabel* ChartViewer::legendLabelOf(QwtPlotItem* item, const char* function)
{
    const QList<QWidget*> widgets = m_pLegend ? m_pLegend->legendWidgets(itemToInfo(item)) : QList<QWidget*>();
    auto* label = widgets.size() == 1 ? qobject_cast<QwtLegendLabel*>(widgets.first()) : nullptr;
    // The name comes from the caller, so that the log shows where the label was needed and not
    // this helper.
    if (!label)
        qCritical().noquote() << getShortFunctionName(function);
    return label;
}

void ChartViewer::connectDisplayItem(QObject* pItem)
{
    // The slot is looked up by its text at run time: an item class without a slot
    // attachMarkers(QwtPlot*, bool) still compiles and only gives a warning here.
    connect(this, SIGNAL(canAttach(QwtPlot*, bool)), pItem, SLOT(attachMarkers(QwtPlot*, bool)), Qt::UniqueConnection);
}

void ChartViewer::addItem(CurveItem* pItem, const bool& bvisible, const bool& bReplot)
{
    if (!pItem)
        return;
    // Adding an item that is already shown (a curve window re-adds the items of every curve when it aligns
    // them) must not count its titles twice, or its axes would stay after it is removed.
    const bool bAlreadyShown = pItem->plot() == this;
    // From attach on, plot() equals this for a new item too, so bAlreadyShown had to be read
    // before.
    pItem->setVisible(bvisible);
    pItem->attach(this);
    connectDisplayItem(pItem);
    // UniqueConnection keeps an item that is added again from getting each signal twice.
    connect(this, SIGNAL(mouseReleased()), pItem, SLOT(onMouseRelease()), Qt::UniqueConnection);
    connect(this, SIGNAL(mousePressed()), pItem, SLOT(onMousePress()), Qt::UniqueConnection);
    connect(pItem, SIGNAL(axisTitleChanged(QStringList, QStringList)), this,
            SLOT(changeAxisTitles(QStringList, QStringList)), Qt::UniqueConnection);
    connect(pItem, SIGNAL(axisUnitChanged(QMap<QString, QString>)), this, SLOT(changeUnitTitle(QMap<QString, QString>)),
            Qt::UniqueConnection);
    pItem->setUpdateFlag(m_bUpdate);
    // The signal reaches all connected items, not just the new one. While the viewer is hidden it
    // is left to showEvent.
    if (isVisible())
        emit canAttach(this, m_bUpdate);
    // Titles counted, axes switched and titled, the y scale coloured while the item is its only one.
    attachAxes(pItem, bvisible, !bAlreadyShown);
    connect(pItem, SIGNAL(update(DisplayItem*)), this, SLOT(refreshCurves()), Qt::UniqueConnection);
    // Slots run in the order of their connection, so renewing it puts an item that is added again
    // behind the others. For a new item the disconnect has no effect.
    disconnect(this, SIGNAL(pickerChange(int)), pItem, SLOT(onMarkerMove(int)));
    connect(this, SIGNAL(pickerChange(int)), pItem, SLOT(onMarkerMove(int)),
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    connect(pItem, SIGNAL(isVisible(bool, QString, int, QString, int)), this,
            SLOT(onItemVisible(bool, QString, int, QString, int)), Qt::UniqueConnection);
    const QList<QWidget*> widgets = m_pLegend ? m_pLegend->legendWidgets(itemToInfo(pItem)) : QList<QWidget*>();
    if (widgets.size() == 1) {
        if (auto* label = qobject_cast<QwtLegendLabel*>(widgets.first())) {
            QPalette palette;
            // printLegendItem reads the text colour back from this palette, so the printed entry
            // gets the curve's colour too.
            palette.setBrush(QPalette::All, QPalette::Text, QBrush(pItem->getColor(), Qt::SolidPattern));
            label->setPalette(palette);
            label->setChecked(bvisible);
            pItem->setCurveName(pItem->getName());
            pItem->itemChanged();
            updateLegend(pItem);
        } else {
            qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
        }
        m_pLegend->update();
    } else {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    }
    emit itemVisibility(pItem->title().text(), bvisible);
    // Passing false for bReplot lets a caller add several items and draw once at the end.
    if (bReplot && m_bUpdate)
        replot();
}

bool ChartViewer::removeItem(CurveItem* pItem, const bool& bReplot)
{
    // Without the plot test, removing an item twice would lower the counts of other items with the
    // same title.
    if (!pItem || pItem->plot() != this)
        return false;
    const int xAxis = pItem->chartXAxis();
    const int yAxis = pItem->chartYAxis();
    m_titleTables[xAxis].removeItem(pItem->getXTitle());
    m_titleTables[yAxis].removeItem(pItem->getYTitle());
    disconnect(this, SIGNAL(pickerChange(int)), pItem, SLOT(onMarkerMove(int)));
    disconnect(this, SIGNAL(canAttach(QwtPlot*, bool)), pItem, SLOT(attachMarkers(QwtPlot*, bool)));
    // The wildcard also covers the two mouse signals, which have no disconnect of their own here.
    disconnect(this, nullptr, pItem, nullptr);
    // detach takes off the curve alone, hence the separate call for its markers.
    pItem->detachMarkers();
    pItem->detach();
    // Done before the replot, so that the canvas is drawn at its new size.
    for (int axisId : {xAxis, yAxis})
        if (m_titleTables[axisId].isEmpty())
            enableAxis(axisId, false);
    if (bReplot)
        replot();
    return true;
}

void ChartViewer::addItem(HistogramItem* pItem, const bool& bvisible, const bool& bReplot)
{
    if (!pItem)
        return;
    pItem->setVisible(bvisible);
    pItem->attach(this);
    connectDisplayItem(pItem);
    connect(pItem, SIGNAL(axisTitleChanged(QStringList, QStringList)), this,
            SLOT(changeAxisTitles(QStringList, QStringList)), Qt::UniqueConnection);
    connect(pItem, SIGNAL(axisUnitChanged(QMap<QString, QString>)), this, SLOT(changeUnitTitle(QMap<QString, QString>)),
            Qt::UniqueConnection);
    if (isVisible())
        emit canAttach(this, bReplot);
    // Histogram titles are set without their unit and are not counted in the title tables, so
    // adding a histogram does not switch an axis on.
    setAxisTitle(pItem->chartXAxis(), pItem->getXTitle());
    setAxisTitle(pItem->chartYAxis(), pItem->getYTitle());
    connect(pItem, SIGNAL(update(DisplayItem*)), this, SLOT(refreshCurves()), Qt::UniqueConnection);
    // A histogram gets the pointer position itself, whereas curves get a sample index through
    // pickerChange.
    connect(m_pPicker, SIGNAL(moved(QPoint)), pItem, SLOT(onPickerMove(QPoint)),
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    connect(pItem, SIGNAL(isVisible(bool, QString, int, QString, int)), this,
            SLOT(onItemVisible(bool, QString, int, QString, int)), Qt::UniqueConnection);
    if (QwtLegendLabel* label = legendLabelOf(pItem, __PRETTY_FUNCTION__)) {
        label->setChecked(bvisible);
        pItem->setTitle(pItem->title());
        pItem->itemChanged();
        updateLegend(pItem);
    }
    if (bReplot)
        replot();
}

void ChartViewer::removeItem(HistogramItem* pItem)
{
    if (!pItem)
        return;
    // This connection starts at the picker, so the wildcard disconnect for the viewer below would
    // not remove it.
    disconnect(m_pPicker, SIGNAL(moved(QPoint)), pItem, SLOT(onPickerMove(QPoint)));
    disconnect(this, SIGNAL(canAttach(QwtPlot*, bool)), pItem, SLOT(attachMarkers(QwtPlot*, bool)));
    disconnect(this, nullptr, pItem, nullptr);
    pItem->detachMarkers();
    pItem->detach();
    replot();
}

void ChartViewer::hideLegendLabel(QwtPlotItem* item)
{
    const QList<QWidget*> widgets = m_pLegend ? m_pLegend->legendWidgets(itemToInfo(item)) : QList<QWidget*>();
    auto* label = widgets.size() == 1 ? qobject_cast<QwtLegendLabel*>(widgets.first()) : nullptr;
    // Only the label widget is hidden; the item stays attached and keeps its entry in the legend.
    if (label)
        label->hide();
    else
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
}

void ChartViewer::createBaseCurve(double* xValues, const int& count, int xAxis)
{
    deleteBaseCurve();
    // The grid follows the x axis of the base curve, so its vertical lines meet the ticks of that
    // axis.
    m_grid.setChartXAxis(xAxis);
    m_pBaseCurve = new AxisPlotCurve(QString(), xAxis, 0);
    QVector<QPointF> samples;
    // A negative count must not reach reserve. With 0 or less the loop doesn't run either, and
    // xValues is not read.
    samples.reserve(qMax(count, 0));
    // Only x matters here: the values 1, 2 and 4 become (1, 0), (2, 0) and (4, 0).
    for (int i = 0; i < count; ++i)
        samples.append(QPointF(xValues[i], 0.0));
    m_pBaseCurve->setSamples(samples);
    m_pPicker->setAxis(xAxis, 0);
    m_pBaseCurve->attach(this);
    // Hidden but still attached, because finding the closest point needs the scale maps of a plot.
    m_pBaseCurve->hide();
    hideLegendLabel(m_pBaseCurve);
}

void ChartViewer::setBaseCurve(AxisPlotCurve* curve)
{
    deleteBaseCurve();
    // The viewer owns the curve from here on and deletes it in deleteBaseCurve; null leaves it
    // without a base curve.
    m_pBaseCurve = curve;
    if (!curve)
        return;
    curve->attach(this);
    curve->hide();
    hideLegendLabel(curve);
}

void ChartViewer::deleteBaseCurve()
{
    if (!m_pBaseCurve)
        return;
    m_pBaseCurve->detach();
    delete m_pBaseCurve;
    // Null again, so that a further call, such as the destructor's, does nothing and onPickerMove
    // emits no index.
    m_pBaseCurve = nullptr;
}

int ChartViewer::baseCurveSize() const
{
    return m_pBaseCurve ? static_cast<int>(m_pBaseCurve->dataSize()) : 0;
}

Zoomer* ChartViewer::addZoomer(const int& xAxis, const int& yAxis)
{
    auto* zoomer = new Zoomer(xAxis, yAxis, canvas(), false);
    // Starts switched off; enableZoom addresses it by its place in m_zoomers, which is the order
    // of the addZoomer calls.
    zoomer->setEnabled(false);
    m_zoomers.append(zoomer);
    return zoomer;
}

void ChartViewer::deleteZoomers()
{
    // takeLast removes the pointer before the delete, so the list never holds a deleted zoomer.
    while (!m_zoomers.isEmpty())
        delete m_zoomers.takeLast();
}

void ChartViewer::enableZoom(int iIndex, bool bEnable)
{
    // Panning and zooming exclude each other here. The panner is switched even when iIndex names
    // no zoomer, while enableAllZoom leaves it alone.
    m_pPanner->setEnabled(!bEnable);
    if (iIndex >= 0 && iIndex < m_zoomers.size())
        m_zoomers.at(iIndex)->setEnabled(bEnable);
}

void ChartViewer::enableAllZoom(bool bEnable)
{
    for (Zoomer* zoomer : qAsConst(m_zoomers))
        zoomer->setEnabled(bEnable);
}

void ChartViewer::razZoom()
{
    // In Qwt an offset of 0 goes back to the base of the zoom stack, not to the previous step.
    for (Zoomer* zoomer : qAsConst(m_zoomers))
        zoomer->zoom(0);
}

void ChartViewer::hideViewer()
{
    // Stops the replots in onItemVisible and after adding a curve; a direct replot or
    // refreshCurves still draws.
    m_bUpdate = false;
    hide();
}

void ChartViewer::showViewer()
{
    show();
    // Set after show, so that visibility changes coming from slots called in showEvent don't each
    // cause a replot.
    m_bUpdate = true;
}

void ChartViewer::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    QwtPlot::mousePressEvent(event);
}

void ChartViewer::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased();
    QwtPlot::mouseReleaseEvent(event);
}

void ChartViewer::enterEvent(QEvent* event)
{
    QwtPlot::enterEvent(event);
}

void ChartViewer::leaveEvent(QEvent* event)
{
    QwtPlot::leaveEvent(event);
}

void ChartViewer::showEvent(QShowEvent* event)
{
    QwtPlot::showEvent(event);
    // Makes up for curves and histograms that were added while the viewer was hidden, when addItem
    // emitted nothing.
    emit canAttach(this, true);
}

ChartAxisPlacement::Scales ChartViewer::printScales() const
{
    const QFont labels = printFont(kPrintLabelPixels);
    ChartAxisPlacement::Scales scales;
    for (int id = 0; id < ChartAxes::kAxisCount; ++id) {
        ChartAxisPlacement::Scale& scale = scales[id];
        scale.enabled = m_axes.isEnabled(id);
        if (!scale.enabled)
            continue;
        const QwtScaleWidget* widget = m_scaleWidgets[id];
        // Adds up the same parts as the widget does on screen, but with the print fonts and a
        // title of one line: margin 4, labels 60, title 36 and spacing 2 give 4 + 60 + 1 + 36 + 2
        // = 103.
        scale.extent = widget->margin() + qCeil(widget->scaleDraw()->extent(labels)) + 1;
        if (!widget->title().isEmpty())
            scale.extent += QFontMetrics(printFont(kPrintTitlePixels, widget->title().font())).height()
                            + widget->spacing();
        if (widget->isColorBarEnabled() && widget->colorBarWidth() > 0)
            scale.extent += widget->colorBarWidth() + widget->spacing();
        // Measured with the print font, as its labels reach past the ends by other distances than
        // those on screen.
        widget->scaleDraw()->getBorderDistHint(labels, scale.startDist, scale.endDist);
    }
    return scales;
}

ChartAxisPlacement::Layout ChartViewer::printLayout(const QRect& rect) const
{
    QwtPlotLayout* layout = const_cast<ChartViewer*>(this)->plotLayout();
    layout->activate(this, QRectF(rect), QwtPlotLayout::IgnoreScrollbars | QwtPlotLayout::IgnoreFrames);
    const QRect area = layout->canvasRect().toRect();
    // activate wrote the page's rectangles into the one layout object that the screen uses too;
    // clearing them keeps them from being taken for screen positions.
    layout->invalidate();
    // Frame width 0 matches IgnoreFrames above: on paper the canvas contents fill the whole canvas
    // rectangle.
    return ChartAxisPlacement::place(area, 0, printScales());
}

// Draws the scales and their titles only; the renderer draws the canvas. Both fit because both
// take their places from printLayout, so they must start from the same rectangle.
void ChartViewer::print(QPainter* painter, const QRect& rect) const
{
    if (!painter || !painter->isActive() || !rect.isValid() || size().isEmpty()) {
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "No painter";
        return;
    }
    painter->save();
    const ChartAxisPlacement::Layout layout = printLayout(rect);
    // The layout carries rectangles only, so the end distances are taken from the scales again.
    const ChartAxisPlacement::Scales scales = printScales();
    for (int id = 0; id < ChartAxes::kAxisCount; ++id)
        if (scales[id].enabled)
            printAxis(painter, id, scales[id].startDist, scales[id].endDist, m_scaleWidgets[id]->margin(),
                      QRectF(layout.scales[id]));
    const_cast<ChartViewer*>(this)->plotLayout()->invalidate();
    painter->restore();
}

void ChartViewer::printAxis(QPainter* painter, int axisId, int startDist, int endDist, int baseDist,
                            const QRectF& rect) const
{
    if (!m_axes.isEnabled(axisId))
        return;
    const QwtScaleWidget* widget = m_scaleWidgets[axisId];
    const QBrush brush(widget->palette().color(QPalette::Text), Qt::SolidPattern);
    painter->setBrush(brush);
    if (widget->isColorBarEnabled() && widget->colorBarWidth() > 0) {
        widget->drawColorBar(painter, widget->colorBarRect(rect));
        // The scale moves outwards by the bar: margin 4, bar 10 and spacing 2 give a baseDist of
        // 16.
        baseDist += widget->colorBarWidth() + widget->spacing();
    }
    // The scale runs along the rectangle from startDist to endDist of its ends, baseDist from its inner edge.
    QwtScaleDraw::Alignment alignment = QwtScaleDraw::LeftScale;
    int x = static_cast<int>(rect.x() + startDist);
    int y = static_cast<int>(rect.y() + startDist);
    int length = static_cast<int>(rect.width() - startDist - endDist);
    switch (ChartAxes::side(axisId)) {
    case ChartAxes::LeftSide:
    case ChartAxes::RightSide:
        alignment = ChartAxes::side(axisId) == ChartAxes::LeftSide ? QwtScaleDraw::LeftScale : QwtScaleDraw::RightScale;
        // The backbone lies on the side towards the canvas: with x 0, width 60 and baseDist 4 it
        // is at 56 for a left scale and at 4 for a right one.
        x = static_cast<int>(alignment == QwtScaleDraw::LeftScale ? rect.x() + rect.width() - baseDist
                                                                  : rect.x() + baseDist);
        // Without the overhangs the length is that of the canvas contents: height 220 with
        // distances 8 and 12 gives 200.
        length = static_cast<int>(rect.height() - startDist - endDist);
        break;
    case ChartAxes::BottomSide:
        alignment = QwtScaleDraw::BottomScale;
        y = static_cast<int>(rect.y() + baseDist);
        break;
    case ChartAxes::TopSide:
        alignment = QwtScaleDraw::TopScale;
        y = static_cast<int>(rect.y() + rect.height() - baseDist);
        break;
    }
    const QFont labels = printFont(kPrintLabelPixels);

    // The title at the outer edge, beyond the labels (the left axes' titles read upwards like their scales').
    QwtText title = widget->title();
    if (!title.isEmpty()) {
        // title is a copy, so the print font and the flags set below don't reach the widget.
        title.setFont(printFont(kPrintTitlePixels, title.font()));
        // The depth already taken by margin, colour bar, ticks and labels; the title gets what
        // lies beyond it.
        const int offset = baseDist + qCeil(widget->scaleDraw()->extent(labels)) + widget->spacing();
        QRectF r = rect;
        double angle = 0.0;
        // Only the vertical flags are replaced; a horizontal alignment set in the title is kept.
        int flags = title.renderFlags() & ~(Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
        switch (alignment) {
        case QwtScaleDraw::LeftScale:
        case QwtScaleDraw::RightScale:
            angle = -90.0;
            flags |= Qt::AlignTop;
            // Turned by -90 degrees, the painter's x runs up the page and its y to the right. The
            // rectangle therefore starts at the lower left corner, with height and width
            // exchanged.
            r.setRect(alignment == QwtScaleDraw::LeftScale ? r.left() : r.left() + offset, r.bottom(), r.height(),
                      r.width() - offset);
            break;
        case QwtScaleDraw::BottomScale:
            flags |= Qt::AlignBottom;
            r.setTop(r.top() + offset);
            break;
        case QwtScaleDraw::TopScale:
            flags |= Qt::AlignTop;
            r.setBottom(r.bottom() - offset);
            break;
        }
        painter->save();
        painter->setPen(widget->palette().color(QPalette::Text));
        painter->translate(r.x(), r.y());
        if (angle != 0.0)
            painter->rotate(angle);
        title.setRenderFlags(flags);
        title.draw(painter, QRectF(0.0, 0.0, r.width(), r.height()));
        painter->restore();
    }

    painter->save();
    painter->setBrush(brush);
    QPen pen = painter->pen();
    pen.setWidth(5);
    painter->setPen(pen);
    painter->setFont(labels);
    auto* scaleDraw = const_cast<QwtScaleDraw*>(widget->scaleDraw());
    // The widget's own scale draw does the printing, so its position and length are saved here and
    // put back after drawing. Otherwise the widget would paint its scale at the place it had on
    // the page.
    const QPointF formerPos = scaleDraw->pos();
    const double formerLength = scaleDraw->length();
    scaleDraw->move(x, y);
    scaleDraw->setLength(length);
    QPalette palette = widget->palette();
    // The widget's present colour is copied into the active group first; once that group is
    // selected below, the colour of the former group is no longer what color() returns.
    palette.setBrush(QPalette::Active, QPalette::WindowText, QBrush(palette.color(QPalette::WindowText)));
    palette.setCurrentColorGroup(QPalette::Active);
    scaleDraw->draw(painter, palette);
    scaleDraw->move(formerPos);
    scaleDraw->setLength(formerLength);
    painter->restore();
}

void ChartViewer::printLegend(QPainter* painter, const QRect& rect) const
{
    if (!m_pLegend || m_pLegend->isEmpty())
        return;
    // This layout type can compute cells for any rectangle without moving the legend's widgets on
    // screen.
    const auto* layout = qobject_cast<const QwtDynGridLayout*>(m_pLegend->contentsWidget()->layout());
    if (!layout) {
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Widget not inheriting QwtDynGridLayout";
        return;
    }
    const uint columns = layout->columnsForWidth(rect.width());
    const QList<QRect> itemRects = layout->layoutItems(rect, columns);
    int index = 0;
    for (int i = 0; i < layout->count() && index < itemRects.size(); ++i) {
        const QWidget* w = layout->itemAt(i)->widget();
        // An item without a widget uses up no rectangle, so index may fall behind i; the loop
        // stops when either runs out.
        if (!w)
            continue;
        painter->save();
        painter->setClipping(true);
        // Cuts a long entry at its own cell, so that it doesn't run into its neighbour.
        painter->setClipRect(itemRects.at(index));
        painter->setFont(printFont(kPrintTitlePixels));
        printLegendItem(painter, w, itemRects.at(index));
        painter->restore();
        ++index;
    }
}

void ChartViewer::printLegendItem(QPainter* painter, const QWidget* w, const QRect& rect) const
{
    // The cast is needed because drawText is not a const method; the label itself is not changed
    // here.
    auto* label = qobject_cast<QwtLegendLabel*>(const_cast<QWidget*>(w));
    if (!label) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "No legend";
        return;
    }
    painter->setFont(printFont(kPrintLabelPixels));
    painter->setPen(label->palette().color(QPalette::Text));
    label->drawText(painter, QRectF(rect));
}

#include "moc_ChartViewer.cpp"
