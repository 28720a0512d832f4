// The measuring tools of the curve window: the slope tool, the zoom tool with its zoomers, and the projection
// line (the viewer's invisible base curve over the x range of the shown curves).
#include "charts/CurveWindow.h"

#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurvePointInfoWdg.h"
#include "charts/CurveWindowForm.h"
#include "charts/SlopeViewer.h"
#include "charts/Zoomer.h"
#include "utils/FunctionName.h"

#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QVector>

#include <initializer_list>

namespace {

eCurveType slopeToolCurveType(int type)
{
    return static_cast<eCurveType>(type);
}

// The walks over the curve types of a curve index: they differ only in the order of the time curves.
enum class SlopeWalk { Switch, Table, Reset };

// The curve types a walk visits for a curve index, in its own order.
QList<int> slopeWalkTypes(int curveIndex, SlopeWalk walk)
{
    // The list decides which curve types the slope tool touches: a type missing here is never
    // activated, reset or tabulated by the walks. Callers pass getCurveIndex() unchecked, so an
    // index outside 0 to 2, such as -1, yields an empty list and their loops simply do not run.
    switch (curveIndex) {
    case 0:
        return {2, 3};
    case 1:
        return {7, 10};
    case 2:
        // All three lists hold the same seven types, 0, 1, 4, 5, 6, 8 and 9. A type added to one
        // has to be added to the other two, or it could be activated but not reset.
        switch (walk) {
        case SlopeWalk::Switch:
            return {0, 1, 4, 5, 8, 9, 6};
        case SlopeWalk::Table:
            return {0, 1, 4, 5, 6, 8, 9};
        case SlopeWalk::Reset:
            return {0, 1, 5, 4, 8, 9, 6};
        }
        return {};
    default:
        return {};
    }
}

} // namespace

void CurveWindow::showSlopeTools(bool bShow)
{
    // Switching on needs a selected curve; without one the call takes the other branch, where
    // activeLastSlopeMarker() also unchecks the slope action.
    if (bShow && m_pSelectedCurveData) {
        activeLastSlopeMarker(true);
        m_pUi->wdgSlope->show();
        if (m_pCurvePointInfoWdg && !m_pUi->actionPointInfo->isChecked())
            m_pCurvePointInfoWdg->hide();
    } else {
        // The slope panel stays open while the point info widget is in use. isHidden() tells
        // whether the widget itself was hidden, so it stays false when merely a parent is not on
        // screen.
        if (!m_pCurvePointInfoWdg || m_pCurvePointInfoWdg->isHidden())
            m_pUi->wdgSlope->hide();
        activeLastSlopeMarker(false);
    }
    m_pSlopeViewer->setVisible(bShow);
    replot();
}

void CurveWindow::onCheckSlope(bool bCheck)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    // With a curve selected, slope and zoom exclude each other: this slot switches zoom off before
    // the markers are activated, and onCheckZoom() does the reverse.
    if (bCheck && m_pUi->actionZoom->isChecked() && m_pSelectedCurveData) {
        m_pUi->actionZoom->setChecked(false);
        m_pUi->chartViewer->enableAllZoom(false);
    }
    showSlopeTools(bCheck);
}

void CurveWindow::onCheckZoom(bool bcheck)
{
    if (bcheck && m_pUi->actionCurveSlope->isChecked() && m_pSelectedCurveData) {
        qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
        m_pUi->actionCurveSlope->setChecked(false);
        showSlopeTools(false);
    }
    // Runs for both states, and after the slope tool has been put away, so the zoomers are not
    // enabled while the slope markers are still active.
    m_pUi->chartViewer->enableAllZoom(bcheck);
}

QAction* CurveWindow::slopeAction() const
{
    return m_pUi->actionCurveSlope;
}

void CurveWindow::onClear()
{
    // The markers are deactivated through m_pSelectedCurveData, so this has to run while the
    // selection is still set; with a null selection activeLastSlopeMarker() returns before
    // reaching any marker.
    showSlopeTools(false);
    m_pUi->actionCurveSlope->setChecked(false);
    m_pUi->chartViewer->razZoom();
    m_pUi->chartViewer->enableAllZoom(false);
    m_pUi->actionZoom->setChecked(false);
}

void CurveWindow::activeLastSlopeMarker(bool bActive)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "start";
    if (!m_pSelectedCurveData) {
        qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "no selected curve";
        m_pUi->actionCurveSlope->setChecked(false);
        return;
    }
    // Reaches the selected curve at the current step only; activeSlopeMarkers() does the same for
    // the whole curve map.
    for (int type : slopeWalkTypes(getCurveIndex(), SlopeWalk::Switch))
        m_pSelectedCurveData->activeSlopeMarker(slopeToolCurveType(type), m_iCurrentStep, bActive, false);
}

void CurveWindow::activeSlopeMarkers(bool bActive)
{
    // The curve index is the window's, not the curve's, so one list serves every entry of the map.
    const QList<int> types = slopeWalkTypes(getCurveIndex(), SlopeWalk::Switch);
    for (CurveData* pCurveData : qAsConst(m_mapCurveData)) {
        if (!pCurveData)
            continue;
        for (int type : types)
            pCurveData->activeSlopeMarker(slopeToolCurveType(type), m_iCurrentStep, bActive, false);
    }
}

void CurveWindow::resetSlopeMarker()
{
    if (!m_pUi->actionCurveSlope->isChecked())
        return;
    // The curve comes from the step combo, not from m_pSelectedCurveData, so a reset needs no
    // selection, but it does need the slope action checked.
    CurveData* pCurveData = stepComboCurveData();
    if (!pCurveData)
        return;
    for (int type : slopeWalkTypes(getCurveIndex(), SlopeWalk::Reset)) {
        if (CurveItem* pItem = pCurveData->getCurveItem(slopeToolCurveType(type), m_iCurrentStep))
            pItem->resetSlopeMarker();
    }
}

void CurveWindow::updateSlopeMarker()
{
    // The signal carries no arguments, so the item is taken from sender(). Called directly rather
    // than through a signal, this slot finds no sender and returns.
    auto* pSender = qobject_cast<CurveItem*>(sender());
    if (!pSender) {
        qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "cut";
        return;
    }
    // Searches for the type number under which the sender is stored, since the slope viewer is
    // addressed by type. Comparing with the non-null pSender also rules out types without an item,
    // and a sender that belongs to another curve or step matches nothing.
    for (int type = 0; type <= 11; ++type) {
        CurveItem* pItem = getSelectedCurveItem(slopeToolCurveType(type));
        if (pItem == pSender && pItem->isCurveVisible())
            m_pSlopeViewer->updateSlopeMarkers(type, pItem->getSlopeDeltaX(), pItem->getSlopeDeltaY());
    }
}

void CurveWindow::updateSlopeMarkers(CurveData* pCurveData)
{
    if (!pCurveData)
        return;
    const int step = stepComboStep();
    for (int type : slopeWalkTypes(getCurveIndex(), SlopeWalk::Table)) {
        CurveItem* pItem = pCurveData->getCurveItem(slopeToolCurveType(type), step);
        if (pItem && pItem->isCurveVisible())
            m_pSlopeViewer->updateSlopeMarkers(type, pItem->getSlopeDeltaX(), pItem->getSlopeDeltaY());
    }
}

void CurveWindow::updateAllSlopeMarker()
{
    if (!m_pSelectedCurveData)
        return;
    for (CurveData* pCurveData : qAsConst(m_mapCurveData))
        updateSlopeMarkers(pCurveData);
}

void CurveWindow::initZoomers()
{
    replot();
    const int index = getCurveIndex();
    // Past this check the index is 0, 1 or 2, so one of the two branches below is certain to set
    // first.
    if (index < 0 || index > 2)
        return;
    ChartViewer* viewer = m_pUi->chartViewer;
    Zoomer* first = nullptr;
    if (index == 2) {
        first = viewer->addZoomer(8, 0);
        viewer->addZoomer(9, 1);
        viewer->addZoomer(9, 2);
        viewer->addZoomer(9, 4);
        viewer->addZoomer(9, 5);
    } else {
        first = viewer->addZoomer(9, 0);
    }
    // Only the first zoomer gets this mode, which shows the tracker text just while a selection is
    // being made.
    first->setTrackerMode(QwtPicker::ActiveOnly);
}

CurveItem* CurveWindow::getSelectedCurveItem(eCurveType type)
{
    // The same bounds, 0 to 11, as the loop in updateSlopeMarker(); a larger type number needs
    // both changed.
    if (static_cast<int>(type) > 11 || static_cast<int>(type) < 0)
        return nullptr;
    CurveData* pCurveData = stepComboCurveData();
    if (!pCurveData)
        return nullptr;
    return pCurveData->getCurveItem(type, m_iCurrentStep);
}

CurveItem* CurveWindow::getMainCurveItem(CurveData* pCurveData, double& xMin, double& xMax)
{
    // On a null result xMin and xMax may be left untouched, so callers must test the pointer
    // before using the range.
    if (!pCurveData)
        return nullptr;
    const auto item = [&](int type) { return pCurveData->getCurveItem(slopeToolCurveType(type), m_iCurrentStep); };
    const auto range = [](CurveItem* pItem, double& left, double& right) {
        const QRectF rect = pItem->boundingRect();
        left = rect.left();
        right = rect.left() + rect.width();
    };
    switch (getCurveIndex()) {
    case 0:
    case 1: {
        CurveItem* pItem = item(getCurveIndex() == 0 ? 2 : 7);
        if (pItem)
            range(pItem, xMin, xMax);
        return pItem;
    }
    case 2: {
        CurveItem* pAngle = item(0);
        if (!pAngle)
            return nullptr;
        range(pAngle, xMin, xMax);
        // Widens the range to cover the other curves. If type 0 spans 0 to 360 and type 5 spans
        // -10 to 300, the result is -10 to 360. Missing types are skipped, but without type 0
        // there is no result at all.
        for (int type : {5, 1, 4, 8, 9, 6}) {
            if (CurveItem* pItem = item(type)) {
                double left = 0.0;
                double right = 0.0;
                range(pItem, left, right);
                xMin = qMin(xMin, left);
                xMax = qMax(xMax, right);
            }
        }
        return pAngle;
    }
    default:
        return nullptr;
    }
}

void CurveWindow::createViewerProjectionLine()
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    if (m_mapCurveData.isEmpty())
        return;
    double xMin = 0.0;
    double xMax = 0.0;
    // The first curve is the reference: if it has no main item no line is built, whereas later
    // curves without one are logged and skipped.
    CurveItem* pReference = getMainCurveItem(m_mapCurveData.first(), xMin, xMax);
    if (!pReference) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << " pCurve is NULL !";
        return;
    }
    int count = static_cast<int>(pReference->dataSize());
    int n = 1;
    for (auto it = std::next(m_mapCurveData.constBegin()); it != m_mapCurveData.constEnd(); ++it) {
        double left = 0.0;
        double right = 0.0;
        CurveItem* pItem = getMainCurveItem(it.value(), left, right);
        if (!pItem) {
            qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Unavailable curve";
            continue;
        }
        // The line takes the union of the ranges and the largest point count: 0 to 100 with 50
        // points and 20 to 150 with 80 points give 0 to 150 with 80 points.
        xMin = qMin(xMin, left);
        xMax = qMax(xMax, right);
        count = qMax(count, static_cast<int>(pItem->dataSize()));
        ++n;
    }
    QVector<double> xValues(qMax(count, 0));
    if (count > 0) {
        xValues[0] = xMin;
        const double stepWidth = (xMax - xMin) / count;
        // With one usable curve the line reuses its own x values, and count is then that curve's
        // size, so getX(i) stays in range. With several, whose points need not coincide, the
        // values are evenly spaced.
        for (int i = 1; i < count; ++i)
            xValues[i] = n > 1 ? xValues[i - 1] + stepWidth : pReference->getX(i);
    }
    const int xAxis = getCurveIndex() == 2 ? 8 : 9;
    m_pUi->chartViewer->createBaseCurve(xValues.data(), count, xAxis);
}

void CurveWindow::showCurveSlopeInViewer(CurveItem* pItem, const eCurveType& type, const bool& bVisible)
{
    qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__)
                         << QStringLiteral("item count %1").arg(m_pUi->chartViewer->itemList().size());
    // Comes before the null check, so the projection line is rebuilt even when there is no item to
    // connect.
    createViewerProjectionLine();
    if (!pItem)
        return;
    // This can run repeatedly for one item. Without UniqueConnection each call would add a
    // connection, and updateSlopeMarker() would run several times per signal.
    connect(pItem, &DisplayItem::updateSlopMarkersValues, this, &CurveWindow::updateSlopeMarker, Qt::UniqueConnection);
    if (bVisible)
        m_pSlopeViewer->showCurveRows(type, pItem);
}
