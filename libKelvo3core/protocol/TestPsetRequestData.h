// TestPsetRequestData: the command payload that runs a PSet of a tightening unit as a test with a rotation command:
// the unit, the PSet id (written "%u", read as a signed number) and the rotation command (0 to 2, refused otherwise
// when decoded).
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class TestPsetRequestData : public TabledRequest<TestPsetRequestData, CommandRequestData> {
public:
    TestPsetRequestData();

    static void declareFields(PayloadFieldTable<TestPsetRequestData>& table);
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(uint32_t, uiPsetId, UiPsetId)
    MODEL_ATTRIBUTE(int32_t, iRotationCommand, IRotationCommand)
};
