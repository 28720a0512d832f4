// AcknowledgeRequestData: the generic acknowledgement seen from the request side (frame 101), made only when a
// received request frame is decoded: status (1 accepted), error code (0 none) and the acknowledged frame id.
// It is never sent: it encodes to nothing.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/Kelvo3RequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class AcknowledgeRequestData : public TabledRequest<AcknowledgeRequestData, Kelvo3RequestData> {
public:
    AcknowledgeRequestData()
    {
        iStatus = 0;
        iErrorCode = 0;
        iAcknowledgedFrameId = 0;
    }

    static void declareFields(PayloadFieldTable<AcknowledgeRequestData>& table);
    int32_t getRequestType() const override { return kAcknowledge; }
    // Decoded only: no field layout to write, and an empty payload.
    const PayloadFieldLayout* getFieldLayout() const override { return nullptr; }
    RhpString encode() const override { return RhpString(); }
    bool isEncodable() const override { return true; }

    MODEL_ATTRIBUTE(int32_t, iStatus, IStatus)
    MODEL_ATTRIBUTE(int32_t, iErrorCode, IErrorCode)
    MODEL_ATTRIBUTE(int32_t, iAcknowledgedFrameId, IAcknowledgedFrameId)
};
