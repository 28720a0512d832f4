/*
 * Turns per-sample marker ids into labelled Qwt markers on a set of curve items, and finds those
 * markers again through their keys. Creation writes name, sample index and id into the key;
 * showing, hiding and relabelling walk the items, pick the keys of one family by a word in the
 * name and read the id back from the third part. Category, label and applicability come from the
 * shared tables, which the constructor sets up. The two display arrays are the only state of an
 * object: a change of visibility is stored there, and new markers start from it.
 */
#include "charts/CurveMarkers.h"

#include "charts/AxisLabelMarker.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkerTables.h"
#include "charts/CurveSeriesData.h"
#include "charts/StepCurveData.h"
#include "utils/FunctionName.h"

#include <QApplication>
#include <QDebug>
#include <QFont>

#include <qwt_symbol.h>
#include <qwt_text.h>

#include <algorithm>

namespace {

// A curve set passed in as CurveItem** must have this many entries, as the loops index it up to
// this size without a length; a null entry is skipped.
constexpr int kMarkerCurveSetSize = CurveMarkerIds::kCurveTypeCount;
// Looked for as a case-sensitive substring of the whole key, so an identifier name must contain
// the word of its family for its markers to be found again.
const char* const kCtrlMarkerFamily = "ctrlMarker";
const char* const kMntrMarkerFamily = "mntrMarker";

// Indexed by eCurveType, so the order has to follow that enumeration; an entry too few would still
// compile and leave a null pointer at the end.
const char* const kMarkerCurveTypeNames[kMarkerCurveSetSize] = {
    "CURVE_ANGLE_BY_TIME",
    "CURVE_TORQUE_BY_TIME",
    "CURVE_TORQUE_BY_ANGLE",
    "CURVE_ADDITIONAL_TORQUE_BY_ANGLE",
    "CURVE_ADDITIONAL_TORQUE_BY_TIME",
    "CURVE_ADDITIONAL_ANGLE_BY_TIME",
    "CURVE_TORQUE_RATE",
    "CURVE_TORQUE_BY_OVERALL_ANGLE",
    "CURVE_CURRENT_BY_TIME",
    "CURVE_SPEED_BY_TIME",
    "CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE",
    "CURVE_POSITION_BY_TIME",
};

// The label of a marker: its text on the pale yellow background, in the application's font at 10 points.
QwtText curveMarkerLabel(const QString& text, const QColor& colour)
{
    QwtText label(text, QwtText::AutoText);
    QFont font(QApplication::font().family());
    font.setPointSize(10);
    label.setFont(font);
    label.setColor(colour);
    label.setBackgroundBrush(QBrush(QColor(255, 250, 174, 255), Qt::SolidPattern));
    return label;
}

// The keys of a curve item's markers of one family (controller or monitoring).
QStringList markerFamilyKeys(const CurveItem* item, const char* family)
{
    QStringList keys;
    // The matching keys are copied to a list of their own, so a caller can alter the item's
    // markers while it goes through them.
    const QList<QString> all = item->getMarkers().keys();
    for (const QString& key : all) {
        if (key.contains(QLatin1String(family), Qt::CaseSensitive))
            keys.append(key);
    }
    return keys;
}

// The marker id of a key "<name>;<index>;<id>", false when the key has fewer than three parts.
bool markerIdOf(const QString& key, uint& id)
{
    // Empty parts are kept so that the id stays at position 2 when the name is empty: ";7;236"
    // gives "", "7" and "236".
    const QStringList parts = key.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() <= 2)
        return false;
    // Text that is not a number converts to 0, and the key still counts as having an id.
    id = parts.at(2).toUInt();
    return true;
}

// The unshifted sample of an item at index, the last one past the end.
void markerSamplePoint(CurveItem* item, int index, double& x, double& y)
{
    // An index past the end is pulled back: 120 with 100 samples reads sample 99. Without a series
    // or samples the item is asked for index 0. The index must not be negative, as only the upper
    // end is limited.
    const int count = item->series() ? static_cast<int>(item->series()->size()) : 0;
    const int at = count > 0 ? std::min(index, count - 1) : 0;
    x = item->getX(at);
    y = item->getY(at);
}

// The table answers for one family of markers: the controller one when bCtrl, the monitoring one otherwise.
bool isFamilyMarkerId(bool bCtrl, qint64 id)
{
    // The id is taken as 64 bits so that a large unsigned value is judged as it is; callers narrow
    // it to int only after this check has passed.
    return bCtrl ? isCtrlMarkerId(id) : isMntrMarkerId(id);
}

bool familyMarkerApplies(bool bCtrl, int marker, int type)
{
    return bCtrl ? ctrlMarkerApplies(marker, type) : mntrMarkerApplies(marker, type);
}

// The tables answer 0 for an unknown id, which is also a real category, so isFamilyMarkerId has to
// be asked first where the id comes from a curve.
int familyMarkerCategory(bool bCtrl, int marker)
{
    return bCtrl ? ctrlMarkerCategory(marker) : mntrMarkerCategory(marker);
}

QString familyMarkerLabel(bool bCtrl, uint id)
{
    return bCtrl ? getCtrlMarkerLabel(static_cast<Hrte_CtrlMarker_et>(id))
                 : getMntrMarkerLabel(static_cast<Hrte_MntrMarker_et>(id));
}

QString familyMarkerName(bool bCtrl, uint id)
{
    return bCtrl ? getCtrlMarkerName(static_cast<Hrte_CtrlMarker_et>(id))
                 : getMntrMarkerName(static_cast<Hrte_MntrMarker_et>(id));
}

// Calls visit(item, key, id) for every marker of one family on a curve set; a key without an id is logged
// as coming from caller and skipped.
template <typename Visit>
void forEachFamilyMarker(CurveItem** ppCurveItems, bool bCtrl, const char* caller, Visit visit)
{
    const char* family = bCtrl ? kCtrlMarkerFamily : kMntrMarkerFamily;
    for (int type = 0; type < kMarkerCurveSetSize; ++type) {
        CurveItem* item = ppCurveItems[type];
        if (!item)
            continue;
        for (const QString& key : markerFamilyKeys(item, family)) {
            uint id = 0;
            if (!markerIdOf(key, id)) {
                qCritical().noquote() << getShortFunctionName(caller) << "incorrect marker id.";
                continue;
            }
            visit(item, key, id);
        }
    }
}

// Shows or hides the markers of one category of a family on a curve set.
void setFamilyCategoryVisibility(CurveItem** ppCurveItems, bool bCtrl, int category, bool bVisible, const char* caller)
{
    forEachFamilyMarker(ppCurveItems, bCtrl, caller, [&](CurveItem* item, const QString& key, uint id) {
        if (isFamilyMarkerId(bCtrl, id) && familyMarkerCategory(bCtrl, static_cast<int>(id)) == category)
            item->setMarkerVisibility(key, bVisible);
    });
}

// Used with signed and unsigned arrays: widening to 64 bits keeps -1 as -1 and 4294967295 as it
// is, and both then fail the table test. Categories are added to what displayTypes already holds,
// so one set can gather several arrays.
template <typename Id>
void addMarkerDisplayTypes(const Id* markers, int count, eCurveType type, QSet<int>& displayTypes, bool bCtrl)
{
    if (!markers)
        return;
    for (int i = 0; i < count; ++i) {
        const qint64 id = static_cast<qint64>(markers[i]);
        // 0 stands for a sample without marker; it lies inside the tables, so the test below would
        // let it through.
        if (id == 0)
            continue;
        // The ids come from stored curves: one outside the tables has no category.
        if (!isFamilyMarkerId(bCtrl, id))
            continue;
        const int marker = static_cast<int>(id);
        if (!familyMarkerApplies(bCtrl, marker, type))
            continue;
        displayTypes.insert(familyMarkerCategory(bCtrl, marker));
    }
}

} // namespace

CurveMarkers::CurveMarkers()
{
    std::fill(std::begin(m_bCtrlMarkersDisplay), std::end(m_bCtrlMarkersDisplay), false);
    std::fill(std::begin(m_bMntrMarkersDisplay), std::end(m_bMntrMarkersDisplay), false);
    setupMarkerTables();
}

// Every known id yields one marker on each non-null item whose curve type applies: id 5 at sample
// 57, with three items present and all entries true, gives three markers with keys ending in
// ";57;5". Markers from an earlier call are not removed here.
void CurveMarkers::generateCurveMarkers(uint* puiCtrlMarkers, uint* puiMntrMarkers, CurveItem** ppCurveItems,
                                        int iNbPoints)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "count=" << iNbPoints;
    if (iNbPoints <= 0 || !ppCurveItems)
        return;
    int iSkipped = 0;
    const auto addFamily = [&](const uint* puiMarkers, bool bCtrl) {
        if (!puiMarkers)
            return;
        for (int i = 0; i < iNbPoints; ++i) {
            const uint id = puiMarkers[i];
            if (id == 0)
                continue;
            if (!isFamilyMarkerId(bCtrl, id)) {
                ++iSkipped;
                continue;
            }
            const int marker = static_cast<int>(id);
            for (int type = 0; type < kMarkerCurveSetSize; ++type) {
                if (!familyMarkerApplies(bCtrl, marker, type) || !ppCurveItems[type])
                    continue;
                const int category = familyMarkerCategory(bCtrl, marker);
                // The category indexes the display array without a range check, so the tables must
                // hold only categories below the family's count.
                const bool bVisible = bCtrl ? m_bCtrlMarkersDisplay[category] : m_bMntrMarkersDisplay[category];
                createMarkerToCurve(ppCurveItems[type], familyMarkerLabel(bCtrl, id), familyMarkerName(bCtrl, id), id,
                                    bVisible, i);
            }
        }
    };
    addFamily(puiCtrlMarkers, true);
    addFamily(puiMntrMarkers, false);
    if (iSkipped > 0)
        qWarning().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "unknown marker ids skipped:" << iSkipped;
}

// Both arrays must hold iNbPoints entries. Reading int through uint is allowed by the language's
// aliasing rules, and -1 becomes 4294967295.
void CurveMarkers::generateStepCurveMarkers(StepCurveData& stepCurve)
{
    // The step's ids are stored signed; a negative one reads as an id past the tables and is skipped.
    generateCurveMarkers(reinterpret_cast<uint*>(stepCurve.piCtrlMarkers),
                         reinterpret_cast<uint*>(stepCurve.piMntrMarkers), stepCurve.pCurveItems, stepCurve.iNbPoints);
}

void CurveMarkers::createMarkerToCurve(CurveItem* pCurveItem, const QString& strLabel, const QString& strName,
                                       uint uiMarkerId, bool bVisible, const int& iIndex)
{
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__);
    if (!pCurveItem)
        return;
    // The null test comes first so that nothing is allocated without an item to take it. addMarker
    // receives the pointer, and nothing here deletes it.
    auto* marker = new AxisLabelMarker();
    const QBrush black(Qt::black, Qt::SolidPattern);
    const QPen pen(black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    marker->setSymbol(new QwtSymbol(QwtSymbol::Cross, black, pen, QSize(20, 20)));
    marker->setLabelAlignment(Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignVCenter);
    // The text has the colour of the curve until retranslate replaces the label by a black one.
    marker->setLabel(curveMarkerLabel(strLabel, pCurveItem->pen().color()));
    double x = 0.0;
    double y = 0.0;
    markerSamplePoint(pCurveItem, iIndex, x, y);
    marker->setValue(x, y);
    // markerIdOf splits this at the semicolons and takes the third part, so the name must not
    // contain one. The index tells apart two events with the same id on one item.
    const QString key = strName + QLatin1Char(';') + QString::number(iIndex) + QLatin1Char(';')
                        + QString::number(uiMarkerId);
    pCurveItem->addMarker(key, marker, bVisible);
}

void CurveMarkers::setCtrlMarkerVisibility(CurveItem** ppCurveItems, Enum_DisplayCurveCtrlMarker eCategory,
                                           bool bVisible)
{
    // Stored even without a curve set, so a category can be chosen before any marker exists; an
    // out-of-range category is not stored.
    if (eCategory >= 0 && eCategory < CurveMarkerIds::kCtrlCategoryCount)
        m_bCtrlMarkersDisplay[eCategory] = bVisible;
    if (ppCurveItems)
        setFamilyCategoryVisibility(ppCurveItems, true, eCategory, bVisible, __PRETTY_FUNCTION__);
}

void CurveMarkers::setMntrMarkerVisibility(CurveItem** ppCurveItems, Enum_DisplayCurveMntrMarker eCategory,
                                           bool bVisible)
{
    if (eCategory >= 0 && eCategory < CurveMarkerIds::kMntrCategoryCount)
        m_bMntrMarkersDisplay[eCategory] = bVisible;
    if (ppCurveItems)
        setFamilyCategoryVisibility(ppCurveItems, false, eCategory, bVisible, __PRETTY_FUNCTION__);
}

void CurveMarkers::applyMarkersVisibility(CurveItem** ppCurveItems)
{
    // Each setter writes back the value it was given from the array, so the stored state does not
    // change; each call walks the whole curve set once.
    for (int category = DISPLAY_MNTR_TORQUE_MIN; category < CurveMarkerIds::kMntrCategoryCount; ++category)
        setMntrMarkerVisibility(ppCurveItems, static_cast<Enum_DisplayCurveMntrMarker>(category),
                                m_bMntrMarkersDisplay[category]);
    for (int category = DISPLAY_CTRL_FINAL_ANGLE; category < CurveMarkerIds::kCtrlCategoryCount; ++category)
        setCtrlMarkerVisibility(ppCurveItems, static_cast<Enum_DisplayCurveCtrlMarker>(category),
                                m_bCtrlMarkersDisplay[category]);
}

void CurveMarkers::retranslate(CurveItem** ppCurveItems)
{
    if (!ppCurveItems)
        return;
    const QColor black(0, 0, 0, 255);
    for (const bool bCtrl : {true, false}) {
        // The text is derived anew from the id in the key, so the key, the position and the
        // visibility stay as they are. value() gives null for a key that is not there.
        const auto relabel = [&](CurveItem* item, const QString& key, uint id) {
            if (QwtPlotMarker* marker = item->getMarkers().value(key))
                marker->setLabel(curveMarkerLabel(familyMarkerLabel(bCtrl, id), black));
        };
        forEachFamilyMarker(ppCurveItems, bCtrl, __PRETTY_FUNCTION__, relabel);
    }
}

bool CurveMarkers::getCtrlCategoryVisibility(Enum_DisplayCurveCtrlMarker eCategory) const
{
    return eCategory >= 0 && eCategory < CurveMarkerIds::kCtrlCategoryCount && m_bCtrlMarkersDisplay[eCategory];
}

bool CurveMarkers::getMntrCategoryVisibility(Enum_DisplayCurveMntrMarker eCategory) const
{
    return eCategory >= 0 && eCategory < CurveMarkerIds::kMntrCategoryCount && m_bMntrMarkersDisplay[eCategory];
}

bool CurveMarkers::getIsCtrlMarkersCurveTypeApply(Hrte_CtrlMarker_et eMarker, eCurveType eType)
{
    // Id 0 is refused although the tables contain it, because it means no marker. The upper bounds
    // are exclusive: with 34 controller ids, 33 passes and 34 is logged.
    if (eMarker < 1 || eMarker >= CurveMarkerIds::kCtrlMarkerCount || eType < 0
        || eType >= CurveMarkerIds::kCurveTypeCount) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Out of bond marker/curve values";
        return false;
    }
    return ctrlMarkerApplies(eMarker, eType);
}

bool CurveMarkers::getIsMntrMarkersCurveTypeApply(Hrte_MntrMarker_et eMarker, eCurveType eType)
{
    if (eMarker < 1 || eMarker >= CurveMarkerIds::kMntrMarkerCount || eType < 0
        || eType >= CurveMarkerIds::kCurveTypeCount) {
        qCritical().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << "Out of bond marker/curve values";
        return false;
    }
    return mntrMarkerApplies(eMarker, eType);
}

void CurveMarkers::getCtrlMarkersDisplayTypes(const uint* puiMarkers, int iCount, eCurveType eType,
                                              QSet<int>& displayTypes)
{
    addMarkerDisplayTypes(puiMarkers, iCount, eType, displayTypes, true);
}

void CurveMarkers::getCtrlMarkersDisplayTypes(const int* piMarkers, int iCount, eCurveType eType,
                                              QSet<int>& displayTypes)
{
    addMarkerDisplayTypes(piMarkers, iCount, eType, displayTypes, true);
}

void CurveMarkers::getMntrMarkersDisplayTypes(const uint* puiMarkers, int iCount, eCurveType eType,
                                              QSet<int>& displayTypes)
{
    addMarkerDisplayTypes(puiMarkers, iCount, eType, displayTypes, false);
}

void CurveMarkers::getMntrMarkersDisplayTypes(const int* piMarkers, int iCount, eCurveType eType,
                                              QSet<int>& displayTypes)
{
    addMarkerDisplayTypes(piMarkers, iCount, eType, displayTypes, false);
}

QStringList CurveMarkers::getMarkerApplyList(bool bCtrl, int iMarkerId)
{
    QStringList row;
    for (int type = 0; type < kMarkerCurveSetSize; ++type) {
        // An id outside the tables is not reported: the lookup is false for each type and the row
        // is twelve times "0".
        const bool bApplies = bCtrl ? ctrlMarkerApplies(iMarkerId, type) : mntrMarkerApplies(iMarkerId, type);
        row.append(bApplies ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return row;
}

QString CurveMarkers::getCurveTypeName(eCurveType eType)
{
    if (eType < 0 || eType >= kMarkerCurveSetSize)
        return QStringLiteral("unknown curve type");
    return QString::fromLatin1(kMarkerCurveTypeNames[eType]);
}

void CurveMarkers::traceMarkerApply()
{
    QString trace = QStringLiteral("marker num;marker name;");
    for (int type = 0; type < kMarkerCurveSetSize; ++type)
        trace += getCurveTypeName(static_cast<eCurveType>(type)) + QLatin1Char(';');
    trace += QLatin1Char('\n');
    // One row per id of a family, from firstId; an id outside the family's categories has no name.
    const auto appendFamily = [&trace](bool bCtrl, int firstId, int idCount, int firstCategory, int categoryCount) {
        for (int id = firstId; id < idCount; ++id) {
            const int category = familyMarkerCategory(bCtrl, id);
            trace += QString::number(id) + QLatin1Char(';');
            // The label functions do not check their argument, so the category is tested here. A
            // label is still empty if retranslateMarkerCategories has not run.
            if (category >= firstCategory && category < categoryCount)
                trace += (bCtrl ? ctrlCategoryLabel(static_cast<Enum_DisplayCurveCtrlMarker>(category))
                                : mntrCategoryLabel(static_cast<Enum_DisplayCurveMntrMarker>(category)))
                         + QLatin1Char(';') + getMarkerApplyList(bCtrl, id).join(QLatin1Char(';'));
            else
                trace += QStringLiteral("No marker name.;");
            trace += QLatin1Char('\n');
        }
    };
    // Controller rows start at id 1 and monitoring rows at 0, so id 0 is listed for the second
    // family only.
    appendFamily(true, 1, CurveMarkerIds::kCtrlMarkerCount, DISPLAY_CTRL_FINAL_ANGLE,
                 CurveMarkerIds::kCtrlCategoryCount);
    appendFamily(false, 0, CurveMarkerIds::kMntrMarkerCount, DISPLAY_MNTR_TORQUE_MIN,
                 CurveMarkerIds::kMntrCategoryCount);
    qDebug().noquote() << getShortFunctionName(__PRETTY_FUNCTION__) << trace;
}
