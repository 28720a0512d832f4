/*
 * Fills one line of a result table from a tightening step, a loosening or a batch count change,
 * and gives its values out by column. The fill overloads copy codes and measured values into the
 * row, and on request fillFromPset adds targets read from the pset markup. Reading goes through
 * columnValue, which tries the row's own values first, then the common result part, then the
 * controller data reached from it. The row refers to the common part by pointer, so that object
 * has to stay alive while the row is read. Order matters while filling: stepControl comes before
 * fillMeasuredValues, and iSpindleId before fillFromPset.
 */
#include "resultmodels/ResultToolRow.h"

#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultDataStruct.h"
#include "utils/AppLog.h"

#include "conditions/ControlAngle.h"
#include "conditions/ControlTorque.h"
#include "conditions/ControlTorqueANDAngle.h"
#include "conditions/ControlTorqueORAngle.h"
#include "conditions/StopCondition.h"
#include "pset/Cycle.h"
#include "pset/RotationMacStep.h"
#include "pset/SpindleAction.h"
#include "pset/Strategy.h"
#include "results/BatchDecrementResult.h"
#include "results/BatchIncrementResult.h"
#include "results/LooseningResultBySpindle.h"
#include "results/Result.h"
#include "results/ResultEnumerations.h"
#include "results/RunReverseReport.h"
#include "results/SpindleActionResult.h"
#include "results/SpindleActionTrend.h"
#include "results/SpindleParams.h"
#include "results/TighteningResult.h"
#include "results/TighteningResultBySpindle.h"
#include "results/TighteningStepResultBySpindle.h"
#include "serialization/markup/MarkUpPSBuffer.h"

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <QVariantList>

#include <memory>

namespace {

const char* const kResultToolRowUnit = "ResultToolRow";

// The parameter id of the angle threshold of a step's angle monitoring.
constexpr int32_t kResultToolRowAngleThresholdId = 512;

// The monitoring index of each limit column, in column order: 55 to 68 (lower limits), then 69 to 82 (upper).
constexpr int kResultToolRowLimitIndices[] = {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Taken from the table itself, so both range tests in limitColumnIndex follow when an entry is
// added. One table serves the lower and the upper block, so the two must keep the same length and
// column order.
constexpr int kResultToolRowLimitCount = static_cast<int>(sizeof kResultToolRowLimitIndices
                                                          / sizeof kResultToolRowLimitIndices[0]);

// Codes have to fit a signed byte, -128 to 127, to keep their value; negative ones such as -1 and
// -2 come through intact.
qint8 resultToolRowCode(int32_t code)
{
    return static_cast<qint8>(code);
}

MonitoringStruct resultToolRowMonitoring(double value, int32_t trend)
{
    MonitoringStruct monitoring;
    monitoring.value = value;
    monitoring.trend = static_cast<qint8>(trend);
    return monitoring;
}

// The pair {value, trend} in that order is the shape in which the trend columns leave the row.
QVariant resultToolRowList(const MonitoringStruct& monitoring)
{
    return QVariant(QVariantList{QVariant(monitoring.value), QVariant(static_cast<int>(monitoring.trend))});
}

// A count of -1 becomes 0.0 and other counts keep their number, so 12 gives 12.0.
double resultToolRowPulses(int32_t count)
{
    return count == -1 ? 0.0 : static_cast<double>(count);
}

} // namespace

// Maps a column of either limit block to its monitoring index by its offset in the block. Offset 2
// gives 5 in both blocks, since the indices 2, 3 and 4 have no limit column. The result is -1
// outside the blocks, which columnValue takes as a sign to go on looking.
int ResultToolRow::limitColumnIndex(int column)
{
    if (column >= PROFILE_COL_ANGLE_MIN && column < PROFILE_COL_ANGLE_MIN + kResultToolRowLimitCount)
        return kResultToolRowLimitIndices[column - PROFILE_COL_ANGLE_MIN];
    if (column >= PROFILE_COL_ANGLE_MAX && column < PROFILE_COL_ANGLE_MAX + kResultToolRowLimitCount)
        return kResultToolRowLimitIndices[column - PROFILE_COL_ANGLE_MAX];
    return -1;
}

// ---- Reading ----------------------------------------------------------------------------------------------------

QVariant ResultToolRow::minMonitoring(int index) const
{
    return limit(index, false);
}

QVariant ResultToolRow::maxMonitoring(int index) const
{
    return limit(index, true);
}

// Looks the limit up in two stages: the step and spindle give a key into mpMonitorings, and the
// number found there is a position in monitoringLimits. A failure at either stage is logged and
// gives an invalid variant, so a caller cannot mistake it for a limit of 0.
QVariant ResultToolRow::limit(int index, bool upper) const
{
    if (index < 0 || index >= kMonitoringCount) {
        APP_WARNING(kResultToolRowUnit, QStringLiteral("Wrong iMonitoring = ") + QString::number(index));
        return QVariant();
    }
    if (psCommonResultPart == nullptr || psCommonResultPart->pPset == nullptr) {
        APP_WARNING(kResultToolRowUnit, QStringLiteral("psCommonResultPart->pPset invalid"));
        return QVariant();
    }
    const PsetDataStruct& pset = *psCommonResultPart->pPset;
    // Rows count steps from 1 but the keys count from 0, so the row of step 3 looks up step 2.
    const qint64 key = PsetDataStruct::monitoringKey(step - 1, iSpindleId);
    const auto found = pset.mpMonitorings.constFind(key);
    // Finding the key is not enough: the stored position is also checked against the list, because
    // at() requires an index inside it.
    if (found == pset.mpMonitorings.constEnd() || found.value() < 0 || found.value() >= pset.monitoringLimits.size()) {
        APP_WARNING(kResultToolRowUnit, QStringLiteral("mpMonitorings doesn't contain key = ") + QString::number(key));
        return QVariant();
    }
    const MonitoringLimits& limits = pset.monitoringLimits.at(found.value());
    return QVariant(upper ? limits.upper[index] : limits.lower[index]);
}

// Works in two stages: first it picks the entry, swapping main and additional sensor if the
// additional one controlled the step, then it blanks the additional values if the second sensor
// mode does not show them. Only the returned copy changes; the monitorings array keeps the values
// as they were filled.
MonitoringStruct ResultToolRow::monitoringValueFromMode(int index, Enum_SecondSensorMode mode,
                                                        Enum_SensorId sensor) const
{
    if (index < 0 || index >= kMonitoringCount)
        return MonitoringStruct();
    MonitoringStruct monitoring = monitorings[index];
    if (sensor == SENSOR_ADDITIONAL) {
        // The additional sensor controlled the step: its values are the main ones, and the reverse.
        switch (index) {
        case MONITOR_ANGLE:
            monitoring = monitorings[MONITOR_ANGLE_ADDITIONAL];
            break;
        case MONITOR_TORQUE:
            monitoring = monitorings[MONITOR_TORQUE_ADDITIONAL];
            break;
        case MONITOR_ANGLE_ADDITIONAL:
            monitoring = monitorings[MONITOR_ANGLE];
            break;
        case MONITOR_TORQUE_ADDITIONAL:
            monitoring = monitorings[MONITOR_TORQUE];
            break;
        default:
            APP_CRITICAL(kResultToolRowUnit, QStringLiteral("Unknown Monitoring type"));
            break;
        }
    }
    // The test looks at the index asked for, not at the entry the swap chose. With the additional
    // sensor in control and a mode that hides the second sensor, asking for the angle still gives
    // the additional sensor's angle, while asking for the additional angle gives -1.0 without a
    // trend.
    if ((index == MONITOR_ANGLE_ADDITIONAL || index == MONITOR_TORQUE_ADDITIONAL) && mode != SECOND_SENSOR_DISPLAYED
        && mode != SECOND_SENSOR_COMPARED)
        return resultToolRowMonitoring(-1.0, MonitoringStruct::kNoTrend);
    return monitoring;
}

MonitoringStruct ResultToolRow::monitoringStruct(int index) const
{
    if (index < MONITOR_ANGLE || index > MONITOR_TORQUE_ADDITIONAL) {
        APP_WARNING(kResultToolRowUnit, QStringLiteral("Unmanaged type of Monitoring value"));
        return MonitoringStruct();
    }
    return monitoringValueFromMode(index, secondSensorMode, controlSensor);
}

QVariant ResultToolRow::monitoringValue(int index) const
{
    // Angle, torque and pulse are answered before the trend is looked at, so they are given out
    // even without a trend. A loosening relies on this: its angle and torque are stored with
    // kNoTrend.
    if (index == MONITOR_ANGLE || index == MONITOR_TORQUE || index == MONITOR_PULSE)
        return resultToolRowList(monitoringValueFromMode(index, secondSensorMode, controlSensor));
    if (index < 0 || index >= kMonitoringCount)
        return QVariant();
    // For the remaining indices a negative trend means there is no value. The invalid variant also
    // makes columnValue show dashes in the matching limit columns. The trend tested is the one
    // stored under this index, before any swap of sensors.
    if (monitorings[index].trend < 0)
        return QVariant();
    if (index == MONITOR_ANGLE_ADDITIONAL || index == MONITOR_TORQUE_ADDITIONAL)
        return resultToolRowList(monitoringValueFromMode(index, secondSensorMode, controlSensor));
    return resultToolRowList(monitorings[index]);
}

QVariant ResultToolRow::filterData(const Enum_ProfileColumn& column) const
{
    return columnValue(column, true);
}

QVariant ResultToolRow::data(const Enum_ProfileColumn& column) const
{
    return columnValue(column, false);
}

// Answers in three layers, each needing more data than the one before: the row's own fields, the
// common result part, then the controller. A row without a common part can therefore still give
// its step, statuses and measured values. The forFilter flag changes the answer for the AP number
// and the pset number only.
QVariant ResultToolRow::columnValue(const Enum_ProfileColumn& column, bool forFilter) const
{
    const int c = column;
    // The line's own values.
    if (c == PROFILE_COL_STEP)
        return step;
    if (c == PROFILE_COL_SPINDLE)
        return iSpindleId;
    // kNoStatus becomes an invalid variant, so a line without a status yields an empty cell
    // instead of a code.
    if (c == PROFILE_COL_STEP_STATUS)
        return stepStatus == kNoStatus ? QVariant() : QVariant(static_cast<int>(stepStatus));
    if (c == PROFILE_COL_TOOL_STATUS)
        return spindleStatus == kNoStatus ? QVariant() : QVariant(static_cast<int>(spindleStatus));
    if (c == PROFILE_COL_INFORMATION)
        return static_cast<int>(stopSource);
    if (c == PROFILE_COL_STEP_CONTROL)
        return static_cast<int>(stepControl);
    if (c == PROFILE_COL_STEP_STRATEGY)
        return static_cast<int>(stepStrategy);
    // The offset from the first trend column is used directly as the monitoring index, so these
    // columns must stay contiguous and in the same order as the indices.
    if (c >= PROFILE_COL_ANGLE_TREND && c <= PROFILE_COL_PULSE_TREND)
        return monitoringValue(c - PROFILE_COL_ANGLE_TREND);
    const int limitIndex = limitColumnIndex(c);
    if (limitIndex >= 0) {
        // A limit is shown beside a value of the same line: without that value there is none to show.
        if (!monitoringValue(limitIndex).isValid())
            return QStringLiteral("---");
        // limitColumnIndex gives the same index for both blocks, so the column itself has to tell
        // lower from upper. This works as long as the lower block lies before
        // PROFILE_COL_ANGLE_MAX.
        return c < PROFILE_COL_ANGLE_MAX ? minMonitoring(limitIndex) : maxMonitoring(limitIndex);
    }
    if (c == PROFILE_COL_TORQUE_OFFSET)
        return torqueOffset;
    if (c == PROFILE_COL_LAST_STEP)
        return isLastStep;

    // The values of the result.
    const CommonResultDataStruct* common = psCommonResultPart;
    if (common == nullptr)
        return QVariant();
    switch (c) {
    case PROFILE_COL_RESULT_NUMBER:
        return common->resNum;
    case PROFILE_COL_RESULT_DATE:
        return common->date;
    case PROFILE_COL_RESULT_TIME:
        return common->time;
    case PROFILE_COL_RESULT_DATE_TIME:
        return QDateTime(common->date, common->time, Qt::LocalTime);
    case PROFILE_COL_RESULT_TYPE:
        return static_cast<int>(common->resultType);
    case PROFILE_COL_RESULT_STATUS:
        return static_cast<int>(common->generalStatus);
    case PROFILE_COL_CONTROLLER_SERIAL:
        return common->controllerSerial;
    case PROFILE_COL_TIGHTENING_UNIT:
        return common->tuId;
    case PROFILE_COL_TEXT_17:
        return common->unitName;
    case PROFILE_COL_AP_NUMBER:
        // A filter gets no value here at all, while the display leaves out negative numbers only.
        if (forFilter || common->apId < 0)
            return QVariant();
        return common->apId;
    case PROFILE_COL_PSET_NUMBER:
        // Here the filter does get a negative number as it is, while the display gets an invalid
        // variant for it.
        if (!forFilter && common->cycleId < 0)
            return QVariant();
        return common->cycleId;
    case PROFILE_COL_PSET_NAME:
        return common->pPset == nullptr ? QVariant() : QVariant(common->pPset->name);
    case PROFILE_COL_TOOL:
    case PROFILE_COL_TEXT_26:
    case PROFILE_COL_TEXT_27:
    case PROFILE_COL_TEXT_28: {
        // Tool data is kept per spindle, so rows of the same result can show different tools. A
        // spindle without an entry gives an empty string, not an invalid variant.
        const auto tool = common->mapToolData.constFind(iSpindleId);
        if (tool == common->mapToolData.constEnd())
            return QString();
        if (c == PROFILE_COL_TOOL)
            return tool->toolSerialNumber;
        if (c == PROFILE_COL_TEXT_26)
            return tool->toolUserComment;
        if (c == PROFILE_COL_TEXT_27)
            return tool->cableSerialNumber;
        return tool->cableUserComment;
    }
    case PROFILE_COL_BATCH_COUNT:
        return common->batchCount;
    default:
        break;
    }
    if (c >= PROFILE_COL_IDENTIFIER_1 && c <= PROFILE_COL_IDENTIFIER_10) {
        // Identifier columns 1 to 10 read entries 0 to 9, so tightCodes needs at least ten
        // entries.
        const QString& code = common->tightCodes[c - PROFILE_COL_IDENTIFIER_1];
        return code.isEmpty() ? QVariant() : QVariant(code);
    }

    // The values of the controller.
    const ControllerDataStruct* controller = common->psCommonPath;
    if (controller == nullptr)
        return QVariant();
    switch (c) {
    case PROFILE_COL_FACTORY:
        return controller->factory;
    case PROFILE_COL_ASSEMBLY_LINE:
        return controller->assemblyLine;
    case PROFILE_COL_STATION:
        return controller->workingArea;
    case PROFILE_COL_CONTROLLER_NAME:
        return controller->name;
    case PROFILE_COL_CONTROLLER_ID:
        return controller->uniqueIdentifier;
    case PROFILE_COL_CONTROLLER_TYPE:
        // The order matters to ResultTextUtils::controllerTypeText, which reads the type from
        // element 0 and the workgroup flag from element 1.
        return QVariant(QVariantList{QVariant(static_cast<int>(controller->type)), QVariant(controller->isWorkgroup)});
    case PROFILE_COL_CONTROLLER_MAC:
        return controller->mac;
    case PROFILE_COL_CONTROLLER_IP:
        return controller->ip;
    default:
        return QVariant();
    }
}

ResultDataStruct ResultToolRow::toResultDataStruct() const
{
    ResultDataStruct summary;
    if (psCommonResultPart != nullptr) {
        // This assignment replaces the whole summary, so the fields set one by one have to follow
        // it. The stop source is set last, after both branches, and always comes from this row.
        summary = ResultDataStruct(*psCommonResultPart, iSpindleId);
        summary.apId = psCommonResultPart->apId;
        if (const PsetDataStruct* pset = psCommonResultPart->pPset) {
            summary.psetGuidFirstPart = pset->guidFirstPart;
            summary.psetGuidSecondPart = pset->guidSecondPart;
        }
    } else {
        summary.spindle = iSpindleId;
    }
    summary.stopSource = stopSource;
    return summary;
}

// ---- Filling ----------------------------------------------------------------------------------------------------

void ResultToolRow::fill(const TighteningStepResultBySpindle* stepResult, const TighteningResult* tightening,
                         const Result* result, const CommonResultDataStruct* common, bool readPset)
{
    Q_UNUSED(result);
    // Tested before anything is written, so a refused call leaves the row exactly as it was.
    if (stepResult == nullptr || tightening == nullptr) {
        APP_CRITICAL(kResultToolRowUnit, QStringLiteral("Step result or tightening is null."));
        return;
    }
    const SpindleActionResult& values = stepResult->getItsSpindleActionResult();
    isVisible = true;
    rowType = ROW_TYPE_TIGHTENING;
    // Step ids count from 0 and rows from 1: id 0 becomes step 1. An id of -1 would give step 0,
    // for which the search for the last executed step below is skipped.
    step = stepResult->getIIdStep() + 1;
    iSpindleId = stepResult->getISpindleID();
    // This line stands for a single step, so it carries no spindle status; the overload that takes
    // a spindle result sets one.
    spindleStatus = kNoStatus;
    stepStatus = resultToolRowCode(stepResult->getTighteningReportStatus());
    stopSource = resultToolRowCode(values.getTEnumStopSource());
    controlSensor = static_cast<Enum_SensorId>(values.getTEnumControlSensor());
    secondSensorMode = static_cast<Enum_SecondSensorMode>(values.getTEnumSecondSensorMode());
    stepStrategy = resultToolRowCode(values.getTEnumStepStrategy());
    stepControl = resultToolRowCode(values.getTEnumStepControl());
    // Has to come after stepControl is set, because fillMeasuredValues uses it to choose the
    // trends of the zero torque angle values.
    fillMeasuredValues(values, values.getItsSpindleActionTrend());
    psCommonResultPart = common;
    isLastStep = false;
    if (step != 0) {
        const TighteningStepResultBySpindle* last = tightening->findItsLastExecutedStepResultBySpindle(
            static_cast<uint32_t>(iSpindleId));
        if (last != nullptr) {
            // Both sides count from 1 here: if the last executed step has id 4, the row with step
            // 5 is the last one. If none is found, the flag stays false and the message below is
            // logged.
            isLastStep = step == last->getIIdStep() + 1;
        } else {
            APP_CRITICAL(kResultToolRowUnit,
                         QStringLiteral(": invalid result : itsTighteningStepResultBySpindle is NULL"));
        }
    }
    if (readPset)
        fillFromPset(common);
}

void ResultToolRow::fill(const TighteningStepResultBySpindle* lastStepResult,
                         const TighteningResultBySpindle* spindleResult, const Result* result,
                         const CommonResultDataStruct* common, bool readPset)
{
    Q_UNUSED(result);
    if (lastStepResult == nullptr || spindleResult == nullptr) {
        APP_CRITICAL(kResultToolRowUnit, QStringLiteral("Step result or spindle result is null."));
        return;
    }
    const SpindleActionResult& values = lastStepResult->getItsSpindleActionResult();
    isVisible = true;
    rowType = ROW_TYPE_TIGHTENING;
    step = lastStepResult->getIIdStep() + 1;
    iSpindleId = lastStepResult->getISpindleID();
    // This line sums up a spindle: its status and stop source come from the spindle result, while
    // the step status and the measured values come from the step passed in.
    spindleStatus = resultToolRowCode(spindleResult->getTReport());
    stepStatus = resultToolRowCode(lastStepResult->getTighteningReportStatus());
    stopSource = resultToolRowCode(spindleResult->getTStopSource());
    controlSensor = static_cast<Enum_SensorId>(values.getTEnumControlSensor());
    secondSensorMode = static_cast<Enum_SecondSensorMode>(values.getTEnumSecondSensorMode());
    stepStrategy = resultToolRowCode(values.getTEnumStepStrategy());
    stepControl = resultToolRowCode(values.getTEnumStepControl());
    fillMeasuredValues(values, values.getItsSpindleActionTrend());
    // The step result knows its tightening only while it is the last executed step of its spindle.
    const TighteningResult* tightening = lastStepResult->getItsTighteningResult();
    const TighteningStepResultBySpindle* last = tightening == nullptr
                                                    ? nullptr
                                                    : tightening->findItsLastExecutedStepResultBySpindle(
                                                        spindleResult->getUiSpindleID());
    // The raw ids are compared here, without the added 1. A step result without a tightening, or a
    // spindle without an executed step, gives false and no message.
    isLastStep = last != nullptr && last->getIIdStep() == lastStepResult->getIIdStep();
    if (readPset)
        fillFromPset(common);
}

void ResultToolRow::fill(const LooseningResultBySpindle* loosening, const Result* result,
                         const CommonResultDataStruct* common, bool readPset)
{
    if (loosening == nullptr) {
        APP_CRITICAL(kResultToolRowUnit, QStringLiteral("Loosening is null."));
        return;
    }
    const RunReverseReport& report = loosening->getItsRunReverseReport();
    isVisible = true;
    rowType = ROW_TYPE_LOOSENING;
    step = 1;
    iSpindleId = loosening->getISpindleID();
    // A loosening row takes its spindle status from the general status of the whole result, so it
    // needs the result; without one the field keeps its earlier value.
    if (result != nullptr)
        spindleStatus = resultToolRowCode(result->getTenumGeneralStatus());
    stepStatus = kNoStatus;
    isLastStep = true;
    stopSource = resultToolRowCode(report.getTEnumStopSource());
    stepStrategy = 1;
    stepControl = -1;
    fillRunReverse(&report);
    // Must follow fillRunReverse, whose reset runs to the end of the array and would overwrite a
    // pulse value stored earlier.
    monitorings[MONITOR_PULSE] = resultToolRowMonitoring(resultToolRowPulses(report.getIPulseCount()), 0);
    if (readPset)
        fillFromPset(common);
}

void ResultToolRow::fill(const BatchIncrementResult* batchIncrement, const Result* result,
                         const CommonResultDataStruct* common, bool readPset)
{
    Q_UNUSED(batchIncrement);
    Q_UNUSED(result);
    Q_UNUSED(readPset);
    isVisible = true;
    rowType = ROW_TYPE_BATCH_INCREMENT;
    step = 0;
    iSpindleId = kBatchIncrementSpindle;
    // The same code stands for a batch increment in the result status table of ResultTextUtils.
    spindleStatus = 3;
    stepStatus = kNoStatus;
    isLastStep = true;
    // A trend of 0 passes the test for negative trends in monitoringValue, so these entries count
    // as present. Only the trend is written; the values stay as they were.
    for (MonitoringStruct& monitoring : monitorings)
        monitoring.trend = 0;
    psCommonResultPart = common;
}

void ResultToolRow::fill(const BatchDecrementResult* batchDecrement, const Result* result,
                         const CommonResultDataStruct* common, bool readPset)
{
    Q_UNUSED(batchDecrement);
    Q_UNUSED(readPset);
    isVisible = true;
    rowType = ROW_TYPE_BATCH_DECREMENT;
    step = 0;
    if (result != nullptr) {
        const auto& params = result->getItsSpindleParams();
        // The spindle comes from the first spindle parameters of the result. The begin and end
        // test guards the dereference when there are none, and the row then keeps the spindle id
        // it had.
        if (params.begin() != params.end() && *params.begin() != nullptr)
            iSpindleId = (*params.begin())->getISpindleID();
        spindleStatus = resultToolRowCode(result->getTenumGeneralStatus());
    }
    stepStatus = kNoStatus;
    isLastStep = true;
    psCommonResultPart = common;
}

// Pairs each measured value with its trend under its monitoring index. It reads stepControl from
// the row, not from the arguments, so the caller has to set that first.
void ResultToolRow::fillMeasuredValues(const SpindleActionResult& v, const SpindleActionTrend& t)
{
    const bool zeroTorqueAngle = stepControl == kZeroTorqueAngleControl;
    monitorings[MONITOR_ANGLE] = resultToolRowMonitoring(v.getRAngle(), t.getTEnumAngleTrend());
    monitorings[MONITOR_TORQUE] = resultToolRowMonitoring(v.getRTorque(), t.getTEnumTorqueTrend());
    monitorings[MONITOR_ANGLE_ADDITIONAL] = resultToolRowMonitoring(v.getRAngleAdditionalSensor(),
                                                                    t.getTEnumAngleAdditionalSensorTrend());
    monitorings[MONITOR_TORQUE_ADDITIONAL] = resultToolRowMonitoring(v.getRTorqueAdditionalSensor(),
                                                                     t.getTEnumTorqueAdditionalSensorTrend());
    monitorings[MONITOR_CURRENT] = resultToolRowMonitoring(v.getRCurrent(), t.getTEnumCurrentTrend());
    // This entry and the other ones with 0.0 take only a trend from the report, so their value
    // says nothing about the measurement.
    monitorings[MONITOR_ANGLE2VS1] = resultToolRowMonitoring(0.0, t.getTEnumAngleAdditionalSensorVs1stTrend());
    monitorings[MONITOR_ANGLE2PART1] = resultToolRowMonitoring(v.getR2ndPartAngle1(), t.getTEnum2ndPartAngle1Trend());
    monitorings[MONITOR_ANGLE2PART2] = resultToolRowMonitoring(v.getR2ndPartAngle2(), t.getTEnum2ndPartAngle2Trend());
    monitorings[MONITOR_TORQUE2VS1] = resultToolRowMonitoring(0.0, t.getTEnumTorqueAdditionalSensorVs1stTrend());
    monitorings[MONITOR_MAXTORQUEWIN1] = resultToolRowMonitoring(0.0, t.getTEnumMaxTorqueWindow1Trend());
    monitorings[MONITOR_MAXTORQUEWIN2] = resultToolRowMonitoring(0.0, t.getTEnumMaxTorqueWindow2Trend());
    monitorings[MONITOR_OVERALLANGLE] = resultToolRowMonitoring(v.getROverallAngle(), t.getTEnumOverallAngleTrend());
    monitorings[MONITOR_OVERALLTIME] = resultToolRowMonitoring(v.getROverallTime(), t.getTEnumOverallTimeTrend());
    monitorings[MONITOR_RUNDOWNANGLE] = resultToolRowMonitoring(v.getRRundownAngle(), t.getTEnumRundownAngleTrend());
    monitorings[MONITOR_TIME] = resultToolRowMonitoring(v.getRTime(), t.getTEnumTimeTrend());
    monitorings[MONITOR_TORQUERATE] = resultToolRowMonitoring(v.getRTorqueRate(), t.getTEnumTorqueRateTrend());
    // The zero torque angle and its torque rate have no trends of their own. Under zero torque
    // angle control they borrow the trends of the angle and the torque rate; under other controls
    // they keep their value but get kNoTrend.
    monitorings[MONITOR_ANGLE_OFFSET] = resultToolRowMonitoring(
        v.getRZeroTorqueAngle(), zeroTorqueAngle ? t.getTEnumAngleTrend() : MonitoringStruct::kNoTrend);
    monitorings[MONITOR_A0_TORQUERATE] = resultToolRowMonitoring(
        v.getRTorqueRateZTA(), zeroTorqueAngle ? t.getTEnumTorqueRateTrend() : MonitoringStruct::kNoTrend);
    monitorings[MONITOR_PULSE] = resultToolRowMonitoring(resultToolRowPulses(v.getIPulseCount()),
                                                         t.getTEnumPulseCount());
    torqueOffset = v.getRTorqueOffset();
    minTorque = v.getRMinTorque();
    maxTorque = v.getRMaxTorque();
    meanTorque = v.getRMeanTorque();
}

// A null report stores 0.0 instead of leaving the torque of an earlier filling in place; the angle
// is handled the same way.
void ResultToolRow::fillRunReverseTorque(const RunReverseReport* report)
{
    monitorings[MONITOR_TORQUE] = resultToolRowMonitoring(report == nullptr ? 0.0 : report->getRTorque(),
                                                          MonitoringStruct::kNoTrend);
}

void ResultToolRow::fillRunReverseAngle(const RunReverseReport* report)
{
    monitorings[MONITOR_ANGLE] = resultToolRowMonitoring(report == nullptr ? 0.0 : report->getRAngle(),
                                                         MonitoringStruct::kNoTrend);
}

void ResultToolRow::resetMonitoring()
{
    torqueOffset = 0.0;
    minTorque = 0.0;
    maxTorque = 0.0;
    meanTorque = 0.0;
    // Starts at MONITOR_CURRENT, so entries below that index keep what they hold.
    for (int index = MONITOR_CURRENT; index < kMonitoringCount; ++index)
        monitorings[index] = resultToolRowMonitoring(0.0, MonitoringStruct::kNoTrend);
}

void ResultToolRow::fillRunReverse(const RunReverseReport* report)
{
    fillRunReverseTorque(report);
    fillRunReverseAngle(report);
    resetMonitoring();
}

// Parses the pset markup and reads the targets of the last step for this row's spindle. It gives
// up quietly at the first part that is missing, and whatever was read up to then stays in the row.
void ResultToolRow::fillFromPset(const CommonResultDataStruct* common)
{
    // Reset before the first return, so -1.0 reliably means that no target or threshold was found,
    // even when the row is filled again.
    targetTorque = -1.0;
    targetAngle = -1.0;
    angleThreshold = -1.0;
    if (common == nullptr || common->psetMarkup.isEmpty())
        return;
    const QByteArray bytes = common->psetMarkup.toUtf8();
    auto buffer = std::make_unique<MarkUpPSBuffer>();
    buffer->setBuffer(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    auto cycle = std::make_unique<Cycle>();
    // A result other than 0 means the markup could not be loaded, and the targets then stay at
    // -1.0.
    if (cycle->Load(buffer.get(), 0) != 0)
        return;

    // The calendar fields of the model's time value, in local standard time; its months count from 1.
    const TimeValue& changed = cycle->getTLastChangeDate();
    psetChangeDateTime = QDateTime(
        QDate(static_cast<int>(changed.GetCalendarYear()), static_cast<int>(changed.GetCalendarMonth()),
              changed.GetCalendarMonthDay()),
        QTime(changed.GetCalendarHour(), changed.GetCalendarMin(), changed.GetCalendarSec(), 0), Qt::LocalTime);

    // The count is cast to int before 1 is subtracted, so an empty cycle gives -1 and stops at the
    // next test. Three steps give index 2.
    const int last = static_cast<int>(cycle->updateNbMacStep()) - 1;
    if (last < 0)
        return;
    const uint32_t lastStep = static_cast<uint32_t>(last);
    // The threshold is read for the controller's selected spindle, whereas the targets below
    // belong to the row's own spindle. It comes before the step type test, so it can be filled
    // even when no target is.
    if (common->psCommonPath != nullptr && common->psCommonPath->selectedSpindle >= 0)
        cycle->getParameterValue(lastStep, static_cast<uint32_t>(common->psCommonPath->selectedSpindle),
                                 kResultToolRowAngleThresholdId, angleThreshold);

    MacStep* macStep = cycle->getMacStep(lastStep);
    // The static_cast below is only valid for a rotation step, so the type has to be tested first;
    // other step types end here without targets.
    if (macStep == nullptr || macStep->getMacStepType() != 0)
        return;
    SpindleAction* action = static_cast<RotationMacStep*>(macStep)->getSpindleActionOfSpindle(iSpindleId);
    if (action == nullptr)
        return;
    const Strategy* strategy = action->getStrategy();
    const StopCondition* stop = strategy == nullptr ? nullptr : strategy->getItsStopCondition();
    if (stop == nullptr)
        return;
    // The type selects which targets exist and the dynamic_cast confirms the class before its
    // getters are used; if the two disagree, the targets stay at -1.0. A torque control sets only
    // targetTorque, an angle control only targetAngle, and the combined controls set both.
    switch (stop->getType()) {
    case Enum_CONTROL_TORQUE:
        if (const auto* torque = dynamic_cast<const ControlTorque*>(stop))
            targetTorque = torque->getRTargetTorque();
        break;
    case Enum_CONTROL_ANGLE:
    // Zero torque angle control shares the ControlAngle class, so its target is read in the same
    // way as a plain angle.
    case Enum_CONTROL_ZERO_TORQUE_ANGLE:
        if (const auto* angle = dynamic_cast<const ControlAngle*>(stop))
            targetAngle = angle->getRTargetAngle();
        break;
    case Enum_CONTROL_TORQUE_OR_ANGLE:
        if (const auto* either = dynamic_cast<const ControlTorqueORAngle*>(stop)) {
            targetTorque = either->getRTargetTorque();
            targetAngle = either->getRTargetAngle();
        }
        break;
    case Enum_CONTROL_TORQUE_AND_ANGLE:
        if (const auto* both = dynamic_cast<const ControlTorqueANDAngle*>(stop)) {
            targetTorque = both->getRTargetTorque();
            targetAngle = both->getRTargetAngle();
        }
        break;
    default:
        break;
    }
}
