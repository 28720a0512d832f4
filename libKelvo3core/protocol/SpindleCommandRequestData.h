// SpindleCommandRequestData: the command payload of a rotation command to the spindle of a tightening unit: the
// rotation command, its type (both 0 to 2, refused otherwise when decoded) and the unit.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class SpindleCommandRequestData : public TabledRequest<SpindleCommandRequestData, CommandRequestData> {
public:
    SpindleCommandRequestData();

    static void declareFields(PayloadFieldTable<SpindleCommandRequestData>& table);
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iRotationCommand, IRotationCommand)
    MODEL_ATTRIBUTE(int32_t, iRotationCommandType, IRotationCommandType)
    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
};
