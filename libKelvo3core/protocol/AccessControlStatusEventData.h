// AccessControlStatusEventData: event of frame 392: the two texts of the access-control (authentication) status,
// carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class AccessControlStatusEventData : public FieldTableReply<AccessControlStatusEventData, EventFrameData> {
public:
    AccessControlStatusEventData() = default;
    ~AccessControlStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<AccessControlStatusEventData>& table);

    MODEL_ATTRIBUTE(RhpString, sFirstText, SFirstText)
    MODEL_ATTRIBUTE(RhpString, sSecondText, SSecondText)
};

FIELD_TABLE_REPLY_EXTERN(AccessControlStatusEventData)
