#include "resultmodels/ResultToolRow.h"

#include "resultitems/CommonResultDataStruct.h"
#include "resultmodels/ResultDataStruct.h"

int ResultToolRow::limitColumnIndex(int column)
{
    Q_UNUSED(column);
    return -1;
}

QVariant ResultToolRow::minMonitoring(int index) const { return limit(index, false); }
QVariant ResultToolRow::maxMonitoring(int index) const { return limit(index, true); }
QVariant ResultToolRow::monitoringValue(int index) const { Q_UNUSED(index); return QVariant(); }
QVariant ResultToolRow::filterData(const Enum_ProfileColumn& column) const { return columnValue(column, true); }
QVariant ResultToolRow::data(const Enum_ProfileColumn& column) const { return columnValue(column, false); }
ResultDataStruct ResultToolRow::toResultDataStruct() const { return ResultDataStruct(); }

void ResultToolRow::fill(const TighteningStepResultBySpindle*, const TighteningResult*, const Result*,
                         const CommonResultDataStruct*, bool) {}
void ResultToolRow::fill(const TighteningStepResultBySpindle*, const TighteningResultBySpindle*, const Result*,
                         const CommonResultDataStruct*, bool) {}
void ResultToolRow::fill(const LooseningResultBySpindle*, const Result*, const CommonResultDataStruct*, bool) {}
void ResultToolRow::fill(const BatchIncrementResult*, const Result*, const CommonResultDataStruct*, bool) {}
void ResultToolRow::fill(const BatchDecrementResult*, const Result*, const CommonResultDataStruct*, bool) {}
void ResultToolRow::fillMeasuredValues(const SpindleActionResult&, const SpindleActionTrend&) {}
void ResultToolRow::fillRunReverse(const RunReverseReport*) {}
void ResultToolRow::fillRunReverseTorque(const RunReverseReport*) {}
void ResultToolRow::fillRunReverseAngle(const RunReverseReport*) {}
void ResultToolRow::resetMonitoring() {}
void ResultToolRow::fillFromPset(const CommonResultDataStruct*) {}

MonitoringStruct ResultToolRow::monitoringValueFromMode(int index, Enum_SecondSensorMode, Enum_SensorId) const
{
    Q_UNUSED(index);
    return MonitoringStruct();
}

MonitoringStruct ResultToolRow::monitoringStruct(int index) const { Q_UNUSED(index); return MonitoringStruct(); }

QVariant ResultToolRow::limit(int index, bool upper) const
{
    Q_UNUSED(index);
    Q_UNUSED(upper);
    return QVariant();
}

QVariant ResultToolRow::columnValue(const Enum_ProfileColumn& column, bool forFilter) const
{
    Q_UNUSED(column);
    Q_UNUSED(forFilter);
    return QVariant();
}
