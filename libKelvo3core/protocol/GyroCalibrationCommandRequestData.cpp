#include "protocol/GyroCalibrationCommandRequestData.h"

GyroCalibrationCommandRequestData::GyroCalibrationCommandRequestData()
{
    iStart = 0;
}

void GyroCalibrationCommandRequestData::declareFields(PayloadFieldTable<GyroCalibrationCommandRequestData>& table)
{
    table.integer(&GyroCalibrationCommandRequestData::iUnitId).integer(&GyroCalibrationCommandRequestData::iStart);
}
