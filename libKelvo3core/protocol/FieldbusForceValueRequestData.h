// FieldbusForceValueRequestData: the command payload that forces a fieldbus value, or releases a forced one (empty
// value): the forcing type (0 to 12), the two numbers of the forced item and the value. Its decode logs each
// refusal.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class FieldbusForceValueRequestData : public TabledRequest<FieldbusForceValueRequestData, CommandRequestData> {
public:
    FieldbusForceValueRequestData();

    static void declareFields(PayloadFieldTable<FieldbusForceValueRequestData>& table);
    // Exactly four fields; a forcing type above 12 taken as unsigned is stored, logged "Unknown value <n>" and
    // refused; other refusals log as the logged command decoding says.
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(int32_t, iForcingType, IForcingType)
    MODEL_ATTRIBUTE(int32_t, iFirstNumber, IFirstNumber)
    MODEL_ATTRIBUTE(int32_t, iSecondNumber, ISecondNumber)
    MODEL_ATTRIBUTE(RhpString, sValue, SValue)
};
