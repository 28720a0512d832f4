// The thumbnail of the details dock: curve reads through the worker, the curve items kept per curve GUID, the
// range check against the spindle panel's limits, the axes and the redraw in other units.
#include "resultwindows/ResultsPanel.h"

#include "charts/ChartViewer.h"
#include "charts/CurveData.h"
#include "charts/CurveItem.h"
#include "curves/CurveType.h"
#include "database/StoredForms.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultwindows/ResultsPanelDetailsForm.h"
#include "resultwindows/ResultsPanelForm.h"
#include "resultwindows/ResultsPanelRules.h"
#include "resultwindows/SpindlePanel.h"
#include "utils/AppLog.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

// The unit name handed to APP_DEBUG with the messages of onCurveRead.
constexpr const char* kResultsPanelThumbnailUnit = "ResultsPanel";
// The plot's angle and torque axes.
constexpr int kResultsPanelAngleAxis = 9;
constexpr int kResultsPanelTorqueAxis = 0;

} // namespace

// Takes the curve's GUID as text, splits it into its two 64-bit halves and hands over to the
// overload below, whose result it returns.
bool ResultsPanel::createCurveData(QString cGUID, int spindle, int step, int iTuId, QByteArray psetMarkup,
                                   QDateTime& psetDate, Enum_SecondSensorMode eSecondSensorMode,
                                   Enum_SensorId eSecondSensorId)
{
    quint64 first = 0;
    quint64 second = 0;
    splitGUID(cGUID, first, second);
    return createCurveData(first, second, spindle, step, iTuId, psetMarkup, psetDate, eSecondSensorMode,
                           eSecondSensorId);
}

// Asks the worker for a curve whose PSet markup the caller already holds. The markup is
// uncompressed here and travels with the request, so no PSet read has to succeed: requestCurve
// gets false, and onCurveRead then ignores the PSet status of the reply. The result is true when a
// read was started, not when a curve was found.
bool ResultsPanel::createCurveData(qulonglong uiGUID1, qulonglong uiGUID2, int spindle, int step, int iTuId,
                                   QByteArray psetMarkup, QDateTime& psetDate, Enum_SecondSensorMode eSecondSensorMode,
                                   Enum_SensorId eSecondSensorId)
{
    Q_UNUSED(step)
    Q_UNUSED(psetDate)
    CurveWindowDBWorker::Request request;
    request.curveFirst = uiGUID1;
    request.curveSecond = uiGUID2;
    request.psetMarkup = uncompressMarkup(psetMarkup);
    request.toolId = spindle;
    request.result.tuId = iTuId;
    request.result.secondSensorMode = eSecondSensorMode;
    request.result.controlSensor = eSecondSensorId;
    return requestCurve(request, false);
}

// The one way into the worker for the reads of this panel. The request is taken by value because
// the key joined from both GUID halves is written into it before it is sent. Each accepted request
// leaves an entry in m_requestedCurves and raises m_iPendingCurves by one; onCurveRead undoes
// both, or clearThumbnails drops them all.
bool ResultsPanel::requestCurve(CurveWindowDBWorker::Request request, bool bNeedsPset)
{
    request.key = joinGUID(request.curveFirst, request.curveSecond);
    // A curve already kept or still on its way is not read again. Counting it a second time would
    // leave m_iPendingCurves above zero after its single reply, and the thumbnail would not be
    // drawn.
    if (m_qmThumbnailCurves.contains(request.key) || m_requestedCurves.contains(request.key))
        return false;
    // What onCurveRead needs to build the curve is remembered here; the token ties the entry to
    // this very request.
    CurveRequest pending;
    pending.spindle = request.toolId;
    pending.unitId = request.result.tuId;
    pending.mode = static_cast<Enum_SecondSensorMode>(request.result.secondSensorMode);
    pending.sensor = static_cast<Enum_SensorId>(request.result.controlSensor);
    pending.needsPset = bNeedsPset;
    pending.token = m_pCurveWorker->request(request);
    m_requestedCurves.insert(request.key, pending);
    ++m_iPendingCurves;
    return true;
}

// Requests the curve of the row's own spindle. With a PSet, its markup is read along with the
// curve and both must be found. Without one, the missing PSet is reported and the curve is read
// for result type 2 alone.
void ResultsPanel::createCurveThumbNails(const ResultToolRow& row)
{
    const CommonResultDataStruct* common = row.psCommonResultPart;
    if (common == nullptr)
        return;
    // value() gives a default-built entry for a spindle that the result does not have, and leaves
    // the map unchanged.
    const ToolDataStruct tool = common->mapToolData.value(row.iSpindleId);
    CurveWindowDBWorker::Request request;
    request.curveFirst = tool.curveGuidFirstPart;
    request.curveSecond = tool.curveGuidSecondPart;
    request.toolId = row.iSpindleId;
    request.result.tuId = common->tuId;
    request.result.secondSensorMode = tool.secondSensorMode;
    request.result.controlSensor = tool.controlSensor;
    if (common->pPset != nullptr) {
        request.readPset = true;
        request.psetFirst = common->pPset->guidFirstPart;
        request.psetSecond = common->pPset->guidSecondPart;
        requestCurve(request, true);
        return;
    }
    // 2 is the warning bit for a result without an associated PSet.
    emit selectWarning(2);
    if (common->resultType == 2)
        requestCurve(request, false);
}

// The same requests for one spindle of a result, or for all its tools when spindle is -1. Three
// tools of a type 2 result without a PSet give three requests, so the drawing waits for the third
// reply; with type 1 they give none.
void ResultsPanel::createCurveThumbNails(CommonResultDataStruct& result, const int& spindle)
{
    QList<int> spindles;
    if (spindle == -1)
        spindles = result.mapToolData.keys();
    else
        spindles.append(spindle);
    // Sent before the loop, so that a result with many tools reports its missing PSet once.
    if (result.pPset == nullptr)
        emit selectWarning(2);
    for (int number : spindles) {
        const ToolDataStruct tool = result.mapToolData.value(number);
        CurveWindowDBWorker::Request request;
        request.curveFirst = tool.curveGuidFirstPart;
        request.curveSecond = tool.curveGuidSecondPart;
        request.toolId = number;
        request.result.tuId = result.tuId;
        request.result.secondSensorMode = tool.secondSensorMode;
        request.result.controlSensor = tool.controlSensor;
        if (result.pPset != nullptr) {
            request.readPset = true;
            request.psetFirst = result.pPset->guidFirstPart;
            request.psetSecond = result.pPset->guidSecondPart;
            requestCurve(request, true);
        } else if (result.resultType == 2) {
            requestCurve(request, false);
        }
    }
}

// Takes one reply of the worker, turns it into curve items and, when it was the last one awaited,
// has the thumbnail drawn. A failed or empty read still counts as answered, so one unreadable
// curve does not hold back the others.
void ResultsPanel::onCurveRead(const CurveWindowDBWorker::Reply& reply)
{
    const CurveWindowDBWorker::Request& request = reply.request;
    auto found = m_requestedCurves.find(request.key);
    // The key alone is not enough: after clearThumbnails the same curve may have been requested
    // again, and the late reply to the first request would then find the entry of the second. Its
    // token differs, so it is dropped without touching the counter.
    if (found == m_requestedCurves.end() || found->token != request.token || !m_pCurveWorker->isCurrent(reply))
        return; // a read of an earlier selection
    // Copied before the erase, which invalidates the iterator and the entry behind it.
    const CurveRequest pending = *found;
    m_requestedCurves.erase(found);
    m_iPendingCurves = std::max(0, m_iPendingCurves - 1);

    // When the PSet had to be read and was not found, the curve is left out even if its own read
    // succeeded. Only a failed read is logged here, a missing PSet is not.
    if (pending.needsPset && reply.psetStatus != CurveWindowDBWorker::READ_FOUND) {
        if (reply.psetStatus == CurveWindowDBWorker::READ_FAILED)
            APP_DEBUG(kResultsPanelThumbnailUnit,
                      QStringLiteral("SQL Error SELECT Pset_markup FROM PsetInfo_table WHERE Pset_GUID=:pGUID ")
                          + reply.errorText);
    } else if (reply.curveStatus == CurveWindowDBWorker::READ_FAILED) {
        APP_DEBUG(kResultsPanelThumbnailUnit,
                  QStringLiteral("SQL Error SELECT curve_markup FROM CurvesResults_table WHERE curve_GUID=:cGUID ")
                      + reply.errorText);
    } else if (reply.curveStatus == CurveWindowDBWorker::READ_NOT_FOUND || reply.curve.isEmpty()) {
        APP_DEBUG(kResultsPanelThumbnailUnit, QStringLiteral("No curve found"));
    } else {
        // Spindles count from 0 inside and from 1 in the curve's name: spindle 2 is named "3".
        CurveData data(QString::number(pending.spindle + 1), reply.curve, reply.psetMarkup, pending.spindle,
                       pending.unitId, pending.mode, pending.sensor, 0.0, nullptr, -1);
        QList<ThumbnailCurve> curves;
        // The torque curve comes first in the list, which updateBaseCurve and the type 2 branch of
        // showThumbnailRow rely on. Without it the loop ends at once, so an additional torque
        // curve is not kept alone.
        for (eCurveType type : {CURVE_TORQUE_BY_ANGLE, CURVE_ADDITIONAL_TORQUE_BY_ANGLE}) {
            CurveItem* source = data.createCurveCopy(-1, type, -1);
            if (source == nullptr)
                break;
            // Two separate copies: source stays off the plot and is what onUnitChange converts
            // from, display is the one that is plotted.
            curves.append(ThumbnailCurve{source, data.createCurveCopy(-1, type, -1)});
        }
        // An empty list is not stored, because later code takes first() of a stored list without
        // asking.
        if (!curves.isEmpty())
            m_qmThumbnailCurves.insert(request.key, curves);
    }
    if (m_iPendingCurves == 0)
        showPendingThumbnail();
}

// Draws the thumbnail in the form noted for the selection, once no read is outstanding. The form
// is reset afterwards, so a further call draws nothing until another form is set.
void ResultsPanel::showPendingThumbnail()
{
    if (m_iPendingCurves > 0)
        return;
    if (m_eThumbnailForm == THUMBNAIL_TREE)
        showThumbnailTree();
    else if (m_eThumbnailForm == THUMBNAIL_ROW)
        showThumbnailRow();
    m_eThumbnailForm = THUMBNAIL_NONE;
}

// Forgets the selection's reads and frees its curves. With the request entries gone, a reply that
// still arrives finds no key in onCurveRead and changes nothing.
void ResultsPanel::clearThumbnails()
{
    // Reads still on their way belong to the selection before.
    if (m_pCurveWorker != nullptr)
        m_pCurveWorker->cancel();
    m_requestedCurves.clear();
    m_iPendingCurves = 0;
    m_eThumbnailForm = THUMBNAIL_NONE;
    // Nothing is on a plot that is not made yet.
    ChartViewer* plot = m_pDetails != nullptr ? m_pDetails->cVThumbnail : nullptr;
    for (QList<ThumbnailCurve>& curves : m_qmThumbnailCurves) {
        for (ThumbnailCurve& curve : curves) {
            delete curve.source;
            if (curve.display != nullptr) {
                // The plot must let go of the item before it is deleted, or it would keep a
                // dangling pointer. The source was not added to the plot and needs no such step.
                if (plot != nullptr)
                    plot->removeItem(curve.display, false);
                delete curve.display;
            }
        }
    }
    m_qmThumbnailCurves.clear();
    if (plot != nullptr)
        plot->replot();
}

void ResultsPanel::setRangeState(bool inRange)
{
    detailsForm()->lblRange->setVisible(!inRange);
    detailsForm()->lblCurvePreview->setStyleSheet(ResultsPanelRules::previewStyleSheet(inRange));
}

// Puts the display curves on the plot, checks each against the limits and returns how many were
// added. inRange is only ever lowered, so the caller sets it to true first. The point that
// samplesInRect fills becomes the upper ends of the axes for setThumbnailScale.
int ResultsPanel::addThumbnailCurves(const QPointF& minimum, const QPointF& maximum, bool& inRange)
{
    int count = 0;
    for (QList<ThumbnailCurve>& curves : m_qmThumbnailCurves) {
        for (ThumbnailCurve& curve : curves) {
            if (curve.display == nullptr)
                continue;
            detailsForm()->cVThumbnail->addItem(curve.display, true, false);
            QPointF out;
            // samplesInRect stands on the left of && so that it runs for each curve. The other way
            // round, a curve after a failed one would be skipped and its out would stay at (0, 0),
            // which would then be taken as the axes' upper ends.
            inRange = curve.display->samplesInRect(minimum, maximum, out) && inRange;
            m_dThumbnailMax[0] = out.x();
            m_dThumbnailMax[1] = out.y();
            ++count;
        }
    }
    return count;
}

// Draws the curves of a tree selection against the limits now shown in the spindle panel, so that
// panel has to be filled before. Without curves the stack switches to its other page.
void ResultsPanel::showThumbnailTree()
{
    if (m_qmThumbnailCurves.isEmpty()) {
        detailsForm()->stckWdgCurve->setCurrentIndex(1);
        return;
    }
    detailsForm()->stckWdgCurve->setCurrentIndex(0);
    SpindlePanel* spindle = detailsForm()->widgSpindelPanel;
    QPointF minimum(spindle->getAngleMin(), spindle->getTorqueMin());
    QPointF maximum(spindle->getAngleMax(), spindle->getTorqueMax());
    // With torque 10 to 12 and angle 0 to 0, the angle's upper limit becomes the largest double:
    // the curve is then judged on torque.
    ResultsPanelRules::openMissingLimits(minimum, maximum);
    bool inRange = true;
    const int count = addThumbnailCurves(minimum, maximum, inRange);
    setRangeState(inRange);
    updateBaseCurve();
    detailsForm()->cVThumbnail->setLegendVisible(count > 1);
    updateThumbnailAxes();
    detailsForm()->cVThumbnail->replot();
    detailsForm()->cVThumbnail->updateLegend();
}

// Draws the curves of a result row. Unlike the tree form it also looks at the tool family and the
// result type: type 2 is shown by its own extent without a range check, the others are checked
// against the panel's limits as adapted to family and strategy.
void ResultsPanel::showThumbnailRow()
{
    // Without a valid row the family is 0, which is not among the families that hide the
    // thumbnail.
    const int family = m_bThumbnailRowValid ? SpindlePanel::toolFamilyOf(&m_thumbnailRow) : 0;
    if (m_qmThumbnailCurves.isEmpty() || !ResultsPanelRules::familyShowsThumbnail(family)) {
        detailsForm()->stckWdgCurve->setCurrentIndex(1);
        return;
    }
    detailsForm()->stckWdgCurve->setCurrentIndex(0);
    SpindlePanel* spindle = detailsForm()->widgSpindelPanel;
    QPointF minimum(spindle->getAngleMin(), spindle->getTorqueMin());
    QPointF maximum(spindle->getAngleMax(), spindle->getTorqueMax());
    // The axes start at the panel's own minimum, kept here because thumbnailLimits may replace the
    // limits for the check: a digital wrench with strategy 11 is checked from angle 0, yet its
    // axis still starts at the panel's angle minimum.
    double xMin = minimum.x();
    double yMin = minimum.y();
    bool inRange = true;
    int count = 0;
    const int kind = m_thumbnailRow.psCommonResultPart ? m_thumbnailRow.psCommonResultPart->resultType : 0;
    if (kind == 2) {
        ThumbnailCurve& curve = m_qmThumbnailCurves.first().first();
        if (curve.display != nullptr) {
            // No limits apply, so the bounding box gives both ends of both axes, and inRange stays
            // true, which hides the range label.
            const QRectF box = curve.display->boundingRect();
            xMin = box.x();
            yMin = box.y();
            m_dThumbnailMax[0] = box.x() + box.width();
            m_dThumbnailMax[1] = box.y() + box.height();
            detailsForm()->cVThumbnail->addItem(curve.display, true, false);
            count = 1;
        }
    } else {
        ResultsPanelRules::thumbnailLimits(family, m_thumbnailRow.stepStrategy, minimum, maximum);
        ResultsPanelRules::openMissingLimits(minimum, maximum);
        count = addThumbnailCurves(minimum, maximum, inRange);
    }
    setRangeState(inRange);
    updateBaseCurve();
    detailsForm()->cVThumbnail->setLegendVisible(count > 1);
    setThumbnailScale(xMin, yMin);
    detailsForm()->cVThumbnail->replot();
    detailsForm()->cVThumbnail->updateLegend();
}

// Builds the base curve from the x values of the first display curve, with its first point moved
// to the leftmost start among the first curves of all lists. If the first curve starts at 5 and
// another at 2, the base curve runs from 2 and goes on with the first curve's second sample.
void ResultsPanel::updateBaseCurve()
{
    if (m_qmThumbnailCurves.isEmpty())
        return;
    double x0 = std::numeric_limits<double>::max();
    for (const QList<ThumbnailCurve>& curves : m_qmThumbnailCurves)
        if (!curves.isEmpty() && curves.first().display != nullptr)
            x0 = std::min(x0, curves.first().display->boundingRect().left());
    CurveItem* first = m_qmThumbnailCurves.first().first().display;
    const int count = first ? static_cast<int>(first->dataSize()) : 0;
    if (count <= 0)
        return;
    QVector<double> x(count);
    x[0] = x0;
    for (int i = 1; i < count; ++i)
        x[i] = first->getX(i);
    detailsForm()->cVThumbnail->createBaseCurve(x.data(), count, kResultsPanelAngleAxis);
}

// The upper ends come from m_dThumbnailMax, so the curves must have been added, or their box
// taken, before this is called.
void ResultsPanel::setThumbnailScale(double xMin, double yMin)
{
    detailsForm()->cVThumbnail->setAxisScale(kResultsPanelAngleAxis, xMin, m_dThumbnailMax[0], 0.0);
    detailsForm()->cVThumbnail->setAxisScale(kResultsPanelTorqueAxis, yMin, m_dThumbnailMax[1], 0.0);
}

void ResultsPanel::updateThumbnailAxes()
{
    setThumbnailScale(detailsForm()->widgSpindelPanel->getAngleMin(), detailsForm()->widgSpindelPanel->getTorqueMin());
}

// Replaces each display curve by a fresh conversion of its source. Converting from the source and
// not from the shown curve keeps repeated changes from adding up.
void ResultsPanel::onUnitChange()
{
    if (m_qmThumbnailCurves.isEmpty())
        return;
    ChartViewer* plot = detailsForm()->cVThumbnail;
    plot->setAxisAutoScale(kResultsPanelAngleAxis, true);
    plot->setAxisAutoScale(kResultsPanelTorqueAxis, true);
    for (QList<ThumbnailCurve>& curves : m_qmThumbnailCurves) {
        for (ThumbnailCurve& curve : curves) {
            if (curve.display != nullptr) {
                // Detached first, then deleted, as in clearThumbnails; the pointer is set anew
                // right after, to null when there is no source.
                plot->removeItem(curve.display, false);
                delete curve.display;
            }
            curve.display = curve.source ? curve.source->cloneWithUnits(1, 2) : nullptr;
            if (curve.display != nullptr)
                plot->addItem(curve.display, true, false);
        }
    }
    updateBaseCurve();
    updateThumbnailAxes();
    plot->replot();
}
