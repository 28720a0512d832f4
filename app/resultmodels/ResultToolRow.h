// ResultToolRow: one line of a result as the result windows show it: one step of one spindle of a tightening,
// the summary line of one spindle, a loosening, a batch increment or a batch decrement. The fill operations
// build it from the result objects; the readers give the value of a view-profile column, the value that the
// row-side filters test, the monitored values with their trends and their PSet limits, and the summary of the
// line's result and spindle. A line points to the common part of its result, which its owner keeps.
// Not thread-safe to fill; once filled, only isVisible changes (written by its owner) and the readers may run
// on any thread: they keep no state of their own, so a limit column's "---" follows the line's own value column.
#pragma once

#include "filters/FilterConfiguration.h"
#include "resultmodels/MonitoringStruct.h"
#include "utils/SecondSensor.h"

#include <QDateTime>
#include <QMetaType>
#include <QVariant>
#include <QtGlobal>

struct CommonResultDataStruct;
struct ResultDataStruct;
class BatchDecrementResult;
class BatchIncrementResult;
class LooseningResultBySpindle;
class Result;
class RunReverseReport;
class SpindleActionResult;
class SpindleActionTrend;
class TighteningResult;
class TighteningResultBySpindle;
class TighteningStepResultBySpindle;

class ResultToolRow {
public:
    // The monitoring indices; index i is also the value column PROFILE_COL_ANGLE_TREND + i.
    enum MonitoringIndex : int {
        MONITOR_ANGLE = 0,
        MONITOR_TORQUE = 1,
        MONITOR_ANGLE_ADDITIONAL = 2,
        MONITOR_TORQUE_ADDITIONAL = 3,
        MONITOR_CONTROLLING_TRANSDUCER = 4,
        MONITOR_CURRENT = 5,
        MONITOR_ANGLE2VS1 = 6,
        MONITOR_ANGLE2PART1 = 7,
        MONITOR_ANGLE2PART2 = 8,
        MONITOR_TORQUE2VS1 = 9,
        MONITOR_MAXTORQUEWIN1 = 10,
        MONITOR_MAXTORQUEWIN2 = 11,
        MONITOR_OVERALLANGLE = 12,
        MONITOR_OVERALLTIME = 13,
        MONITOR_RUNDOWNANGLE = 14,
        MONITOR_TIME = 15,
        MONITOR_TORQUERATE = 16,
        MONITOR_ANGLE_OFFSET = 17,
        MONITOR_A0_TORQUERATE = 18,
        MONITOR_PULSE = 19
    };
    static constexpr int kMonitoringCount = 20;

    // The kinds of line.
    enum RowType : int {
        ROW_TYPE_NONE = -1,
        ROW_TYPE_TIGHTENING = 1,
        ROW_TYPE_LOOSENING = 2,
        ROW_TYPE_BATCH_INCREMENT = 3,
        ROW_TYPE_BATCH_DECREMENT = 4
    };
    // The spindle of a batch-increment line.
    static constexpr int kBatchIncrementSpindle = -2;
    // A status that the line does not have.
    static constexpr qint8 kNoStatus = -3;
    // The step control code of a zero-torque angle step.
    static constexpr qint8 kZeroTorqueAngleControl = 9;

    // The monitoring index of a limit column (55 to 82), -1 for any other column.
    static int limitColumnIndex(int column);

    MonitoringStruct monitorings[kMonitoringCount];
    double torqueOffset = 0.0;
    double minTorque = 0.0;
    double maxTorque = 0.0;
    double meanTorque = 0.0;
    int step = 0;
    int iSpindleId = 0;
    Enum_SecondSensorMode secondSensorMode = SECOND_SENSOR_NOT_USED;
    Enum_SensorId controlSensor = static_cast<Enum_SensorId>(-1);
    QDateTime psetChangeDateTime;
    double targetTorque = 0.0;
    double targetAngle = 0.0;
    double angleThreshold = 0.0;
    // Not owned: the common part of the result that owns the line.
    const CommonResultDataStruct* psCommonResultPart = nullptr;
    bool isLastStep = false;
    qint8 spindleStatus = 0;
    qint8 stepStatus = 0;
    qint8 stepStrategy = 0;
    qint8 stepControl = 0;
    qint8 stopSource = 0;
    bool isVisible = false;
    int rowType = ROW_TYPE_NONE;

    ResultToolRow() = default;
    ResultToolRow(const ResultToolRow&) = default;
    ResultToolRow& operator=(const ResultToolRow&) = default;

    // The lower and upper limit (double) of a monitoring index for the line's step and spindle; invalid when
    // the index is outside 0 to 19 or the PSet or its limits are unknown.
    virtual QVariant minMonitoring(int index) const;
    virtual QVariant maxMonitoring(int index) const;
    // The list {value (double), trend (int)} of a monitoring index, or invalid when the line has no such value.
    virtual QVariant monitoringValue(int index) const;
    // The value that the row-side filters test for a column.
    virtual QVariant filterData(const Enum_ProfileColumn& column) const;
    // The value that the result tree displays, sorts and exports for a column.
    virtual QVariant data(const Enum_ProfileColumn& column) const;
    // The summary of the line's result and spindle.
    virtual ResultDataStruct toResultDataStruct() const;
    virtual ~ResultToolRow() = default;

    // A step line of a tightening.
    void fill(const TighteningStepResultBySpindle* stepResult, const TighteningResult* tightening, const Result* result,
              const CommonResultDataStruct* common, bool readPset);
    // The summary line of a spindle, from the spindle's last executed step.
    void fill(const TighteningStepResultBySpindle* lastStepResult, const TighteningResultBySpindle* spindleResult,
              const Result* result, const CommonResultDataStruct* common, bool readPset);
    // A loosening line; a null loosening fills nothing.
    void fill(const LooseningResultBySpindle* loosening, const Result* result, const CommonResultDataStruct* common,
              bool readPset);
    // A batch-increment line.
    void fill(const BatchIncrementResult* batchIncrement, const Result* result, const CommonResultDataStruct* common,
              bool readPset);
    // A batch-decrement line.
    void fill(const BatchDecrementResult* batchDecrement, const Result* result, const CommonResultDataStruct* common,
              bool readPset);

    // The twenty monitorings and the four torques of a step; stepControl is set before.
    void fillMeasuredValues(const SpindleActionResult& values, const SpindleActionTrend& trends);
    // Torque and angle of a loosening (report may be null), every other measured value reset.
    void fillRunReverse(const RunReverseReport* report);
    void fillRunReverseTorque(const RunReverseReport* report);
    void fillRunReverseAngle(const RunReverseReport* report);
    // The four torques and monitorings 5 to 19 become zero values without trend.
    void resetMonitoring();
    // The PSet change date and time and the targets of the last step, from the common part's PSet markup.
    void fillFromPset(const CommonResultDataStruct* common);

    // The monitoring of index 0 to 3 (or 19) as the sensors of the step define it.
    MonitoringStruct monitoringValueFromMode(int index, Enum_SecondSensorMode mode, Enum_SensorId sensor) const;
    // monitoringValueFromMode with the line's own sensor settings, for index 0 to 3.
    MonitoringStruct monitoringStruct(int index) const;

private:
    QVariant limit(int index, bool upper) const;
    QVariant columnValue(const Enum_ProfileColumn& column, bool forFilter) const;
};

Q_DECLARE_METATYPE(ResultToolRow)
