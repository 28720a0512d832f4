// FieldbusConnectionStatusEventData: event of frame 72: the fieldbus connection status: three flags (any number but
// 0 sets them) carried unchanged. A refused payload is logged at ERROR.
// Not thread-safe: a payload belongs to its frame and is used on that frame's thread.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/EventFrameData.h"
#include "protocol/FieldTableReply.h"

#include <cstdint>

class FieldbusConnectionStatusEventData : public FieldTableReply<FieldbusConnectionStatusEventData, EventFrameData> {
public:
    FieldbusConnectionStatusEventData()
    {
        bFlag3 = false;
        bFlag1 = false;
        bFlag2 = false;
    }
    ~FieldbusConnectionStatusEventData() override = default;

    static void declareFields(ReplyFieldTable<FieldbusConnectionStatusEventData>& table);
    // The common decode; a refused payload is logged at ERROR under "FieldbusConnectionStatusEventData::decode".
    int32_t decode(char* text, int32_t length) override;

    MODEL_ATTRIBUTE(bool, bFlag3, BFlag3)
    MODEL_ATTRIBUTE(bool, bFlag1, BFlag1)
    MODEL_ATTRIBUTE(bool, bFlag2, BFlag2)
};

FIELD_TABLE_REPLY_EXTERN(FieldbusConnectionStatusEventData)
