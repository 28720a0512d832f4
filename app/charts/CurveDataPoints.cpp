// CurveData's point information and curve appearance: the values of a picked point, the pen width of the main
// curves, the curve type of an item, point and title queries and the curve's comment.
#include "charts/CurveData.h"

#include "charts/CurveItem.h"
#include "utils/AppLog.h"

#include <QPen>

void CurveData::displayData(int iPosition, int iDisplayedCurve)
{
    // The item is known only through the signal that started the slot. Called as a plain function,
    // sender() is null and nothing is displayed.
    auto* item = qobject_cast<CurveItem*>(sender());
    if (!item) {
        APP_WARNING(kLogUnit, QStringLiteral("Can't extract/display data"));
        return;
    }
    // The title the item shows (set again on each language change) and its colour.
    const QString title = item->title().text();
    const QColor colour = item->getColor();
    // These values are sent on if no point is read, as happens for a type outside the list below,
    // such as the torque rate. The signal is emitted in that case too.
    double dX = -1.0;
    double dY = -1.0;
    switch (iDisplayedCurve) {
    case CURVE_ANGLE_BY_TIME:
    case CURVE_TORQUE_BY_TIME:
    case CURVE_TORQUE_BY_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_ANGLE:
    case CURVE_ADDITIONAL_TORQUE_BY_TIME:
    case CURVE_ADDITIONAL_ANGLE_BY_TIME:
    case CURVE_TORQUE_BY_OVERALL_ANGLE:
    case CURVE_CURRENT_BY_TIME:
    case CURVE_SPEED_BY_TIME:
    case CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE:
        item->getPoint(iPosition, dX, dY);
        break;
    default:
        APP_WARNING(kLogUnit, QStringLiteral("Unmanaged type of curve"));
        break;
    }
    emit sg_displayCurveInformations(title, iDisplayedCurve, colour, dX, dY);
}

void CurveData::setCurvesWidth(int width)
{
    for (CurveItem* item : m_pCurveItems) {
        if (!item)
            continue;
        // pen() is changed on a copy and set again, which keeps colour and style. Only the items
        // of the whole curve are visited, not those of the steps.
        QPen pen = item->pen();
        APP_DEBUG(kLogUnit, QStringLiteral("pen width=%1").arg(pen.width()));
        pen.setWidth(width);
        item->setPen(pen);
    }
}

int CurveData::getCurveType(CurveItem* pItem) const
{
    for (int type = 0; type < kCurveSetSize; ++type)
        if (m_pCurveItems[type] == pItem)
            return type;
    // kCurveSetSize is one past the last valid type and means not found, so callers have to test
    // for it before using the result as an index.
    return kCurveSetSize;
}

int CurveData::getStepCurveType(CurveItem* pItem, const int& iStep) const
{
    // constFind does not add a set for an unknown step, which the subscript operator would do.
    const auto step = m_mapStepCurves.constFind(iStep);
    if (step == m_mapStepCurves.cend())
        return kCurveSetSize;
    for (int type = 0; type < kCurveSetSize; ++type)
        if (step->pCurveItems[type] == pItem)
            return type;
    return kCurveSetSize;
}

// dX and dY are both input and output: with a type out of range or an empty slot, the caller's own
// values come back unchanged, also in the returned point.
QPointF CurveData::getCurvePoint(int iIndex, eCurveType type, double& dX, double& dY)
{
    if (static_cast<unsigned>(type) < static_cast<unsigned>(kCurveSetSize))
        if (CurveItem* item = m_pCurveItems[type])
            item->getPoint(iIndex, dX, dY);
    return QPointF(dX, dY);
}

QPointF CurveData::getItemPoint(int iIndex, CurveItem* pItem, double& dX, double& dY)
{
    if (pItem)
        pItem->getPoint(iIndex, dX, dY);
    return QPointF(dX, dY);
}

QStringList CurveData::getAxisTitles() const
{
    QStringList titles;
    for (CurveItem* item : m_pCurveItems) {
        if (!item)
            continue;
        // Each title is listed once, in the order of the curve types and with x before y, so
        // curves that share an axis title add it a single time.
        for (const QString& title : {item->getXTitle(), item->getYTitle()})
            if (!titles.contains(title))
                titles.append(title);
    }
    return titles;
}

QString CurveData::getComment() const
{
    return m_strComment;
}
