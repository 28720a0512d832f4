#include "protocol/ToolCalibrationCommandRequestData.h"

#include <iostream>

ToolCalibrationCommandRequestData::ToolCalibrationCommandRequestData()
{
    iOperation = 0;
    iCalibrationMode = 0;
    iPsetId = 0;
    iNbOfTightenings = 0;
    iTransducerToCalibrate = 1;
}

void ToolCalibrationCommandRequestData::declareFields(PayloadFieldTable<ToolCalibrationCommandRequestData>& table)
{
    table.integer(&ToolCalibrationCommandRequestData::iUnitId)
        .integer(&ToolCalibrationCommandRequestData::iOperation)
        .integer(&ToolCalibrationCommandRequestData::iCalibrationMode)
        .integer(&ToolCalibrationCommandRequestData::iPsetId)
        .integer(&ToolCalibrationCommandRequestData::iNbOfTightenings)
        .integer(&ToolCalibrationCommandRequestData::iTransducerToCalibrate)
        .aboveVersion(6)
        .atLeast(5);
}

RhpString ToolCalibrationCommandRequestData::encode() const
{
    std::cout << "Encoding frame, proto=" << getProtocolVersion() << std::endl;
    return TabledRequest::encode();
}
