/*
 * Keeps the markers around a plot item's data in step with the plot, the item's visibility and the
 * slope tool. addMarker() files a marker and its wanted visibility under one name in two maps, and
 * the attach, detach and visibility methods walk those maps, sending zones through attachZone()
 * because they bring parts of their own. The slope methods copy the current point, m_currentMarker
 * with m_iCurrentIndex, when the mouse is pressed and released; nothing here moves that point, so
 * it must be up to date before those slots run. Changes are announced by signals, mostly
 * update(this), and no method here replots by itself.
 */
#include "charts/DisplayItem.h"

#include "charts/RectZone.h"

#include <QMetaType>

#include <qwt_plot.h>
#include <qwt_symbol.h>

const char* const DisplayItem::kZoneKey = "RectZone";

DisplayItem::DisplayItem(const QString& xTitle, const QString& yTitle, const QString& xUnit, const QString& yUnit,
                         const int& labelFlags, QwtPlotMarker::LineStyle currentMarkerLineStyle,
                         Qt::Alignment labelAlignment)
    : QObject(nullptr), m_sXUnit(xUnit), m_sYUnit(yUnit), m_iLabelFlags(labelFlags)
{
    // Registered by name so that these types can travel as signal arguments through queued
    // connections.
    qRegisterMetaType<QwtPlot*>("QwtPlot*");
    qRegisterMetaType<DisplayItem*>("DisplayItem*");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");

    m_slopeStartMarker.setVisible(false);
    m_slopeEndMarker.setVisible(false);
    m_slopeLine.setVisible(false);
    // The line is given the addresses of the two markers. They are declared before it in the class
    // and are therefore destroyed after it; keep that order.
    m_slopeLine.setMarkers(&m_slopeStartMarker, &m_slopeEndMarker);
    m_slopeStartMarker.setLabelAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_slopeEndMarker.setLabelAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_sXTitle = xTitle;
    m_sYTitle = yTitle;
    m_currentMarker.setLineStyle(currentMarkerLineStyle);

    m_valueLabelMarker.setLineStyle(QwtPlotMarker::HLine);
    m_valueLabelMarker.setLinePen(QPen(QBrush(Qt::black), 1.0, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
    // The marker takes ownership of the symbol, so it is not deleted here.
    m_valueLabelMarker.setSymbol(new QwtSymbol(
        QwtSymbol::Cross, QBrush(Qt::black, Qt::SolidPattern),
        QPen(QBrush(Qt::white, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), QSize(20, 20)));
    m_valueLabelMarker.setLabelAlignment(labelAlignment);
}

DisplayItem::~DisplayItem()
{
    m_currentMarker.detach();
    m_valueLabelMarker.detach();
    for (auto it = m_markers.begin(); it != m_markers.end(); ++it) {
        // A zone is taken off through attachZone() so that its parts leave the plot too; a plain
        // detach() would address the marker alone. Deleting follows because the registry owns its
        // markers.
        if (RectZone* zone = zoneOf(it.key(), it.value()))
            zone->attachZone(nullptr);
        else
            it.value()->detach();
        delete it.value();
    }
    m_markers.clear();
    m_slopeStartMarker.detach();
    m_slopeEndMarker.detach();
    m_slopeLine.detach();
}

RectZone* DisplayItem::zoneOf(const QString& key, QwtPlotMarker* marker)
{
    // Both tests must hold. A marker of another class under a zone key gives null, and callers
    // then treat it as a plain marker.
    return isZoneKey(key) ? dynamic_cast<RectZone*>(marker) : nullptr;
}

QPen DisplayItem::pointLinePen()
{
    return QPen(QBrush(Qt::black), 1.0, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin);
}

QString DisplayItem::xText(double value) const
{
    // Without a formatter the value gets six significant digits: 0.1234567 reads 0.123457 and
    // 1234567 reads 1.23457e+06.
    return m_xFormatter ? m_xFormatter(value) : QString::number(value, 'g', 6);
}

QString DisplayItem::yText(double value) const
{
    return m_yFormatter ? m_yFormatter(value) : QString::number(value, 'g', 6);
}

QString DisplayItem::labelText(double x, double y, const QString& separator, bool bWithTitles) const
{
    const QChar blank(QLatin1Char(' '));
    // Each half is built complete with its blanks. With title "Angle", value 1.5 and unit "deg"
    // this gives "Angle 1.5 deg", or "1.5 deg" without titles.
    const QString xHalf = (bWithTitles ? m_sXTitle + blank : QString()) + xText(x) + blank + m_sXUnit;
    const QString yHalf = (bWithTitles ? m_sYTitle + blank : QString()) + yText(y) + blank + m_sYUnit;
    const bool bX = (m_iLabelFlags & kLabelX) != 0;
    const bool bY = (m_iLabelFlags & kLabelY) != 0;
    if (bX && bY)
        return xHalf + separator + yHalf;
    if (bX)
        return xHalf;
    if (bY)
        return yHalf;
    return QString();
}

void DisplayItem::rebuildValueLabel()
{
    // With neither flag set the label is left as it is, not cleared.
    if ((m_iLabelFlags & (kLabelX | kLabelY)) == 0)
        return;
    const QString text = labelText(m_currentMarker.xValue(), m_currentMarker.yValue(), QStringLiteral(", "));
    m_valueLabelMarker.setLabel(QwtText(text, QwtText::AutoText));
}

void DisplayItem::setMarkerVisibility(QString markerName, bool bVisibility)
{
    auto it = m_markerVisibility.find(markerName);
    if (it == m_markerVisibility.end())
        return;
    it.value() = bVisibility;
    // While the item is hidden only the wish is stored, and setMarkersVisible(true) applies it
    // later. The lookup finds a marker because addMarker() fills both maps under the same name.
    if (m_bItemVisible)
        m_markers.value(markerName)->setVisible(bVisibility);
}

void DisplayItem::addMarker(QString markerName, QwtPlotMarker* pMarker, bool visibility)
{
    if (!pMarker)
        return;
    m_markers.insert(markerName, pMarker);
    // The axes are copied from the current marker at this moment, so the item has to set that
    // marker's axes before markers are added.
    const int xAxis = m_currentMarker.chartXAxis();
    const int yAxis = m_currentMarker.chartYAxis();
    if (RectZone* zone = zoneOf(markerName, pMarker)) {
        zone->setZoneAxes(xAxis, yAxis);
    } else {
        AxisPlotMarker::setItemAxes(pMarker, xAxis, yAxis);
        colourMarker(pMarker);
    }
    pMarker->setVisible(visibility);
    m_markerVisibility.insert(markerName, visibility);
}

void DisplayItem::colourMarker(QwtPlotMarker* marker) const
{
    const QwtSymbol* symbol = marker->symbol();
    const QwtSymbol* currentSymbol = m_currentMarker.symbol();
    // Both symbols are needed, one for shape and size, the other for the colour; if either is
    // missing the marker keeps its look.
    if (symbol && currentSymbol)
        brushSymbol(marker, *symbol, currentSymbol->brush());
}

void DisplayItem::brushSymbol(QwtPlotMarker* marker, const QwtSymbol& symbol, const QBrush& brush)
{
    QPen pen = symbol.pen();
    pen.setBrush(brush);
    // setSymbol() deletes the marker's previous symbol, which is the object that symbol refers to
    // when called from colourMarker(). The new one is therefore built first, and symbol must not
    // be read afterwards.
    marker->setSymbol(new QwtSymbol(symbol.style(), brush, pen, symbol.size()));
    marker->setLinePen(pen);
}

void DisplayItem::addMarker(QString markerName, QwtPlotMarker* pMarker)
{
    addMarker(markerName, pMarker, true);
}

void DisplayItem::setMarkerTitles(QString strXAxis, QString strYAxis)
{
    setAxisTitles(strXAxis, strYAxis);
    rebuildValueLabel();
    emit update(this);
}

void DisplayItem::setMarkerUnits(QString strXUnit, QString strYUnit)
{
    m_sXUnit = strXUnit;
    m_sYUnit = strYUnit;
    rebuildValueLabel();
    // The map is keyed by title, so the two titles must differ for both units to arrive; with
    // equal titles the Y unit replaces the X unit.
    QMap<QString, QString> unitPerAxis;
    unitPerAxis.insert(m_sXTitle, m_sXUnit);
    unitPerAxis.insert(m_sYTitle, m_sYUnit);
    emit axisUnitChanged(unitPerAxis);
    emit update(this);
}

void DisplayItem::setSlopeMarkersVisible(bool bVisible)
{
    m_slopeStartMarker.setVisible(bVisible);
    m_slopeEndMarker.setVisible(bVisible);
    m_slopeLine.setVisible(bVisible);
}

void DisplayItem::armSlopeMeasurement()
{
    m_bWaitSlopeStart = true;
    m_bWaitSlopeEnd = false;
    m_iSlopeStartIndex = -1;
    m_iSlopeEndIndex = -1;
    m_slopeStartMarker.setValue(0.0, 0.0);
    m_slopeEndMarker.setValue(0.0, 0.0);
}

void DisplayItem::setSlopeMarkersActive(bool bActive, bool bUpdateQwt)
{
    m_bSlopeActive = bActive;
    // Equal indices mean that nothing has been measured: both are -1, or press and release picked
    // the same point. Start 4 and end 9 survive switching the tool off and on, while 4 and 4 start
    // afresh.
    if (bActive && m_iSlopeStartIndex == m_iSlopeEndIndex)
        armSlopeMeasurement();
    if (bUpdateQwt)
        emit update(this);
}

void DisplayItem::setSlopeMarkersActive(bool bActive)
{
    setSlopeMarkersActive(bActive, true);
}

void DisplayItem::resetSlopeMarker()
{
    armSlopeMeasurement();
    emit update(this);
}

void DisplayItem::attachMarkers(QwtPlot* pPlot, bool bUpdateQwt)
{
    m_valueLabelMarker.attach(pPlot);
    m_valueLabelMarker.show();
    m_currentMarker.attach(pPlot);
    m_currentMarker.setLinePen(pointLinePen());
    m_currentMarker.show();
    // The slope markers are attached without being shown; their visibility is left to
    // setSlopeMarkersVisible().
    for (AxisPlotMarker* slopeMarker : {&m_slopeStartMarker, &m_slopeEndMarker}) {
        slopeMarker->attach(pPlot);
        slopeMarker->setLineStyle(QwtPlotMarker::Cross);
        slopeMarker->setLinePen(pointLinePen());
        slopeMarker->setLabelAlignment(Qt::AlignRight);
    }
    m_slopeLine.attach(pPlot);
    attachAddedMarkers(pPlot);
    if (bUpdateQwt)
        emit update(this);
}

void DisplayItem::attachAddedMarkers(QwtPlot* pPlot)
{
    for (auto it = m_markers.begin(); it != m_markers.end(); ++it) {
        if (RectZone* zone = zoneOf(it.key(), it.value()))
            zone->attachZone(pPlot);
        else
            it.value()->attach(pPlot);
    }
}

void DisplayItem::setCurrentMarkerVisible(bool bVisible)
{
    m_currentMarker.setVisible(bVisible);
    m_valueLabelMarker.setVisible(bVisible);
    emit update(this);
}

void DisplayItem::setAxisTitles(QString strXAxis, QString strYAxis)
{
    // The old titles are saved before they are overwritten, so that receivers of the signal can
    // find the axes by their former names.
    const QStringList oldNames{m_sXTitle, m_sYTitle};
    m_sXTitle = strXAxis;
    m_sYTitle = strYAxis;
    emit axisTitleChanged(oldNames, QStringList{m_sXTitle, m_sYTitle});
}

void DisplayItem::setXAxisTitle(QString strXAxis)
{
    // Silent, unlike setAxisTitles(): no signal is sent and the value label keeps its text until
    // the next rebuild.
    m_sXTitle = strXAxis;
}

void DisplayItem::setYAxisTitle(QString strYaxis)
{
    m_sYTitle = strYaxis;
}

void DisplayItem::onMousePress()
{
    // A press counts only after armSlopeMeasurement(), so further clicks leave a finished
    // measurement alone.
    if (!m_bWaitSlopeStart)
        return;
    m_slopeStartMarker.setValue(m_currentMarker.value());
    m_iSlopeStartIndex = m_iCurrentIndex;
    m_bWaitSlopeStart = false;
    m_bWaitSlopeEnd = true;
    emit updateSlopMarkersValues();
}

void DisplayItem::onMouseRelease()
{
    // The flag is set by onMousePress() alone, so a release without an accepted press is ignored.
    if (!m_bWaitSlopeEnd)
        return;
    m_slopeEndMarker.setValue(m_currentMarker.value());
    m_iSlopeEndIndex = m_iCurrentIndex;
    m_bWaitSlopeEnd = false;
    emit updateSlopMarkersValues();
}

void DisplayItem::setMarkersVisible(const bool& bVisible)
{
    m_bItemVisible = bVisible;
    m_valueLabelMarker.setVisible(bVisible);
    m_currentMarker.setVisible(bVisible);
    // A registered marker shows only if both the item and its own entry allow it, and hiding the
    // item leaves the entries unchanged for the next time it is shown.
    for (auto it = m_markers.begin(); it != m_markers.end(); ++it)
        it.value()->setVisible(bVisible && m_markerVisibility.value(it.key()));
    const bool bSlope = bVisible && m_bSlopeActive;
    setSlopeMarkersVisible(bSlope);
}

void DisplayItem::detachMarkers()
{
    m_currentMarker.attach(nullptr);
    m_currentMarker.hide();
    m_valueLabelMarker.attach(nullptr);
    m_valueLabelMarker.hide();
    for (auto it = m_markers.begin(); it != m_markers.end(); ++it) {
        if (RectZone* zone = zoneOf(it.key(), it.value()))
            zone->attachZone(nullptr);
        else
            it.value()->attach(nullptr);
        it.value()->setVisible(false);
    }
    for (AxisPlotMarker* marker : {&m_slopeStartMarker, &m_slopeEndMarker}) {
        marker->attach(nullptr);
        marker->hide();
    }
    m_slopeLine.attach(nullptr);
    m_slopeLine.hide();
}

double DisplayItem::getSlopeDeltaX() const
{
    // Signed, end minus start: from 2.0 to 5.5 gives 3.5, and the opposite drag gives -3.5. After
    // arming both markers are at 0, so the result is 0.
    return m_slopeEndMarker.xValue() - m_slopeStartMarker.xValue();
}

double DisplayItem::getSlopeDeltaY() const
{
    return m_slopeEndMarker.yValue() - m_slopeStartMarker.yValue();
}

#include "moc_DisplayItem.cpp"
