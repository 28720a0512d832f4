/*
 * Draws one curve with its current-point marker, value label and slope markers, and answers
 * questions about its samples. The samples sit in m_pSeries, which applies unit factors and
 * position offset on reading: getPoint gives the shifted point, getX and getY the unshifted
 * values. New samples, factors or offsets end in samplesChanged, which repaints, puts the markers
 * back on their samples and emits update. The markers are remembered by sample index, so they
 * survive a change of units or data. onMarkerMove sets the current index that refreshMarkers later
 * relies on.
 */
#include "charts/CurveItem.h"

#include "charts/ChartViewer.h"
#include "charts/CurveSeriesData.h"
#include "settings/Settings.h"

#include <QLocale>
#include <QTextStream>

#include <qwt_curve_fitter.h>
#include <qwt_symbol.h>

#include <algorithm>
#include <limits>

namespace {

// Gives a new symbol at each call because a Qwt marker takes ownership of its symbol; one symbol
// shared by two markers would be deleted twice.
QwtSymbol* pointSymbol(const QColor& brushColour, const QColor& penColour)
{
    const QBrush brush(brushColour, Qt::SolidPattern);
    return new QwtSymbol(QwtSymbol::Cross, brush,
                         QPen(QBrush(penColour, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
                         QSize(20, 20));
}

// The number of the last ";"-separated field of a registry key, 0 when it is no number.
int lastKeyNumber(const QString& key)
{
    // Section -1 is the text after the last ";": "ctrl;12;3" gives 3. A key without ";" is taken
    // whole, so "ctrl" gives 0.
    bool ok = false;
    const int number = key.section(QLatin1Char(';'), -1).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

CurveItem::CurveItem(const QString& title, const QString& xTitle, const QString& yTitle, const QColor& color,
                     QwtPlotCurve::CurveStyle style, QwtPlotCurve::CurveAttribute attribute, int xAxis, int yAxis,
                     const QString& xUnit, const QString& yUnit, const int& labelFlags,
                     QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment)
    : DisplayItem(xTitle, yTitle, xUnit, yUnit, labelFlags, currentMarkerLineStyle, labelAlignment),
      AxisPlotCurve(title, xAxis, yAxis)
{
    setUp(title, color, style, attribute, xAxis, yAxis);
    // These attributes trade exactness for painting speed: points that fall on the same pixel are
    // dropped, lines are clipped to the canvas, and the curve is rendered through an image. The
    // constructor with a curve type keeps Qwt's defaults instead.
    setPaintAttribute(QwtPlotCurve::FilterPoints, true);
    setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
    setPaintAttribute(QwtPlotCurve::ImageBuffer, true);
}

// The curve type is sent along with sg_pickerSelect, so that a receiver can tell which curve was
// picked.
CurveItem::CurveItem(const int& curveType, const QString& title, const QString& xTitle, const QString& yTitle,
                     const QColor& color, QwtPlotCurve::CurveStyle style, QwtPlotCurve::CurveAttribute attribute,
                     int xAxis, int yAxis, const QString& xUnit, const QString& yUnit, const int& labelFlags,
                     QwtPlotMarker::LineStyle currentMarkerLineStyle, Qt::Alignment labelAlignment)
    : DisplayItem(xTitle, yTitle, xUnit, yUnit, labelFlags, currentMarkerLineStyle, labelAlignment),
      AxisPlotCurve(title, xAxis, yAxis),
      m_iCurveType(curveType)
{
    setUp(title, color, style, attribute, xAxis, yAxis);
}

CurveItem::~CurveItem()
{
    // The curve part goes first: off its plot before the markers of the display part go.
    detach();
}

void CurveItem::setUp(const QString& title, const QColor& color, QwtPlotCurve::CurveStyle style,
                      QwtPlotCurve::CurveAttribute attribute, int xAxis, int yAxis)
{
    // Queued connections can carry these vector types only once they are registered. Registering
    // them again for each item does no harm.
    qRegisterMetaType<QVector<double>>("QVector<double>");
    qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
    m_sCurveName = title;
    m_color = color;
    // setData gives the series to the Qwt curve, which deletes it. m_pSeries is a second,
    // non-owning pointer and would dangle if setData were called with another series.
    m_pSeries = new CurveSeriesData();
    setData(m_pSeries);
    setChartAxes(xAxis, yAxis);

    QPen curvePen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    curvePen.setColor(color);
    setStyle(style);
    setCurveAttribute(attribute, true);
    setPen(curvePen);
    // The curve owns the fitter. It thins out the line while painting, and only when the Fitted
    // attribute is set; the samples themselves stay complete.
    auto* fitter = new QwtWeedingCurveFitter();
    fitter->setTolerance(1.0);
    setCurveFitter(fitter);

    m_slopeLine.setColor(curvePen.color());
    m_currentMarker.setSymbol(pointSymbol(curvePen.color(), curvePen.color()));
    m_slopeStartMarker.setSymbol(pointSymbol(curvePen.color(), curvePen.color()));
    m_slopeEndMarker.setSymbol(pointSymbol(curvePen.color(), curvePen.color()));
    m_valueLabelMarker.setChartAxes(xAxis, yAxis);
    // The markers must use the curve's axes, or their values would be drawn against another scale.
    // The cast gives the braced list a single pointer type.
    for (AxisPlotMarker* marker :
         {&m_currentMarker, &m_slopeStartMarker, &m_slopeEndMarker, static_cast<AxisPlotMarker*>(&m_slopeLine)})
        marker->setChartAxes(xAxis, yAxis);
    m_valueLabelMarker.setSymbol(pointSymbol(Qt::black, color));
    setRenderHint(QwtPlotItem::RenderAntialiased, true);
}

// Calls the Qwt base explicitly, as a plain call would recurse. m_bVisible is also the gate for
// onMarkerMove and onPointSelected: a hidden curve reports no picks.
void CurveItem::setVisible(bool on)
{
    QwtPlotCurve::setVisible(on);
    setMarkersVisible(on);
    m_bVisible = on;
    emit isVisible(on, getXTitle(), chartXAxis(), getYTitle(), chartYAxis());
}

// A negative index leaves x and y untouched, so callers set them first. No samples give (0, 0),
// and an index past the end gives the last sample: with 10 samples, index 12 reads sample 9.
void CurveItem::getPoint(const int& index, double& x, double& y)
{
    if (index < 0)
        return;
    const int count = static_cast<int>(m_pSeries->size());
    if (count == 0) {
        x = 0.0;
        y = 0.0;
        return;
    }
    const QPointF point = m_pSeries->sample(static_cast<size_t>(std::min(index, count - 1)));
    x = point.x();
    y = point.y();
}

// The x value without the position offset. An empty series gives zero minus the offset, so -5 for
// an offset of 5. The index is not clamped as in getPoint; the loops here stay below the sample
// count.
double CurveItem::getX(int index)
{
    if (m_pSeries->size() == 0)
        return 0.0 - m_dHoryzontalOffset;
    return m_pSeries->unshiftedX(index);
}

// As getX, with the vertical offset.
double CurveItem::getY(int index)
{
    if (m_pSeries->size() == 0)
        return 0.0 - m_dVerticalOffset;
    return m_pSeries->unshiftedY(index);
}

void CurveItem::colourMarker(QwtPlotMarker* marker) const
{
    // The curve's own colour, on the symbol where the marker has one, else on its line.
    const QBrush brush(pen().color(), Qt::SolidPattern);
    if (const QwtSymbol* symbol = marker->symbol()) {
        brushSymbol(marker, *symbol, brush);
    } else {
        // Changes a copy of the pen, so the marker's line width and style survive the new colour.
        QPen linePen = marker->linePen();
        linePen.setBrush(brush);
        marker->setLinePen(linePen);
    }
}

void CurveItem::attachMarkers(QwtPlot* pPlot, bool bUpdateQwt)
{
    const bool bCurveVisible = QwtPlotCurve::isVisible();
    m_valueLabelMarker.attach(pPlot);
    m_valueLabelMarker.setVisible(bCurveVisible);
    m_currentMarker.attach(pPlot);
    m_currentMarker.setLinePen(pointLinePen());
    m_currentMarker.setVisible(bCurveVisible);
    for (AxisPlotMarker* slopeMarker : {&m_slopeStartMarker, &m_slopeEndMarker}) {
        slopeMarker->attach(pPlot);
        slopeMarker->setLineStyle(QwtPlotMarker::Cross);
        // Qt::NoPen hides the cross lines of the slope markers, leaving just their symbols.
        slopeMarker->setLinePen(QPen(QBrush(Qt::black), 1.0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));
    }
    m_slopeLine.attach(pPlot);
    // The added markers are attached first and then shown or hidden one by one: a marker is
    // visible when its own flag and the item's flag are both set.
    attachAddedMarkers(pPlot);
    for (auto it = m_markers.begin(); it != m_markers.end(); ++it)
        it.value()->setVisible(m_markerVisibility.value(it.key()) && m_bItemVisible);
    if (bUpdateQwt && m_bUpdate)
        emit update(this);
}

// The order matters: itemChanged tells the plot about the new data, refreshMarkers moves the
// markers to it, and update goes out last so that directly connected receivers find both in place.
void CurveItem::samplesChanged()
{
    itemChanged();
    refreshMarkers();
    emit update(this);
}

// The values are taken as they come, so factors left by setSampleArrays are reset first; with an
// old factor of 0.5, a sample of 10 would read as 5. A position offset stays in force.
void CurveItem::recieveSamples(const double* dtXData, const double* dtYData, int iSize)
{
    m_pSeries->setFactors(1.0, 1.0);
    m_pSeries->setSamples(dtXData, dtYData, iSize);
    samplesChanged();
}

void CurveItem::recieveSamples(QVector<double> vdXData, QVector<double> vdYData)
{
    m_pSeries->setFactors(1.0, 1.0);
    m_pSeries->setSamples(std::move(vdXData), std::move(vdYData));
    samplesChanged();
}

// Splits the points into two vectors and leaves the factor reset and the notification to the
// vector overload.
void CurveItem::recieveSamples(QVector<QPointF> vpdata)
{
    QVector<double> xData;
    QVector<double> yData;
    xData.reserve(vpdata.size());
    yData.reserve(vpdata.size());
    for (const QPointF& point : qAsConst(vpdata)) {
        xData.append(point.x());
        yData.append(point.y());
    }
    recieveSamples(std::move(xData), std::move(yData));
}

// The arrays are read in place, so the caller must keep them alive while the item uses them. With
// a factor of 10, a recorded 2.5 reads as 25. Factors and arrays are both set before
// samplesChanged, so no marker is placed from a mix of old and new.
void CurveItem::setSampleArrays(const double* xData, const double* yData, int iSize, double xFactor, double yFactor)
{
    m_pSeries->setFactors(xFactor, yFactor);
    m_pSeries->setArrays(xData, yData, iSize);
    samplesChanged();
}

// Keeps the present samples and changes just the scale on which they are read.
void CurveItem::setUnitFactors(double xFactor, double yFactor)
{
    m_pSeries->setFactors(xFactor, yFactor);
    samplesChanged();
}

void CurveItem::placeValueLabel(double y)
{
    QwtPlot* pPlot = plot();
    if (!pPlot)
        return;
    const QwtScaleMap yMap = pPlot->canvasMap(chartYAxis());
    // Ten pixels expressed in axis units. Canvas y grows downwards, so the difference is positive
    // on an upright axis: 200 pixels showing 0 to 100 give about 5.
    const double height = yMap.invTransform(0.0) - yMap.invTransform(10.0);
    auto* viewer = qobject_cast<ChartViewer*>(pPlot);
    const double upper = viewer ? viewer->axisScaleDiv(chartYAxis()).upperBound()
                                : pPlot->axisScaleDiv(yAxis()).upperBound();
    // The label goes below the point when there is no room above. With a height of 5 and an upper
    // bound of 100, y = 97 puts it below and y = 90 above.
    m_valueLabelMarker.setLabelAlignment(y + height > upper ? (Qt::AlignRight | Qt::AlignBottom)
                                                            : (Qt::AlignRight | Qt::AlignTop));
}

void CurveItem::refreshMarkers()
{
    // Without a current index no point has been picked yet, and the slope markers are left alone
    // too.
    if (m_iCurrentIndex < 0)
        return;
    double x = 0.0;
    double y = 0.0;
    // If the new data is shorter, getPoint clamps the index and the marker lands on the last
    // sample.
    getPoint(m_iCurrentIndex, x, y);
    m_currentMarker.setValue(x, y);
    m_valueLabelMarker.setValue(x, y);
    // With neither label flag set, the label keeps its former text and just moves.
    if (m_iLabelFlags & (kLabelX | kLabelY))
        m_valueLabelMarker.setLabel(QwtText(labelText(x, y, QStringLiteral(" ")), QwtText::AutoText));
    placeValueLabel(y);
    if (m_iSlopeStartIndex >= 0) {
        double sx = 0.0;
        double sy = 0.0;
        getPoint(m_iSlopeStartIndex, sx, sy);
        m_slopeStartMarker.setValue(sx, sy);
        // Until an end index is fixed, the end marker follows the current point. A fixed end
        // replaces this position below and emits the signal a second time.
        m_slopeEndMarker.setValue(x, y);
        emit updateSlopMarkersValues();
        if (m_iSlopeEndIndex >= 0) {
            double ex = 0.0;
            double ey = 0.0;
            getPoint(m_iSlopeEndIndex, ex, ey);
            m_slopeEndMarker.setValue(ex, ey);
            emit updateSlopMarkersValues();
        }
    }
}

void CurveItem::recieveTitle(QString strTitle)
{
    setCurveName(strTitle);
}

void CurveItem::recieveStyle(QwtPlotCurve::CurveStyle style)
{
    setStyle(style);
    emit update(this);
}

void CurveItem::recieveAttrib(QwtPlotCurve::CurveAttribute attrib)
{
    // Switches the attribute on; attributes set earlier stay on.
    setCurveAttribute(attrib, true);
    emit update(this);
}

void CurveItem::onMarkerMove(int pointIndex)
{
    if (!m_bVisible || pointIndex == -1)
        return;
    double x = 0.0;
    double y = 0.0;
    getPoint(pointIndex, x, y);
    // Remembered so that refreshMarkers can find the point again after the samples, factors or
    // offset change.
    m_iCurrentIndex = pointIndex;
    m_currentMarker.setValue(x, y);
    m_valueLabelMarker.setValue(x, y);
    QwtText label(labelText(x, y, QStringLiteral(" ")), QwtText::AutoText);
    label.setBackgroundBrush(QBrush(QColor(255, 250, 174, 255), Qt::SolidPattern));
    m_valueLabelMarker.setLabel(label);
    placeValueLabel(y);
    // While the start is awaited, both slope markers travel with the pointer; once it is fixed,
    // the end alone follows.
    if (m_bWaitSlopeStart) {
        m_slopeStartMarker.setValue(x, y);
        m_slopeEndMarker.setValue(x, y);
        emit updateSlopMarkersValues();
    } else if (m_bWaitSlopeEnd) {
        m_slopeEndMarker.setValue(x, y);
        emit updateSlopMarkersValues();
    }
    emit sg_pickerSelect(pointIndex, m_iCurveType);
}

// Reports the pick as onMarkerMove does, but moves no marker.
void CurveItem::onPointSelected(int pointIndex)
{
    if (m_bVisible)
        emit sg_pickerSelect(pointIndex, m_iCurveType);
}

void CurveItem::recieveColor(QColor color)
{
    // A pen made from a colour alone has Qt's default width and a solid line, so the 0.5 wide pen
    // from setUp is replaced as a whole. The symbols are not recoloured here.
    setPen(QPen(color));
    m_valueLabelMarker.setLinePen(QPen(color));
    for (AxisPlotMarker* marker : {&m_currentMarker, &m_slopeStartMarker, &m_slopeEndMarker})
        marker->setLinePen(QPen(color));
    emit update(this);
}

void CurveItem::recieveYAxis(int iAxis)
{
    setChartYAxis(iAxis);
    itemChanged();
    emit update(this);
}

void CurveItem::recieveXAxis(int iAxis)
{
    setChartXAxis(iAxis);
    itemChanged();
    emit update(this);
}

void CurveItem::setCurveName(QString strName)
{
    setTitle(strName);
    emit update(this);
}

// The offsets are absolute, not added to the present ones. The added markers hold plain positions,
// so they are moved by the difference: going from 2 to 5 gives dx = 3 and takes a marker from 12
// to 15. Repeating a call with the same values gives a difference of 0.
void CurveItem::setPositionOffset(double dHoryzontalOffset, double dVerticalOffset)
{
    // Both differences are taken before the members are overwritten at the end.
    const double dx = dHoryzontalOffset - m_dHoryzontalOffset;
    const double dy = dVerticalOffset - m_dVerticalOffset;
    m_pSeries->setOffset(dHoryzontalOffset, dVerticalOffset);
    samplesChanged();
    for (QwtPlotMarker* marker : qAsConst(m_markers)) {
        marker->setXValue(marker->xValue() + dx);
        marker->setYValue(marker->yValue() + dy);
    }
    for (AxisPlotMarker* marker : {&m_slopeStartMarker, &m_slopeEndMarker}) {
        marker->setXValue(marker->xValue() + dx);
        marker->setYValue(marker->yValue() + dy);
    }
    m_dHoryzontalOffset = dHoryzontalOffset;
    m_dVerticalOffset = dVerticalOffset;
    emit update(this);
}

// The vertical offset is set back to 0, not kept.
void CurveItem::setPositionOffset(double dHoryzontalOffset)
{
    setPositionOffset(dHoryzontalOffset, 0.0);
}

void CurveItem::setPositionOffset()
{
    setPositionOffset(0.0, 0.0);
}

// Returns whether a sample lies in the rectangle, edges included; topLeft must hold the smaller x
// and y. The point gets the largest x and the largest y found, each on its own and limited to the
// rectangle, so it need not be a sample. For (0, 0) to (10, 5) with samples (4, 7) and (12, 3),
// the result is false and the point (10, 5). Offsets are left out.
bool CurveItem::samplesInRect(const QPointF& topLeft, const QPointF& bottomRight, QPointF& point)
{
    point = topLeft;
    bool bInside = false;
    const int count = static_cast<int>(m_pSeries->size());
    for (int i = 0; i < count; ++i) {
        const double x = getX(i);
        const double y = getY(i);
        // The loop goes on after a hit, because the maxima need the remaining samples as well.
        if (!bInside)
            bInside = topLeft.x() <= x && x <= bottomRight.x() && topLeft.y() <= y && y <= bottomRight.y();
        if (x > point.x())
            point.setX(x);
        if (y > point.y())
            point.setY(y);
    }
    point.setX(std::min(point.x(), bottomRight.x()));
    point.setY(std::min(point.y(), bottomRight.y()));
    return bInside;
}

CurveItem* CurveItem::cloneWithUnits(const int& xUnitType, const int& yUnitType)
{
    return cloneWithUnits(xUnitType, yUnitType, *Settings::getInstance());
}

// The copy starts without a position offset, since getX and getY leave it out, and without a curve
// type, since it uses the constructor that takes none. The caller receives a new object.
CurveItem* CurveItem::cloneWithUnits(const int& xUnitType, const int& yUnitType, const SoftSettings& settings)
{
    const auto xType = static_cast<eUnitType>(xUnitType);
    const auto yType = static_cast<eUnitType>(yUnitType);
    auto* copy = new CurveItem(title().text(), settings.getUnitTypeName(xType), settings.getUnitTypeName(yType),
                               pen().color(), style(), QwtPlotCurve::Fitted, chartXAxis(), chartYAxis(),
                               settings.getUnitNameByType(xType), settings.getUnitNameByType(yType), 3,
                               QwtPlotMarker::NoLine, Qt::AlignRight | Qt::AlignTop);
    const int count = static_cast<int>(m_pSeries->size());
    QVector<double> xData(count);
    QVector<double> yData(count);
    for (int i = 0; i < count; ++i) {
        xData[i] = settings.convertValueByType(getX(i), xType);
        yData[i] = settings.convertValueByType(getY(i), yType);
    }
    // This overload sets the factors to 1, so the converted values are not scaled again.
    copy->recieveSamples(xData.constData(), yData.constData(), count);
    return copy;
}

// Matches part of a key and takes the first hit in key order: "ctrl;1" also finds "ctrl;12". An
// empty text is refused because it is contained in any key.
QwtPlotMarker* CurveItem::findMarker(const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    for (auto it = m_markers.cbegin(); it != m_markers.cend(); ++it)
        if (it.key().contains(text))
            return it.value();
    return nullptr;
}

// Compares the last key field as a number, because key order is alphabetical: "ctrl;10" sorts
// before "ctrl;2", yet 10 wins. Keys without a number count as 0.
QwtPlotMarker* CurveItem::findLastMarker(const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    QwtPlotMarker* found = nullptr;
    int best = std::numeric_limits<int>::min();
    for (auto it = m_markers.cbegin(); it != m_markers.cend(); ++it) {
        if (!it.key().contains(text))
            continue;
        const int number = lastKeyNumber(it.key());
        // The first match is taken whatever its number; on equal numbers the earlier key stays.
        if (!found || number > best) {
            found = it.value();
            best = number;
        }
    }
    return found;
}

// Writes the points as drawn, offset included. Decimals follow the default locale, so fields are
// split by ";" and not by a comma, which may be the decimal sign. Six significant digits are kept:
// 1234.5678 becomes 1234.57, or 1234,57 in a German locale.
void CurveItem::writeSamples(QTextStream& stream)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    stream << title().text() << "\n";
    stream << getXTitle() << "(" << getXUnit() << ");" << getYTitle() << "(" << getYUnit() << ");\n";
    const int count = static_cast<int>(m_pSeries->size());
    for (int i = 0; i < count; ++i) {
        const QPointF point = m_pSeries->sample(static_cast<size_t>(i));
        stream << locale.toString(point.x(), 'g', 6) << ";" << locale.toString(point.y(), 'g', 6) << ";\n";
    }
}

// Edges count as inside, and offsets are left out. The search stops at the first hit; an empty
// series or a minimum above its maximum gives false.
bool CurveItem::hasSampleInRect(const double& xMin, const double& xMax, const double& yMin, const double& yMax)
{
    const int count = static_cast<int>(m_pSeries->size());
    for (int i = 0; i < count; ++i) {
        const double x = getX(i);
        const double y = getY(i);
        if (xMin <= x && x <= xMax && yMin <= y && y <= yMax)
            return true;
    }
    return false;
}

#include "moc_CurveItem.cpp"
