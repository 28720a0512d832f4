// TUSelectionForPairingRequestData: the command payload that names the tightening unit chosen for pairing a tool,
// and the pairing source.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class TUSelectionForPairingRequestData : public TabledRequest<TUSelectionForPairingRequestData, CommandRequestData> {
public:
    TUSelectionForPairingRequestData();

    static void declareFields(PayloadFieldTable<TUSelectionForPairingRequestData>& table);

    MODEL_ATTRIBUTE(int32_t, iTUId, ITUId)
    MODEL_ATTRIBUTE(int32_t, iPairingSource, IPairingSource)
};
