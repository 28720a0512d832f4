// RIMStatusEventData: event of frame 87: the status of the controller's RIM module, carried unchanged.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class RIMStatusEventData : public FieldTableReply<RIMStatusEventData, EventFrameData> {
public:
    RIMStatusEventData()
    {
        bFlag1 = false;
        bFlag2 = false;
        bFlag3 = false;
        iValue = 0;
    }
    ~RIMStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<RIMStatusEventData>& table);

    MODEL_ATTRIBUTE(bool, bFlag1, BFlag1)
    MODEL_ATTRIBUTE(bool, bFlag2, BFlag2)
    MODEL_ATTRIBUTE(bool, bFlag3, BFlag3)
    MODEL_ATTRIBUTE(int32_t, iValue, IValue)
};

FIELD_TABLE_REPLY_EXTERN(RIMStatusEventData)
