// GyroCalibrationCommandRequestData: the command payload that starts a gyroscope calibration of a tool: the tool (in
// the integer id) and the start flag.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class GyroCalibrationCommandRequestData : public TabledRequest<GyroCalibrationCommandRequestData, CommandRequestData> {
public:
    GyroCalibrationCommandRequestData();

    static void declareFields(PayloadFieldTable<GyroCalibrationCommandRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iStart, IStart)
};
