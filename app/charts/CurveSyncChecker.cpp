/*
 * Compares the curve data of a window with each other and collects, as texts, what keeps their
 * curves from being aligned. One check measures the step lists against the longest of them, the
 * other looks up the markers of a kind on the items of a view; both also log what they find.
 * hasFindings and syncWarningText read the collected texts, so resetFindings has to run between
 * two unrelated rounds of checks.
 */
#include "charts/CurveSyncChecker.h"

#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "charts/CurveMarkers.h"
#include "charts/CurveWindowDB.h"
#include "utils/AppLog.h"
#include "widgets/ScrollMessageBox.h"

namespace {

const char* const kCurveSyncCheckerUnit = "CurveSyncChecker";

// Kind -1 walks the rows in this order, which is also the order of the labels in a finding. A new
// kind needs a row here and a case in markerLabel, else its label comes out empty.
const CurveSyncChecker::SyncMarker kCurveSyncCheckerMarkers[] = {
    {1, "mntrMarker_MSTOP", true, 34, "DCT_MOT_MOTOR_STOP"},
    {2, "ctrlMarker_TATP", false, 4, "DCT_MOT_TORQUE_PEAK"},
    {3, "mntrMarker_ATH", true, 5, "DCT_MOT_ANGLE_THRESHOLD"},
};

} // namespace

CurveSyncChecker::CurveSyncChecker(CurveWindowDB* window) : QObject(nullptr), m_pCurveWindow(window) {}

const CurveSyncChecker::SyncMarker* CurveSyncChecker::syncMarker(int kind)
{
    for (const SyncMarker& marker : kCurveSyncCheckerMarkers)
        if (marker.kind == kind)
            return &marker;
    return nullptr;
}

QList<eCurveType> CurveSyncChecker::viewCurveTypes(int view)
{
    switch (view) {
    case 0:
        return {CURVE_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_ANGLE};
    case 1:
        return {CURVE_TORQUE_BY_OVERALL_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_OVERALL_ANGLE};
    case 2:
        return {CURVE_ANGLE_BY_TIME,
                CURVE_TORQUE_BY_TIME,
                CURVE_ADDITIONAL_ANGLE_BY_TIME,
                CURVE_ADDITIONAL_TORQUE_BY_TIME,
                CURVE_CURRENT_BY_TIME,
                CURVE_SPEED_BY_TIME,
                CURVE_TORQUE_RATE};
    default:
        return {};
    }
}

QString CurveSyncChecker::markerLabel(int kind)
{
    switch (kind) {
    case 1:
        return tr("DCT_MOT_MOTOR_STOP");
    case 2:
        return tr("DCT_MOT_TORQUE_PEAK");
    case 3:
        return tr("DCT_MOT_ANGLE_THRESHOLD");
    default:
        return QString();
    }
}

// Two passes: the first picks the reference, the second compares each list with it, numbers and
// order included. With the lists 0 1, then 0 1 2, then 0 1 3, the reference is 0 1 2 and the first
// and third results are named.
bool CurveSyncChecker::checkStepsConsistancy(const QMap<QString, CurveData*>& curves)
{
    // The reference: the first of the longest step lists, and only when there is more than one curve data.
    QList<int> reference;
    if (curves.size() > 1) {
        bool found = false;
        for (CurveData* data : curves) {
            if (data == nullptr)
                continue;
            const QList<int> steps = data->getStepNumbers();
            // Strictly longer, so of two lists of equal length the one with the earlier map key
            // stays the reference.
            if (!found || steps.size() > reference.size()) {
                reference = steps;
                found = true;
            }
        }
    }
    bool consistent = true;
    for (auto it = curves.constBegin(); it != curves.constEnd(); ++it) {
        CurveData* data = it.value();
        if (data == nullptr) {
            // A null entry ends the check at once; names appended before it stay in the list.
            m_strStepsMessage = QStringLiteral("Missing curveData.");
            APP_CRITICAL(kCurveSyncCheckerUnit, QStringLiteral("missing curveData"));
            return false;
        }
        if (data->getStepNumbers() == reference)
            continue;
        m_lstResultsWithOtherSteps.append(data->m_strName);
        APP_DEBUG(kCurveSyncCheckerUnit, QStringLiteral("result name") + data->m_strName + QStringLiteral(" Cid")
                                             + QString::number(data->m_iColorIndex));
        consistent = false;
    }
    // Names from earlier calls are kept until a consistent call or resetFindings empties the list;
    // the steps message is not touched here.
    if (consistent)
        m_lstResultsWithOtherSteps.clear();
    return consistent;
}

bool CurveSyncChecker::checkEventMarkersConsistancy(const QMap<QString, CurveData*>& curves, int kind, int view,
                                                    int step)
{
    // Unlike the step names, this list holds the findings of the latest call alone, even when that
    // call checks nothing.
    m_lstMissingMarkers.clear();
    if (kind == 0)
        return true;
    // Stays empty for a kind outside the table; then no item lacks anything and the check passes.
    QList<const SyncMarker*> markers;
    if (kind == -1) {
        for (const SyncMarker& marker : kCurveSyncCheckerMarkers)
            markers.append(&marker);
    } else if (const SyncMarker* marker = syncMarker(kind)) {
        markers.append(marker);
    }
    if (curves.isEmpty())
        return true;
    const QList<eCurveType> types = viewCurveTypes(view);
    bool consistent = true;
    for (CurveData* data : curves) {
        if (data == nullptr)
            continue;
        // A view without curve types is logged but does not make the check fail.
        if (types.isEmpty()) {
            APP_WARNING(kCurveSyncCheckerUnit, QStringLiteral("Unknown type"));
            continue;
        }
        for (eCurveType type : types) {
            // A result that has no item of this type at the step is passed over, not reported.
            CurveItem* item = data->getCurveItem(type, step);
            if (item == nullptr)
                continue;
            // Grows to the result name with the missing labels in brackets, such as R1 (A, B), and
            // is dropped when none is missing.
            QString text = data->m_strName + QStringLiteral(" (");
            bool missing = false;
            for (const SyncMarker* marker : markers) {
                const bool applies = marker->monitoring ? CurveMarkers::getIsMntrMarkersCurveTypeApply(
                                         static_cast<Hrte_MntrMarker_et>(marker->markerId),
                                         static_cast<eCurveType>(item->getType()))
                                                        : CurveMarkers::getIsCtrlMarkersCurveTypeApply(
                                                            static_cast<Hrte_CtrlMarker_et>(marker->markerId),
                                                            static_cast<eCurveType>(item->getType()));
                // A marker counts as missing when it applies to the item's curve type and the item
                // has none of that name.
                if (item->findMarker(QString::fromLatin1(marker->markerName)) != nullptr || !applies)
                    continue;
                if (missing)
                    text += QStringLiteral(", ");
                text += markerLabel(marker->kind);
                missing = true;
            }
            text += QLatin1Char(')');
            if (missing) {
                m_lstMissingMarkers.append(text);
                APP_WARNING(kCurveSyncCheckerUnit, QStringLiteral("Missing marker in result: ") + text);
                consistent = false;
            }
        }
    }
    return consistent;
}

bool CurveSyncChecker::hasFindings() const
{
    return !m_strStepsMessage.isEmpty() || !m_lstResultsWithOtherSteps.isEmpty() || !m_lstMissingMarkers.isEmpty();
}

void CurveSyncChecker::resetFindings()
{
    m_strStepsMessage = QString();
    m_lstResultsWithOtherSteps.clear();
    m_lstMissingMarkers.clear();
}

QString CurveSyncChecker::syncWarningText() const
{
    if (!hasFindings())
        return QStringLiteral("Error: No Data to display.");
    // Up to three parts follow each other; a line break goes in before a heading when text already
    // stands above it.
    QString text = m_strStepsMessage;
    if (!m_lstResultsWithOtherSteps.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("DCT_MOT_LESS_STEPS_IN_RESULTS") + QLatin1Char('\n');
        for (const QString& name : m_lstResultsWithOtherSteps)
            text += name + QLatin1Char(' ');
    }
    if (!m_lstMissingMarkers.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("DCT_MOT_EVENT_MARKERS_MISSING_MSG") + QLatin1Char('\n');
        for (const QString& entry : m_lstMissingMarkers)
            text += entry + QLatin1Char('\n');
    }
    return text;
}

void CurveSyncChecker::displaySyncWarning()
{
    ScrollMessageBox::warning(m_pCurveWindow, tr("DCT_MOT_SYNCHRONISATION_UNAVAILABLE_DATA_CNST"), syncWarningText(),
                              QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

#include "moc_CurveSyncChecker.cpp"
