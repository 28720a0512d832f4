// ToolCalibrationCommandRequestData: the command payload that calibrates a tool's transducer: the tool (in the
// integer id), the operation, the calibration mode, the PSet number, the number of tightenings (the PSet number
// comes first), and from protocol version 7 on the transducer to calibrate. Decoding accepts five or six fields.
// Encoding writes the line "Encoding frame, proto=<version>" to standard output.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ToolCalibrationCommandRequestData : public TabledRequest<ToolCalibrationCommandRequestData, CommandRequestData> {
public:
    ToolCalibrationCommandRequestData();

    static void declareFields(PayloadFieldTable<ToolCalibrationCommandRequestData>& table);
    RhpString encode() const override;

    MODEL_ATTRIBUTE(int32_t, iOperation, IOperation)
    MODEL_ATTRIBUTE(int32_t, iCalibrationMode, ICalibrationMode)
    MODEL_ATTRIBUTE(int32_t, iPsetId, IPsetId)
    MODEL_ATTRIBUTE(int32_t, iNbOfTightenings, INbOfTightenings)
    MODEL_ATTRIBUTE(int32_t, iTransducerToCalibrate, ITransducerToCalibrate)
};
