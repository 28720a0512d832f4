// AcknowledgeData: the generic acknowledgement: whether the request of a frame id was accepted
// (status 1 and error id 0) and, if not, why.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/FieldTableReply.h"
#include "protocol/Kelvo3FrameData.h"

#include <cstdint>

class AcknowledgeData : public FieldTableReply<AcknowledgeData, Kelvo3FrameData> {
public:
    AcknowledgeData()
    {
        iStatus = 0;
        iErrorId = 0;
        iAcknowledgedFrameId = 0;
    }
    ~AcknowledgeData() override = default;

    static void declareFields(ReplyFieldTable<AcknowledgeData>& table);
    // 3: acknowledgement.
    int32_t getMessageType() const { return 3; }

    MODEL_ATTRIBUTE(int32_t, iStatus, IStatus)
    MODEL_ATTRIBUTE(int32_t, iErrorId, IErrorId)
    MODEL_ATTRIBUTE(int32_t, iAcknowledgedFrameId, IAcknowledgedFrameId)
};

FIELD_TABLE_REPLY_EXTERN(AcknowledgeData)
