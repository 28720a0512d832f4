// ToolCalibrationManualTorqueValuesData: the command payload that sends the torque values measured by hand during a
// calibration: the tool (in the integer id) and the text of the values. Its decode logs a wrong length or number of
// fields.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolCalibrationManualTorqueValuesData
    : public TabledRequest<ToolCalibrationManualTorqueValuesData, CommandRequestData> {
public:
    ToolCalibrationManualTorqueValuesData() = default;

    static void declareFields(PayloadFieldTable<ToolCalibrationManualTorqueValuesData>& table);
    // Exactly two fields ending at the length; logs "Incorrect sumBytesParsed(<consumed>) against
    // frameLength(<length>)" or "Incorrect (<count>) number of parameters" when the payload ends otherwise.
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(RhpString, sTorqueValues, STorqueValues)
};
