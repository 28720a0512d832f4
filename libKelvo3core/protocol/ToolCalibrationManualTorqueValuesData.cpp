#include "protocol/ToolCalibrationManualTorqueValuesData.h"

#include "protocol/PayloadReadOutcome.h"

void ToolCalibrationManualTorqueValuesData::declareFields(
    PayloadFieldTable<ToolCalibrationManualTorqueValuesData>& table)
{
    table.integer(&ToolCalibrationManualTorqueValuesData::iUnitId)
        .text(&ToolCalibrationManualTorqueValuesData::sTorqueValues);
}

namespace {
const char* const kToolCalibrationManualTorqueValuesDataUnit = "ToolCalibrationManualTorqueValuesData.cpp";
const char* const kMethod = "ToolCalibrationManualTorqueValuesData::decode";

OMString lengthMessage(int32_t consumed, int32_t length)
{
    return OMString::format("Incorrect sumBytesParsed(%i) against frameLength(%i)", static_cast<int>(consumed),
                            static_cast<int>(length));
}

OMString countMessage(int32_t count)
{
    return OMString::format("Incorrect (%i) number of parameters", static_cast<int>(count));
}
} // namespace

int32_t ToolCalibrationManualTorqueValuesData::decode(char* text, int32_t length)
{
    const PayloadReadOutcome outcome = PayloadReadOutcome::read(
        text, length, 2, [this](int32_t index, const char* field) { return fieldTable().store(*this, index, field); });
    if (outcome.stop == PayloadReadOutcome::kNoPayload) {
        if (length != 0)
            KLOG(ERROR, kToolCalibrationManualTorqueValuesDataUnit, kMethod, lengthMessage(0, length));
        else
            KLOG(ERROR, kToolCalibrationManualTorqueValuesDataUnit, kMethod, countMessage(0));
        return -1;
    }
    if (outcome.stop != PayloadReadOutcome::kEnded)
        return -1;
    if (outcome.consumed != length) {
        KLOG(ERROR, kToolCalibrationManualTorqueValuesDataUnit, kMethod, lengthMessage(outcome.consumed, length));
        return -1;
    }
    if (outcome.fieldCount == 2)
        return 0;
    KLOG(ERROR, kToolCalibrationManualTorqueValuesDataUnit, kMethod, countMessage(outcome.fieldCount));
    return -1;
}
